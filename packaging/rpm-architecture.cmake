# SPDX-License-Identifier: MIT
# rpm_architecture(TARGET VARIABLE): the RPM architecture of a target named as FPSTORED_TARGET
# names it (cmake/target.cmake), as RPM systems name theirs; natively on a target of no other
# name, the machine's processor as the build knows it.
function(rpm_architecture target variable)
    set(by_triple
        x86_64-linux-gnu=x86_64 i686-linux-gnu=i686 i386-linux-gnu=i686
        aarch64-linux-gnu=aarch64 arm-linux-gnueabihf=armv7hl powerpc64le-linux-gnu=ppc64le
        riscv64-linux-gnu=riscv64 s390x-linux-gnu=s390x m68k-linux-gnu=m68k)
    foreach(pair IN LISTS by_triple)
        string(FIND "${pair}" "${target}=" at)
        if(at EQUAL 0)
            string(REGEX REPLACE "^[^=]*=" "" architecture "${pair}")
            set(${variable} ${architecture} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    if(CMAKE_CROSSCOMPILING)
        message(WARNING "no RPM architecture for ${target}: cpack -G RPM would name the build machine's")
    else()
        set(${variable} ${CMAKE_SYSTEM_PROCESSOR} PARENT_SCOPE)
    endif()
endfunction()
