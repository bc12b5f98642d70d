#!/bin/bash
# What every end-to-end key script sounds like: each script of tests/e2e/scripts
# played headless by a build's programs on a fresh copy of its data, its sound
# written to OUT/<episode>_<script>.wav, and a checksum of each printed. Run it
# on two builds to show that a change to the sound path leaves every sample
# as it was:  bash scripts/e2e_audio.sh BUILD OUT
set -euo pipefail
build=$(realpath "${1:?a build directory}")
out=$(realpath -m "${2:?a folder for the WAV files}")
here=$(dirname "$(realpath "$0")")
scripts="$here/../tests/e2e/scripts"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The episodes each script is written for (the seven-words fixture level
# stands in for the first level of either).
episodes_of() {
  case "$1" in
    lq2_*) echo lq2 ;;
    every_level | menu_tour | seven_words) echo lq3 lq2 ;;
    *) echo lq3 ;;
  esac
}

for file in "$scripts"/*.txt; do
  name=$(basename "$file" .txt)
  for episode in $(episodes_of "$name"); do
    run="$work/${episode}_$name"
    mkdir -p "$run/shots" "$run/home"
    # The built data without the players' files and high scores a run on it
    # may have left there (*.lq1, *.lq2, *.lq3), as the tests copy it.
    mkdir "$run/data"
    find "$build/data/$episode" -maxdepth 1 -type f ! -name '.*' ! -name '*.lq[123]' -exec cp {} "$run/data/" \;
    if [ "$name" = seven_words ]; then cp "$build/tests/e2e/seven_words/$episode.S0" "$run/data/$episode.S0"; fi
    sed -e "s|\bDIR\b|$run|g" -e "s|\bSHOTS\b|$run/shots|g" "$file" >"$run/script.txt"
    XDG_DATA_HOME="$run/home" "$build/src/episodes/$episode" --headless --data "$run/data" --script "$run/script.txt" \
      --max-ticks 345600 --audio-out "$out/${episode}_$name.wav" >/dev/null 2>&1 || true
    (cd "$out" && sha256sum "${episode}_$name.wav")
  done
done
