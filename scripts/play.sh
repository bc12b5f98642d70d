#!/usr/bin/env bash
# Installs what is missing, builds, and starts lq3 (arguments go to lq3).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
# A first build leaves out the tests and benchmarks; a tree that already
# exists keeps its own settings (a developer's tests stay in it).
options=()
[ -f build/CMakeCache.txt ] || options=(-DLQ_TESTS=OFF -DLQ_BENCH=OFF)
cmake -S . -B build -G Ninja "${options[@]}" >/dev/null
cmake --build build
exec build/src/episodes/lq3 "$@"
