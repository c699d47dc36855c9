#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game with the real screen reader: Orca speaks through
# speech-dispatcher, whose output module writes every utterance to a file
# instead of a voice, and tests/a11y/orca_check.py plays by keys and checks
# what was spoken. Not part of the test run.
#
# Usage: scripts/orca-check.sh [build folder, default build] [category, default Animals]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
category=${2:-Animals}
bash scripts/deps.sh orca speech-dispatcher at-spi2-core dbus-x11 pulseaudio python3-pyatspi \
  gir1.2-atspi-2.0 dbus openbox
[ -x "$build/bin/kelmora" ] || { echo "no program in $build/bin; build it first (scripts/test.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp -r "$build/bin/." "$work/program/"
rm -f "$work/program/ErrLog.txt" "$work/program/WordLists.sdb-wal" "$work/program/WordLists.sdb-shm"
cp "$work/program/WordLists.shipped.sdb" "$work/program/WordLists.sdb"
mkdir -p "$work/config/speech-dispatcher/modules" "$work/data/orca" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
speech=$work/speech.txt
: >"$speech"

# Every utterance, one a line, as the module is handed it.
cat >"$work/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "en" "file"
LanguageDefaultModule "de" "file"
AudioOutputMethod "pulse"
CONF
cat >"$work/config/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $speech"
GenericDelimiters ""
GenericMaxChunkLength 10000
AddVoice "en" "MALE1" "file"
AddVoice "de" "MALE1" "file"
DefaultVoice "file"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
CONF
# Orca with speech on and nothing asked at its first start.
cat >"$work/data/orca/user-settings.conf" <<'CONF'
{
  "general": {"enableSpeech": true, "speechServerFactory": "orca.speechdispatcherfactory",
              "firstStart": false, "enableTutorialMessages": false, "enableKeyEcho": false,
              "enableEchoByCharacter": false, "enableEchoByWord": false, "verbalizePunctuationStyle": 1,
              "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
              "startingProfile": ["Default", "default"]},
  "keybindings": {}, "pronunciations": {},
  "profiles": {"default": {"profile": ["Default", "default"]}}
}
CONF

display=:$((70 + RANDOM % 500))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory \
  ORCA_SPEECH_FILE=$speech
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 LANGUAGE=en LANG=C.UTF-8

dbus-run-session -- bash -c '
  set -u
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  # A sound server with a sink that goes nowhere: speech-dispatcher needs one to start.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes -L module-native-protocol-unix \
    -L "module-null-sink sink_name=quiet" >"$1/pulse.log" 2>&1 &
  sleep 1
  speech-dispatcher -d -t 0 >/dev/null 2>&1 || true
  orca --replace ${ORCA_DEBUG:+--debug-file="$1/orca-debug.txt"} >"$1/orca.log" 2>&1 &
  sleep 3
  ${ORCA_GDB:+gdb -batch -ex run -ex bt --args} "$1/program/kelmora" >"$1/game.log" 2>&1 &
  game=$!
  status=0
  /usr/bin/python3 tests/a11y/orca_check.py "$2" || status=$?
  kill "$game" 2>/dev/null || true
  if [ -s "$1/game.log" ]; then
    echo "--- the game wrote $(wc -l <"$1/game.log") line(s) to stderr:"
    cat "$1/game.log"
    status=1
  fi
  [ -n "${ORCA_KEEP:-}" ] && cp -r "$1" "$ORCA_KEEP"
  exit "$status"
' orca-check "$work" "$category"
