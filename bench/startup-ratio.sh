#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against the least a Qt 6 widgets program does (the
# floor: bench/startup_floor.cpp, one maximised window with one label), under
# Xvfb, timed from exec to the X MapNotify of the first window (the game's
# splash, clicked away the moment it is mapped) and of the main window. Three
# seconds after the splash closes (the floor: after its window is mapped) it
# reads resident memory and threads from /proc/PID/status. Then the same after
# a watched intro (the splash clicked 5 s after it is mapped), and the time a
# click on the splash takes to close it, clicked 0, 60, 120, 200 and 500 ms
# after it is mapped.
#
# Other work on the machine slows the floor more than the game: measure on a
# quiet machine. Floor and game runs alternate, so both see the same load.
#
# The game runs from a temporary copy of the program folder with its own
# database copy and temporary HOME and XDG folders: a player's data is never
# touched. Prints the medians, the ratios and the targets; exits 1 when a
# target is missed.
#
# Usage: bench/startup-ratio.sh [build folder, default build] [runs, default 11]
#                              [runs of each watched and click case, default 5]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-11}
case_runs=${3:-5}
build=$(cd "$build" && pwd)
[ "$runs" -ge 1 ] && [ "$case_runs" -ge 1 ] || { echo "runs must be at least 1" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "missing Xvfb (scripts/deps.sh installs it)" >&2; exit 2; }

cmake --build "$build" --parallel 4 --target kelmora startup_floor startup_watch >/dev/null
watch=$build/bench/startup_watch
floor=$build/bench/startup_floor
[ -x "$watch" ] || { echo "no $watch: X11/XTest headers missing (scripts/deps.sh installs them)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A program folder of our own, with the database in place so no first-start
# message stands between the splash and the main window.
mkdir -p "$work/program"
cp -r "$build/bin/." "$work/program/"
rm -f "$work/program"/WordLists.sdb* "$work/program/ErrLog.txt" "$work/program"/WordLists.key*
cp "$work/program/WordLists.shipped.sdb" "$work/program/WordLists.sdb"

# Xvfb writes its display number once it accepts clients.
Xvfb -displayfd 4 -screen 0 1600x1000x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=$(head -1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 2; }

# Runs one program under the watcher in fresh settings folders; prints its line
# with the number of lines it wrote to stderr.
run_one() { # name, watcher options...
  local name=$1
  shift
  local home=$work/run/$name
  rm -rf "$home"
  mkdir -p "$home"/{config,cache,data,runtime}
  chmod 700 "$home/runtime"
  local line
  line=$(env -u QT_LOGGING_RULES -u KELMORA_DB_PASSWORD -u QT_MEDIA_BACKEND \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    "$watch" "$@" 2>"$home/stderr") || { echo "run failed: $(tail -1 "$home/stderr")" >&2; return 1; }
  echo "$line stderr_lines=$(grep -vc '^startup_watch:' "$home/stderr" || true)"
}

median() { # key, file
  grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | sort -g | awk '{v[NR]=$1} END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One warm-up of each (cold file cache; the game keeps its derived key, as
# after any first start), then the two interleaved.
run_one floor -- "$floor" >/dev/null
run_one game --click -- "$work/program/kelmora" >/dev/null
: >"$work/floor.txt"
: >"$work/game.txt"
for ((i = 1; i <= runs; i++)); do
  run_one floor -- "$floor" >>"$work/floor.txt"
  run_one game --click -- "$work/program/kelmora" >>"$work/game.txt"
done

# The watched intro, and clicks at given times after the splash is mapped,
# each run beside a floor run.
: >"$work/watched.txt"
: >"$work/floor-watched.txt"
for ((i = 1; i <= case_runs; i++)); do
  run_one floor -- "$floor" >>"$work/floor-watched.txt"
  run_one watched --click-after 5000 -- "$work/program/kelmora" >>"$work/watched.txt"
done
click_delays=(0 60 120 200 500)
for d in "${click_delays[@]}"; do
  : >"$work/click-$d.txt"
  for ((i = 1; i <= case_runs; i++)); do
    run_one click --click-after "$d" --settle 300 -- "$work/program/kelmora" >>"$work/click-$d.txt"
  done
done

f_main=$(median main_ms "$work/floor.txt")
f_rss=$(median rss_kb "$work/floor.txt")
f_hwm=$(median hwm_kb "$work/floor.txt")
f_thr=$(median threads "$work/floor.txt")
g_first=$(median first_ms "$work/game.txt")
g_main=$(median main_ms "$work/game.txt")
g_rss=$(median rss_kb "$work/game.txt")
g_hwm=$(median hwm_kb "$work/game.txt")
g_thr=$(median threads "$work/game.txt")
g_err=$(median stderr_lines "$work/game.txt")
fw_rss=$(median rss_kb "$work/floor-watched.txt")
w_rss=$(median rss_kb "$work/watched.txt")
w_hwm=$(median hwm_kb "$work/watched.txt")
w_thr=$(median threads "$work/watched.txt")
w_err=$(median stderr_lines "$work/watched.txt")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
r_first=$(ratio "$g_first" "$f_main")
r_main=$(ratio "$g_main" "$f_main")
r_rss=$(ratio "$g_rss" "$f_rss")
r_wrss=$(ratio "$w_rss" "$fw_rss")
largest() { grep -o "$1=[0-9.]*" "$2" | cut -d= -f2 | sort -g | tail -1; }

verdict() { # condition
  if awk "BEGIN { exit !($1) }"; then echo "met"; else echo "MISSED"; fi
}

echo "Start-up under Xvfb, medians of $runs runs (ms from exec to MapNotify; memory 3 s after the splash closes)"
printf '  %-8s %10s %10s %10s %10s %8s %8s\n' "" "first_ms" "main_ms" "rss_kb" "hwm_kb" "threads" "stderr"
printf '  %-8s %10s %10s %10s %10s %8s %8s\n' floor "$f_main" "$f_main" "$f_rss" "$f_hwm" "$f_thr" "-"
printf '  %-8s %10s %10s %10s %10s %8s %8s\n' game "$g_first" "$g_main" "$g_rss" "$g_hwm" "$g_thr" "$g_err"
printf '  %-8s %10s %10s %10s %10s %8s %8s\n' watched "-" "-" "$w_rss" "$w_hwm" "$w_thr" "$w_err"
echo "  (watched: the intro watched 5 s before the click, medians of $case_runs runs; floor beside them: rss_kb $fw_rss)"
echo "A click on the splash, ms from the click to the splash's unmapping (median and largest of $case_runs)"
checks=("$r_first <= 1.5" "$r_main <= 1.8" "$r_rss <= 2.5" "$g_thr <= 12" "$r_wrss <= 2.0" "$w_thr <= 12")
for d in "${click_delays[@]}"; do
  m=$(median answer_ms "$work/click-$d.txt")
  l=$(largest answer_ms "$work/click-$d.txt")
  v=$(verdict "$l <= 16")
  printf '  clicked %3s ms after the map: %6s %6s  (target <= 16: %s)\n' "$d" "$m" "$l" "$v"
  checks+=("$l <= 16")
done
echo "Ratios to the floor"
v=$(verdict "$r_first <= 1.5"); echo "  splash mapped / floor main mapped   $r_first  (target <= 1.5: $v)"
v=$(verdict "$r_main <= 1.8");  echo "  main mapped / floor main mapped     $r_main  (target <= 1.8: $v)"
v=$(verdict "$r_rss <= 2.5");   echo "  idle RSS / floor RSS                $r_rss  (target <= 2.5: $v)"
v=$(verdict "$g_thr <= 12");    echo "  idle threads                        $g_thr  (target <= 12: $v)"
v=$(verdict "$r_wrss <= 2.0");  echo "  idle RSS after watched intro / floor $r_wrss  (target <= 2.0: $v)"
v=$(verdict "$w_thr <= 12");    echo "  idle threads after watched intro    $w_thr  (target <= 12: $v)"
echo "Every run (floor):"
sed 's/^/  /' "$work/floor.txt"
echo "Every run (game):"
sed 's/^/  /' "$work/game.txt"
echo "Every run (watched intro):"
sed 's/^/  /' "$work/watched.txt"
for condition in "${checks[@]}"; do
  [ "$(verdict "$condition")" = met ] || exit 1
done
