#!/usr/bin/env bash
# The full-screen display as a user meets it: a first start on a fresh account writes the
# first-run settings, shows the aquarium, keeps it moving for ten seconds, and a key press
# ends it with exit status 0.
#   FullScreenE2e.sh PROGRAM SHOT_DIR
set -euo pipefail
program=$1 shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"

start_saver
wait_for_first_run
keys=$(grep -c '=' "$ini")
[ "$keys" -eq 186 ] || fail "the first start wrote $keys keys, not 186"

wait_for_scene
sleep 2
import -window root "$shots/fullscreen-start.png"
sleep 6
import -window root "$shots/fullscreen-later.png"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the display ended by itself"
# The window asks the window manager for full screen from the moment it shows.
window=$(xdotool search --pid "$pid" --name '^Corvellanth 3$' | head -1 || true)
[ -n "$window" ] || fail "no display window"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
  fail "the display window does not ask for full screen"

# The scene is there: the picture is not one flat colour.
spread=$(convert "$shots/fullscreen-start.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the screen shows no scene (spread $spread)"
# Creatures and bubbles moved between the two shots.
moved=$(compare -metric AE "$shots/fullscreen-start.png" "$shots/fullscreen-later.png" null: 2>&1 || true)
[ "${moved%% *}" -gt 2000 ] 2>/dev/null || fail "nothing moved between the shots ($moved pixels differ)"

xdotool key a
expect_end 10 "a key did not end the display"
[ "$status" -eq 0 ] || fail "the display ended with status $status"
echo "PASS"
