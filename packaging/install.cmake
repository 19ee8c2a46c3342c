# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, and the packages cpack makes of it: on Linux a Debian package
# and an RPM package for the target's architecture (cpack -G DEB, cpack -G RPM), on Windows a zip
# (cpack -G ZIP).

# Installed files get fixed modes, whatever the umask of the build, so the package is the same
# wherever it is built.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(data_mode PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(program_mode PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_NAME fpstored)
set(CPACK_PACKAGE_VENDOR "fpstored maintainers")
set(CPACK_PACKAGE_CONTACT "fpstored maintainers <maintainers@users.noreply.c-seed-8bca9a81.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "show the value a decimal number takes once stored in a floating-point type")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack-options.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/dated-by-commit.cmake)

if(WIN32)
    # The zip holds the program, the license and the manual as plain text, side by side; the
    # manual is made from the man page at build time, with Windows line ends.
    install(TARGETS fpstored RUNTIME DESTINATION . ${program_mode})
    install(FILES LICENSE DESTINATION . RENAME LICENSE.txt ${data_mode})
    find_program(GROFF groff)
    if(GROFF)
        set(manual ${CMAKE_CURRENT_BINARY_DIR}/fpstored.txt)
        add_custom_command(OUTPUT ${manual}
                           COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF}
                                   -DMAN_PAGE=${PROJECT_SOURCE_DIR}/doc/fpstored.1 -DTEXT=${manual}
                                   -P ${PROJECT_SOURCE_DIR}/packaging/manual-text.cmake
                           DEPENDS ${PROJECT_SOURCE_DIR}/doc/fpstored.1
                                   ${PROJECT_SOURCE_DIR}/packaging/manual-text.cmake VERBATIM)
        add_custom_target(manual_text ALL DEPENDS ${manual})
        install(FILES ${manual} DESTINATION . ${data_mode})
    else()
        message(WARNING "groff not found: the zip will hold no manual")
    endif()
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME fpstored-${PROJECT_VERSION}-win64)
    include(CPack)
    return()
endif()

install(TARGETS fpstored RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ${program_mode})

# The man page and the changelog are installed compressed, as Debian policy asks; gzip -n stores
# no name or time, so the result depends on the text alone.
find_program(GZIP gzip)
function(install_compressed source destination)
    get_filename_component(name ${source} NAME)
    if(NOT GZIP)
        install(FILES ${source} DESTINATION ${destination} ${data_mode})
        return()
    endif()
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} compressed/${name}
                       COMMAND ${GZIP} -9nf compressed/${name}
                       DEPENDS ${source}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
    add_custom_target(compress_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination} ${data_mode})
endfunction()
install_compressed(${PROJECT_SOURCE_DIR}/doc/fpstored.1 ${CMAKE_INSTALL_MANDIR}/man1)
install_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} ${data_mode})

# Shell completion, where Debian's bash, zsh and fish look for it: bash-completion and fish in
# share/bash-completion/completions and share/fish/vendor_completions.d under each folder of
# XDG_DATA_DIRS (by default /usr/local/share and /usr/share); zsh in vendor-completions for
# packages under /usr, and in site-functions under /usr/local (in its default fpath) and any other
# prefix. The zsh folder is chosen by the prefix of the install itself (cmake --install --prefix,
# or /usr for cpack), not the one the build was configured with; RPM systems' zsh looks in
# site-functions under /usr too, so an RPM package (packaging/cpack-options.cmake says which format
# cpack makes) has it there.
install(FILES completion/fpstored.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME fpstored ${data_mode})
install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\" AND NOT \"\$ENV{FPSTORED_PACKAGE_FORMAT}\" STREQUAL \"RPM\")
        set(zsh_completions vendor-completions)
    else()
        set(zsh_completions site-functions)
    endif()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_completions}\"
         TYPE FILE PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
         FILES \"${PROJECT_SOURCE_DIR}/completion/_fpstored\")")
install(FILES completion/fpstored.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d
        ${data_mode})

# What belongs to one format's package alone is a component that a plain install leaves out and
# cpack adds for that format (packaging/cpack-options.cmake): for Debian the lintian override, for
# RPM the license where RPM systems keep licenses.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME fpstored COMPONENT debian_package EXCLUDE_FROM_ALL ${data_mode})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME}
        COMPONENT rpm_package EXCLUDE_FROM_ALL ${data_mode})
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/" "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian_package;/")

# cpack -G DEB: a Debian package of the above, for the architecture of the target
# (dpkg-architecture names it from FPSTORED_TARGET), never of the build machine. Its dates come from SOURCE_DATE_EPOCH, which packaging/cpack-options.cmake takes from
# the last commit when it is not set, so two builds of one commit give the same bytes.
set(CPACK_PACKAGE_DESCRIPTION
    "fpstored converts a decimal number text to float, double or long double with
the C++ standard conversion and writes the value the type really stores, in
fixed notation with 11, 19 or 23 digits after the point, so the representation
error shows: 0.1 stored as a double is 0.1000000000000000056. It reads
hexadecimal input, inf and nan, and reports bad numbers and out-of-range values
with distinct exit statuses, for use by hand and in scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(DPKG_ARCHITECTURE)
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t ${FPSTORED_TARGET} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE AND CMAKE_CROSSCOMPILING)
    message(WARNING "no Debian architecture for ${FPSTORED_TARGET} (dpkg-architecture, from "
                    "dpkg-dev): cpack -G DEB would name the build machine's")
endif()
get_target_property(links_statically fpstored FPSTORED_LINKS_STATICALLY)
if(NOT links_statically)
    # A dynamic link depends on the C and C++ runtimes it was linked against.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# cpack -G RPM (rpmbuild, from Debian's rpm): the same files and text for the RPM architecture of
# the target (its processor, unless its toolchain file names another), with the license and the
# docs marked as such, and the changelog made from the Debian one. The static binary needs
# nothing; a dynamic one needs the libraries rpmbuild finds it linked against. Its dates come
# from SOURCE_DATE_EPOCH too, and the build host is not recorded, so that two builds give the
# same bytes.
if(FPSTORED_RPM_ARCHITECTURE)
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${FPSTORED_RPM_ARCHITECTURE})
else()
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_PACKAGE_SUMMARY "Show the value a decimal number takes once stored in a floating-point type")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_COMPRESSION_TYPE xz)
if(links_statically)
    set(CPACK_RPM_PACKAGE_AUTOREQ OFF)
endif()
set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
set(rpm_changelog ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
execute_process(COMMAND ${CMAKE_COMMAND} -DDEBIAN=${PROJECT_SOURCE_DIR}/packaging/changelog
                        -DRELEASE=${CPACK_RPM_PACKAGE_RELEASE} -DRPM=${rpm_changelog}
                        -P ${PROJECT_SOURCE_DIR}/packaging/rpm-changelog.cmake
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
set(CPACK_RPM_USER_FILELIST
    "%license /usr/${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME}/LICENSE"
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/changelog.gz"
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/copyright")
# The package owns its own folders, not those of the shells or the system.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
     /usr/share/bash-completion /usr/share/bash-completion/completions /usr/share/zsh
     /usr/share/zsh/site-functions /usr/share/fish /usr/share/fish/vendor_completions.d
     /usr/share/licenses /usr/share/man /usr/share/man/man1)
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${CPACK_PACKAGE_CONTACT}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define _build_id_links none")
include(CPack)
