# SPDX-License-Identifier: MIT
# Cross build for s390x Linux with Debian's g++-s390x-linux-gnu, run under qemu.
set(FPSTORED_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(FPSTORED_QEMU_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/../debian-cross-linux.cmake)
