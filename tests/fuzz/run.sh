#!/usr/bin/env bash
# Runs fuzz targets of a fuzz build for SECONDS each, one after the other, from the seeds that a new game writes and,
# for the saves, those of a run stored from the pause box, which is kept in the seeds folder beside this script.
# An input that fails is kept in BUILD_FOLDER/findings, and each target's log in BUILD_FOLDER/fuzz-TARGET.log.
# Usage: run.sh BUILD_FOLDER SECONDS [TARGET]...
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "$1")
seconds=$2
shift 2
targets=(save_document message)
[ $# -eq 0 ] || targets=("$@")

# The save reader writes its files at every input, which a folder in memory takes best.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/wyrmvale-fuzz-seeds" "$work/seeds"
mkdir -p "$build/findings"
failed=0
for target in "${targets[@]}"; do
  # The first folder gathers what the run finds new; the seeds are only read.
  folders=("$work/$target" "$work/seeds/$target")
  [ "$target" != save_document ] || folders+=("$here/seeds")
  mkdir -p "$work/$target"
  echo "Fuzzing $target for $seconds s"
  if ! "$build/wyrmvale-fuzz-$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" "${folders[@]}" >"$build/fuzz-$target.log" 2>&1; then
    tail -n 60 "$build/fuzz-$target.log"
    echo "FAILED: $target, its input is in $build/findings"
    failed=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE' "$build/fuzz-$target.log" || true
done
exit $failed
