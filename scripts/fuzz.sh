#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs
# them side by side, each for the given number of seconds.
#   scripts/fuzz.sh [seconds] [target...]      (600 s; both targets)
# New inputs go to build-fuzz/corpus/, crashes to build-fuzz/crashes/; the
# seed corpora in fuzz/corpus/ are only read. Exits non-zero on any crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_WordListFile fuzz_SettingsConversions)

bash scripts/deps.sh clang libclang-rt-dev

out=build-fuzz
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKELMORA_FUZZ=ON -DKELMORA_TESTS=OFF -DKELMORA_BENCH=OFF
cmake --build "$out" --parallel "$(nproc)" --target "${targets[@]}"

declare -A seeds=([fuzz_WordListFile]=wordlist [fuzz_SettingsConversions]=settings)
mkdir -p "$out/logs" "$out/crashes"
pids=()
for t in "${targets[@]}"; do
  corpus="$out/corpus/$t"
  mkdir -p "$corpus" "$out/crashes/$t"
  echo "Running $t for $seconds s"
  "$out/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$t/" "$corpus" "fuzz/corpus/${seeds[$t]}" \
    >"$out/logs/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  rc=0
  wait "${pids[$i]}" || rc=$?
  log="$out/logs/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
  crashes=$(find "$out/crashes/$t" -type f | wc -l)
  echo "$t: ${runs:-?} executions in ${took:-?} s, ${cov:-no coverage line}, corpus $(find "$out/corpus/$t" -type f | wc -l) inputs, $crashes crashes (exit $rc)"
  if [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ]; then
    status=1
    echo "  see $log and $out/crashes/$t/"
  fi
done
exit $status
