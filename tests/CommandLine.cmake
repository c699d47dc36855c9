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

# Puzzle codes need no display: one line of code letters on stdout. The same
# choices give the same code, another seed or day another one.
set(code_line "^[0-9A-HJKMNP-TV-Z]+\n$")
foreach(row "make-code;--make-code;--category;Animals;--size;15;--seed;7"
            "make-code other seed;--make-code;--category;Animals;--size;15;--seed;8"
            "make-code other size;--make-code;--category;Animals;--size;20x12;--seed;7;--definitions"
            "daily-code;--daily-code;2027-01-02"
            "daily-code next day;--daily-code;2027-01-03")
  list(POP_FRONT row what)
  run(${row})
  expect("${what}: exit 0" rc EQUAL 0)
  expect("${what}: one code line on stdout" out MATCHES "${code_line}")
  expect("${what}: nothing on stderr" err STREQUAL nothing)
  set(first "${out}")
  run(${row})
  expect("${what}: the same code again" out STREQUAL first)
  string(MAKE_C_IDENTIFIER "${what}" id)
  set(code_${id} "${first}")
endforeach()
expect("another seed: another code" NOT code_make_code STREQUAL code_make_code_other_seed)
expect("another day: another code" NOT code_daily_code STREQUAL code_daily_code_next_day)
expect("another size and mode: another code" NOT code_make_code STREQUAL code_make_code_other_size)
run(--daily-code)
expect("daily-code today: exit 0" rc EQUAL 0)
expect("daily-code today: one code line on stdout" out MATCHES "${code_line}")

# A good code is taken: the game would start, so no display is what stops it.
string(STRIP "${code_daily_code}" daily)
run(--code ${daily})
expect("--code with a good code: exit 1 for the display" rc EQUAL 1)
expect("--code with a good code: the no-display line" err STREQUAL no_display)

# A bad code or day: exit 2, one line, nothing on stdout.
string(LENGTH "${daily}" daily_length)
math(EXPR cut "${daily_length} - 3")
string(SUBSTRING "${daily}" 0 ${cut} cut_short)
set(not_a_code "${exe_name}: this is not a puzzle code, or it was changed or cut short.\n")
foreach(bad "HELLO" "${cut_short}")
  run(--code ${bad})
  expect("--code ${bad}: exit 2" rc EQUAL 2)
  expect("--code ${bad}: one line on stderr" err STREQUAL not_a_code)
  expect("--code ${bad}: nothing on stdout" out STREQUAL nothing)
endforeach()
foreach(bad_day 1999-12-31 2027-13-45 tomorrow)
  run(--daily-code ${bad_day})
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines line_count)
  string(FIND "${err}" "'${bad_day}'" names_it)
  expect("--daily-code ${bad_day}: exit 2" rc EQUAL 2)
  expect("--daily-code ${bad_day}: one line naming the day" line_count EQUAL 1 AND names_it GREATER -1)
  expect("--daily-code ${bad_day}: nothing on stdout" out STREQUAL nothing)
endforeach()
run(--make-code --size 15)
expect("--make-code without words: exit 2" rc EQUAL 2)
expect("--make-code without words: nothing on stdout" out STREQUAL nothing)

# None of these opened a database, wrote a log or made a per-user folder.
file(GLOB_RECURSE left RELATIVE "${WORK}" LIST_DIRECTORIES true "${WORK}/*")
list(SORT left)
set(only_the_program "alone;alone/${exe_name};home")
expect("nothing written beside the program or per user: ${left}" left STREQUAL only_the_program)

if(NOT failures EQUAL 0)
  message(FATAL_ERROR "${failures} command line check(s) failed")
endif()
