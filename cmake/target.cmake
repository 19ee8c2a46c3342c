# SPDX-License-Identifier: MIT
# FPSTORED_TARGET: the name of the target this build is for, as the tests' descriptions of the
# targets (cmake/platforms.json) and dpkg-architecture know it. In a cross build it is the
# toolchain file's FPSTORED_TRIPLE; natively the compiler's multiarch tuple (x86_64-linux-gnu),
# else what the compiler says it builds for.
if(FPSTORED_TRIPLE)
    set(target ${FPSTORED_TRIPLE})
elseif(CMAKE_LIBRARY_ARCHITECTURE)
    set(target ${CMAKE_LIBRARY_ARCHITECTURE})
else()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE target
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT target)
    set(target unknown)
endif()
set(FPSTORED_TARGET ${target} CACHE STRING "The target this build is for (cmake/platforms.json)")
