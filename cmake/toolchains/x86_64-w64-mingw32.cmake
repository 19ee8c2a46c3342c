# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's g++-mingw-w64-x86-64-posix, run under wine.
# What the tests know of the target (its long double, C library and line end) is described under
# this triplet in cmake/platforms.json.
set(FPSTORED_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every program carries its C and C++ runtime, so wine needs no DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# The wine64 loader of Debian's wine64 package is not on PATH. Each build folder gets a wine
# prefix of its own, made on first use, and wine's diagnostics are kept off the test output.
# Whatever wine writes stays in that prefix: its menu builder, which would write menu and desktop
# entries into the user's home, is turned off.
# Only the tests need wine: a build for the zip does without.
find_program(FPSTORED_WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(FPSTORED_WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(FPSTORED_WINE64 AND FPSTORED_WINESERVER)
    set(FPSTORED_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${FPSTORED_WINEPREFIX} WINEDEBUG=-all
        WINEDLLOVERRIDES=winemenubuilder.exe=d ${FPSTORED_WINE64})
elseif(BUILD_TESTING)
    message(FATAL_ERROR "wine64 not found in /usr/lib/wine: the tests run under it (Debian's wine64)")
endif()
