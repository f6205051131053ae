#!/usr/bin/env bash
# A message box never outlives the program that showed it, and SIGTERM ends the program and its
# box at once: the box of "/a", and the display's failure box on an 8-bit desktop (a virtual
# screen of this test's own), where SDL's own SIGTERM handler would wait for the box.
#   BoxesE2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e-lib.sh"

xvfb=
trap 'cleanup; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT

# Waits until the running program has shown its box, a process of its own; its pid to $box.
wait_for_box() {
  for _ in $(seq 300); do
    box=$(pgrep -P "$pid" | head -1 || true)
    [ -n "$box" ] && return 0
    sleep 0.1
  done
  fail "$1: no box was shown"
}

# Whether the box's process still runs. Once its program is gone the box is an orphan, and an
# orphan that has ended stays a zombie until the system's first process collects it, which on
# some machines looks for them only about once a second.
box_runs() {
  local state
  state=$(ps -o stat= -p "$box") || return 1
  [[ $state != Z* ]]
}

expect_box_gone() {
  for _ in $(seq 20); do box_runs || return 0; sleep 0.1; done
  kill -KILL "$box" 2>/dev/null || true
  fail "$1: the box outlived the program"
}

ends_with_its_box() {
  local what=$1 signal=$2 expected=$3
  wait_for_box "$what"
  sleep 0.5
  kill "-$signal" "$pid"
  expect_end 2 "$what: SIGTERM did not end the program at once"
  [ "$status" -eq "$expected" ] || fail "$what: the program ended with status $status"
  expect_box_gone "$what"
}

"$program" /a 2>/dev/null &
pid=$!
ends_with_its_box "/a" TERM 143

"$program" /a 2>/dev/null &
pid=$!
ends_with_its_box "/a killed" KILL 137

fifo=$(mktemp -u); mkfifo "$fifo"
# -noreset, as in xvfb-fixture.sh: the box connects right after the program's display left.
Xvfb -displayfd 3 -noreset -screen 0 800x600x8 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 </dev/null &
xvfb=$!
read -r -t 20 eight <"$fifo" || fail "the 8-bit virtual screen did not start"
rm -f "$fifo"
DISPLAY=:$eight "$program" /s 2>/dev/null &
pid=$!
ends_with_its_box "the failure box on an 8-bit desktop" TERM 143
echo "PASS"
