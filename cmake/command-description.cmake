# SPDX-License-Identifier: MIT
# The command's description (cmake/command.json) as the C++ of the tool and of its tests takes it:
# rows of its sizes and its messages (command_description_cpp), written at configure time; a change
# of the description configures anew. The page and its node tests import the description as it is
# (web/pure/command.js).
include(${CMAKE_CURRENT_LIST_DIR}/platform-description.cmake)
set(FPSTORED_COMMAND_JSON ${CMAKE_CURRENT_LIST_DIR}/command.json)

# A message's words before and after the conversion's name (CONVERSION in the description), in
# BEFORE and AFTER; both unset for a message that names none.
function(command_message_parts text before after)
    string(FIND "${text}" "CONVERSION" at)
    if(at LESS 0)
        unset(${before} PARENT_SCOPE)
        unset(${after} PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${text}" 0 ${at} words_before)
    math(EXPR after_at "${at} + 10")
    string(SUBSTRING "${text}" ${after_at} -1 words_after)
    set(${before} "${words_before}" PARENT_SCOPE)
    set(${after} "${words_after}" PARENT_SCOPE)
endfunction()

# Writes DIR/command_sizes.def and command_messages.def: one row a line, in the description's
# order, each a macro call that the file including it defines:
# - COMMAND_SIZE(selector, type, conversion, digits): a size's selector (also the name of its
#   float_size), C type, standard conversion and digits written after the point;
# - COMMAND_MESSAGE(name, text): a message that names nothing, and
#   COMMAND_CONVERSION_MESSAGE(name, before, after): one of a failed conversion, as its words
#   before and after the conversion's name (CONVERSION in the description).
function(command_description_cpp dir)
    file(READ ${FPSTORED_COMMAND_JSON} json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FPSTORED_COMMAND_JSON})
    set(head "// Written from cmake/command.json by cmake/command-description.cmake.\n")

    set(rows "${head}")
    platform_elements(sizes "${json}" sizes)
    foreach(size IN LISTS sizes)
        string(JSON selector GET "${size}" selector)
        string(JSON type GET "${size}" type)
        string(JSON conversion GET "${size}" conversion)
        string(JSON digits GET "${size}" digits)
        string(APPEND rows "COMMAND_SIZE(${selector}, ${type}, ${conversion}, ${digits})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/command_sizes.def CONTENT "@rows@" @ONLY)

    set(rows "${head}")
    string(JSON count LENGTH "${json}" messages)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name MEMBER "${json}" messages ${i})
        string(JSON text GET "${json}" messages ${name})
        command_message_parts("${text}" before after)
        if(NOT DEFINED after)
            platform_c_string("${text}" text)
            string(APPEND rows "COMMAND_MESSAGE(${name}, ${text})\n")
            continue()
        endif()
        platform_c_string("${before}" before)
        platform_c_string("${after}" after)
        string(APPEND rows "COMMAND_CONVERSION_MESSAGE(${name}, ${before}, ${after})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/command_messages.def CONTENT "@rows@" @ONLY)
endfunction()
