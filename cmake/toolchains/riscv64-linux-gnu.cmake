# SPDX-License-Identifier: MIT
# Cross build for 64-bit RISC-V Linux with Debian's g++-riscv64-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE riscv64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(FPSTORED_QEMU_ARCH riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
