#!/usr/bin/env bash
# Starts or stops the virtual screen shared by the end-to-end tests.
#   xvfb-fixture.sh start STATEFILE   writes "DISPLAY PID" to STATEFILE
#   xvfb-fixture.sh stop STATEFILE
set -euo pipefail
action=$1 state=$2
case "$action" in
  start)
    if [ -f "$state" ]; then
      read -r _ pid <"$state" || true
      [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    fi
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
    echo ":$d $pid" >"$state"
    ;;
  stop)
    [ -f "$state" ] || exit 0
    read -r _ pid <"$state" || true
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    rm -f "$state"
    ;;
  *) echo "usage: $0 start|stop STATEFILE" >&2; exit 2 ;;
esac
