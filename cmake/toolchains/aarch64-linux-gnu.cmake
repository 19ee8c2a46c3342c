# SPDX-License-Identifier: MIT
# Cross build for aarch64 Linux with Debian's g++-aarch64-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FPSTORED_QEMU_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
# What the tests expect here: long double is binary128; glibc decides tininess before rounding.
set(FPSTORED_TARGET_LONG_DOUBLE binary128)
set(FPSTORED_TARGET_C_LIBRARY glibc-before-rounding)
