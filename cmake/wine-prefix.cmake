# SPDX-License-Identifier: MIT
# Makes the wine prefix of a Windows build's tests and waits until wine has finished with it.
# Usage: cmake -DWINE64=path -DWINESERVER=path -DWINEPREFIX=folder -P wine-prefix.cmake
set(ENV{WINEPREFIX} "${WINEPREFIX}")
set(ENV{WINEDEBUG} -all)
# No menu and desktop entries in the user's home: all that wine writes stays in the prefix.
set(ENV{WINEDLLOVERRIDES} winemenubuilder.exe=d)
execute_process(COMMAND "${WINE64}" wineboot --init RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "wineboot --init failed (${status})")
endif()
# wineboot returns while the processes it started still set the prefix up.
execute_process(COMMAND "${WINESERVER}" --wait)
