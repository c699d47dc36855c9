#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What can be checked of the Flatpak without its runtime and without the
# network: the manifest parses, names the app id, the KDE runtime and the
# command; every module's downloaded source is pinned (a SHA-256, or a git commit); the
# finish-args are exactly the listed ones (Wayland with X11 fallback, audio,
# printing, the Documents folder and nothing more of home). Then this build,
# installed below an /app-style prefix with a read-only program folder, finds
# its shipped files there and keeps the player's files in the data folder
# (tst_InstallLayout), and its menu entry and AppStream file validate.
# Not part of the test run.
#
# Usage: scripts/flatpak-check.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh python3-yaml desktop-file-utils appstream
failures=0
check() { local what=$1; shift; if "$@"; then echo "PASS  $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi; }

python3 - io.github.kelmora.Kelmora.yml <<'PY' || failures=$((failures + 1))
import re, sys, yaml
failures = 0
def check(what, ok):
    global failures
    print(("PASS  " if ok else "FAIL  ") + what)
    failures += 0 if ok else 1
m = yaml.safe_load(open(sys.argv[1], encoding="utf-8"))
check("the manifest parses as a mapping", isinstance(m, dict))
check("app id io.github.kelmora.Kelmora", m.get("app-id") == "io.github.kelmora.Kelmora")
check("KDE 6 runtime and SDK", m.get("runtime") == "org.kde.Platform" and m.get("sdk") == "org.kde.Sdk"
      and str(m.get("runtime-version", "")).startswith("6."))
check("the command is kelmora", m.get("command") == "kelmora")
wanted = {"--socket=wayland", "--socket=fallback-x11", "--share=ipc", "--device=dri",
          "--socket=pulseaudio", "--socket=cups", "--filesystem=xdg-documents"}
args = m.get("finish-args", [])
check("finish-args are exactly: " + " ".join(sorted(wanted)), set(args) == wanted and len(args) == len(wanted))
check("no home folder access beyond Documents",
      not [a for a in args if a.startswith("--filesystem=") and a != "--filesystem=xdg-documents"])
names = [mod.get("name") for mod in m.get("modules", [])]
check("modules sqlcipher, bebas-neue, then kelmora", names == ["sqlcipher", "bebas-neue", "kelmora"])
for mod in m.get("modules", []):
    for src in mod.get("sources", []):
        if src.get("type") == "dir":
            check(f"{mod['name']}: builds this source tree", src.get("path") == ".")
            continue
        if src.get("type") == "git":
            check(f"{mod['name']}: {src.get('url')} is pinned to a commit",
                  bool(re.fullmatch(r"[0-9a-f]{40}", str(src.get("commit", "")))))
            continue
        check(f"{mod['name']}: {src.get('url')} is pinned with a SHA-256",
              bool(re.fullmatch(r"[0-9a-f]{64}", str(src.get("sha256", "")))))
sys.exit(1 if failures else 0)
PY

[ -d "$build/tests" ] || { echo "no $build/tests; build with the tests first" >&2; exit 2; }
check "an /app-style prefix, read-only, finds its files and writes per user" \
  ctest --test-dir "$build" -R '^tst_InstallLayout$' --output-on-failure -Q
app=$(mktemp -d)/app
cmake --install "$build" --prefix "$app" >/dev/null
check "the menu entry below /app validates" desktop-file-validate "$app/share/applications/io.github.kelmora.Kelmora.desktop"
check "the menu entry starts the program in /app by its full path" \
  grep -qx "Exec=$app/bin/kelmora" "$app/share/applications/io.github.kelmora.Kelmora.desktop"
check "the AppStream file validates" appstreamcli validate --no-net "$app/share/metainfo/io.github.kelmora.Kelmora.metainfo.xml"
[ "$failures" -eq 0 ] && echo "flatpak check passed" || echo "flatpak check: $failures failure(s)"
[ "$failures" -eq 0 ]
