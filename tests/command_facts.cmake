# SPDX-License-Identifier: MIT
# What the command reads and writes is described once, in cmake/command.json, which the page and
# its tests read: this fails, naming each, where the C++ says otherwise:
# - src/main.cpp writes each message, with the conversion's name where CONVERSION stands, and
#   takes each size's selector;
# - tests/support/vocabulary.h has each size's selector, conversion and digits after the point,
#   and each message, as the tests' C++ expects them.
# Usage: cmake -DSOURCE=dir -P command_facts.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCE}/cmake/command.json" command)
file(READ "${SOURCE}/src/main.cpp" main)
file(READ "${SOURCE}/tests/support/vocabulary.h" vocabulary)
set(problems "")

# text as a regular expression that matches it literally.
function(literal text variable)
    string(REGEX REPLACE "([][.*+?^$()|{}\\\\])" "\\\\\\1" escaped "${text}")
    set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()

# expect(PLACE TEXT PATTERN WHAT): PATTERN is found in TEXT, or WHAT is a problem of PLACE.
function(expect place text pattern what)
    if(NOT text MATCHES "${pattern}")
        set(problems "${problems}\n  ${place}: ${what}" PARENT_SCOPE)
    endif()
endfunction()

string(JSON messages GET "${command}" messages)
string(JSON count LENGTH "${messages}")
if(count EQUAL 0)
    message(FATAL_ERROR "cmake/command.json holds no message")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name MEMBER "${messages}" ${i})
    string(JSON words GET "${messages}" ${name})
    string(FIND "${words}" "CONVERSION" at)
    if(at LESS 0)
        message(FATAL_ERROR "cmake/command.json: the message ${name} names no CONVERSION")
    endif()
    string(SUBSTRING "${words}" 0 ${at} before)
    math(EXPR after_at "${at} + 10")
    string(SUBSTRING "${words}" ${after_at} -1 after)
    literal("${before}" before)
    literal("${after}" after)
    expect(src/main.cpp "${main}" "\"${before}\"[ \n]*<<[ \n]*conversion\\(e\\)[ \n]*<<[ \n]*\"${after}\""
           "does not write the message ${name}, \"${words}\"")
    expect(tests/support/vocabulary.h "${vocabulary}" "\"${before}\" \\+ conversion \\+ \"${after}\""
           "does not expect the message ${name}, \"${words}\"")
endforeach()

string(JSON count LENGTH "${command}" sizes)
if(count EQUAL 0)
    message(FATAL_ERROR "cmake/command.json holds no size")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON selector GET "${command}" sizes ${i} selector)
    string(JSON conversion GET "${command}" sizes ${i} conversion)
    string(JSON digits GET "${command}" sizes ${i} digits)
    expect(src/main.cpp "${main}" "selector == \"${selector}\"" "does not take the size ${selector}")
    expect(tests/support/vocabulary.h "${vocabulary}"
           "{float_size::${selector}, \"${selector}\", \"${conversion}\", ${digits}}"
           "has no size ${selector} with ${conversion} and ${digits} digits")
endforeach()

if(problems)
    message(FATAL_ERROR "not as cmake/command.json describes the command:${problems}")
endif()
message(STATUS "src/main.cpp and tests/support/vocabulary.h are as cmake/command.json describes the command")
