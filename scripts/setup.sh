#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test needs is
# missing. Sourced by play.sh and test.sh.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang clang-format clang-tidy libclang-rt-14-dev
  libsdl2-dev libx11-dev libpng-dev libfreetype-dev libadplug-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-color-emoji
  adplay netpbm imagemagick xvfb xauth xdotool bc
  desktop-file-utils appstream xdg-user-dirs dpkg-dev man-db
  flite1-dev pocketsphinx pocketsphinx-en-us sox python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
