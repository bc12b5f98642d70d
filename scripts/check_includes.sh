#!/usr/bin/env bash
# Holds the folders of the source to the order written in its README.md:
#   check_includes.sh [SOURCE_DIR]        (default: src next to this script)
# The README lists the folders lowest first, one a line as "N. `folder`";
# a file may include its own folder and the folders listed before it. The
# call-backs the game needs are listed as lines
#   - `levels/touch_frames.cpp` includes `world/murkles.h`: why
# where the left side is a file, a folder, or `*` for every folder. Any other
# include of a later folder, and any folder missing from the list, is named
# with its line and the check fails.
set -euo pipefail

source_dir=${1:-"$(dirname "$0")/../src"}
readme="$source_dir/README.md"
if [[ ! -f $readme ]]; then
  echo "check_includes: $readme not found" >&2
  exit 2
fi

declare -A rank=()
declare -A allowed=()
n=0
while IFS= read -r line; do
  if [[ $line =~ ^[0-9]+\.\ \`([a-z_]+)\` ]]; then
    rank[${BASH_REMATCH[1]}]=$n
    n=$((n + 1))
  elif [[ $line =~ ^-\ \`([^\`]+)\`\ includes\ \`([^\`]+)\` ]]; then
    allowed["${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"]=1
  fi
done <"$readme"
if ((n == 0)); then
  echo "check_includes: $readme lists no folders (lines \"1. \`folder\`\")" >&2
  exit 2
fi

problems=0
complain() {
  echo "$1" >&2
  problems=$((problems + 1))
}

for dir in "$source_dir"/*/; do
  folder=$(basename "$dir")
  if [[ -z ${rank[$folder]+set} ]]; then
    complain "$source_dir/$folder: not in the folder order of $readme"
    continue
  fi
  while IFS= read -r -d '' file; do
    relative=${file#"$source_dir"/}
    number=0
    while IFS= read -r text; do
      number=$((number + 1))
      [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"(([a-z_]+)/[^\"]+)\" ]] || continue
      header=${BASH_REMATCH[1]}
      target=${BASH_REMATCH[2]}
      [[ -n ${rank[$target]+set} ]] || continue  # not a folder of this tree
      ((rank[$target] > rank[$folder])) || continue
      [[ -n ${allowed["$relative $header"]+set} || -n ${allowed["$folder $header"]+set} ||
        -n ${allowed["* $header"]+set} ]] && continue
      complain "$file:$number: includes $header, but $folder comes before $target in $readme"
    done <"$file"
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done

if ((problems > 0)); then
  echo "check_includes: $problems include(s) against the folder order" >&2
  exit 1
fi
