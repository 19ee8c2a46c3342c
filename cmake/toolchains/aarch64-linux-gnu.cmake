# SPDX-License-Identifier: MIT
# Cross build for aarch64 Linux with Debian's g++-aarch64-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(FPSTORED_QEMU_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
