#!/usr/bin/env bash
# Starts or stops the virtual screen shared by the end-to-end tests.
#   xvfb-fixture.sh start STATEFILE   writes "DISPLAY PID STARTED" to STATEFILE
#   xvfb-fixture.sh stop STATEFILE
set -euo pipefail
action=$1 state=$2

# When the process started, in clock ticks since boot; empty when there is no such process.
started() { awk '{ sub(/^.*\) /, ""); print $20 }' "/proc/$1/stat" 2>/dev/null || true; }

# Stops the server STATEFILE names, if it still runs: the state file of a run that broke off
# may name a process id that another program has been given since, which is left alone.
stop_recorded() {
  local pid since
  read -r _ pid since <"$state" || true
  [ -n "${pid:-}" ] && [ -n "${since:-}" ] && [ "$(started "$pid")" = "$since" ] || return 0
  kill "$pid" 2>/dev/null || true
}

case "$action" in
  start)
    [ ! -f "$state" ] || stop_recorded
    fifo=$(mktemp -u); mkfifo "$fifo"
    # -noreset: by default the server resets itself whenever its last client leaves, and a
    # client that connects during the reset is dropped; the tests start one program after
    # another, each right after the last one left.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
    pid=$!
    # Give up rather than hang when Xvfb cannot start.
    if ! read -r -t 20 d <"$fifo"; then
      rm -f "$fifo"; kill "$pid" 2>/dev/null || true
      echo "Xvfb did not start" >&2; exit 1
    fi
    rm -f "$fifo"
    echo ":$d $pid $(started "$pid")" >"$state"
    ;;
  stop)
    [ -f "$state" ] || exit 0
    stop_recorded
    rm -f "$state"
    ;;
  *) echo "usage: $0 start|stop STATEFILE" >&2; exit 2 ;;
esac
