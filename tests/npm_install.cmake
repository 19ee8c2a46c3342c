# SPDX-License-Identifier: MIT
# Installs the npm package as a user does, into an empty prefix and with no registry, and checks
# that it gives the command and the man page, and that npm would install it on the given node:
# npm install -g --prefix PREFIX ./fpstored-VERSION.tgz.
# Usage: cmake -DNPM=path -DNPM_NODE=path -DNODE=path -DPACKAGE=path -DPREFIX=folder -P npm_install.cmake
#   NPM_NODE runs npm here; NODE is the node the package is checked for.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/npm-limit.cmake)
if(NOT NPM)
    message(FATAL_ERROR "npm not found: install Debian's npm package")
endif()
if(NOT EXISTS "${PACKAGE}")
    message(FATAL_ERROR "no npm package at ${PACKAGE}: the build makes it")
endif()
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}")
set(ENV{npm_config_cache} "${PREFIX}-cache")
set(ENV{npm_config_update_notifier} false)
execute_process(COMMAND "${NPM}" install -g --prefix "${PREFIX}" --offline --no-audit --no-fund
                        "${PACKAGE}"
                RESULT_VARIABLE status TIMEOUT ${npm_limit})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm install -g ${PACKAGE} failed (${status})")
endif()
foreach(installed bin/fpstored share/man/man1/fpstored.1 lib/node_modules/fpstored/package.json)
    if(NOT EXISTS "${PREFIX}/${installed}")
        message(FATAL_ERROR "npm install -g did not install ${installed}")
    endif()
endforeach()
# The npm running here may not run on NODE; its check of engines is run for NODE's version.
execute_process(COMMAND "${NODE}" --version OUTPUT_VARIABLE version RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NODE} does not run (${status})")
endif()
execute_process(COMMAND "${NPM_NODE}" "${CMAKE_CURRENT_LIST_DIR}/npm_engines.js" "${NPM}"
                        "${PREFIX}/lib/node_modules/fpstored/package.json" "${version}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the package would not install on node ${version}")
endif()
