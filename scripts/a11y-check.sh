#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game as a screen reader user would: the built game runs under Xvfb
# with a window manager, a session bus and the accessibility bus, and
# tests/a11y/a11y_check.py drives it through AT-SPI only (pyatspi). Not part
# of the test run.
#
# Usage: scripts/a11y-check.sh [build folder, default build] [category, default Animals]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
category=${2:-Animals}
bash scripts/deps.sh at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus openbox
[ -x "$build/bin/kelmora" ] || { echo "no program in $build/bin; build it first (scripts/test.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# A program folder of its own, so no player's data is touched.
cp -r "$build/bin/." "$work/program/" 2>/dev/null || { mkdir -p "$work/program"; cp -r "$build/bin/." "$work/program/"; }
# A fresh copy of the shipped library, as a new player has.
rm -f "$work/program/ErrLog.txt" "$work/program/WordLists.sdb-wal" "$work/program/WordLists.sdb-shm"
cp "$work/program/WordLists.shipped.sdb" "$work/program/WordLists.sdb"
mkdir -p "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"

display=:$((70 + RANDOM % 500))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM
# Qt talks to the accessibility bus only when asked to or when a reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

dbus-run-session -- bash -c '
  set -u
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  "$1/program/kelmora" >"$1/game.log" 2>&1 &
  game=$!
  status=0
  /usr/bin/python3 tests/a11y/a11y_check.py "$2" || status=$?
  kill "$game" 2>/dev/null || true
  exit "$status"
' a11y-check "$work" "$category"
