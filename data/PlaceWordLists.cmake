# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the shipped word library in place as WordLists.sdb when the program
# folder has none yet; an existing file (a player's) is never touched.
if(NOT EXISTS "${TARGET}")
  file(COPY_FILE "${SHIPPED}" "${TARGET}")
  message(STATUS "Placed the shipped word library at ${TARGET}")
endif()
