#!/usr/bin/env bash
# Takes the screenshots the metainfo files show (desktop/screenshots/) from
# the built game itself, headless: the title picture and a moment of play
# in level 1, each enlarged three times with whole pixels. Run after a
# change to the pictures or to the start-up, then look at them and commit.
#   bash scripts/desktop_screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for episode in lq3 lq2; do
  # A new player named Ann, the left figure, Esc past the story, "Play game"
  # in the menu (play begins at tick 3,769); then to the right.
  cat >"$work/$episode.script" <<SCRIPT
at 1500 shot $work/$episode-title.png
at 3400 type ann
at 3420 tap Return
at 3440 tap Return
at 3460 press Escape
at 3469 tap Return
at 3478 release Escape
at 3893 press Right
at 4108 release Right
at 4208 dump $work/$episode-play.json
at 4208 shot $work/$episode-play.png
at 4209 close
SCRIPT
  # The player's file goes to an empty directory of its own: an Ann left in the
  # data directory by an earlier run would be welcomed back, and the keys
  # would no longer fit.
  mkdir -p "$work/saves-$episode"
  "$build/src/episodes/$episode" "c:$work/saves-$episode" --headless --script "$work/$episode.script" >/dev/null
  # Unless Zibby walked away from the entry, the picture is of the menu or
  # the story, not of play.
  value() { grep -o "\"$1\": *[0-9]*" "$work/$episode-play.json" | grep -o '[0-9]*$'; }
  if [ "$(value heroCol)" = "$(value entryColumn)" ]; then
    echo "desktop_screenshots.sh: $episode did not reach play (Zibby still at the entry)" >&2
    exit 1
  fi
  for shot in title play; do
    convert "$work/$episode-$shot.png" -sample 300% "desktop/screenshots/$episode-$shot.png"
  done
done
echo "desktop/screenshots/ taken again: look at them before committing."
