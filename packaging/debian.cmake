# The Debian package of the suite. scripts/package makes it from a Release tree
# configured for /usr; tests/package makes one from the tree it runs in and
# checks what it holds.
set(SUITE_MAINTAINER "Quantum Suite developers <quantum-suite@example.org>")
set(SUITE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${SUITE_PACKAGE})

# Debian wants the changelog compressed with no time stamp, beside the copyright.
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog
                OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${SUITE_DOC_DIR})

# Besides the libraries that dpkg-shlibdeps finds in the binaries, the programs
# open fonts and sound files at run time: the packages scripts/lib/common.sh
# installs for running, less the libraries.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/lib/common.sh run_lists REGEX "^(font|run)_packages=\\(")
list(LENGTH run_lists found)
if(NOT found EQUAL 2)
  message(FATAL_ERROR "scripts/lib/common.sh should hold one font_packages and one run_packages list")
endif()
set(run_packages)
foreach(line IN LISTS run_lists)
  string(REGEX REPLACE "^[a-z]+_packages=\\((.*)\\)$" "\\1" names "${line}")
  separate_arguments(names UNIX_COMMAND "${names}")
  list(APPEND run_packages ${names})
endforeach()
list(FILTER run_packages EXCLUDE REGEX "^lib")
list(JOIN run_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The long description lists the commands, from the program list; it ends in a
# newline, or CPack would strip the last command's indent.
get_property(installed GLOBAL PROPERTY SUITE_INSTALLED_PROGRAMS)
set(commands)
foreach(prog IN LISTS installed)
  if(SUITE_SUMMARY_${prog})
    string(APPEND commands "\n ${SUITE_PREFIX}${prog}: ${SUITE_SUMMARY_${prog}}")
  else()
    string(APPEND commands "\n ${SUITE_PREFIX}${prog}")
  endif()
endforeach()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programs for a first course in quantum mechanics")
set(CPACK_PACKAGE_DESCRIPTION
    "Small desktop programs that draw textbook situations of elementary quantum
mechanics step by step or as animations: travelling waves and their sum, wave
packets, scattering by steps, hills and delta potentials, oscillators and a
finite well, with short Japanese texts to read while watching. Each has its own
command and menu entry:${commands}
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quantum Suite developers")
set(CPACK_PACKAGE_CONTACT "${SUITE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUITE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/quantum-suite/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
