# SPDX-License-Identifier: MIT
# The man page as the npm package ships it: its examples show the long double line of this
# package's command, which is WebAssembly's (IEEE binary128), and say which line is x86's.
# Usage: cmake -DMAN_PAGE=doc/fpstored.1 -DOUTPUT=path -P man-page.cmake
file(READ "${MAN_PAGE}" page)
# replace_once(FROM TO): FROM must stand in the page exactly once.
function(replace_once from to)
    string(FIND "${page}" "${from}" first)
    string(FIND "${page}" "${from}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${MAN_PAGE} does not hold this once, as the npm package's page needs:\n${from}")
    endif()
    string(REPLACE "${from}" "${to}" page "${page}")
    set(page "${page}" PARENT_SCOPE)
endfunction()
replace_once(".RB \"$ \" \"fpstored 0.1 ld\"\n0.10000000000000000000136\n"
             ".RB \"$ \" \"fpstored 0.1 ld\"\n0.10000000000000000000000\n")
replace_once(".B ld\nline is x86's.\n"
             ".B ld\nline is this package's, where\n.B long double\nis IEEE binary128;\non x86 Linux it is\n.BR 0.10000000000000000000136 .\n")
file(WRITE "${OUTPUT}" "${page}")
