# A manual page for every command that installs, from its line in
# cmake/programs.cmake; Debian wants them compressed with no time stamp.
get_property(installed GLOBAL PROPERTY SUITE_INSTALLED_PROGRAMS)
# roff reads a bare "-" as a hyphen; command names want a minus.
string(REPLACE "-" "\\-" SUITE_PREFIX_ROFF "${SUITE_PREFIX}")
string(REPLACE "-" "\\-" SUITE_PACKAGE_ROFF "${SUITE_PACKAGE}")
foreach(prog IN LISTS installed)
  set(COMMAND ${SUITE_PREFIX}${prog})
  string(REPLACE "-" "\\-" COMMAND_ROFF "${COMMAND}")
  string(TOUPPER "${COMMAND_ROFF}" COMMAND_ROFF_UPPER)
  set(SUMMARY "${SUITE_SUMMARY_${prog}}")
  if(NOT SUMMARY)
    set(SUMMARY "the window of the same name")
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${COMMAND}.1)
  configure_file(program.1.in ${page} @ONLY)
  execute_process(COMMAND gzip -9nc ${page} OUTPUT_FILE ${page}.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
