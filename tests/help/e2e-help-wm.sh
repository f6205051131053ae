#!/usr/bin/env bash
# Runs the Help program under a window manager that frames its windows (openbox), on a virtual
# screen of its own: the window's outer size, frame included, is the load's 750 pixels (11250
# twips at 96 dots per inch) by the design height of the client area (406) and the frame's, and
# the framed window stands in the middle of the work area.
#   e2e-help-wm.sh PATH/TO/Help
set -euo pipefail
help=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset, as in tests/e2e/xvfb-fixture.sh: the probes below come and go before openbox stays.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
xvfb=$!
wm= app=
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 20 display <"$fifo" || fail "Xvfb did not start"
export DISPLAY=:$display

openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

"$help" >/dev/null 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --name '^Corvellanth3  HELP$' | head -n 1)

# The client area's place and size and the frame's extents, once the window manager has framed
# the window and the window has settled.
geometry() {
  local info extents
  info=$(xwininfo -id "$win")
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$extents" ] || return 0
  echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" \
    "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
    "$(sed -n 's/.*Width: *//p' <<<"$info")" "$(sed -n 's/.*Height: *//p' <<<"$info")" \
    "${extents//,/ }"
}
last= now=
for _ in $(seq 50); do
  sleep 0.2
  now=$(geometry)
  [ -n "$now" ] && [ "$now" = "$last" ] && break
  last=$now
done
[ -n "$now" ] && [ "$now" = "$last" ] || fail "the window did not settle in its frame: '$now'"
read -r x y width height left right top bottom <<<"$now"
read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',')

outer_x=$((x - left)) outer_y=$((y - top))
outer_w=$((width + left + right)) outer_h=$((height + top + bottom))
echo "framed $left,$right,$top,$bottom: outer ${outer_w}x$outer_h at $outer_x,$outer_y;" \
  "work area ${aw}x$ah at $ax,$ay"
[ "$outer_w" -eq 750 ] || fail "the outer width is $outer_w, not 750"
[ "$height" -eq 406 ] || fail "the client area is $height high, not 406"
[ "$left$right$top$bottom" != 0000 ] || fail "the window manager drew no frame"
near() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }
near "$outer_x" $((ax + (aw - outer_w) / 2)) || fail "not centred across: at $outer_x"
near "$outer_y" $((ay + (ah - outer_h) / 2)) || fail "not centred down: at $outer_y"
kill -0 "$app"
