#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same puzzle of the day and the same code must give the same grid on a
# 64-bit and a 32-bit machine. Builds tools/puzzle_hashes in the given 64-bit
# build and, inside an i386 Debian 12 tree made with debootstrap, in a build
# of Qt Core and SQLCipher alone (-DKELMORA_CORE_ONLY=ON); runs both and fails
# unless their outputs are the same. Not part of the test run.
#
# Usage, as root: scripts/determinism-check.sh [64-bit build folder, default build]
#                                              [i386 tree, default build-i386/root]
# The i386 tree is made once and kept; remove it to start again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=${2:-build-i386/root}
jobs=$(nproc)
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap and chroot need it" >&2; exit 2; }
[ -f "$build/CMakeCache.txt" ] || { echo "no configured build in $build; build it first (scripts/test.sh)" >&2; exit 2; }
bash scripts/deps.sh debootstrap

elapsed() { echo "  ($((SECONDS - $1)) s)"; }
export LC_ALL=C.UTF-8

step=$SECONDS
echo "== 64-bit: puzzle_hashes in $build"
cmake --build "$build" --target puzzle_hashes --parallel "$jobs" >/dev/null
elapsed $step

# Only what a Qt Core and SQLCipher build takes; the marker says the tree is whole.
packages=(g++ cmake make pkg-config qt6-base-dev libsqlcipher-dev libssl-dev)
if [ ! -f "$root/.kelmora-tree-ready" ]; then
  step=$SECONDS
  echo "== i386: debootstrap bookworm into $root"
  rm -rf "$root"
  mkdir -p "$root"
  debootstrap --arch=i386 --variant=minbase bookworm "$root" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log" >&2; exit 1; }
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  chroot "$root" /usr/bin/env DEBIAN_FRONTEND=noninteractive /bin/sh -c \
    "apt-get update -q && apt-get install -y -q --no-install-recommends ${packages[*]}" >"$root.apt.log" 2>&1 ||
    { tail -20 "$root.apt.log" >&2; exit 1; }
  touch "$root/.kelmora-tree-ready"
  elapsed $step
fi

step=$SECONDS
echo "== i386: puzzle_hashes from Qt Core and SQLCipher alone"
# A fresh copy of what the core build reads; its build folder stays, so a
# second run builds only what changed.
rm -rf "$root/kelmora/source"
mkdir -p "$root/kelmora/source/data"
cp -a CMakeLists.txt cmake src tools "$root/kelmora/source/"
cp -a data/wordlists data/wordlists-de "$root/kelmora/source/data/"
chroot "$root" /bin/sh -c "cmake -S /kelmora/source -B /kelmora/build -DCMAKE_BUILD_TYPE=Release \
    -DKELMORA_CORE_ONLY=ON -DKELMORA_TESTS=OFF >/kelmora/configure.log 2>&1 || { cat /kelmora/configure.log; exit 1; }
  cmake --build /kelmora/build --target puzzle_hashes --parallel $jobs >/kelmora/build.log 2>&1 ||
    { tail -40 /kelmora/build.log; exit 1; }"
elapsed $step

# ELF class: byte 4 is 1 for 32-bit, 2 for 64-bit.
elf_class() { od -An -tu1 -j4 -N1 "$1" | tr -d ' '; }
[ "$(elf_class "$root/kelmora/build/tools/puzzle_hashes")" = 1 ] || { echo "the i386 tool is not 32-bit" >&2; exit 1; }
[ "$(elf_class "$build/tools/puzzle_hashes")" = 2 ] || { echo "the tool in $build is not 64-bit" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/tools/puzzle_hashes" >"$out/64-bit.txt"
chroot "$root" /kelmora/build/tools/puzzle_hashes >"$out/32-bit.txt"
lines=$(wc -l <"$out/64-bit.txt")
if diff -u "$out/64-bit.txt" "$out/32-bit.txt"; then
  echo "== the same $lines lines from the 64-bit and the 32-bit build:"
  cat "$out/64-bit.txt"
  echo "determinism check passed"
else
  echo "determinism check FAILED: the 32-bit grids differ (above)" >&2
  exit 1
fi
