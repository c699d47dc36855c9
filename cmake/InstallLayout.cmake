# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed copy keeps its files. The standard GNUInstallDirs
# settings decide: the default puts the program in bin/ and its shipped files
# in share/kelmora/; Debian's games layout is
#   -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games
# which puts them in /usr/games and /usr/share/games/kelmora. The menu entry,
# icons, AppStream file, manual and documentation go below the data root
# (share/) in either layout.

# The shipped files' folder as seen from the program's folder, so the program
# finds them through the same settings the install rules use.
function(kelmora_share_from_bin out bindir datadir)
  file(RELATIVE_PATH rel "${bindir}" "${datadir}/kelmora")
  if(rel STREQUAL "")
    set(rel ".")
  endif()
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()

# tests/InstallLayoutPaths.cmake reads only the function above.
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# Debian names the documentation folder after the package, in lower case.
# Qt's package files have read GNUInstallDirs already, with the project's
# name (share/doc/Kelmora): a folder the packager gave is kept, else ours.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR "share/doc/kelmora" CACHE PATH "Documentation (DOCDIR)" FORCE)
endif()
unset(CMAKE_INSTALL_DOCDIR)
include(GNUInstallDirs)

set(KELMORA_APP_ID io.github.kelmora.Kelmora)
set(KELMORA_INSTALL_SHAREDIR ${CMAKE_INSTALL_DATADIR}/kelmora)
kelmora_share_from_bin(KELMORA_SHARE_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}")
