#!/usr/bin/env bash
# A user's road through the custom placement mode on a real screen: start the screen saver,
# wait past its start grace, press X, drag the castle to a new place, release, press Z and end
# it with a key. The settings file must then hold the castle's new position, and a second start
# shows the castle there (screenshot). Last, mouse movement after the grace ends the screen
# saver while movement during the grace does not.
#   Form1PlacementE2e.sh PROGRAM SHOT_DIR
set -euo pipefail
program=$1 shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/../e2e/e2e-lib.sh"

# The 800 x 600 frame fills the screen with its aspect kept: frame point -> screen point.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
to_screen() {
  awk -v x="$1" -v y="$2" -v w="$screen_w" -v h="$screen_h" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + x * s + 0.5, (h - 600 * s) / 2 + y * s + 0.5 }'
}
pointer_to() { xdotool mousemove $(to_screen "$1" "$2"); }

setting() { sed -n "s/^$1=//p" "$ini"; }

# The grace lasts until five seconds after the first frame, which wait_for_scene has seen.
past_grace() { sleep 6; }

# First run: the defaults are written; the castle is off by default, so switch it on.
start_saver
wait_for_first_run
wait_for_display
xdotool key Escape
expect_end 10 "a key did not end the screen saver"
sed -i 's/^Castle=.*/Castle=1/' "$ini"
[ "$(setting CastleX)" = 240 ] && [ "$(setting CastleY)" = 266 ] ||
  fail "unexpected first-run castle position $(setting CastleX), $(setting CastleY)"

# Drag the castle by its grab point (120, 68) from (360, 334) to (500, 200).
start_saver
wait_for_scene
past_grace
xdotool key x
sleep 0.5
pointer_to 360 334
sleep 0.3
xdotool mousedown 1
sleep 0.3
pointer_to 430 260
sleep 0.2
pointer_to 500 200
sleep 0.3
xdotool mouseup 1
sleep 0.3
xdotool key z
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "placing the castle ended the screen saver"
xdotool key Escape
expect_end 10 "a key did not end the screen saver after the placement"
x=$(setting CastleX) y=$(setting CastleY)
echo "castle saved at ($x, $y)"
# One frame pixel of slack for the scaling of the pointer position.
[ "$x" -ge 379 ] && [ "$x" -le 381 ] && [ "$y" -ge 131 ] && [ "$y" -le 133 ] ||
  fail "castle saved at ($x, $y), expected (380, 132)"

# The next start places the castle there.
start_saver
wait_for_scene
import -window root "$shots/castle-placed.png"
xdotool key Escape
expect_end 10 "a key did not end the screen saver"

# Movement during the grace is ignored; after it, six moves (the default MouseSens) end it. No
# move counts before the first frame or in the five seconds after it: the moves of one xdotool
# call, made as the window shows, fall inside that however slow the load is. Once the scene
# shows, the event loop runs and handles them.
start_saver
wait_for_display
xdotool $(for i in $(seq 10); do echo mousemove $(to_screen $((100 + 10 * i)) 100) sleep 0.05; done)
wait_for_scene "mouse moves during the grace ended the screen saver"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "mouse moves during the grace ended the screen saver"
past_grace
for i in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  pointer_to $((100 + 5 * i)) 200
  sleep 0.1
done
expect_end 5 "mouse moves after the grace did not end the screen saver"
echo "PASS"
