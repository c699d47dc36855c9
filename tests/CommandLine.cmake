# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -P: the game's command line with no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, QT_QPA_PLATFORM unset). The program runs from a folder of
# its own with nothing else in it, so a database or log it opened would show.
# -DKELMORA=<program> -DVERSION=<x.y.z> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/alone" "${WORK}/home")
file(COPY "${KELMORA}" DESTINATION "${WORK}/alone")
get_filename_component(exe_name "${KELMORA}" NAME)
set(exe "${WORK}/alone/${exe_name}")

set(failures 0)
set(nothing "")
# expect(<what> <condition>...): the condition names variables, as if() reads them.
function(expect what)
  if(NOT (${ARGN}))
    message(SEND_ERROR "${what}\n  exit code: ${rc}\n  stdout: ${out}\n  stderr: ${err}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

# run(<args>...): sets rc, out and err.
macro(run)
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME
            HOME=${WORK}/home ${exe} ${ARGV}
    WORKING_DIRECTORY "${WORK}/home"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
endmacro()

foreach(help --help -h -help -?)
  run(${help})
  string(FIND "${out}" "Usage: ${exe_name} [options]" usage)
  string(FIND "${out}" "${WORK}" names_path)
  expect("${help}: the program by its base name" names_path EQUAL -1)
  string(FIND "${out}" "--version" lists_version)
  string(FIND "${out}" "word-search puzzle game" describes)
  expect("${help}: exit 0" rc EQUAL 0)
  expect("${help}: usage on stdout" usage GREATER -1 AND lists_version GREATER -1 AND describes GREATER -1)
  expect("${help}: nothing on stderr" err STREQUAL nothing)
  # Qt's own options pass unlisted: the application object reads them.
  string(FIND "${out}" "platform" lists_qt)
  expect("${help}: Qt's options stay out of the help" lists_qt EQUAL -1)
endforeach()

set(version_line "Kelmora ${VERSION}\n")
foreach(version --version -v)
  run(${version})
  expect("${version}: exit 0" rc EQUAL 0)
  expect("${version}: name and version on stdout" out STREQUAL version_line)
  expect("${version}: nothing on stderr" err STREQUAL nothing)
endforeach()

# Qt's options before ours are taken, not refused.
run(-style fusion --version)
expect("-style fusion --version: exit 0" rc EQUAL 0)
expect("-style fusion --version: the version" out STREQUAL version_line)

run(--no-such-option)
string(FIND "${err}" "${exe_name}: Unknown option 'no-such-option'." says_what)
string(FIND "${err}" "--help" points_to_help)
expect("unknown option: exit 2" rc EQUAL 2)
expect("unknown option: named on stderr" says_what GREATER -1 AND points_to_help GREATER -1)
expect("unknown option: nothing on stdout" out STREQUAL nothing)

run(somefile.txt)
string(FIND "${err}" "unexpected argument 'somefile.txt'" says_what)
expect("stray argument: exit 2" rc EQUAL 2)
expect("stray argument: named on stderr" says_what GREATER -1)

# No display: one line that says what to do, and exit 1 (not Qt's abort).
set(no_display "${exe_name}: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or use --help)\n")
run()
expect("no display: exit 1" rc EQUAL 1)
expect("no display: one line on stderr" err STREQUAL no_display)
expect("no display: nothing on stdout" out STREQUAL nothing)
# A display named but not there: the same line, without the platform's own lines.
execute_process(
  COMMAND env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME
          DISPLAY=:87 HOME=${WORK}/home ${exe}
  WORKING_DIRECTORY "${WORK}/home"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
expect("display not there: exit 1" rc EQUAL 1)
expect("display not there: one line on stderr" err STREQUAL no_display)

# None of these opened a database, wrote a log or made a per-user folder.
file(GLOB_RECURSE left RELATIVE "${WORK}" LIST_DIRECTORIES true "${WORK}/*")
list(SORT left)
set(only_the_program "alone;alone/${exe_name};home")
expect("nothing written beside the program or per user: ${left}" left STREQUAL only_the_program)

if(NOT failures EQUAL 0)
  message(FATAL_ERROR "${failures} command line check(s) failed")
endif()
