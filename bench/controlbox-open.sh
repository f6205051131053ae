#!/usr/bin/env bash
# Opening the control box: the milliseconds from the process's start to the window on the
# screen with its font list loaded (the first picture the X server receives from it), on a
# private virtual screen. Run by hand (not CI):
#   bench/controlbox-open.sh [-n RUNS] [BUILD]
# Reports the median and the worst of RUNS starts (default 20) on a warm profile: with this
# machine's fonts, with 1000 more font families (a fontconfig setup of its own, copies of one
# font under 1000 names made with fonttools), and with the font list skipped (its box checked).
# BUILD defaults to build/release. Needs Xvfb and python3-fonttools.
set -euo pipefail
runs=20
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2;;
    -h|--help) sed -n '2,9p' "$0"; exit 0;;
    *) break;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build/release"}
program="$build/lib/corvellanth4/ControlBox"
probe="$build/bin/first_present"
[ -x "$program" ] || { echo "no program at $program (build the release preset first)" >&2; exit 2; }
[ -x "$probe" ] || { echo "no probe at $probe (build the release preset first)" >&2; exit 2; }

home=$(mktemp -d) fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$home" "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$home"
chmod 700 "$home"

summary() {
  sort -n | awk '{ms[NR] = $1} END {
    median = NR % 2 ? ms[(NR + 1) / 2] : (ms[NR / 2] + ms[NR / 2 + 1]) / 2
    printf "median %.1f ms, worst %.1f ms", median, ms[NR]
  }'
}

# RUNS starts with the settings of folder $1: their summary.
measure() {
  "$probe" "$program" >/dev/null 2>&1 || true  # a first start writes the first-run settings
  for _ in $(seq "$runs"); do XDG_CONFIG_HOME="$1" "$probe" "$program"; done | summary
}

export XDG_CONFIG_HOME="$home/fonts-listed"
families=$(fc-list : family | sort -u | wc -l)
echo "this machine's $families font families: $(measure "$XDG_CONFIG_HOME")"

export XDG_CONFIG_HOME="$home/fonts-skipped"
"$probe" "$program" >/dev/null 2>&1 || true
sed -i 's/^CheckFont=.*/CheckFont=1/' "$XDG_CONFIG_HOME/Corvellanth4/settings.ini"
echo "font list skipped: $(measure "$XDG_CONFIG_HOME")"

mkdir -p "$home/fonts" "$home/fontcache"
# The system's Python, which the Debian package of fonttools serves.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" "$here/controlbox/many-fonts.py" "$(fc-match -f '%{file}' 'DejaVu Sans')" \
  "$home/fonts" 1000
cat >"$home/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$home/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$home/fonts</dir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$home/fonts.conf" XDG_CONFIG_HOME="$home/many-fonts"
fc-cache "$home/fonts"
families=$(fc-list : family | sort -u | wc -l)
echo "$families font families: $(measure "$XDG_CONFIG_HOME")"
