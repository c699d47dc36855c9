# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: a Debian package in the games layout. Configure the build
# folder for it first (scripts/package-check.sh does):
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
#     -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
#     -DKELMORA_TESTS=OFF -DKELMORA_BENCH=OFF
# KELMORA_MAINTAINER and KELMORA_HOMEPAGE are set in cmake/Install.cmake.

set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VENDOR "The Kelmora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KELMORA_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-search puzzle game")
# The long description a player reads in the package manager; CPack indents
# it and writes the empty line as Debian's " ." line.
set(CPACK_PACKAGE_DESCRIPTION
"Kelmora is a word-search puzzle game. Pick a category, and a grid of up to
50 by 50 letters appears with its word list beside it. Drag across the
letters of a word, along a row, a column or a diagonal, and tick it in the
list. Find every word to stop the clock and beat your fastest time.

Fourteen categories come with the game; the word list editor adds your own,
and imports and exports them as plain text. Games can be saved and opened
again, and puzzles printed or saved as PDF with an answer key. The game can
be played with the mouse or with the keyboard alone.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KELMORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, as Qt loads it at run time: the X11
# platform plugin and the fonts the windows name. The introduction's frames
# are read by Qt's JPEG plugin, part of libqt6gui6, which the scan finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-liberation2, fonts-bebas-neue, fonts-dejavu-core")
# The Wayland platform plugin lets the game run without XWayland; Qt's own
# German texts translate its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# A package in any other layout would install into /usr/bin and /usr/share,
# not where Debian keeps games: say so at cpack time.
set(KELMORA_DEB_LAYOUT_OK OFF)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" AND CMAKE_INSTALL_BINDIR STREQUAL "games"
   AND CMAKE_INSTALL_DATADIR STREQUAL "share/games")
  set(KELMORA_DEB_LAYOUT_OK ON)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake.in
  ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)

include(CPack)
