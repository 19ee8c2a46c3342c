# SPDX-License-Identifier: MIT
# link_for_fast_start(PROGRAM LIBRARY...): links PROGRAM for a fast start. A run is start-up and
# one line of output: a static link and dropping unused sections save the dynamic loader's work
# and page faults. Each of these is used only where a check shows that the toolchain takes it:
# Apple's linker makes no static programs and drops sections with its own option, and MSVC takes
# none of them; both build the tool without them. The sanitizer runtimes need the dynamic loader.
# The LIBRARY targets are compiled for the dropping of sections too. PROGRAM's property
# FPSTORED_LINKS_STATICALLY says whether it is linked statically, for what packs it.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

function(link_for_fast_start program)
    if(NOT MSVC)
        check_cxx_compiler_flag(-ffunction-sections FPSTORED_HAVE_FUNCTION_SECTIONS)
        check_linker_flag(CXX LINKER:--gc-sections FPSTORED_HAVE_GC_SECTIONS)
        check_linker_flag(CXX -static FPSTORED_HAVE_STATIC_LINK)
    endif()
    if(FPSTORED_HAVE_FUNCTION_SECTIONS AND FPSTORED_HAVE_GC_SECTIONS)
        foreach(target IN ITEMS ${program} ${ARGN})
            target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
        endforeach()
        target_link_options(${program} PRIVATE LINKER:--gc-sections)
    endif()
    set(static FALSE)
    if(FPSTORED_STATIC AND FPSTORED_HAVE_STATIC_LINK AND NOT FPSTORED_SANITIZE AND NOT FPSTORED_FUZZ)
        set(static TRUE)
    endif()
    set_target_properties(${program} PROPERTIES FPSTORED_LINKS_STATICALLY ${static})
    if(NOT static)
        return()
    endif()
    target_link_options(${program} PRIVATE -static)
    # Code run at start-up is spread over most of the binary, one page fault per stretch it
    # touches; lld can lay those functions out side by side (bench/make-startup-order). The
    # check links with all of the options together: a compiler may take -fuse-ld=lld and still
    # hand the ordering option to another linker.
    set(order ${PROJECT_SOURCE_DIR}/bench/startup.order)
    set(ordering_options -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                         LINKER:--no-warn-symbol-ordering)
    if(FPSTORED_STARTUP_ORDER)
        set(CMAKE_REQUIRED_LINK_OPTIONS -static ${ordering_options})
        set(CMAKE_REQUIRED_QUIET ON)
        check_cxx_source_compiles("int main() { return 0; }" FPSTORED_HAVE_LLD_ORDERING)
    endif()
    if(FPSTORED_STARTUP_ORDER AND FPSTORED_HAVE_LLD_ORDERING)
        target_link_options(${program} PRIVATE ${ordering_options})
        set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${order})
    endif()
endfunction()
