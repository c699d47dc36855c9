#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records what the game plays: PulseAudio with a sink that goes nowhere, in a
# runtime folder of its own, and its monitor recorded while the real main
# window (tests/sound/sound_play) finds twenty words with "Play sounds" on,
# refuses a wrong tick and ends. tests/sound/sound_check.py then fails unless
# each sound was heard whole, in order, and nothing else. Not part of the test run.
#
# Usage: scripts/sound-check.sh [build folder, default build] [category, default Animals]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
category=${2:-Animals}
found=20
bash scripts/deps.sh pulseaudio pulseaudio-utils
player=$build/tests/sound_play
[ -x "$player" ] || { echo "no $player; build the tests first (scripts/test.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/data" "$work/config/Kelmora" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/bin/"*.shipped*.sdb "$build/bin/"TIPOFDAY*.TXT "$work/program/"
cp -r "$build/bin/sounds" "$work/program/"
# The player's own choice, in the game's settings file; a grid that holds many words.
printf '[Properties]\nPlaySounds=1\nGridWidth=25\nGridHeight=25\n' >"$work/config/Kelmora/Kelmora.conf"

display=:$((70 + RANDOM % 500))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime HOME=$work LANGUAGE=en LANG=C.UTF-8
unset QT_QPA_PLATFORM PULSE_SERVER

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes -L module-native-protocol-unix \
  -L "module-null-sink sink_name=nowhere rate=44100 channels=1" >"$work/pulse.log" 2>&1 &
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink nowhere

"$player" "$work/program" "$work/data" "$category" "$found" "$work/start" >"$work/play.log" 2>"$work/game.log" &
game=$!
for _ in $(seq 200); do [ -e "$work/start" ] && break; sleep 0.1; done
[ -e "$work/start" ] || { cat "$work/game.log"; echo "the game did not come up" >&2; exit 1; }
parec -d nowhere.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=10 >"$work/heard.raw" &
recorder=$!
status=0
wait "$game" || status=$?
sleep 0.5
kill "$recorder"
wait "$recorder" 2>/dev/null || true
cat "$work/play.log"
if [ "$status" -ne 0 ]; then
  echo "the game's play failed ($status):"
  cat "$work/game.log"
  exit 1
fi
if [ -s "$work/game.log" ]; then
  echo "--- the game wrote $(wc -l <"$work/game.log") line(s) to stderr:"
  cat "$work/game.log"
  status=1
fi
python3 tests/sound/sound_check.py "$work/heard.raw" 44100 "$build/bin/sounds" "$found" || status=$?
[ -n "${SOUND_KEEP:-}" ] && cp "$work/heard.raw" "$SOUND_KEEP"
exit "$status"
