# SPDX-License-Identifier: MIT
# The page is one file that a visitor loads whole before it shows anything: it must stay within
# LIMIT bytes, and fails saying how far past it is.
# Usage: cmake -DPAGE=build/fpstored.html -DLIMIT=600000 -P page_size.cmake
if(NOT EXISTS "${PAGE}")
    message(FATAL_ERROR "${PAGE}: no such page")
endif()
file(SIZE "${PAGE}" size)
if(size GREATER LIMIT)
    math(EXPR over "${size} - ${LIMIT}")
    message(FATAL_ERROR "${PAGE} is ${size} bytes, ${over} past its limit of ${LIMIT}")
endif()
message(STATUS "${PAGE}: ${size} bytes, within ${LIMIT}")
