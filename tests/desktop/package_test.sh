#!/usr/bin/env bash
# The Debian package CPack makes of the install: one package with both
# episodes, its dependencies worked out; unpacked (dpkg -x) its lq3 runs
# headless on the data it carries and shows what the built lq3 shows;
# installed into a throwaway root with dpkg --root and removed again, it
# leaves nothing behind.
#   package_test.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/package" >"$work/cpack.txt" 2>&1) || { cat "$work/cpack.txt"; fail "cpack"; }
packages=("$work"/package/*.deb)
[ ${#packages[@]} -eq 1 ] || fail "${#packages[@]} packages instead of one"
deb=${packages[0]}
[ "$(dpkg-deb -f "$deb" Package)" = lexiquest ] || fail "the package is not called lexiquest"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents.txt"
for file in usr/bin/lq3 usr/bin/lq2 usr/share/lexiquest/lq3/lq3.1 usr/share/lexiquest/lq2/lq2.1 \
  usr/share/man/man6/lq3.6.gz usr/share/man/man6/lq2.6.gz usr/share/doc/lexiquest/copyright; do
  grep -qx "./$file" "$work/contents.txt" || fail "the package lacks /$file"
done
[ "$(grep -c '^./usr/share/applications/.*\.desktop$' "$work/contents.txt")" -eq 2 ] || fail "not two desktop entries"

# Unpacked: the same title picture from the packaged program as from the built one.
dpkg -x "$deb" "$work/unpacked"
for program in "$build/src/episodes/lq3" "$work/unpacked/usr/bin/lq3"; do
  name=$( [ "$program" = "$build/src/episodes/lq3" ] && echo built || echo packaged )
  printf 'at 1500 shot %s\nat 1600 close\n' "$work/$name.png" >"$work/$name.script"
  "$program" --headless --script "$work/$name.script" >/dev/null 2>&1 || fail "$name lq3 ended with $?"
done
cmp -s "$work/built.png" "$work/packaged.png" || fail "the packaged lq3 shows another title picture"

# Installed and removed with dpkg in a root of its own (no maintainer scripts to run).
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --force-not-root --force-depends --log=/dev/null)
"${dpkg[@]}" -i "$deb" >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; fail "dpkg -i"; }
"$root/usr/bin/lq3" --version | grep -q '^lq3 ' || fail "the installed lq3 does not start"
"${dpkg[@]}" -r lexiquest >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; fail "dpkg -r"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg*')
[ -z "$left" ] || fail "left after removal: $left"
echo "package $(basename "$deb"): Depends: $depends"
