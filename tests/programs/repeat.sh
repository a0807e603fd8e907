#!/usr/bin/env bash
# The same seed and clock give the same game: two plays of one script, each on a new save folder, must end with the
# same counts and with the same bytes in every file that the game wrote. CTest runs it in the build folder.
set -u
# From a first launch: the title, the tutorial, the hub and the first floor.
script='autoplay floors=1 assist'
seed=2
clock=2025-06-02T12:00:00
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
  echo "FAILED: $*"
  failed=1
}

# The closing summary, a field a line, without the times, the frames that took long, where the longest came and the
# memory, which differ from one play to the next.
counts() {
  tail -n 1 "$1" | sed -E 's/"(frame_ms_[a-z0-9]+|playing_frame_[a-z0-9_]+|long_playing_[a-z_]+|peak_rss_mb)":[^,}]*,?//g; s/"rss_mb_after_run":\[[^]]*\],?//g' |
    tr ',' '\n'
}

# Both plays at once, so that the save threads of the two keep different time.
for play in first second; do
  mkdir "$work/$play"
  printf '%s\n' "$script" |
    ./wyrmvale-playtest --seed "$seed" --clock "$clock" --data-dir "$work/$play" - >"$work/$play.out" 2>"$work/$play.err" &
  pids+=($!)
done
wait "${pids[0]}"
first_status=$?
wait "${pids[1]}"
second_status=$?
[[ $first_status == "$second_status" ]] || fail "one play ended with $first_status, the other with $second_status"

for play in first second; do
  [[ $(tail -n 1 "$work/$play.out") == '{'* ]] || fail "the $play play ended without its summary: $(cat "$work/$play.err")"
done
difference=$(diff <(counts "$work/first.out") <(counts "$work/second.out") | grep '^[<>]' | head -n 2 | tr '\n' ' ')
[[ -z $difference ]] || fail "the counts differ: $difference"

files=$( (cd "$work/first" && find . -type f) && (cd "$work/second" && find . -type f))
[[ -n $files ]] || fail 'the plays left no files'
for file in $(sort -u <<<"$files"); do
  first=$work/first/$file second=$work/second/$file
  if [[ ! -f $first || ! -f $second ]]; then
    fail "${file#./} was written by one play only"
  elif ! cmp -s "$first" "$second"; then
    read -r offset byte other < <(cmp -l "$first" "$second" 2>/dev/null)
    if [[ -n ${offset:-} ]]; then
      fail "${file#./} differs first at byte $offset (octal $byte against $other)"
    else
      fail "${file#./} differs in length: $(stat -c %s "$first") bytes against $(stat -c %s "$second")"
    fi
  fi
done
exit $failed
