# SPDX-License-Identifier: MIT
# The platforms' description (cmake/platforms.json) in the forms its readers take: tables of rows
# for the tests' C++ (platform_description_cpp), and a script for the page
# (platform_description_js). Each is written at configure time, and a change of the description
# configures anew.
set(FPSTORED_PLATFORMS_JSON ${CMAKE_CURRENT_LIST_DIR}/platforms.json)

function(platform_description_read variable)
    file(READ ${FPSTORED_PLATFORMS_JSON} json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FPSTORED_PLATFORMS_JSON})
    set(${variable} "${json}" PARENT_SCOPE)
endfunction()

# A C string literal of text.
function(platform_c_string text variable)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The member of object (a JSON text) at the path given after it, or DEFAULT when there is none.
function(platform_member variable default object)
    string(JSON value ERROR_VARIABLE missing GET "${object}" ${ARGN})
    if(missing)
        set(value "${default}")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# The elements of the array at the path in json, each a JSON text, as a list in variable. An
# element's ';' would split it, so each is stored with them as '\;'.
function(platform_elements variable json)
    string(JSON count LENGTH "${json}" ${ARGN})
    set(elements "")
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON element GET "${json}" ${ARGN} ${i})
            string(REPLACE ";" "\\;" element "${element}")
            list(APPEND elements "${element}")
        endforeach()
    endif()
    set(${variable} "${elements}" PARENT_SCOPE)
endfunction()

# Writes DIR/platform_formats.def, platform_rules.def, platform_libraries.def (a library's rules
# and their parameters, each as text) and platform_targets.def: one row a line, in the description's order, each a macro call that the
# file including it defines (tests/support says what each field is).
function(platform_description_cpp dir)
    platform_description_read(json)
    set(head "// Written from cmake/platforms.json by cmake/platform-description.cmake.\n")

    set(rows "${head}")
    platform_elements(formats "${json}" formats)
    foreach(format IN LISTS formats)
        string(JSON name GET "${format}" name)
        string(JSON precision GET "${format}" precision)
        string(JSON min GET "${format}" min_exponent)
        string(JSON max GET "${format}" max_exponent)
        platform_member(largest "" "${format}" largest_finite)
        platform_c_string("${largest}" largest)
        string(APPEND rows "PLATFORM_FORMAT(\"${name}\", ${precision}, ${min}, ${max}, ${largest})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/platform_formats.def CONTENT "@rows@" @ONLY)

    set(rows "${head}")
    platform_elements(rules "${json}" rules)
    foreach(rule IN LISTS rules)
        string(JSON name GET "${rule}" name)
        string(JSON description GET "${rule}" description)
        platform_c_string("${description}" description)
        string(APPEND rows "PLATFORM_RULE(${name}, ${description})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/platform_rules.def CONTENT "@rows@" @ONLY)

    set(rows "${head}")
    platform_elements(libraries "${json}" libraries)
    foreach(library IN LISTS libraries)
        string(JSON name GET "${library}" name)
        string(APPEND rows "PLATFORM_LIBRARY(\"${name}\")\n")
        string(JSON count LENGTH "${library}" rules)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            # A rule is its name, or an object with its name and parameters.
            string(JSON type TYPE "${library}" rules ${i})
            if(type STREQUAL "STRING")
                string(JSON rule GET "${library}" rules ${i})
                string(APPEND rows "PLATFORM_LIBRARY_RULE(\"${name}\", ${rule})\n")
                continue()
            endif()
            string(JSON rule GET "${library}" rules ${i} name)
            string(APPEND rows "PLATFORM_LIBRARY_RULE(\"${name}\", ${rule})\n")
            string(JSON given LENGTH "${library}" rules ${i} parameters)
            math(EXPR last_given "${given} - 1")
            foreach(j RANGE ${last_given})
                string(JSON key MEMBER "${library}" rules ${i} parameters ${j})
                string(JSON value GET "${library}" rules ${i} parameters ${key})
                string(APPEND rows
                       "PLATFORM_RULE_PARAMETER(\"${name}\", ${rule}, \"${key}\", \"${value}\")\n")
            endforeach()
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/platform_libraries.def CONTENT "@rows@" @ONLY)

    set(rows "${head}")
    platform_elements(targets "${json}" targets)
    foreach(target IN LISTS targets)
        set(fields "")
        foreach(key triplet name library byte_order line_end)
            string(JSON value GET "${target}" ${key})
            platform_c_string("${value}" value)
            list(APPEND fields "${value}")
        endforeach()
        foreach(size f d ld)
            string(JSON format GET "${target}" sizes ${size} format)
            string(JSON size_of GET "${target}" sizes ${size} sizeof)
            list(APPEND fields "\"${format}\"" "${size_of}")
        endforeach()
        platform_member(aka "[]" "${target}" aka)
        platform_elements(aka "${aka}")
        list(JOIN aka " " aka)
        list(APPEND fields "\"${aka}\"")
        platform_member(reopened OFF "${target}" closed_output_reopened)
        if(reopened)
            list(APPEND fields true)
        else()
            list(APPEND fields false)
        endif()
        list(JOIN fields ", " fields)
        string(APPEND rows "PLATFORM_TARGET(${fields})\n")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/platform_targets.def CONTENT "@rows@" @ONLY)
endfunction()

# Writes FILE, the page's copy: a script whose names are platforms, the description, and
# platform_named, its lookups by name.
function(platform_description_js file)
    platform_description_read(json)
    string(STRIP "${json}" json)
    file(CONFIGURE OUTPUT ${file} CONTENT
"// SPDX-License-Identifier: MIT
// The platforms fpstored is checked on, written from cmake/platforms.json when the page is built.
'use strict';

const platforms = Object.freeze(@json@);

// An entry of the description by its name (a target by its triplet).
const platform_named = Object.freeze({
    format: (name) => platforms.formats.find((format) => format.name === name),
    rule: (name) => platforms.rules.find((rule) => rule.name === name),
    library: (name) => platforms.libraries.find((library) => library.name === name),
    target: (triplet) => platforms.targets.find((target) => target.triplet === triplet),
});
" @ONLY)
endfunction()
