# SPDX-License-Identifier: MIT
# Cross build for s390x Linux with Debian's g++-s390x-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(FPSTORED_QEMU_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
# What the tests expect here: long double is binary128; glibc decides tininess before rounding.
set(FPSTORED_TARGET_LONG_DOUBLE binary128)
set(FPSTORED_TARGET_C_LIBRARY glibc-before-rounding)
