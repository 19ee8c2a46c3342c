# SPDX-License-Identifier: MIT
# The tool's messages are said once, in the command's description (cmake/command.json): the tool's
# C++ and the tests' take them from the rows written from it at configure time
# (cmake/command-description.cmake), the page and its tests read it as it is. This fails, naming
# each file, where another source file (the tool's, the tests', the page's, the build's) says one
# of the messages, or either part of a failure's around the conversion's name or the failed
# write's cause, as a copy of its own. The man page and the READMEs, which show what the tool
# writes, are not sources.
# Usage: cmake -DSOURCE=dir -P command_facts.cmake
cmake_minimum_required(VERSION 3.25)
include("${SOURCE}/cmake/command-description.cmake")
set(description "${SOURCE}/cmake/command.json")
file(READ "${description}" command)

# The words of each message: the whole of one that names nothing, else its parts before and after
# CONVERSION; a failed write's, its parts before and after " (CAUSE)", the period after it being
# no words of its own; and of each, the words it opens with before a parenthesis, which the page
# quotes from the description.
set(words "")
string(JSON count LENGTH "${command}" messages)
if(count EQUAL 0)
    message(FATAL_ERROR "cmake/command.json holds no message")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name MEMBER "${command}" messages ${i})
    string(JSON text GET "${command}" messages ${name})
    string(FIND "${text}" " (" parenthesis)
    if(parenthesis GREATER 0)
        string(SUBSTRING "${text}" 0 ${parenthesis} opening)
        list(APPEND words "${opening}")
    endif()
    command_message_parts("${text}" before after)
    if(NOT DEFINED after)
        list(APPEND words "${text}")
        continue()
    endif()
    string(FIND "${text}" "CAUSE" cause_at)
    if(cause_at GREATER_EQUAL 0)
        string(REPLACE " (CAUSE)" ";" parts "${text}")
        list(FILTER parts INCLUDE REGEX "[A-Za-z]")
        list(APPEND words ${parts})
        continue()
    endif()
    list(APPEND words "${before}" "${after}")
endforeach()

file(GLOB_RECURSE sources LIST_DIRECTORIES false
     "${SOURCE}/src/*" "${SOURCE}/tests/*" "${SOURCE}/web/*" "${SOURCE}/cmake/*"
     "${SOURCE}/completion/*" "${SOURCE}/bench/*" "${SOURCE}/packaging/*" "${SOURCE}/.ci/*")
list(APPEND sources "${SOURCE}/CMakeLists.txt" "${SOURCE}/CMakePresets.json")
list(FILTER sources EXCLUDE REGEX "/node_modules/|/tests/fuzz/corpus/|\\.(md|png)$")
list(REMOVE_ITEM sources "${description}")
list(LENGTH sources looked_at)
if(looked_at LESS 10)
    message(FATAL_ERROR "only ${looked_at} source files found under ${SOURCE}")
endif()

set(problems "")
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    foreach(word IN LISTS words)
        string(FIND "${text}" "${word}" at)
        if(at GREATER_EQUAL 0)
            file(RELATIVE_PATH place "${SOURCE}" "${source}")
            set(problems "${problems}\n  ${place}: \"${word}\"")
        endif()
    endforeach()
endforeach()
if(problems)
    message(FATAL_ERROR "the tool's messages said again outside cmake/command.json:${problems}")
endif()
message(STATUS "${looked_at} source files say none of the tool's messages but cmake/command.json")
