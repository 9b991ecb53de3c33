# Writes the cache that lisdor-tool builds from the supplied data into the seeds of the
# cache target: cmake -DTOOL=... -DDATA=... -DOUT=... -P cache_seed.cmake
set(work ${OUT}/../cache-seed-work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
foreach(name QUEST-fr.Txt INDEX-fr.Txt Passage6.Dta MMH.Lsr)
  file(COPY ${DATA}/${name} DESTINATION ${work})
endforeach()
execute_process(COMMAND ${TOOL} check WORKING_DIRECTORY ${work} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT EXISTS ${work}/RemedVp6.Dta)
  message(FATAL_ERROR "lisdor-tool check wrote no cache (status ${rc})")
endif()
file(COPY ${work}/RemedVp6.Dta DESTINATION ${OUT})
file(REMOVE_RECURSE ${work})
