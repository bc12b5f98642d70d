#!/usr/bin/env bash
# Installs what is missing, builds, and starts lq3 (arguments go to lq3).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
cmake -S . -B build -G Ninja -DLQ_TESTS=OFF -DLQ_BENCH=OFF >/dev/null
cmake --build build
exec build/src/episodes/lq3 "$@"
