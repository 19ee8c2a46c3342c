# SPDX-License-Identifier: MIT
# Makes the page one file: web/fpstored.html with every part it links (its style sheet, the
# module and its scripts) put in the place where it links it, so that it works opened from a file,
# with no network. module.js is the built module and platforms.js the page's copy of the
# platforms' description (cmake/platform-description.cmake); every other part is a file of web/.
# Usage: cmake -DWEB=web -DMODULE=path/to/module.js -DPLATFORMS=path/to/platforms.js
#              -DOUTPUT=fpstored.html -P one-file.cmake
include(${CMAKE_CURRENT_LIST_DIR}/page-links.cmake)
file(READ "${WEB}/fpstored.html" page)
page_links("${page}" links)
# The page is built from its template in order, so that no part's text is searched for links.
set(rest "${page}")
set(built "")
foreach(link IN LISTS links)
    page_link_parts("${link}" part tag)
    if(part STREQUAL "module.js")
        file(READ "${MODULE}" content)
    elseif(part STREQUAL "platforms.js")
        file(READ "${PLATFORMS}" content)
    else()
        file(READ "${WEB}/${part}" content)
    endif()
    string(TOLOWER "${content}" lower)
    if(lower MATCHES "</${tag}")
        message(FATAL_ERROR "${part} holds </${tag}, which would end its element in the page")
    endif()
    string(FIND "${rest}" "${link}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(LENGTH "${link}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(APPEND built "${before}<${tag}>\n${content}</${tag}>")
endforeach()
file(WRITE "${OUTPUT}" "${built}${rest}")
