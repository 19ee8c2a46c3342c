# SPDX-License-Identifier: MIT
# Cross build for i686-linux-gnu with Debian's g++-i686-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# i686 programs run on the x86-64 kernel as they are: no emulator.
# What the tests expect here: long double is the x87 format; glibc decides tininess after rounding.
set(FPSTORED_TARGET_LONG_DOUBLE x87)
set(FPSTORED_TARGET_C_LIBRARY glibc-after-rounding)
