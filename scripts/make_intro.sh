#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes data/Intro.avi from our own drawing code (src/ui/extras/ExtrasArt.cpp)
# with the small tool data/intro/make_intro.cpp. Needs only the build's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel 4 --target make_intro
QT_QPA_PLATFORM=offscreen build/data/make_intro data/Intro.avi
ls -l data/Intro.avi
