# Run by cpack before it builds the package: compresses the manual pages and the changelog
# of the staged tree with gzip -9n (no name or time stamp inside, so the package is
# reproducible).
file(GLOB_RECURSE staged LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/lisdor/changelog")
foreach(f IN LISTS staged)
  execute_process(COMMAND gzip -9nf "${f}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
