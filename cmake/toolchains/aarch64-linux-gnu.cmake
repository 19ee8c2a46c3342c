# SPDX-License-Identifier: MIT
# Cross build for aarch64-linux-gnu with Debian's g++-aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# No binfmt handler runs foreign programs here: CTest starts them under qemu, which finds the
# target's dynamic loader and libraries (for the test programs) in the cross sysroot.
find_program(FPSTORED_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FPSTORED_QEMU} -L /usr/aarch64-linux-gnu)
# What the tests expect here: long double is binary128; glibc decides tininess before rounding.
set(FPSTORED_TARGET_LONG_DOUBLE binary128)
set(FPSTORED_TARGET_C_LIBRARY glibc-before-rounding)
