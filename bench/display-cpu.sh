#!/usr/bin/env bash
# The running display's cost at its normal pace: how much of one core `corvellanth /s` takes on
# a private virtual screen, and its peak memory. Run by hand (not part of CI):
#   bench/display-cpu.sh [-s WxH] [-t SECONDS] [-w WARMUP] [PROGRAM]
# PROGRAM defaults to build/release/bin/corvellanth. Each run starts with fresh settings (the
# first-run defaults); the CPU time of the warm-up (the start and the loading) is left out.
# Needs Xvfb.
set -euo pipefail
size=800x600 seconds=20 warmup=3
while [ $# -gt 0 ]; do
  case "$1" in
    -s) size=$2; shift 2;; -t) seconds=$2; shift 2;; -w) warmup=$2; shift 2;;
    -h|--help) sed -n '2,7p' "$0"; exit 0;;
    *) break;;
  esac
done
program=${1:-"$(dirname "$0")/../build/release/bin/corvellanth"}
[ -x "$program" ] || { echo "no program at $program (build the release preset first)" >&2; exit 2; }

config=$(mktemp -d) fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$config" "$fifo"
}
trap cleanup EXIT
read -r display <"$fifo"

DISPLAY=":$display" XDG_CONFIG_HOME="$config" "$program" /s >/dev/null 2>&1 &
app=$!

# utime + stime of the display process, in clock ticks (fields 14 and 15 of its stat line; the
# name in field 2 is cut away first since it may hold spaces).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$app/stat") || { echo "the display ended early" >&2; exit 1; }
  set -- ${stat##*) }
  echo $((${12} + ${13}))
}

sleep "$warmup"
start_ticks=$(cpu_ticks) start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(cpu_ticks) end_ns=$(date +%s%N)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$app/status")

awk -v ticks=$((end_ticks - start_ticks)) -v hz="$(getconf CLK_TCK)" \
    -v ns=$((end_ns - start_ns)) -v peak="$peak_kb" -v size="$size" 'BEGIN {
  printf "display %s: %.1f%% of one core over %.1f s, peak memory %.1f MB\n",
         size, 100 * ticks / hz / (ns / 1e9), ns / 1e9, peak / 1024
}'
