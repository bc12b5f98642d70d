#!/usr/bin/env bash
# Random play: a seeded random key script played on both episodes, each on a
# copy of its built data. Every run must end through the game's notice with
# exit code 0 and print nothing on standard error (a sanitizer's report is a
# failure). The same seed gives the same keys, so a failure can be replayed.
#
#   bash scripts/soak.sh [BUILD_DIR] [TICKS] [SEED]
#
# BUILD_DIR defaults to build-sanitize, TICKS to 20000, SEED to a new one each
# run (LQ_SOAK_SEED also sets it). The long soak, not part of the checks:
#   bash scripts/soak.sh build-sanitize 1000000
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
ticks=${2:-20000}
seed=${3:-${LQ_SOAK_SEED:-$(date +%s)}}
work=$(mktemp -d /tmp/lq_soak_XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}

# The movement keys most of the time, now and then any key the game knows
# but Q, which would end the run early.
keys=(Left Right Left Right Up Down Space "Left Ctrl" Left Right Up Space Return Escape
      Y N 1 2 3 H W S F1 F2 F3 Tab Backspace E D M P Home End PageUp PageDown "Keypad +" "Keypad -")
RANDOM=$seed
script="$work/keys.txt"
: >"$script"
tick=1
while [ "$tick" -lt "$ticks" ]; do
  key=${keys[RANDOM % ${#keys[@]}]}
  hold=$((RANDOM % 40 + 1))
  echo "at $tick press $key" >>"$script"
  echo "at $((tick + hold)) release $key" >>"$script"
  tick=$((tick + RANDOM % 30 + 1))
done
echo "at $((ticks - 1)) dump $work/last.json" >>"$script"
# Releases may be written out of tick order; the host wants them sorted.
sort -n -k2,2 -s "$script" -o "$script"

echo "soak: $ticks ticks of random keys, seed $seed, $build"
for episode in lq3 lq2; do
  mkdir -p "$work/$episode"
  cp "$build/data/$episode/"* "$work/$episode/"
  status=0
  "$build/src/episodes/$episode" --headless --data "$work/$episode" --script "$script" --max-ticks "$ticks" \
    >"$work/$episode.out" 2>"$work/$episode.err" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/$episode.err" ] || ! grep -q "╔" "$work/$episode.out"; then
    echo "soak: $episode failed with exit code $status (seed $seed)"
    head -c 4000 "$work/$episode.err"
    exit 1
  fi
  echo "soak: $episode ended through its notice; at the end: $(grep -oE "\"(levelIndex|score|gameState|storyState)\": -?[0-9]+" "$work/last.json" | tr "\n" " ")"
done
