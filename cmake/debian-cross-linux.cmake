# SPDX-License-Identifier: MIT
# The part of a toolchain file that every cross build for Linux with Debian's g++-<triple> shares.
# The including file sets FPSTORED_TRIPLE and CMAKE_SYSTEM_PROCESSOR first, and FPSTORED_QEMU_ARCH
# when the target's programs need an emulator. What the tests know of the target (its long double
# and C library) is described under the triplet in cmake/platforms.json.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${FPSTORED_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${FPSTORED_TRIPLE}-g++)
# Headers and libraries come from the target's sysroot, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${FPSTORED_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(FPSTORED_QEMU_ARCH)
    # No binfmt handler runs foreign programs here: CTest starts them under qemu, which finds the
    # target's dynamic loader and libraries (for the test programs) in the cross sysroot. Only the
    # tests need it: a build for a package does without.
    find_program(FPSTORED_QEMU qemu-${FPSTORED_QEMU_ARCH}-static)
    if(FPSTORED_QEMU)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${FPSTORED_QEMU} -L /usr/${FPSTORED_TRIPLE})
    elseif(BUILD_TESTING)
        message(FATAL_ERROR "qemu-${FPSTORED_QEMU_ARCH}-static not found: the tests run under it "
                            "(Debian's qemu-user-static)")
    endif()
endif()
