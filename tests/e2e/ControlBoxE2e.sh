#!/usr/bin/env bash
# The control box as a user meets it: "corvellanth /c" opens the dialog; the water set to black
# and the first fish switched off there are in the settings when OK closes it, and the next
# full-screen start shows black water.
#   ControlBoxE2e.sh PROGRAM SHOT_DIR
set -euo pipefail
program=$1 shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e-lib.sh"

"$program" /c:1234 &
pid=$!
# Only a window that shows takes the clicks below.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Corvellanth Control Box$' | head -1) ||
  fail "the control box did not open"
sleep 1
import -window root "$shots/controlbox-water.png"
grep -q '^SetReg=2' "$ini" || fail "the control box wrote no first-run settings"

# Places inside the window, in pixels: the tab control starts at (2, 4).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 79 183   # "Black" in the "Water Style" frame
click 123 16   # the "Fish" tab
click 85 62    # the first fish's "Show" box
import -window root "$shots/controlbox-fish.png"
click 542 431  # OK
expect_end 10 "OK did not close the control box"
[ "$status" -eq 0 ] || fail "the control box ended with status $status"
grep -q '^WaterType=2' "$ini" || fail "the black water was not stored"
grep -q '^ShowFish1=0' "$ini" || fail "the first fish was not switched off"

start_saver
wait_for_scene
import -window root "$shots/after-controlbox.png"
# The water near the surface is light in every water picture; black water leaves it dark.
bright=$(convert "$shots/after-controlbox.png" -crop 1024x100+0+0 -colorspace Gray -threshold 20% \
  -format '%[fx:mean]' info:)
awk -v b="$bright" 'BEGIN { exit !(b < 0.2) }' || fail "the water is not black ($bright bright)"
xdotool key a
expect_end 10 "a key did not end the display"
echo "PASS"
