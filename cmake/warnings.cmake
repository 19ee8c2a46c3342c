# SPDX-License-Identifier: MIT
# fpstored_warnings: the warnings for the project's own code (not for GoogleTest when it is built
# from source), for the whole project and for the exact reference built alone.
option(FPSTORED_WERROR "Treat compiler warnings as errors" OFF)
if(NOT TARGET fpstored_warnings)
    add_library(fpstored_warnings INTERFACE)
    if(MSVC)
        target_compile_options(fpstored_warnings INTERFACE /W4 $<$<BOOL:${FPSTORED_WERROR}>:/WX>)
    else()
        target_compile_options(fpstored_warnings INTERFACE -Wall -Wextra -Wpedantic
                               $<$<BOOL:${FPSTORED_WERROR}>:-Werror>)
    endif()
endif()
