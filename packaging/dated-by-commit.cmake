# SPDX-License-Identifier: MIT
# Run by cpack after it has installed the files into its staging folder and before it packs
# them: dates every file and folder there with SOURCE_DATE_EPOCH (packaging/cpack-options.cmake
# sets it), so that the package does not depend on when its sources were checked out. RPM's own
# clamping only moves later dates down to it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR NOT CPACK_TEMPORARY_INSTALL_DIRECTORY)
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(staged)
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
