# SPDX-License-Identifier: MIT
# The command's description (cmake/command.json) as the C++ of the tool and of its tests takes it:
# rows of its sizes and its messages (command_description_cpp), written at configure time; a change
# of the description configures anew. The page and its node tests import the description as it is
# (web/pure/command.js).
include(${CMAKE_CURRENT_LIST_DIR}/platform-description.cmake)
set(FPSTORED_COMMAND_JSON ${CMAKE_CURRENT_LIST_DIR}/command.json)

# The words in capitals that stand in a message for what the tool puts there: CONVERSION, the
# conversion's name, and CAUSE, the C library's words for a failed write's error.
set(FPSTORED_COMMAND_PLACEHOLDERS CONVERSION CAUSE)

# A message's words before and after the word that stands for what the tool puts there, in
# BEFORE and AFTER; both unset for a message that names nothing.
function(command_message_parts text before after)
    foreach(placeholder IN LISTS FPSTORED_COMMAND_PLACEHOLDERS)
        string(FIND "${text}" "${placeholder}" at)
        if(at GREATER_EQUAL 0)
            string(SUBSTRING "${text}" 0 ${at} words_before)
            string(LENGTH "${placeholder}" length)
            math(EXPR after_at "${at} + ${length}")
            string(SUBSTRING "${text}" ${after_at} -1 words_after)
            set(${before} "${words_before}" PARENT_SCOPE)
            set(${after} "${words_after}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    unset(${before} PARENT_SCOPE)
    unset(${after} PARENT_SCOPE)
endfunction()

# A failed write's message as the tool writes it where the C library gives no cause: without its
# " (CAUSE)", in WITHOUT.
function(command_message_without_cause text without)
    string(FIND "${text}" " (CAUSE)" at)
    if(at LESS 0)
        message(FATAL_ERROR "cmake/command.json: the message \"${text}\" names its CAUSE, but not "
                            "as \" (CAUSE)\", which the tool leaves out where it has none")
    endif()
    string(REPLACE " (CAUSE)" "" words "${text}")
    set(${without} "${words}" PARENT_SCOPE)
endfunction()

# The selectors of the command's sizes, in the description's order (f d ld), in VARIABLE: the
# tests of each size are made from it.
function(command_selectors variable)
    file(READ ${FPSTORED_COMMAND_JSON} json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FPSTORED_COMMAND_JSON})
    platform_elements(sizes "${json}" sizes)
    set(selectors "")
    foreach(size IN LISTS sizes)
        string(JSON selector GET "${size}" selector)
        list(APPEND selectors ${selector})
    endforeach()
    set(${variable} ${selectors} PARENT_SCOPE)
endfunction()

# Writes DIR/command_sizes.def and command_messages.def: one row a line, in the description's
# order, each a macro call that the file including it defines:
# - COMMAND_SIZE(selector, type, conversion, call, digits): a size's selector (also the name of
#   its float_size), C type, standard conversion, the C function that conversion calls, and digits
#   written after the point;
# - COMMAND_MESSAGE(name, text): a message that names nothing, and
#   COMMAND_CONVERSION_MESSAGE(name, before, after): one of a failed conversion, as its words
#   before and after the conversion's name (CONVERSION in the description);
# - COMMAND_CAUSE_MESSAGE(name, before, after, without): one of a failed write, as its words
#   before and after the C library's words for the error (CAUSE in the description), and the
#   whole message as written where the library gives none.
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
        string(JSON call GET "${size}" call)
        string(JSON digits GET "${size}" digits)
        string(APPEND rows "COMMAND_SIZE(${selector}, ${type}, ${conversion}, ${call}, ${digits})\n")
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
        platform_c_string("${before}" before_text)
        platform_c_string("${after}" after_text)
        string(FIND "${text}" "CAUSE" cause_at)
        if(cause_at LESS 0)
            string(APPEND rows "COMMAND_CONVERSION_MESSAGE(${name}, ${before_text}, ${after_text})\n")
            continue()
        endif()
        command_message_without_cause("${text}" without)
        platform_c_string("${without}" without)
        string(APPEND rows
               "COMMAND_CAUSE_MESSAGE(${name}, ${before_text}, ${after_text}, ${without})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/command_messages.def CONTENT "@rows@" @ONLY)
endfunction()
