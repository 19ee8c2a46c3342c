# SPDX-License-Identifier: MIT
# Cross build for 32-bit ARM Linux (hard float) with Debian's g++-arm-linux-gnueabihf, run under qemu.
set(FPSTORED_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
# RPM systems name this architecture (ARMv7, hard float) armv7hl; every other target's RPM
# architecture is its CMAKE_SYSTEM_PROCESSOR.
set(FPSTORED_RPM_ARCHITECTURE armv7hl)
set(FPSTORED_QEMU_ARCH arm)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
