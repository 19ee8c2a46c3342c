# SPDX-License-Identifier: MIT
# Cross build for 64-bit little-endian POWER Linux with Debian's g++-powerpc64le-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(FPSTORED_QEMU_ARCH ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
