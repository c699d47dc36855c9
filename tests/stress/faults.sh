#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails one write or sync on the database (EIO or ENOSPC, through the failwrite
# shim) at every point of five operations, and checks the file after each run:
# it opens, passes SQLite's integrity check and holds the old state or the new
# one whole, and a run that left the old state told the player so.
#   tests/stress/faults.sh [build folder] [step] [jobs]     (build, 1, all cores)
# step k fails only every k-th call; jobs runs that many at once. "ENOSPC+"
# fails that call and every one after it, as a disk that stays full does.
# Not part of ctest: it runs a few thousand processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
step="${2:-1}"
jobs="${3:-$(nproc)}"
cmake --build "$build" --target stress_Faults kelmora_failwrite --parallel "$(nproc)" >/dev/null
helper="$build/tests/stress_Faults"
shim="$(realpath "$build/tests/libkelmora_failwrite.so")"
operations=(save import delete score edit)
errnos=(EIO ENOSPC ENOSPC+)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/runs" "$work/results"
chmod 700 "$work/home"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" \
  XDG_DATA_HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
export KELMORA_DB_PASSWORD='F4ult;disk=full'
template="$work/template"
list="$template/import.txt"
mkdir "$template"
"$helper" prepare "$template" >/dev/null

digest_of() { "$helper" digest "$1" | sed -n 's/^ok \([0-9a-f]*\) .*/\1/p'; }

cp -r "$template" "$work/old"
old=$(digest_of "$work/old")
[ -n "$old" ] || { echo "the prepared database does not pass the check" >&2; exit 1; }

# The check must see a broken file: overwrite a page in the middle of a copy.
cp -r "$template" "$work/broken"
dd if=/dev/urandom of="$work/broken/WordLists.sdb" bs=4096 seek=10 count=1 conv=notrunc status=none
if "$helper" digest "$work/broken" >"$work/broken.out"; then
  echo "the check did not notice a damaged page" >&2
  exit 1
fi
echo "check of a damaged copy: $(head -n 1 "$work/broken.out")"

# One operation in a fresh copy of the template, its writes failing at call $3
# (0: none fail, only counted). Leaves out, err, count and the copy in $4.
run_in() {
  local op=$1 err=$2 at=$3 dir=$4
  rm -rf "$dir"
  cp -r "$template" "$dir"
  mkdir -m 700 "$dir/home"
  local rc=0 stays=0
  if [ "${err%+}" != "$err" ]; then stays=1; fi
  XDG_CONFIG_HOME="$dir/home" XDG_CACHE_HOME="$dir/home" XDG_RUNTIME_DIR="$dir/home" \
    timeout 60 env LD_PRELOAD="$shim" KELMORA_FAIL_AT="$at" KELMORA_FAIL_ERRNO="${err%+}" \
    KELMORA_FAIL_STAYS="$stays" KELMORA_FAIL_COUNT_FILE="$dir/count" "$helper" run "$op" "$dir" "$list" >"$dir/out" 2>"$dir/err" || rc=$?
  echo "$rc" >"$dir/rc"
}

declare -A new_of=() total_of=()
for op in "${operations[@]}"; do
  dir="$work/runs/$op-count"
  run_in "$op" EIO 0 "$dir"
  if [ "$(cat "$dir/rc")" != 0 ] || ! grep -qx 'result done' "$dir/out" || ! grep -qx 'told no' "$dir/out"; then
    echo "$op without faults did not go through: $(tr '\n' ' ' <"$dir/out") $(head -c 300 "$dir/err")" >&2
    exit 1
  fi
  new_of[$op]=$(digest_of "$dir")
  total_of[$op]=$(cut -d' ' -f1 "$dir/count")
  if [ -z "${new_of[$op]}" ] || [ "${new_of[$op]}" = "$old" ]; then
    echo "$op without faults left no new state: $("$helper" digest "$dir")" >&2
    exit 1
  fi
  echo "$op: ${total_of[$op]} writes and syncs on the database"
  rm -rf "$dir"
done

# Files one line: "outcome fired logged detail".
classify() {
  local op=$1 err=$2 at=$3
  local dir="$work/runs/$op-$err-$at"
  run_in "$op" "$err" "$at" "$dir"
  local rc fired=0 logged outcome detail="" state
  rc=$(cat "$dir/rc")
  [ -s "$dir/count" ] && fired=$(cut -d' ' -f2 "$dir/count")
  logged=$(sed -n 's/^logged //p' "$dir/out")
  if [ "$rc" = 124 ]; then
    outcome=hung
  elif [ "$rc" != 0 ] || ! grep -qx end "$dir/out"; then
    outcome=crashed
    detail="exit $rc: $(grep -v '^failwrite:' "$dir/err" | head -n 2 | tr '\n' ' ')"
  elif ! state=$("$helper" digest "$dir" 2>/dev/null); then
    outcome=corrupt
    detail=$state
  else
    local d
    d=$(sed -n 's/^ok \([0-9a-f]*\) .*/\1/p' <<<"$state")
    if grep -qx 'told yes' "$dir/out"; then told=1; else told=0; fi
    if [ "$d" = "${new_of[$op]}" ]; then
      if [ "$told" = 1 ]; then outcome=new+told; else outcome=new; fi
    elif [ "$d" = "$old" ]; then
      if [ "$told" = 1 ]; then outcome=old+told; else outcome=silent; fi
    else
      outcome=half
      detail=${state#ok }
    fi
  fi
  if [ -n "$detail" ] || [ "$outcome" = silent ] || [ "$outcome" = new+told ]; then
    detail="$detail | $(grep -m1 '^failwrite:' "$dir/err" || true) | $(grep '^message' "$dir/out" | tr '\n' ' ')"
  fi
  echo "$outcome ${fired:-0} ${logged:-0} $detail" >"$work/results/$op-$err-$at"
  rm -rf "$dir"
}

start=$SECONDS
running=0
for op in "${operations[@]}"; do
  for err in "${errnos[@]}"; do
    for ((at = 1; at <= total_of[$op]; at += step)); do
      classify "$op" "$err" "$at" &
      running=$((running + 1))
      if ((running >= jobs)); then
        wait -n
        running=$((running - 1))
      fi
    done
  done
done
wait
elapsed=$((SECONDS - start))

outcomes=(new new+told old+told corrupt half crashed hung silent)
bad=0 runs=0 unfired=0
printf '%-8s %-7s %5s' operation errno runs
printf ' %9s' "${outcomes[@]}"
printf ' %11s\n' "told+logged"
for op in "${operations[@]}"; do
  for err in "${errnos[@]}"; do
    declare -A n=()
    count=0 told_logged=0
    for f in "$work/results/$op-$err-"*; do
      [ -e "$f" ] || continue
      read -r outcome fired logged detail <"$f"
      n[$outcome]=$(( ${n[$outcome]:-0} + 1 ))
      count=$((count + 1))
      [ "$fired" = 1 ] || unfired=$((unfired + 1))
      if [ "$outcome" = old+told ] || [ "$outcome" = new+told ]; then
        [ "$logged" -gt 0 ] && told_logged=$((told_logged + 1))
      fi
      [ "$outcome" = new+told ] && echo "$op $err at call ${f##*-}: $detail" >>"$work/notes"
      case $outcome in
        corrupt | half | crashed | hung | silent)
          bad=$((bad + 1))
          echo "$op $err at call ${f##*-}: $outcome $detail" >>"$work/failures"
          ;;
      esac
    done
    runs=$((runs + count))
    printf '%-8s %-7s %5d' "$op" "$err" "$count"
    for o in "${outcomes[@]}"; do printf ' %9d' "${n[$o]:-0}"; done
    printf ' %11d\n' "$told_logged"
    unset n
  done
done
if [ -s "$work/notes" ]; then
  echo "told of an error, yet the change was made whole:"
  sort -t' ' -k1,1 -k2,2 -k5,5n "$work/notes" | head -n 20
fi
echo "runs: $runs (every ${step}. call, $jobs at a time) in ${elapsed} s; runs whose call never came: $unfired"
if [ -s "$work/failures" ]; then
  sort -t' ' -k1,1 -k2,2 -k5,5n "$work/failures" | head -n 60 >&2
fi
echo "failures: $bad"
[ "$bad" -eq 0 ]
