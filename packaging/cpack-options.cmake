# SPDX-License-Identifier: MIT
# Read by cpack before it packs each format. It dates every file of the package with the time of
# the last commit, unless SOURCE_DATE_EPOCH is set already, so that the package is reproducible.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()

# Each format's package takes its own component (packaging/install.cmake): the RPM package the
# license where RPM systems keep licenses instead of the lintian override. The install code
# reads the format from the environment, as cpack runs it in this process.
set(ENV{FPSTORED_PACKAGE_FORMAT} "${CPACK_GENERATOR}")
if(CPACK_GENERATOR STREQUAL "RPM")
    list(TRANSFORM CPACK_INSTALL_CMAKE_PROJECTS REPLACE "^debian_package$" "rpm_package")
endif()
