# SPDX-License-Identifier: MIT
# Makes the page one file: web/fpstored.html with its style sheet, the module and its script put
# in the places where the page links them, so that it works opened from a file, with no network.
# Usage: cmake -DWEB=web -DMODULE=path/to/module.js -DOUTPUT=fpstored.html -P one-file.cmake
file(READ "${WEB}/fpstored.html" page)
file(READ "${WEB}/fpstored.css" style)
file(READ "${MODULE}" module)
file(READ "${WEB}/exact-decimal.js" arithmetic)
file(READ "${WEB}/inspector.js" inspector)
file(READ "${WEB}/fpstored.js" script)
foreach(part module arithmetic inspector script)
    string(TOLOWER "${${part}}" lower)
    if(lower MATCHES "</script")
        message(FATAL_ERROR "${part} holds </script, which would end its element in the page")
    endif()
endforeach()
# Replaces the element `link` of the page with the element `tag` holding the file read into the
# variable `content` (a list would split the text at its semicolons).
macro(put_inline link tag content)
    string(FIND "${page}" "${link}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "web/fpstored.html does not link ${link}")
    endif()
    string(REPLACE "${link}" "<${tag}>\n${${content}}</${tag}>" page "${page}")
endmacro()
put_inline("<link rel=\"stylesheet\" href=\"fpstored.css\">" style style)
put_inline("<script src=\"module.js\"></script>" script module)
put_inline("<script src=\"exact-decimal.js\"></script>" script arithmetic)
put_inline("<script src=\"inspector.js\"></script>" script inspector)
put_inline("<script src=\"fpstored.js\"></script>" script script)
file(WRITE "${OUTPUT}" "${page}")
