#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The benchmarks are built and warnings are errors here, as in CI; a
# packager's build leaves both off.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELMORA_TESTS=ON -DKELMORA_BENCH=ON -DKELMORA_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
