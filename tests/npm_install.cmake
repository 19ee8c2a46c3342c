# SPDX-License-Identifier: MIT
# Installs the npm package as a user does, into an empty prefix and with no registry, and checks
# that it gives the command: npm install -g --prefix PREFIX ./fpstored-VERSION.tgz.
# Usage: cmake -DNPM=path -DPACKAGE=path -DPREFIX=folder -P npm_install.cmake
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
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm install -g ${PACKAGE} failed (${status})")
endif()
foreach(installed bin/fpstored share/man/man1/fpstored.1)
    if(NOT EXISTS "${PREFIX}/${installed}")
        message(FATAL_ERROR "npm install -g did not install ${installed}")
    endif()
endforeach()
