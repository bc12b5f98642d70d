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
  # A new player named Ann, the left figure, Esc past the story; then to the right.
  cat >"$work/$episode.script" <<SCRIPT
at 1500 shot $work/$episode-title.png
at 3400 type ann
at 3420 tap Return
at 3440 tap Return
at 3460 press Escape
at 3470 release Escape
at 3885 press Right
at 4100 release Right
at 4200 shot $work/$episode-play.png
at 4201 close
SCRIPT
  "$build/src/episodes/$episode" --headless --script "$work/$episode.script" >/dev/null
  for shot in title play; do
    convert "$work/$episode-$shot.png" -sample 300% "desktop/screenshots/$episode-$shot.png"
  done
done
echo "desktop/screenshots/ taken again: look at them before committing."
