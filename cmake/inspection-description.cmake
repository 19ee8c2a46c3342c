# SPDX-License-Identifier: MIT
# The record of an inspection's facts (cmake/inspection.json) as the C++ takes it: rows of the
# facts by their names, in the record's order (inspection_description_cpp), written at configure
# time; a change of the record configures anew. The page and the browser test read the record as
# it is.
set(FPSTORED_INSPECTION_JSON ${CMAKE_CURRENT_LIST_DIR}/inspection.json)

# Writes DIR/inspection_module_facts.def, the facts the module gives (web/inspect.cpp), and
# DIR/inspection_shown_facts.def, those the inspector shows (what the exact reference writes):
# one row a line, INSPECTION_FACT(name), each a macro call that the file including it defines.
function(inspection_description_cpp dir)
    file(READ ${FPSTORED_INSPECTION_JSON} json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FPSTORED_INSPECTION_JSON})
    set(head "// Written from cmake/inspection.json by cmake/inspection-description.cmake.\n")
    set(module_rows "")
    set(shown_rows "")
    string(JSON count LENGTH "${json}" facts)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON name GET "${json}" facts ${i} name)
            string(JSON from GET "${json}" facts ${i} from)
            string(JSON element ERROR_VARIABLE no_element GET "${json}" facts ${i} element)
            if(from STREQUAL "module")
                string(APPEND module_rows "INSPECTION_FACT(${name})\n")
            endif()
            if(NOT no_element)
                string(APPEND shown_rows "INSPECTION_FACT(${name})\n")
            endif()
        endforeach()
    endif()
    if(NOT module_rows OR NOT shown_rows)
        message(FATAL_ERROR "cmake/inspection.json records no fact that the module gives, or none "
                            "that the inspector shows")
    endif()
    set(rows "${head}${module_rows}")
    file(CONFIGURE OUTPUT ${dir}/inspection_module_facts.def CONTENT "@rows@" @ONLY)
    set(rows "${head}${shown_rows}")
    file(CONFIGURE OUTPUT ${dir}/inspection_shown_facts.def CONTENT "@rows@" @ONLY)
endfunction()
