#!/usr/bin/env bash
# The full-screen display as a user meets it: a first start on a fresh account writes the
# first-run settings, shows the aquarium, keeps it moving for ten seconds, and a key press
# ends it with exit status 0.
#   FullScreenE2e.sh PROGRAM SHOT_DIR
set -euo pipefail
program=$1 shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# A settings folder and an instance lock of the test's own, apart from any real run.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Corvellanth4/settings.ini

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$program" /s &
pid=$!
for _ in $(seq 100); do [ -s "$ini" ] && grep -q '^SetReg=2' "$ini" && break; sleep 0.1; done
grep -q '^SetReg=2' "$ini" || fail "the first start wrote no settings"
keys=$(grep -c '=' "$ini")
[ "$keys" -eq 186 ] || fail "the first start wrote $keys keys, not 186"

sleep 2
import -window root "$shots/fullscreen-start.png"
sleep 6
import -window root "$shots/fullscreen-later.png"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the display ended by itself"

# The scene is there: the picture is not one flat colour.
spread=$(convert "$shots/fullscreen-start.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the screen shows no scene (spread $spread)"
# Creatures and bubbles moved between the two shots.
moved=$(compare -metric AE "$shots/fullscreen-start.png" "$shots/fullscreen-later.png" null: 2>&1 || true)
[ "${moved%% *}" -gt 2000 ] 2>/dev/null || fail "nothing moved between the shots ($moved pixels differ)"

xdotool key a
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "a key did not end the display"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the display ended with status $status"
echo "PASS"
