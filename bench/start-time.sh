#!/usr/bin/env bash
# Start to first present of `corvellanth /s`: the milliseconds from the process's start to the
# first picture the X server receives from it, on a private virtual screen. Run by hand (not CI):
#   bench/start-time.sh [-n RUNS] [-s WxH[xDEPTH]] [PROGRAM]
# Measures RUNS starts (default 20) on a warm profile (the settings file already written) and
# RUNS first runs (no settings yet), and reports the median and the worst of each. PROGRAM
# defaults to build/release/bin/corvellanth; the probe `first_present` is taken from beside it.
# Needs Xvfb.
set -euo pipefail
runs=20 size=800x600x24
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2;; -s) size=$2; shift 2;;
    -h|--help) sed -n '2,8p' "$0"; exit 0;;
    *) break;;
  esac
done
[[ $size =~ ^[0-9]+x[0-9]+$ ]] && size=${size}x24
program=${1:-"$(dirname "$0")/../build/release/bin/corvellanth"}
probe="$(dirname "$program")/first_present"
[ -x "$program" ] || { echo "no program at $program (build the release preset first)" >&2; exit 2; }
[ -x "$probe" ] || { echo "no probe at $probe (build the release preset first)" >&2; exit 2; }

home=$(mktemp -d) fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$home" "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
# A lock of its own, so that a copy of the program running elsewhere does not end these at once.
export XDG_RUNTIME_DIR="$home"

# One start with the settings in folder $1: prints its milliseconds.
start() { XDG_CONFIG_HOME="$1" "$probe" "$program" /s; }

# Median and worst of the numbers on standard input, and how many starts gave none.
summary() {
  sort -n | awk -v runs="$runs" '{ms[NR] = $1} END {
    median = NR % 2 ? ms[(NR + 1) / 2] : (ms[NR / 2] + ms[NR / 2 + 1]) / 2
    printf "median %.1f ms, worst %.1f ms", median, ms[NR]
    if (NR < runs) printf " (%d of %d starts measured nothing)", runs - NR, runs
  }'
}

warm="$home/warm"
mkdir -p "$warm"
start "$warm" >/dev/null  # writes the first-run settings
warmTimes=$(for _ in $(seq "$runs"); do start "$warm"; done | summary)
firstTimes=$(for k in $(seq "$runs"); do
  mkdir -p "$home/first$k"
  start "$home/first$k"
done | summary)
echo "start to first present on $size over $runs runs: warm profile $warmTimes; first run $firstTimes"
