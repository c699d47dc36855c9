# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: the shipped library's build tool gives the same bytes for the
# same word lists wherever it runs, and another file for other lists.
# -DTOOL=<kelmora_buildwordlists> -DLISTS=<folder of word lists> -DWORK=<scratch folder>
# -DPASSWORD=<the shipped password>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/one" "${WORK}/two/deeper")
set(lists "${LISTS}/Animals.txt" "${LISTS}/Birds.txt" --numbers "${LISTS}/Numbers.txt")

# build(<output> <files>...)
function(build output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "KELMORA_DB_PASSWORD=${PASSWORD}" "${TOOL}" "${output}" ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${output}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

build("${WORK}/one/a.sdb" ${lists})
build("${WORK}/two/deeper/b.sdb" ${lists})
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/one/a.sdb" "${WORK}/two/deeper/b.sdb"
  RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(SEND_ERROR "two builds of the same word lists differ")
endif()

# The salt follows the lists: one list fewer, another salt.
build("${WORK}/one/c.sdb" "${LISTS}/Animals.txt" --numbers "${LISTS}/Numbers.txt")
file(READ "${WORK}/one/a.sdb" salt_a LIMIT 16 HEX)
file(READ "${WORK}/one/c.sdb" salt_c LIMIT 16 HEX)
if(salt_a STREQUAL salt_c)
  message(SEND_ERROR "other word lists gave the same salt ${salt_a}")
endif()
