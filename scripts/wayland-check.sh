#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built game under a headless Wayland compositor (weston) with Qt's
# Wayland plugin: WAYLAND_DEBUG shows the app id the window gives itself, the
# game starts with its introduction, and a game is played (three words found
# in the main window, by appstream_scene). A screenshot of the compositor's
# output (pixman renderer, so there are pixels to take) shows what it drew.
# Not part of the test run.
#
# Usage: scripts/wayland-check.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh weston qt6-wayland
[ -x "$build/bin/kelmora" ] || { echo "no program in $build/bin; build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
mkdir -p "$work/runtime" "$work/program" "$work/data" "$work/config" "$work/cache"
chmod 700 "$work/runtime"
cp -r "$build/bin/." "$work/program/"
rm -f "$work/program/WordLists.sdb" "$work/program/ErrLog.txt"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
unset DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --use-pixman --width=1280 --height=900 --socket=wayland-k \
  --debug >"$work/weston.log" 2>&1 &
for _ in $(seq 50); do [ -S "$work/runtime/wayland-k" ] && break; sleep 0.1; done
export WAYLAND_DISPLAY=wayland-k QT_QPA_PLATFORM=wayland

failures=0
check() { local what=$1; shift; if "$@"; then echo "PASS  $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi; }

# The real program: splash with the introduction, then the main window.
WAYLAND_DEBUG=1 timeout 12 "$work/program/kelmora" >"$work/game.log" 2>"$work/wayland.log" &
game=$!
sleep 4
command -v weston-screenshooter >/dev/null && (cd "$work" && weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png intro.png) || true
sleep 6
(cd "$work" && weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png later.png) || true
wait "$game" 2>/dev/null || true
app_ids=$(grep -o 'set_app_id("[^"]*")' "$work/wayland.log" | sort -u | tr '\n' ' ')
echo "app ids the windows gave: $app_ids"
check "every window names itself io.github.kelmora.Kelmora" test "$app_ids" = 'set_app_id("io.github.kelmora.Kelmora") '
check "the game ran until it was ended (no crash, no platform error)" \
  test -z "$(grep -iE 'could not|failed to|abort' "$work/game.log" | cat)"
echo "buffers the intro's surface committed: $(grep -c 'wl_surface@[0-9]*.commit()' "$work/wayland.log")"

# A game played in the main window under Wayland.
scene=$build/tests/appstream_scene
if [ -x "$scene" ]; then
  mkdir -p "$work/scene-data"
  "$scene" "$work/program" "$work/scene-data" Animals words "$work/ready" >"$work/scene.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do [ -e "$work/ready" ] && break; sleep 0.1; done
  check "a game is played: three words found under Wayland" test -e "$work/ready"
  (cd "$work" && weston-screenshooter >/dev/null 2>&1 && mv wayland-screenshot-*.png played.png) || true
  kill "$pid" 2>/dev/null || true
fi
echo "logs and screenshots: $work"
[ "$failures" -eq 0 ] && echo "wayland check passed" || echo "wayland check: $failures failure(s)"
[ "$failures" -eq 0 ]
