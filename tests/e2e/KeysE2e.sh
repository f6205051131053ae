#!/usr/bin/env bash
# Any key press ends the screen saver, also keys SDL has no key for: on a us keymap xdotool
# maps Cyrillic_che and Multi_key (the compose key) onto a spare keycode for the press. Such a
# press counts from the moment the window shows, while the load still goes on. A letter the
# display acts on (X, then Z) does not end it.
#   KeysE2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e-lib.sh"

start_saver
wait_for_display
xdotool key Multi_key
expect_end 5 "Multi_key as the window showed did not end the screen saver"
wait_for_first_run

start_saver
wait_for_scene
xdotool key x
sleep 0.3
xdotool key z
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "X and Z ended the screen saver"
xdotool key Cyrillic_che
expect_end 5 "Cyrillic_che did not end the screen saver"
[ "$status" -eq 0 ] || fail "the screen saver ended with status $status"
echo "PASS"
