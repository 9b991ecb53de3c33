# Run by cpack before it builds the package: removes the compiler's .comment section from the
# staged programs, as Debian's own packages are stripped (cpack's strip keeps it).
file(GLOB staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(f IN LISTS staged)
  execute_process(COMMAND "${CPACK_LISDOR_OBJCOPY}" --remove-section=.comment "${f}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy ${f} failed")
  endif()
endforeach()
