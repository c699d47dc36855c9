#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a temporary prefix and starts the installed
# program as an ordinary user under Xvfb. Checks that it reads its shipped
# files from share/kelmora, keeps WordLists.sdb (copied once from the shipped
# library) and ErrLog.txt in the user's application data folder and never
# writes into the prefix; and that an unpacked copy in a folder the user may
# write keeps its data beside the program. Not part of the test run.
#
# Usage, as root (it adds the user when missing):
#   scripts/install-check.sh [build folder, default build-rel] [user, default kplayer]
set -euo pipefail

build=${1:-build-rel}
user=${2:-kplayer}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it installs and starts the program as $user" >&2; exit 2; }
[ -x "$build/bin/kelmora" ] || { echo "no program in $build/bin; build it first" >&2; exit 2; }
for tool in xvfb-run xdotool desktop-file-validate runuser; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; exit 2; }
done
id "$user" >/dev/null 2>&1 || useradd -m "$user"

work=$(mktemp -d)
chmod 755 "$work"
prefix=$work/prefix
shots=$work/shots
mkdir -p "$shots"
chmod 777 "$shots"
failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "PASS  $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R go-w,go+rX "$prefix"
check "the .desktop entry is valid" desktop-file-validate "$prefix/share/applications/io.github.kelmora.Kelmora.desktop"
for f in bin/kelmora share/kelmora/TIPOFDAY.TXT share/kelmora/Intro.avi share/kelmora/WordLists.shipped.sdb \
  share/kelmora/WordLists.shipped.de.sdb \
  share/icons/hicolor/scalable/apps/kelmora.svg share/icons/hicolor/48x48/apps/kelmora.png; do
  check "installed $f" test -f "$prefix/$f"
done
check "the prefix is read-only for $user" runuser -u "$user" -- sh -c "! test -w '$prefix/bin' && ! test -w '$prefix/share/kelmora'"

# Starts a program as the user and plays through the first screens: the
# message of a first start (if any), the splash, a new game from the
# Categories menu; screenshots along the way, then the program is ended.
cat > "$work/drive.sh" <<'EOF'
#!/bin/bash
exe=$1 shot=$2
# Screenshots only where ImageMagick's import is at hand.
command -v import >/dev/null || import() { :; }
cd "$HOME"
"$exe" >"$shot.log" 2>&1 &
pid=$!
sleep 3
import -window root "$shot-1.png"
xdotool key Return; sleep 1
xdotool mousemove 800 500 click 1; sleep 2
import -window root "$shot-2.png"
xdotool key Escape; sleep 1 # the tip of the day
xdotool mousemove 92 8 click 1; sleep 1
xdotool key Down Down Return; sleep 2
import -window root "$shot-3.png"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
EOF
chmod 755 "$work/drive.sh"

run_as_user() { # home, program, screenshot name
  runuser -u "$user" -- env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
    -u QT_QPA_PLATFORM HOME="$1" timeout 60 xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$work/drive.sh" "$2" "$shots/$3" >/dev/null 2>&1 || true
}
snapshot() { find "$1" -printf '%P %s %T@ %m\n' | sort; }

# ---- the installed copy
home=$work/home
mkdir -p "$home"
chown "$user" "$home"
data=$home/.local/share/Kelmora/Kelmora
before=$(snapshot "$prefix")

run_as_user "$home" "$prefix/bin/kelmora" installed-first
check "first start copied the shipped library per user" cmp -s "$prefix/share/kelmora/WordLists.shipped.sdb" "$data/WordLists.sdb"
inode=$(stat -c %i "$data/WordLists.sdb" 2>/dev/null || echo none)

run_as_user "$home" "$prefix/bin/kelmora" installed-second
check "the second start kept the player's database" test "$(stat -c %i "$data/WordLists.sdb" 2>/dev/null)" = "$inode"

# A broken database is reported and logged, in the per-user folder.
cp "$data/WordLists.sdb" "$work/saved.sdb"
rm -f "$data"/WordLists.sdb-wal "$data"/WordLists.sdb-shm
printf 'not a database at all, only some text' >"$data/WordLists.sdb"
run_as_user "$home" "$prefix/bin/kelmora" installed-broken
check "the error log is kept per user" test -s "$data/ErrLog.txt"
check "the broken file was left as it was" grep -q "not a database" "$data/WordLists.sdb"

check "nothing was written into the prefix" test "$(snapshot "$prefix")" = "$before"

# ---- an unpacked copy in a folder the user may write
portable=$work/portable
home2=$work/home2
mkdir -p "$portable" "$home2"
cp "$prefix/bin/kelmora" "$prefix/share/kelmora/"* "$portable/"
chown -R "$user" "$portable" "$home2"
run_as_user "$home2" "$portable/kelmora" portable
check "an unpacked copy keeps its database beside the program" cmp -s "$portable/WordLists.shipped.sdb" "$portable/WordLists.sdb"
check "an unpacked copy writes nothing per user" test ! -e "$home2/.local/share/Kelmora/Kelmora/WordLists.sdb"

echo "screenshots and logs: $shots"
[ "$failures" -eq 0 ] && echo "install check passed" || echo "install check: $failures failure(s)"
[ "$failures" -eq 0 ]
