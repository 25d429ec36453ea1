# The README's table of programs names every program that this tree builds, with
# the line that cmake/programs.cmake gives it, and no other.
include(${SOURCE_DIR}/cmake/programs.cmake)
file(STRINGS ${SOURCE_DIR}/README.md rows REGEX "^\\| `[a-z]+` \\|")
string(REPLACE "," ";" programs "${PROGRAMS}")
set(expected)
foreach(prog IN LISTS programs)
  list(APPEND expected "| `${prog}` | ${SUITE_SUMMARY_${prog}} |")
endforeach()
if(NOT rows STREQUAL expected)
  string(REPLACE ";" "\n" want "${expected}")
  message(FATAL_ERROR "README's table of programs should read:\n${want}")
endif()
