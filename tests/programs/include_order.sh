#!/usr/bin/env bash
# The include order check on a small tree of folders, lowest first: engine, low, mid, high.
set -u
check=$(dirname "$(readlink -f "$0")")/../../tools/include_order.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

fail() {
  echo "FAILED: $*"
  failed=1
}

# case STATUS PATTERN FILE=INCLUDE...: a tree holding those files, each with that include, and what the check says.
case_of() {
  rm -rf "$tree"/*
  mkdir -p "$tree/docs" "$tree/src/low" "$tree/src/mid" "$tree/src/high"
  echo 'Folder order, lowest first: `engine low mid high`.' >"$tree/docs/architecture.md"
  local file
  for file in "${@:3}"; do
    mkdir -p "$(dirname "$tree/src/${file%%=*}")"
    echo "#include \"${file#*=}\"" >>"$tree/src/${file%%=*}"
  done
  output=$("$check" "$tree" 2>&1)
  local status=$?
  [[ $status == "$1" && $output =~ $2 ]] || fail "${*:3} ended with $status: $output"
}

case_of 0 '0 header includes against it, 0 source includes against it, 0 pairs' \
  high/a.h=mid/b.h mid/b.h=low/c.h high/a.cpp=high/a.h low/c.h=low/d.h
case_of 1 'src/low/c.h:1: includes mid against the folder order' low/c.h=mid/b.h
case_of 1 'src/low/sub/c.h:1: includes high against' low/sub/c.h=high/a.h
case_of 0 '0 header includes against it, 2 source includes against it, 1 pairs' \
  low/c.cpp=high/a.h low/d.cpp=high/b.h high/a.h=low/c.h
case_of 0 '1 source includes against it, 0 pairs' mid/b.cpp=high/a.h
# Includes of something that is no folder of the game, such as a library, are not counted.
case_of 0 '0 source includes against it' low/c.cpp=fmt/format.h
# The engine includes nothing of the game, from a source file either.
case_of 1 'src/engine/e.cpp:1: includes low against' engine/e.cpp=low/c.h
case_of 1 'src/extra is not in the folder order' extra/e.h=low/c.h

rm -rf "$tree"/docs
mkdir -p "$tree/docs" && : >"$tree/docs/architecture.md"
"$check" "$tree" >/dev/null 2>&1 && fail "a tree without an order passed"
exit $failed
