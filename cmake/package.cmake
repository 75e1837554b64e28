# The Debian package (scripts/package: cpack in a build of its own). Its
# files are the install component "deb", left out of a plain
# `cmake --install`, laid out for a /usr prefix as a system's games are:
# /usr/games/bolanova, the data in /usr/share/games/bolanova, which the
# program finds beside its own directory. The same built program serves
# both installations.

set(_pkg ${PROJECT_BINARY_DIR}/package)
set(_src ${PROJECT_SOURCE_DIR}/packaging)

# The licence in the machine-readable copyright format: the text after the
# LICENSE's heading and copyright line, each line indented, blank lines as
# " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _licence_lines)
list(SUBLIST _licence_lines 2 -1 _licence_lines)
set(_licence "")
foreach(_line IN LISTS _licence_lines)
  if(_line STREQUAL "")
    string(APPEND _licence " .\n")
  else()
    string(APPEND _licence " ${_line}\n")
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" _licence "${_licence}")
# The upstream contact and source only where the build was given an
# address and a website: the project has neither of its own.
set(_upstream "")
if(NOT BOLANOVA_EMAIL STREQUAL "")
  string(APPEND _upstream "Upstream-Contact: ${BOLANOVA_AUTHOR} <${BOLANOVA_EMAIL}>\n")
endif()
if(NOT BOLANOVA_WEBSITE STREQUAL "")
  string(APPEND _upstream "Source: https://${BOLANOVA_WEBSITE}\n")
endif()
file(CONFIGURE OUTPUT ${_pkg}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Bolanova
${_upstream}
Files: *
Copyright: 2026 The Bolanova developers
License: Expat
${_licence}")

# The changelog's entries are signed by whoever makes the package (its
# Maintainer, below): the project has no address of its own.
set(BOLANOVA_MAINTAINER "" CACHE STRING "Maintainer field of the Debian package: \"Name <address>\"")
file(READ ${PROJECT_SOURCE_DIR}/packaging/changelog _changelog)
string(REGEX REPLACE "\n -- [^\n]*<@MAINTAINER@>" "\n -- ${BOLANOVA_MAINTAINER}" _changelog "${_changelog}")
file(WRITE ${PROJECT_BINARY_DIR}/packaging/changelog "${_changelog}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)

# The manual pages (English where man looks by default, Portuguese, the
# game's language, in pt/) and the changelog, compressed as Debian wants
# them: at the highest level and without a time stamp, so the same sources
# make the same package.
find_program(BOLANOVA_GZIP gzip)
if(NOT BOLANOVA_GZIP)
  message(STATUS "gzip not found: the Debian package cannot be made")
  return()
endif()
set(_gzipped)
foreach(_pair "${PROJECT_BINARY_DIR}/man/en/bolanova.6|bolanova.6" "${PROJECT_BINARY_DIR}/man/bolanova.6|pt/bolanova.6"
              "${PROJECT_BINARY_DIR}/packaging/changelog|changelog")
  string(REPLACE "|" ";" _pair "${_pair}")
  list(GET _pair 0 _from)
  list(GET _pair 1 _to)
  add_custom_command(OUTPUT ${_pkg}/${_to}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${_from} ${_pkg}/${_to}
    COMMAND ${BOLANOVA_GZIP} -9nf ${_pkg}/${_to}
    DEPENDS ${_from}
    VERBATIM)
  list(APPEND _gzipped ${_pkg}/${_to}.gz)
endforeach()
add_custom_target(bolanova_package_files ALL DEPENDS ${_gzipped})

install(TARGETS bolanova RUNTIME DESTINATION games COMPONENT deb EXCLUDE_FROM_ALL)
# Stripped as dh_strip does: the symbols and the compiler's .comment notes
# go, the build ID stays.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/bolanova\"
                              COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT deb EXCLUDE_FROM_ALL)
install(DIRECTORY data/ DESTINATION share/games/bolanova COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${_pkg}/bolanova.6.gz DESTINATION share/man/man6 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${_pkg}/pt/bolanova.6.gz DESTINATION share/man/pt/man6 COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES README.md ${_pkg}/copyright ${_pkg}/changelog.gz DESTINATION share/doc/bolanova COMPONENT deb
        EXCLUDE_FROM_ALL)
install(FILES ${_src}/bolanova.desktop DESTINATION share/applications COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${_src}/bolanova.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES ${_src}/bolanova.lintian-overrides DESTINATION share/lintian/overrides RENAME bolanova COMPONENT deb
        EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bolanova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's Maintainer: whoever makes it (scripts/package works it out
# from BOLANOVA_MAINTAINER, DEBFULLNAME and DEBEMAIL, or git's user).
set(CPACK_PACKAGE_VENDOR "${BOLANOVA_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${BOLANOVA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BOLANOVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football manager of a club's youth side, for the text console")
set(CPACK_PACKAGE_DESCRIPTION
    "Bolanova is a football (soccer) management game for the text console, all in
Portuguese. You coach the youth side of one club in a league of 14: pick
formations, look after a squad of sixteen 13- to 17-year-olds, watch matches
minute by minute with commentary and tones, follow the table, the statistics
and a 20-season history, and scout a young talent each week.

It needs a terminal of at least 80 x 24 characters. Games are saved to plain
text files in the directory it is started from.")
# Only the package's own files, at /usr.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};bolanova;deb;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# No Homepage field while the project has no page of its own.
# The dependencies from the shared libraries the program links: the C and
# C++ runtimes, ncursesw and PortAudio.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
