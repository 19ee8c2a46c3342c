# SPDX-License-Identifier: MIT
# The part of a toolchain file that every cross build for Linux with Debian's g++-<triple> shares.
# The including file sets FPSTORED_TRIPLE and CMAKE_SYSTEM_PROCESSOR first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${FPSTORED_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${FPSTORED_TRIPLE}-g++)
# Headers and libraries come from the target's sysroot, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${FPSTORED_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
