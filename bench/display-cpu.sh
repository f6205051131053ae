#!/usr/bin/env bash
# The running display's cost at its normal pace: how much of one core `corvellanth /s` and its X
# server take on a private virtual screen, the display's peak memory, and how much of the screen
# an average update sends to the X server. Run by hand (not CI):
#   bench/display-cpu.sh [-s WxH[xDEPTH]]... [-t SECONDS] [-w WARMUP] [-r RUNS] [PROGRAM]
# Each -s adds a screen (depth 24 unless given); without one it runs at 800x600, 1920x1080 and
# 2560x1440. Each screen is measured RUNS times (default 3) and the median run is reported. PROGRAM
# defaults to build/release/bin/corvellanth; the probe `screen_changes` is taken from beside it.
# Each run starts with fresh settings (the first-run defaults); the CPU time of the warm-up (the
# start and the loading) is left out, and the updates are watched for 5 s after the CPU time is
# taken, so that watching them costs the X server nothing then. Needs Xvfb.
set -euo pipefail
sizes=() seconds=20 warmup=3 runs=3
while [ $# -gt 0 ]; do
  case "$1" in
    -s) sizes+=("$2"); shift 2;; -t) seconds=$2; shift 2;; -w) warmup=$2; shift 2;;
    -r) runs=$2; shift 2;;
    -h|--help) sed -n '2,11p' "$0"; exit 0;;
    *) break;;
  esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1920x1080 2560x1440)
program=${1:-"$(dirname "$0")/../build/release/bin/corvellanth"}
probe="$(dirname "$program")/screen_changes"
[ -x "$program" ] || { echo "no program at $program (build the release preset first)" >&2; exit 2; }
[ -x "$probe" ] || { echo "no probe at $probe (build the release preset first)" >&2; exit 2; }

config= fifo= xvfb= app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$config" "$fifo"
  app= xvfb=
}
trap cleanup EXIT

# utime + stime of a process, in clock ticks (fields 14 and 15 of its stat line; the name in
# field 2 is cut away first since it may hold spaces).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat") || { echo "process $1 ended early" >&2; exit 1; }
  set -- ${stat##*) }
  echo $((${12} + ${13}))
}

# One run on a screen of $1 (WxHxD): prints "display% xserver% peakMB updates/s screen%".
measure() {
  config=$(mktemp -d) fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  local display
  read -r display <"$fifo"
  # A lock of its own, so that a copy of the program running elsewhere does not end this one.
  DISPLAY=":$display" XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$config" "$program" /s \
    >/dev/null 2>&1 &
  app=$!
  sleep "$warmup"
  local app0 x0 ns0 app1 x1 ns1 peak
  app0=$(cpu_ticks "$app") x0=$(cpu_ticks "$xvfb") ns0=$(date +%s%N)
  sleep "$seconds"
  app1=$(cpu_ticks "$app") x1=$(cpu_ticks "$xvfb") ns1=$(date +%s%N)
  local updates
  updates=$(DISPLAY=":$display" "$probe" 5)
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$app/status")
  cleanup
  awk -v a=$((app1 - app0)) -v x=$((x1 - x0)) -v hz="$(getconf CLK_TCK)" \
      -v s="$(((ns1 - ns0) / 1000000))" -v peak="$peak" -v updates="$updates" 'BEGIN {
    printf "%.1f %.1f %.1f %s\n", 100 * a / hz / (s / 1000), 100 * x / hz / (s / 1000),
           peak / 1024, updates
  }'
}

for size in "${sizes[@]}"; do
  [[ $size =~ ^[0-9]+x[0-9]+$ ]] && size=${size}x24
  results=()
  for _ in $(seq "$runs"); do results+=("$(measure "$size")"); done
  # The run whose display share is the median; every run's shares are listed after it.
  median=$(printf '%s\n' "${results[@]}" | sort -n -k1,1 | sed -n "$(((runs + 1) / 2))p")
  all=$(printf '%s\n' "${results[@]}" | awk '{printf "%s%s/%s", (NR > 1 ? ", " : ""), $1, $2}')
  read -r cpu xcpu peak rate share <<<"$median"
  echo "display $size: $cpu% of one core, X server $xcpu%, peak memory $peak MB," \
       "$rate updates/s each covering $share% of the screen" \
       "(median of $runs runs of ${seconds} s; display/X per run: $all)"
done
