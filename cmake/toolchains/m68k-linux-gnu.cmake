# SPDX-License-Identifier: MIT
# Cross build for m68k Linux with Debian's g++-m68k-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE m68k-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR m68k)
set(FPSTORED_QEMU_ARCH m68k)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
