#!/usr/bin/env bash
# Runs the installed-layout Help program on the test screen as a user would: the window
# opens with its caption at the width the load gives it, in the middle of the screen, with no
# icon of its own and an empty view; a click on the first topic node shows text in the view.
#   e2e-help.sh PATH/TO/Help
set -euo pipefail
help=$1
"$help" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvellanth3  HELP$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 750 ] || { echo "window is $WIDTH pixels wide, not 750"; exit 1; }
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
[ "$X" -eq $(((screen_w - WIDTH) / 2)) ] && [ "$Y" -eq $(((screen_h - HEIGHT) / 2)) ] ||
  { echo "window at $X,$Y is not centred on the ${screen_w}x$screen_h screen"; exit 1; }
xprop -id "$win" _NET_WM_ICON | grep -q 'not found' || { echo "the window has an icon"; exit 1; }

# Share of white in a strip of the view where the first lines of text go.
view_white() {
  import -window root -crop "500x40+$((X + 200))+$((Y + 8))" png:- |
    convert png:- -colorspace gray -threshold 50% -format '%[fx:mean]' info:
}
# Waits up to ten seconds for the view's strip to be empty (awk condition "w > 0.999") or to show
# text ("w < 0.99"); its share of white to $white.
view_becomes() {
  for _ in $(seq 40); do
    white=$(view_white)
    awk -v w="$white" "BEGIN { exit !($1) }" && return 0
    sleep 0.25
  done
  return 1
}
view_becomes "w > 0.999" || { echo "view not empty: $white"; exit 1; }
before=$white

# The first node, "Add/Remove", in the tree's first row.
xdotool mousemove $((X + 60)) $((Y + 34)) click 1
view_becomes "w < 0.99" || { echo "no text in the view: $white"; exit 1; }
after=$white
kill -0 $pid
echo "Help window $WIDTH x $HEIGHT; view white share $before before the click, $after after"
