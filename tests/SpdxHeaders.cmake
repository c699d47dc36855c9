# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and script file names its licence in one of its first lines.
# Run as: cmake -DROOT=<source tree> -P SpdxHeaders.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false
  ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.py
  ${ROOT}/tests/*.sh ${ROOT}/tests/*.cmake ${ROOT}/bench/*.cpp ${ROOT}/bench/*.sh ${ROOT}/tools/*.cpp
  ${ROOT}/fuzz/*.cpp ${ROOT}/data/*.cpp ${ROOT}/cmake/*.in ${ROOT}/scripts/*.sh ${ROOT}/scripts/*.py ${ROOT}/cmake/*.cmake
  ${ROOT}/src/CMakeLists.txt ${ROOT}/tests/CMakeLists.txt ${ROOT}/bench/CMakeLists.txt
  ${ROOT}/data/CMakeLists.txt ${ROOT}/fuzz/CMakeLists.txt ${ROOT}/tools/CMakeLists.txt)
# The top one alone: a recursive match from the root would walk the build
# folders too (and an i386 system tree kept there).
list(APPEND files ${ROOT}/CMakeLists.txt)
set(missing)
foreach(f ${files})
  file(STRINGS ${f} head LIMIT_COUNT 3)
  string(FIND "${head}" "SPDX-License-Identifier: GPL-3.0-or-later" at)
  if(at EQUAL -1)
    list(APPEND missing ${f})
  endif()
endforeach()
list(LENGTH files count)
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "No SPDX-License-Identifier line at the top of:\n  ${missing}")
endif()
message(STATUS "${count} files name their licence")
