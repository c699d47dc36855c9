# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: every long option --help lists is described in the manual page
# and in the README.
# -DKELMORA=<program> -DMANUAL=<kelmora.6> -DREADME=<README.md>
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY "${KELMORA}" --help
  RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help: exit ${rc}\n${err}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 10)
  message(FATAL_ERROR "--help lists only ${count} long options:\n${help}")
endif()
file(READ "${MANUAL}" manual)
file(READ "${README}" readme)
foreach(option ${options})
  string(REPLACE "-" "\\-" roff "${option}")
  string(FIND "${manual}" "${roff}" in_manual)
  if(in_manual EQUAL -1)
    message(SEND_ERROR "${option} is missing from the manual page")
  endif()
  # A README mention ends where the option's name ends.
  string(REGEX MATCH "${option}([^a-z-]|$)" in_readme "${readme}")
  if(NOT in_readme)
    message(SEND_ERROR "${option} is missing from the README")
  endif()
endforeach()
