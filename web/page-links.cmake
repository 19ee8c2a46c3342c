# SPDX-License-Identifier: MIT
# What fpstored.html links, read from the page itself, which alone lists its parts: the build's
# dependencies and web/one-file.cmake both take them from here.

# page_links(PAGE VARIABLE): the elements of the page's text PAGE that link a part, in the order
# they stand: <link rel="stylesheet" href="FILE"> and <script src="FILE"></script>.
function(page_links page variable)
    string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">|<script src=\"[^\"]+\"></script>"
           links "${page}")
    if(NOT links)
        message(FATAL_ERROR "web/fpstored.html links no style sheet or script")
    endif()
    set(${variable} "${links}" PARENT_SCOPE)
endfunction()

# page_link_parts(LINK FILE TAG): the file a linked element names, and the element that holds it
# inline (style or script).
function(page_link_parts link file tag)
    if(link MATCHES "^<link rel=\"stylesheet\" href=\"([^\"]+)\">$")
        set(${tag} style PARENT_SCOPE)
    elseif(link MATCHES "^<script src=\"([^\"]+)\"></script>$")
        set(${tag} script PARENT_SCOPE)
    else()
        message(FATAL_ERROR "not a link of a part: ${link}")
    endif()
    set(${file} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
