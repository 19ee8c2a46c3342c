# SPDX-License-Identifier: MIT
# The list of targets is the toolchain files in cmake/toolchains, each named after the target it
# builds for (its FPSTORED_TRIPLE), and x86-64 Linux, the native one. Every other place that
# names the targets must name exactly these, and this fails naming each place that does not:
# - CMakePresets.json: a configure, build, test and workflow preset for each toolchain file;
# - .ci/run: its cross_targets;
# - cmake/platforms.json: a description for each target, the native one too;
# - README.md: a row for each target in the table of Platforms, with its workflow, and a row for
#   each Linux target in the table of the packages' architectures.
# Usage: cmake -DSOURCE=dir -P targets_agree.cmake
cmake_minimum_required(VERSION 3.25)
set(native x86_64-linux-gnu)
file(GLOB toolchains RELATIVE "${SOURCE}/cmake/toolchains" "${SOURCE}/cmake/toolchains/*.cmake")
set(targets "")
set(problems "")
foreach(file IN LISTS toolchains)
    string(REGEX REPLACE "\\.cmake$" "" name "${file}")
    file(STRINGS "${SOURCE}/cmake/toolchains/${file}" triple REGEX "^set\\(FPSTORED_TRIPLE ")
    if(NOT triple STREQUAL "set(FPSTORED_TRIPLE ${name})")
        string(APPEND problems "\n  cmake/toolchains/${file}: does not set FPSTORED_TRIPLE to ${name}")
    endif()
    list(APPEND targets ${name})
endforeach()
if(NOT targets)
    message(FATAL_ERROR "no toolchain file in ${SOURCE}/cmake/toolchains")
endif()

# compare(PLACE FOUND EXPECTED): the names found in PLACE are the expected ones.
function(compare place found expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    if(missing)
        list(JOIN missing ", " missing)
        string(APPEND problems "\n  ${place}: lacks ${missing}")
    endif()
    if(extra)
        list(JOIN extra ", " extra)
        string(APPEND problems "\n  ${place}: names ${extra}, which has no toolchain file")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The presets: those of each kind that are not hidden and not one of the native builds'.
file(READ "${SOURCE}/CMakePresets.json" presets)
set(native_presets default sanitize clang fuzz libcxx cross base)
foreach(kind configurePresets buildPresets testPresets workflowPresets)
    string(JSON count LENGTH "${presets}" ${kind})
    math(EXPR last "${count} - 1")
    set(found "")
    foreach(i RANGE ${last})
        string(JSON name GET "${presets}" ${kind} ${i} name)
        if(NOT name IN_LIST native_presets)
            list(APPEND found ${name})
        endif()
    endforeach()
    compare("CMakePresets.json, ${kind}" "${found}" "${targets}")
endforeach()

# .ci/run: the words of cross_targets=(...), which may span lines.
file(READ "${SOURCE}/.ci/run" ci)
if(NOT ci MATCHES "\ncross_targets=\\(([^)]*)\\)")
    string(APPEND problems "\n  .ci/run: no cross_targets=(...)")
else()
    string(REGEX REPLACE "[ \t\n]+" ";" found "${CMAKE_MATCH_1}")
    list(REMOVE_ITEM found "")
    compare(".ci/run, cross_targets" "${found}" "${targets}")
endif()

# cmake/platforms.json: the triplet of each target.
file(READ "${SOURCE}/cmake/platforms.json" description)
string(JSON count LENGTH "${description}" targets)
set(found "")
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${description}" targets ${i} triplet)
        list(APPEND found ${name})
    endforeach()
endif()
compare("cmake/platforms.json" "${found}" "${targets};${native}")

# README.md: the targets that a section's PATTERN finds (with PREFIX taken off), against EXPECTED.
file(READ "${SOURCE}/README.md" readme)
function(compare_readme section what pattern prefix expected)
    if(NOT readme MATCHES "\n## ${section}\n(.*)")
        string(APPEND problems "\n  README.md: no section ${section}")
    else()
        string(REGEX REPLACE "\n## .*" "" text "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "${pattern}" found "${text}")
        list(TRANSFORM found REPLACE "${prefix}" "")
        compare("README.md, ${what}" "${found}" "${expected}")
    endif()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()
# Each target's workflow in the table of Platforms, and each Linux target's row in the table of
# the packages' architectures.
compare_readme(Platforms "the table of Platforms" "cmake --workflow --preset [a-z0-9_-]+"
               "cmake --workflow --preset " "${targets}")
set(linux ${targets})
list(FILTER linux INCLUDE REGEX "-linux-")
compare_readme(Packages "the table of the packages' architectures" "\n\\| `[a-z0-9_-]+` \\|"
               "[^a-z0-9_-]" "${linux}")

if(problems)
    list(JOIN targets ", " named)
    message(FATAL_ERROR "the targets are the toolchain files in cmake/toolchains (${named}), "
                        "and these places disagree:${problems}")
endif()
list(LENGTH targets count)
message(STATUS "${count} toolchain files and the native target, as every place names them")
