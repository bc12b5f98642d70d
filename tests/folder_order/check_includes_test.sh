#!/usr/bin/env bash
# The folder-order check on a small fixture tree: the tree as it is passes;
# each case adds one file (or changes the README) and must give the status
# and the message of its row.
set -uo pipefail
check=$1
fixture=$(dirname "$0")/fixture
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# run_case NAME EXPECTED_STATUS EXPECTED_TEXT (empty: none) [FILE CONTENT]
run_case() {
  local name=$1 status=$2 text=$3
  rm -rf "$work/src"
  cp -r "$fixture" "$work/src"
  if (($# > 3)); then
    mkdir -p "$(dirname "$work/src/$4")"
    printf '%b' "$5" >"$work/src/$4"
  fi
  local output got
  output=$(bash "$check" "$work/src" 2>&1)
  got=$?
  if ((got != status)); then
    echo "FAIL $name: status $got, expected $status; output: $output"
    failures=$((failures + 1))
  elif [[ -n $text && $output != *"$text"* ]]; then
    echo "FAIL $name: output lacks '$text': $output"
    failures=$((failures + 1))
  elif [[ -z $text && -n $output ]]; then
    echo "FAIL $name: expected no output: $output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

run_case "the fixture as it is" 0 ""
run_case "a low folder includes a high one" 1 \
  "low/wrong.cpp:2: includes high/call_back.h, but low comes before high" \
  low/wrong.cpp '#include "low/low.h"\n#include "high/call_back.h"\n'
run_case "a header includes upwards too" 1 "mid/wrong.h:2: includes high/parts/part.h, but mid comes before high" \
  mid/wrong.h '#pragma once\n#include "high/parts/part.h"\n'
run_case "a file in a subfolder belongs to its top folder" 1 "low/deep/inner.h:1: includes mid/mid.h" \
  low/deep/inner.h '#include "mid/mid.h"\n'
run_case "an exception holds for its own file only" 1 "low/other.cpp:1: includes high/call_back.h" \
  low/other.cpp '#include "high/call_back.h"\n'
run_case "the exception for every folder" 0 "" low/out.cpp '#include "high/way_out.h"\n'
run_case "spaces inside the directive" 1 "low/spaced.cpp:1: includes mid/mid.h" \
  low/spaced.cpp '  #  include "mid/mid.h"\n'
run_case "system headers and other trees are not folders" 0 "" \
  low/system.cpp '#include <high/call_back.h>\n#include "elsewhere/x.h"\n'
run_case "a folder missing from the order" 1 "src/extra: not in the folder order" extra/x.cpp '#include "low/low.h"\n'
run_case "a README without an order" 2 "lists no folders" README.md '# Nothing here\n'
run_case_no_readme() {
  local output
  output=$(bash "$check" "$work/empty" 2>&1)
  if (($? == 2)) && [[ $output == *"README.md not found"* ]]; then
    echo "ok   no README at all"
  else
    echo "FAIL no README at all: $output"
    failures=$((failures + 1))
  fi
}
run_case_no_readme

((failures == 0))
