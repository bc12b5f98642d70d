#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check: formatting,
# the tests, the Release build and its Debian package, clang-tidy, the
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, random
# play on both episodes under them, the fuzzers briefly, and the benchmarks
# once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs=${LQ_JOBS:-$(nproc)}  # LQ_JOBS: fewer on a shared machine

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build and tests"
# Tests and benchmarks on even in a tree that play.sh configured without them:
# there ctest would find nothing to run and pass.
cmake -S . -B build -G Ninja -DLQ_TESTS=ON -DLQ_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
# The bot's proof of every deal of every level (tests/proof, label proof)
# runs with the rest. The deals listed as not won yet (label known_loss)
# each cost the bot's whole search, ten minutes and more: `ctest --test-dir
# build -L known_loss` checks that they are still lost.
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs" -LE known_loss

echo "== Release build, as the package is made, and the package"
# Built whole (tests and benchmarks too), so that no warning of -O3 creeps
# in anywhere; only the package's tests run there.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release -L package --output-on-failure

echo "== clang-tidy"
# Every project source under src/ and tools/ (not the build's generated ones),
# with the build's compile commands; any finding fails. The runner prints each
# command and colours its output: only the findings are kept.
run-clang-tidy-14 -p build -j "$jobs" -quiet "^$(pwd -P)/(src|tools)/.*\.cpp$" 2>&1 |
  sed -e 's/\x1b\[[0-9;]*m//g' |
  { grep -vE '^clang-tidy-14 |^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter=' || true; }

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DLQ_SANITIZE=ON -DLQ_BENCH=OFF -DLQ_FUZZ=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
# The system's D-Bus library that SDL loads keeps a block to the end: not ours.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== random play under the sanitizers"
bash scripts/soak.sh build-sanitize 20000

echo "== fuzzers, briefly"
for fuzzer in build-sanitize/fuzz/*/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  corpus="fuzz/corpus/$(basename "$fuzzer")"
  mkdir -p "build-sanitize/corpus/$(basename "$fuzzer")"
  "$fuzzer" -max_total_time=20 -rss_limit_mb=2048 "build-sanitize/corpus/$(basename "$fuzzer")" \
    $( [ -d "$corpus" ] && echo "$corpus" ) 2>&1 | tail -n 2
done

echo "== benchmarks, once"
for bench in build/bench/*/bench_*; do
  [ -x "$bench" ] || continue
  "$bench" --benchmark_min_time=0.05
done
echo "All checks passed."
