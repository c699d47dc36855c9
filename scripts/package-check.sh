#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (cpack -G DEB) with Debian's build flags, checks
# its fields and layout with dpkg-deb and runs lintian on it; installs it with
# apt-get (which brings its Depends), starts /usr/games/kelmora as an ordinary
# user under Xvfb and plays through the start to the main window; then removes
# the package and checks that the player's own data was left as it was.
# Not part of the test run.
#
# Usage, as root (it installs the package and adds the user when missing):
#   scripts/package-check.sh [build folder, default build-deb] [user, default kplayer]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-deb}
user=${2:-kplayer}
[ "$(id -u)" -eq 0 ] || { echo "run as root: it installs the package and starts it as $user" >&2; exit 2; }
if dpkg-query -W -f='${Status}' kelmora 2>/dev/null | grep -q "install ok installed"; then
  echo "kelmora is installed already; remove it first (dpkg -r kelmora)" >&2
  exit 2
fi
bash scripts/deps.sh dpkg-dev file lintian
id "$user" >/dev/null 2>&1 || useradd -m "$user"

failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "PASS  $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

# ---- build the package as a packager does: Debian's hardening flags (all
# of them), no tests or benchmarks, the games layout, and the time of the
# last change log entry for every time stamp, so the same sources give the
# same bytes.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# ccache's base folder hands the compiler relative paths, which end up in the
# debug info and so in the build id: the cached build and the uncached one
# below would differ by it alone.
unset CCACHE_BASEDIR
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l data/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
make_package() { # build folder; prints the package's path
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
      -DKELMORA_TESTS=OFF -DKELMORA_BENCH=OFF >/dev/null
  cmake --build "$1" --parallel 8 >/dev/null
  rm -f "$1"/kelmora_*.deb
  (cd "$1" && cpack -G DEB >/dev/null)
  realpath "$(ls "$1"/kelmora_*.deb)"
}
deb=$(make_package "$build")
echo "package: $deb (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"

work=$(mktemp -d)
chmod 755 "$work"
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
chmod 644 "$deb"

# ---- reproducible: the same folder built again from nothing, without the
# compiler cache, gives the same bytes.
rm -rf "$build"
again=$(CCACHE_DISABLE=1 make_package "$build")
check "a second build gives the same package, byte for byte" cmp -s "$deb" "$again"
if ! cmp -s "$deb" "$again"; then
  mkdir -p "$work/first" "$work/second"
  dpkg-deb -x "$deb" "$work/first"
  dpkg-deb -x "$again" "$work/second"
  echo "      files that differ: $(diff -rq "$work/first" "$work/second" | sed "s|$work/first/||; s| and .*||" | tr '\n' ' ')"
fi

# ---- fields and layout
info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
check "Section: games" test "$(field Section)" = games
check "Version is the project's" test "$(field Version)" = "$(sed -n 's/^project(Kelmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
depends=$(field Depends)
for dep in qt6-qpa-plugins fonts-liberation2 fonts-bebas-neue libqt6widgets6 libqt6multimedia6 libsqlcipher0 libc6; do
  check "Depends names $dep" grep -q "\b$dep\b" <<<"$depends"
done
check "the description has a summary and a long text" test "$(grep -c '^  ' <<<"$info")" -ge 5

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/kelmora \
  ./usr/share/games/kelmora/TIPOFDAY.TXT ./usr/share/games/kelmora/TIPOFDAY.de.TXT \
  ./usr/share/games/kelmora/Intro.avi ./usr/share/lintian/overrides/kelmora ./usr/share/doc/kelmora/README.md \
  ./usr/share/games/kelmora/WordLists.shipped.sdb \
  ./usr/share/games/kelmora/WordLists.shipped.de.sdb \
  ./usr/share/games/kelmora/sounds/found.wav \
  ./usr/share/applications/io.github.kelmora.Kelmora.desktop \
  ./usr/share/metainfo/io.github.kelmora.Kelmora.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/kelmora.svg ./usr/share/icons/hicolor/48x48/apps/kelmora.png \
  ./usr/share/man/man6/kelmora.6.gz ./usr/share/doc/kelmora/copyright ./usr/share/doc/kelmora/changelog.gz; do
  check "package holds $f" grep -qxF "$f" <<<"$listing"
done
check "nothing outside /usr, nothing in /usr/bin or /usr/local" \
  test -z "$(grep -vE '^\./$|^\./usr/' <<<"$listing" | cat; grep -E '^\./usr/(bin|local)/' <<<"$listing" | cat)"
check "no player's database or log in the package" test -z "$(grep -E 'WordLists\.sdb|ErrLog' <<<"$listing" | cat)"
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
check "the program is stripped" grep -q ", stripped" <<<"$(file "$work/unpacked/usr/games/kelmora")"
check "no .comment section in the program" test -z "$(readelf -S "$work/unpacked/usr/games/kelmora" | grep -F .comment | cat)"
check "Recommends qt6-wayland" grep -q '\bqt6-wayland\b' <<<"$(field Recommends)"
check "Suggests qt6-translations-l10n" grep -q '\bqt6-translations-l10n\b' <<<"$(field Suggests)"
check "the menu entry starts kelmora from the PATH" grep -qx 'Exec=kelmora' \
  "$work/unpacked/usr/share/applications/io.github.kelmora.Kelmora.desktop"
check "files carry the change log's time" \
  test -z "$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk -v t="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" '$4" "$5 > t' | cat)"

# ---- lintian: no errors; warnings listed
echo "---- lintian"
runuser -u "$user" -- lintian --display-info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
check "lintian reports no errors" test "$(grep -c '^E: ' "$work/lintian.txt")" -eq 0
check "lintian reports no warnings" test "$(grep -c '^W: ' "$work/lintian.txt")" -eq 0
check "the tips' override is used, not unused" test -z "$(grep -E 'unused-override|mismatched-override' "$work/lintian.txt" | cat)"
echo "lintian: $(grep -c '^W: ' "$work/lintian.txt") warning(s), $(grep -c '^I: ' "$work/lintian.txt") note(s)"
echo "----"

# ---- install, with the Depends
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "FAIL  apt-get install"; exit 1; }
check "installed" test "$(dpkg-query -W -f='${Status}' kelmora)" = "install ok installed"
check "/usr/games/kelmora --version answers" test "$(runuser -u "$user" -- env -u DISPLAY /usr/games/kelmora --version)" = "Kelmora $(field Version)"
check "man kelmora opens the manual" test -n "$(runuser -u "$user" -- env MANWIDTH=80 man -P cat kelmora 2>/dev/null | grep 'word-search puzzle game')"

# Starts the game as the user and plays through the start: the first start's
# message, the splash; the main window, once active, shows the tip of the
# day, which Esc closes; then a category from the Categories menu. Writes the
# names of the visible windows with the tip up and at the end.
cat >"$work/drive.sh" <<'DRIVE'
#!/bin/bash
out=$1
command -v import >/dev/null || import() { :; }
windows() { for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w"; done; }
cd "$HOME"
/usr/games/kelmora >"$out.log" 2>&1 &
pid=$!
sleep 3
xdotool key Return; sleep 1
xdotool mousemove 800 500 click 1; sleep 2
main=$(xdotool search --onlyvisible --name '^Kelmora$' | tail -1)
[ -n "$main" ] && xdotool windowfocus --sync "$main"
tip=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tip of the Day$' | head -1)
windows >"$out.tip-windows"
[ -n "$tip" ] && xdotool windowfocus --sync "$tip" key Escape
sleep 1
xdotool mousemove 92 8 click 1; sleep 1
xdotool key Down Down Return; sleep 2
import -window root "$out.png"
windows >"$out.windows"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
DRIVE
chmod 755 "$work/drive.sh"
home=$work/home
mkdir -p "$home" "$work/shots"
chown "$user" "$home" "$work/shots"
shipped_before=$(find /usr/share/games/kelmora -printf '%P %s %T@ %m\n' | sort)
runuser -u "$user" -- env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
  -u QT_QPA_PLATFORM HOME="$home" timeout 60 xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$work/drive.sh" "$work/shots/installed" >/dev/null 2>&1 || true
check "the tip of the day came up over the main window" \
  test "$(sort "$work/shots/installed.tip-windows" | tr '\n' '|')" = "Kelmora|Tip of the Day|"
check "the tip closed, the main window stayed" test "$(tr '\n' '|' <"$work/shots/installed.windows")" = "Kelmora|"
data=$home/.local/share/Kelmora/Kelmora
check "the first start copied the shipped library per user" \
  cmp -s /usr/share/games/kelmora/WordLists.shipped.sdb "$data/WordLists.sdb"
check "no error was logged" test ! -e "$data/ErrLog.txt"
check "nothing was written into /usr/share/games/kelmora" \
  test "$(find /usr/share/games/kelmora -printf '%P %s %T@ %m\n' | sort)" = "$shipped_before"

# ---- remove: the package goes, the player's data stays
runuser -u "$user" -- sh -c "echo 'a note of the player' >'$data/mine.txt'"
before=$(cd "$data" && find . -type f -exec sha256sum {} + | sort)
dpkg -r kelmora >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; echo "FAIL  dpkg -r"; failures=$((failures + 1)); }
check "the package is removed" test ! -e /usr/games/kelmora -a ! -e /usr/share/games/kelmora
check "the player's data folder is untouched" test "$(cd "$data" && find . -type f -exec sha256sum {} + | sort)" = "$before"
check "the player's database is still there" test -s "$data/WordLists.sdb"

echo "lintian report: $work/lintian.txt; screenshots and logs: $work/shots"
[ "$failures" -eq 0 ] && echo "package check passed" || echo "package check: $failures failure(s)"
[ "$failures" -eq 0 ]
