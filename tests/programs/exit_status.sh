#!/usr/bin/env bash
# How the game and the playtest tool end, seen from outside. CTest runs it in the build folder, under Xvfb.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

fail() {
  echo "FAILED: $*"
  failed=1
}

# ends STATUS PATTERN COMMAND...
ends() {
  output=$("${@:3}" 2>&1)
  local status=$?
  [[ $status == "$1" && $output =~ $2 ]] || fail "${*:3} ended with $status: $output"
}

playtest() { printf '%s\n' "$@" | ./wyrmvale-playtest -; }

ends 0 'Usage' ./wyrmvale --help
ends 0 'Usage' ./wyrmvale -h
ends 2 'unknown' ./wyrmvale --sise 800x600
ends 2 '--help takes no other argument' ./wyrmvale --help extra
ends 2 'repeated option --fullscreen' ./wyrmvale --fullscreen --fullscreen
ends 2 'repeated option --data-dir' ./wyrmvale --data-dir "$data" --data-dir "$data"
ends 1 $'^[^\n]*display[^\n]*$' env -u DISPLAY -u WAYLAND_DISPLAY ./wyrmvale --data-dir "$data"
ends 1 $'^[^\n]*OpenGL ES 3[^\n]*$' env MESA_GLES_VERSION_OVERRIDE=2.0 ./wyrmvale --data-dir "$data"

ALSOFT_DRIVERS=none ./wyrmvale --data-dir "$data" --size 640x360 &
game=$!
timeout 60 xdotool search --sync --name '^Wyrmvale$' >/dev/null || fail 'no window opened'
sleep 2
kill $game
wait $game || fail 'without a sound device, the game did not run and then quit in good order'

ends 0 '"scene":"Start","frames":62,"errors":0' playtest '# a comment' 'wait 1'
ends 1 ':2: .*no such command' playtest 'wait 0' 'dance'
ends 1 'usage: key NAME' playtest 'key'
ends 1 'timed out' playtest 'timeout 0.1' 'until scene Nowhere'
ends 1 'nothing of that name' playtest 'tap Nothing'
ends 1 'it is "True"' playtest 'expect GameAudioManager.SoundSwitch false'
ends 0 'Usage' ./wyrmvale-playtest -h
ends 2 'unknown or repeated option -x' ./wyrmvale-playtest -x ok.txt
ends 2 'names no language' ./wyrmvale-playtest --language xx-YY -
ends 2 '--frames-over needs a number' ./wyrmvale-playtest --frames-over soon -
ends 1 'the run on Impossible has not started: InvalidLevelID' playtest 'run 1 1 Impossible'
exit $failed
