#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software-centre screenshots from this build: the main window with
# its frame (openbox under Xvfb) in play, in the definitions mode, in a dark
# palette and in German, into docs/images/appstream-*.png, and prints each
# one's size for the AppStream file. Not part of the test run.
#
# Usage: scripts/appstream-shots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh openbox imagemagick qt6ct
scene=$build/tests/appstream_scene
[ -x "$scene" ] || { echo "no $scene; build the tests first (scripts/test.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((70 + RANDOM % 500))
Xvfb "$display" -screen 0 1100x760x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
sleep 1

# shot name, category, mode, then env assignments for the game
shot() {
  local name=$1 category=$2 mode=$3
  shift 3
  local run=$work/$name
  mkdir -p "$run/program" "$run/data" "$run/config/qt6ct" "$run/cache" "$run/runtime"
  chmod 700 "$run/runtime"
  cp "$build/bin/"*.shipped*.sdb "$build/bin/"TIPOFDAY*.TXT "$run/program/"
  cp -r "$build/bin/sounds" "$run/program/"
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$run/config/qt6ct/qt6ct.conf"
  env XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" XDG_CACHE_HOME="$run/cache" \
    XDG_RUNTIME_DIR="$run/runtime" "$@" \
    "$scene" "$run/program" "$run/data" "$category" "$mode" "$run/ready" >"$run/log" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do [ -e "$run/ready" ] && break; sleep 0.1; done
  [ -e "$run/ready" ] || { cat "$run/log"; echo "the scene $name did not come up" >&2; exit 1; }
  local id
  id=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Kelmora$' | head -1)
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 1
  import -frame -window "$id" "docs/images/appstream-$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "docs/images/appstream-$name.png $(identify -format '%w %h' "docs/images/appstream-$name.png")"
}

shot game Animals words LANGUAGE=en LANG=C.UTF-8
shot definitions Animals definitions LANGUAGE=en LANG=C.UTF-8
shot dark Animals words LANGUAGE=en LANG=C.UTF-8 QT_QPA_PLATFORMTHEME=qt6ct
shot german Tiere words LANGUAGE=de LANG=de_DE.UTF-8
