# SPDX-License-Identifier: MIT
# The version is the CMake project's: the man page's title line and the changelog's newest entry
# must name the same, and fail naming the file that does not.
# Usage: cmake -DVERSION=1.0.0 -DMAN_PAGE=doc/fpstored.1 -DCHANGELOG=packaging/changelog -P version_check.cmake
file(STRINGS "${MAN_PAGE}" title REGEX "^\\.TH " LIMIT_COUNT 1)
if(NOT title MATCHES "\"fpstored ([^\"]+)\"")
    message(FATAL_ERROR "${MAN_PAGE}: no \"fpstored VERSION\" in its .TH line: ${title}")
endif()
set(in_man_page ${CMAKE_MATCH_1})
file(STRINGS "${CHANGELOG}" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^fpstored \\(([^)]+)\\)")
    message(FATAL_ERROR "${CHANGELOG}: its first line is no entry: ${entry}")
endif()
set(in_changelog ${CMAKE_MATCH_1})
set(disagree "")
foreach(place man_page changelog)
    if(NOT in_${place} STREQUAL VERSION)
        string(APPEND disagree "\n  ${place}: ${in_${place}}")
    endif()
endforeach()
if(disagree)
    message(FATAL_ERROR "the project's version is ${VERSION} (CMakeLists.txt), but:${disagree}")
endif()
message(STATUS "version ${VERSION} in CMakeLists.txt, ${MAN_PAGE} and ${CHANGELOG}")
