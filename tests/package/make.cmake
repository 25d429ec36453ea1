# Makes the Debian package from the build tree BINARY_DIR into OUT_DIR and
# unpacks it there with dpkg-deb: root/ holds its files, contents.txt their
# listing with owners and modes, control.txt its control fields. The test trees
# are built with sanitizers, so this package is only ever looked into here.
cmake_minimum_required(VERSION 3.25)
foreach(tool dpkg-deb dpkg-shlibdeps file)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing: install dpkg-dev and file (scripts/test does)")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT_DIR})
# Uncompressed, since the package is unpacked at once.
execute_process(COMMAND ${CPACK} -G DEB --config ${BINARY_DIR}/CPackConfig.cmake -B ${OUT_DIR}
                        -D CPACK_DEBIAN_COMPRESSION_TYPE=none
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs ${OUT_DIR}/*.deb)
list(LENGTH debs count)
if(failed OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages:\n${log}")
endif()
execute_process(COMMAND dpkg-deb -x ${debs} ${OUT_DIR}/root COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_FILE ${OUT_DIR}/contents.txt COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb -f ${debs} OUTPUT_FILE ${OUT_DIR}/control.txt COMMAND_ERROR_IS_FATAL ANY)
# Only what was unpacked is looked at; the package and its staging copy go.
file(REMOVE_RECURSE ${OUT_DIR}/_CPack_Packages ${debs})
