#!/usr/bin/env bash
# cmake --install into a fresh prefix: both programs and their data, per
# episode a desktop entry, its icon at every size, a metainfo file and a
# manual page, each passed by the desktop's own validators; the installed
# lq3 reads the data installed with it.
#   installed_files_test.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
share=$work/usr/share
for episode in lq3 lq2; do
  [ -x "$work/usr/bin/$episode" ] || fail "bin/$episode is not installed"
  [ -s "$share/lexiquest/$episode/$episode.1" ] || fail "the data of $episode is not installed"
  [ "$("$work/usr/bin/$episode" --version)" = "$episode $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
    fail "$episode --version"

  desktop=$(grep -l "^Exec=$episode\$" "$share"/applications/*.desktop) || fail "no desktop entry starts $episode"
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  grep -q '^Categories=Game;KidsGame;Education;' "$desktop" || fail "$desktop: not a children's educational game"
  id=$(basename "$desktop" .desktop)
  grep -q "^Icon=$id\$" "$desktop" || fail "$desktop: the icon is not named after it"
  for size in 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x$size" ] || fail "$icon is not a ${size}px PNG"
  done

  metainfo=$share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net --no-color "$metainfo" >"$work/appstream.txt" ||
    { cat "$work/appstream.txt"; fail "appstreamcli validate $metainfo"; }
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$metainfo: not launching $id"
  grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "$metainfo: no content rating"
  grep -q '<project_license>' "$metainfo" || fail "$metainfo: no licence"

  page=$share/man/man6/$episode.6.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt") || fail "man $page"
  [ -z "$warnings" ] || fail "man $page: $warnings"
  # The page names the data folder of the prefix it was configured for.
  for part in OPTIONS KEYS FILES "pause-unfocused" F12 "lexiquest/$episode"; do
    grep -q -- "$part" "$work/page.txt" || fail "man $page says nothing of $part"
  done
done
[ -s "$share/doc/lexiquest/copyright" ] || fail "no copyright file"

# The installed lq3 on its installed data: its first library taken away,
# it names the installed folder.
printf 'at 500 tap Space\nat 600 close\n' >"$work/script"
rm "$share/lexiquest/lq3/lq3.1"
"$work/usr/bin/lq3" --headless --script "$work/script" >"$work/out.txt" 2>&1 || true
grep -q "Cannot find lq3.1 in $share/lexiquest/lq3\$" "$work/out.txt" || { cat "$work/out.txt"; fail "lq3 did not read its installed data"; }
echo "installed and valid"
