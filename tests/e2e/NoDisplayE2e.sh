#!/usr/bin/env bash
# The screen saver started where there is no display to show it on: DISPLAY unset, or naming
# an X server that does not exist. It must not run unseen: the failure box's text goes to
# standard error and the program ends with status 1.
#   NoDisplayE2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e-lib.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

free=4242
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

for display in unset ":$free"; do
  if [ "$display" = unset ]; then launch=(env -u DISPLAY); else launch=(env DISPLAY="$display"); fi
  status=0
  timeout 20 "${launch[@]}" "$program" /s 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "with DISPLAY $display the program ended with status $status, not 1"
  grep -q '^Error opening Direct Draw!: The screensaver stated' "$work/err" ||
    fail "with DISPLAY $display the failure box's text is not on standard error"
  grep -q 'no X11 or Wayland display' "$work/err" ||
    fail "with DISPLAY $display nothing says that there is no display"
done
echo "PASS"
