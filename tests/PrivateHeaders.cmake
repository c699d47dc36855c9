# SPDX-License-Identifier: GPL-3.0-or-later
# A private header (name_p.h) is included in src/ only by the files of its own
# folder; the tests and the benchmarks may reach it.
# Run as: cmake -DROOT=<source tree> -P PrivateHeaders.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
set(wrong)
foreach(f ${files})
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*_p\\.h[\">]")
  get_filename_component(folder ${f} DIRECTORY)
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    get_filename_component(headerFolder "${header}" DIRECTORY)
    if(NOT headerFolder OR NOT folder MATCHES "/${headerFolder}$")
      list(APPEND wrong "${f}: ${header}")
    endif()
  endforeach()
endforeach()
if(wrong)
  string(REPLACE ";" "\n  " wrong "${wrong}")
  message(FATAL_ERROR "A private header included outside its folder:\n  ${wrong}")
endif()
message(STATUS "Private headers stay in their folders")
