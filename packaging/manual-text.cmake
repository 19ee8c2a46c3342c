# SPDX-License-Identifier: MIT
# Renders the man page as plain text with Windows line ends, for the Windows zip.
# Usage: cmake -DGROFF=path -DMAN_PAGE=path -DTEXT=path -P manual-text.cmake
execute_process(COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-o -P-u ${MAN_PAGE}
                OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "groff could not render ${MAN_PAGE} (${status})")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
