# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: the shipped files' folder as the program computes it from its own,
# for the layouts packagers configure (cmake/InstallLayout.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/InstallLayout.cmake)
set(failures 0)
foreach(case
    "/usr/local/bin|/usr/local/share|../share/kelmora"
    "/usr/games|/usr/share/games|../share/games/kelmora"
    "/usr/bin|/usr/share|../share/kelmora"
    "/opt/kelmora/bin|/opt/kelmora|../kelmora"
    "/opt/kelmora|/opt|."
    "/home/p/.local/bin|/home/p/.local/share|../share/kelmora")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 bindir)
  list(GET fields 1 datadir)
  list(GET fields 2 expected)
  kelmora_share_from_bin(got "${bindir}" "${datadir}")
  # The path the program builds: the program's folder, then the relative part.
  get_filename_component(resolved "${bindir}/${got}" ABSOLUTE)
  if(NOT got STREQUAL expected OR NOT resolved STREQUAL "${datadir}/kelmora")
    message(SEND_ERROR "${bindir} -> ${datadir}/kelmora: got '${got}' (${resolved}), expected '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message(STATUS "install layout paths: all cases agree")
endif()
