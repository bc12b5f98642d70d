#!/usr/bin/env bash
# How well the spoken words are understood: every word of an episode's list
# said by the built game itself (--speak, headless, its words list opened
# with W on level 1, seven words a run), cut out of the game's WAV and
# recognised by PocketSphinx with its US English model, restricted to a
# grammar of that episode's words. Each run is made twice: without music
# (where the words are found) and with it, as a child hears them.
#   bash scripts/measure_speech.sh [--build DIR] [DATA-DIR...]
# DATA-DIR is an episode's data (default: both episodes of the build; a
# teacher's own episode will do). Prints per episode the share recognised,
# without and with music, and the words missed. Needs pocketsphinx,
# pocketsphinx-en-us, sox and python3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
if [ "${1:-}" = --build ]; then
  build=$(cd "$2" && pwd)
  shift 2
fi
dataDirs=("$@")
[ ${#dataDirs[@]} -gt 0 ] || dataDirs=("$build/data/lq3" "$build/data/lq2")
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${LQ_JOBS:-4}

# Into play as a new player ("Play game" in the menu), then the words
# list, which says all seven.
listTick=3920
cat > "$work/script.txt" <<'SCRIPT'
at 3400 type ann
at 3420 tap Return
at 3440 tap Return
at 3460 press Escape
at 3469 tap Return
at 3478 release Escape
at 3920 tap W
at 4900 close
SCRIPT

# run.sh EPISODE GROUP-DIR: the two runs of one group and its cut words.
cat > "$work/run.sh" <<RUN
#!/usr/bin/env bash
set -euo pipefail
e=\$1; d=\$2
"$build/src/episodes/\$e" --headless --speak --no-music --data "\$d/data" --script "$work/script.txt" \\
  --audio-out "\$d/quiet.wav" --max-ticks 6000 >/dev/null 2>&1
rm -f "\$d/data/"*.\$e  # the player's files: the second run starts afresh too
"$build/src/episodes/\$e" --headless --speak --data "\$d/data" --script "$work/script.txt" \\
  --audio-out "\$d/music.wav" --max-ticks 6000 >/dev/null 2>&1
python3 "$root/scripts/speech_words.py" "\$d/quiet.wav" $((listTick * 500)) "\$d/quiet-" "\$d/music.wav" > "\$d/count"
for f in "\$d"/quiet-*.wav "\$d"/music-*.wav; do sox -q "\$f" -r 16000 "\${f%.wav}.16k.wav"; done
RUN
chmod +x "$work/run.sh"

decode() {  # decode LIST-OF-UTTERANCES GRAMMAR HYPOTHESES
  pocketsphinx_batch -adcin yes -cepdir / -cepext .16k.wav -ctl "$1" -jsgf "$2" -hmm "$model/en-us" \
    -dict "$model/cmudict-en-us.dict" -remove_silence no -remove_noise no -cmn batch -hyp "$3" >/dev/null 2>&1
}

run=0
for data in "${dataDirs[@]}"; do
  data=$(cd "$data" && pwd)
  run=$((run + 1))
  if [ -f "$data/lq3.1" ]; then episode=lq3; elif [ -f "$data/lq2.1" ]; then episode=lq2; else
    echo "$data holds no episode" >&2
    exit 2
  fi
  key="$episode.$run"
  mapfile -t words < <(tr -s ' \n' '\n\n' < "$data/$episode.3" | grep . | awk '!seen[$0]++')
  count=${#words[@]}
  groups=$(((count + 6) / 7))
  for ((g = 0; g < groups; g++)); do
    d="$work/$key/$g"
    mkdir -p "$d/data"
    for f in "$data"/"$episode".*; do ln -s "$f" "$d/data/"; done
    rm "$d/data/$episode.3"
    rotated=("${words[@]:$((7 * g))}" "${words[@]:0:$((7 * g))}")
    while ((${#rotated[@]} < 16)); do rotated+=("${words[@]}"); done  # a short list said again
    printf '%s\n' "${rotated[@]}" > "$d/data/$episode.3"
  done
  seq 0 $((groups - 1)) | xargs -P "$jobs" -I{} "$work/run.sh" "$episode" "$work/$key/{}"
  { echo "#JSGF V1.0;"; echo "grammar words;"; printf 'public <word> = %s;\n' "$(printf '%s | ' "${words[@]}" | sed 's/ | $//')"; } > "$work/$key.gram"
  for kind in quiet music; do
    : > "$work/$key.$kind.ctl"
    : > "$work/$key.$kind.expected"
    found=0
    for ((g = 0; g < groups; g++)); do
      d="$work/$key/$g"
      n=$(cat "$d/count")
      for ((k = 0; k < 7 && 7 * g + k < count; k++)); do
        if ((k < n)); then
          echo "${d#/}/$kind-$k" >> "$work/$key.$kind.ctl"
          echo "${words[$((7 * g + k))]}" >> "$work/$key.$kind.expected"
          found=$((found + 1))
        fi
      done
    done
    decode "$work/$key.$kind.ctl" "$work/$key.gram" "$work/$key.$kind.hyp"
    sed -E 's/ \([^()]*\)$//' "$work/$key.$kind.hyp" > "$work/$key.$kind.heard"
    missed=$(paste -d' ' "$work/$key.$kind.expected" "$work/$key.$kind.heard" | awk '$1 != $2 { printf "%s%s (heard \"%s\")", sep, $1, $2; sep = ", " }')
    right=$(paste -d' ' "$work/$key.$kind.expected" "$work/$key.$kind.heard" | awk '$1 == $2' | wc -l)
    printf '%s %s: %d of %d words recognised (%s%%), %d of %d found in the WAV\n' "$(basename "$data")" \
      "$([ "$kind" = quiet ] && echo "without music" || echo "with music   ")" "$right" "$count" \
      "$(echo "scale=1; 100 * $right / $count" | bc)" "$found" "$count"
    [ -z "$missed" ] || echo "  missed: $missed"
  done
done
