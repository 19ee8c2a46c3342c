# SPDX-License-Identifier: MIT
# Cross build for 32-bit x86 Linux with Debian's g++-i686-linux-gnu. Its programs run on the
# x86-64 kernel as they are: no emulator.
set(FPSTORED_TRIPLE i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
