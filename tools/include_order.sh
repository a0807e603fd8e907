#!/usr/bin/env bash
# Checks that includes between the top folders of src/ follow the order written in docs/architecture.md.
# A header may include only its own folder and those before it; an include against the order fails the check. The
# engine includes nothing of the game, from a source file either. A game source file may still call a later folder;
# those includes are counted, listed with --list, and so are the pairs of folders that include each other at all.
set -euo pipefail
# Usage: include_order.sh [--list] [ROOT], where ROOT holds docs/ and src/ (by default, this tree).
list=0
[[ ${1:-} == --list ]] && list=1 && shift
root=${1:-$(dirname "$(dirname "$(readlink -f "$0")")")}

order=$(sed -n 's/^Folder order, lowest first: `\(.*\)`\.$/\1/p' "$root/docs/architecture.md")
if [[ -z $order ]]; then
  echo "include order: docs/architecture.md has no line 'Folder order, lowest first: \`...\`.'" >&2
  exit 1
fi
for folder in "$root"/src/*/; do
  folder=$(basename "$folder")
  if [[ " $order " != *" $folder "* ]]; then
    echo "include order: src/$folder is not in the folder order of docs/architecture.md" >&2
    exit 1
  fi
done

cd "$root/src"
find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 grep -HnE '^#include "[a-z_]+/' |
  awk -v order="$order" -v list="$list" '
    BEGIN {
      n = split(order, names, " ")
      for (i = 1; i <= n; ++i) rank[names[i]] = i
    }
    {
      split($0, at, ":")
      file = substr(at[1], 3)
      from = file; sub(/\/.*/, "", from)
      to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
      if (!(to in rank) || to == from) next
      uses[from " " to] = 1
      if (rank[to] < rank[from]) next
      where = "src/" file ":" at[2] ": includes " to
      if (file ~ /\.h$/ || from == "engine") {
        print where " against the folder order" > "/dev/stderr"
        ++refused
      } else {
        ++sources
        if (list) print where
      }
    }
    END {
      for (pair in uses) {
        split(pair, ends, " ")
        if (rank[ends[1]] < rank[ends[2]] && ((ends[2] " " ends[1]) in uses)) {
          ++pairs
          if (list) print "folders that include each other: " ends[1] " " ends[2]
        }
      }
      printf "include order: %d header includes against it, %d source includes against it, %d pairs of folders that include each other\n", refused, sources, pairs
      exit refused > 0
    }'
