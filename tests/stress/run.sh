#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the game's save part-way, again and again, and checks the database
# after each kill: it opens with the configured password, passes SQLite's
# integrity check, and holds the old or the new saved game whole.
#   tests/stress/run.sh [build folder] [rounds]      (build, 100)
# Odd rounds save over the game "Stress", even rounds save a new game. Not part
# of ctest: it takes a minute or two and kills processes on purpose.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
rounds="${2:-100}"
cmake --build "$build" --target stress_SaveGame --parallel "$(nproc)" >/dev/null
helper="$build/tests/stress_SaveGame"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/home"
chmod 700 "$work/home"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" \
  XDG_DATA_HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
export KELMORA_DB_PASSWORD='Str3ss;kill=9'
data="$work/data"

"$helper" prepare "$data" >/dev/null
"$helper" check "$data" >/dev/null

# The check must see a broken game: tamper with a copy first.
mkdir "$work/copy"
cp "$data"/WordLists.sdb* "$work/copy/"
"$helper" tamper "$work/copy" >/dev/null
if "$helper" check "$work/copy" >"$work/tampered"; then
  echo "the check did not notice a changed cell" >&2
  exit 1
fi
echo "check of a tampered copy: $(cat "$work/tampered")"

# How long one whole save takes, so the kills spread over it.
"$helper" save "$data" 1000000 over >"$work/out"
save_ms=$(sed -n 's/^done \([0-9]*\) ms$/\1/p' "$work/out")
window_ms=$(( save_ms * 13 / 10 + 5 ))
echo "one save of a 50 x 50 game: ${save_ms} ms; kills within ${window_ms} ms of its start"

stress=1000000
extras=0
before_begin=0 mid=0 after_commit=0 failures=0 kept_old=0 got_new=0
declare -A at_stage=()
for ((round = 1; round <= rounds; round++)); do
  if (( round % 2 )); then mode=over; else mode=new; fi
  : >"$work/out"
  "$helper" save "$data" "$round" "$mode" >"$work/out" 2>"$work/err" &
  pid=$!
  for ((i = 0; i < 10000; i++)); do
    grep -q '^begin' "$work/out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.002
  done
  delay_ms=$(( RANDOM % (window_ms + 1) ))
  sleep "$(printf '0.%03d' "$delay_ms")"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if grep -q '^FAIL' "$work/out"; then
    failures=$((failures + 1))
    echo "round $round: the save itself failed: $(grep '^FAIL' "$work/out")" >&2
  fi
  last_stage=$(sed -n 's/^stage //p' "$work/out" | tail -n 1)
  if grep -q '^done' "$work/out"; then
    after_commit=$((after_commit + 1))
    where="after the save"
  elif grep -q '^begin' "$work/out"; then
    mid=$((mid + 1))
    key="${last_stage:-before the transaction}"
    at_stage[$key]=$(( ${at_stage[$key]:-0} + 1 ))
    where="during the save (${key})"
  else
    before_begin=$((before_begin + 1))
    where="before the save"
  fi

  if ! result=$("$helper" check "$data" 2>>"$work/err"); then
    failures=$((failures + 1))
    echo "round $round, killed $where: $result" >&2
    continue
  fi
  new_stress=$(sed -n 's/^stress=\([0-9-]*\) .*/\1/p' <<<"$result")
  new_extras=$(sed -n 's/.* extras=\([0-9]*\) .*/\1/p' <<<"$result")
  last=$(sed -n 's/.* last=\([0-9-]*\)$/\1/p' <<<"$result")
  ok=1
  if [ "$mode" = over ]; then
    [ "$new_stress" = "$stress" ] || [ "$new_stress" = "$round" ] || ok=0
    [ "$new_extras" = "$extras" ] || ok=0
  else
    [ "$new_stress" = "$stress" ] || ok=0
    [ "$new_extras" = "$extras" ] || { [ "$new_extras" = $((extras + 1)) ] && [ "$last" = "$round" ]; } || ok=0
  fi
  if [ "$ok" -ne 1 ]; then
    failures=$((failures + 1))
    echo "round $round ($mode), killed $where: expected the old or the new game, found $result" >&2
  fi
  if [ "$new_stress" != "$stress" ] || [ "$new_extras" != "$extras" ]; then
    got_new=$((got_new + 1))
  else
    kept_old=$((kept_old + 1))
  fi
  stress=$new_stress
  extras=$new_extras
done

echo "rounds: $rounds; killed before the save began: $before_begin, during the save: $mid, after it: $after_commit"
for key in "${!at_stage[@]}"; do
  echo "  during the save, after stage '$key': ${at_stage[$key]}"
done
echo "found after the kill: the old state $kept_old times, the new game $got_new times"
echo "saved games at the end: Stress of round $stress, $extras new games"
echo "failures: $failures"
[ "$failures" -eq 0 ]
