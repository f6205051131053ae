# Shared by the end-to-end scripts that run the screen saver program: sourced with the
# program's path in $program. Gives each run a settings folder and an instance lock of its
# own, apart from any real run, and stops a program left running when the script ends.
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Corvellanth4/settings.ini

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_saver() {
  "$program" /s &
  pid=$!
}

# Waits until the running screen saver's display window shows (not one of a run that has just
# ended); from then on a key or click reaches the program, which handles it once its load is done.
# Looks often, so that the test may act the moment the window shows. Fails with $1 if the
# program ends meanwhile.
wait_for_display() {
  local ended=${1:-the screen saver ended before its window showed}
  for _ in $(seq 3000); do
    xdotool search --onlyvisible --pid "$pid" --name '^Corvellanth 3$' >/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "$ended"
    sleep 0.02
  done
  fail "the display window did not show"
}

# Waits until the display window has drawn the scene (the screen is not one flat colour): its
# event loop runs, so input from then on is handled as it comes, and the grace of its first
# frame has begun. Fails with $1 if the program ends meanwhile.
wait_for_scene() {
  local ended=${1:-the screen saver ended before it drew the scene} spread
  wait_for_display "$ended"
  for _ in $(seq 120); do
    spread=$(import -window root png:- | convert png:- -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && return 0
    kill -0 "$pid" 2>/dev/null || fail "$ended"
    sleep 0.25
  done
  fail "the display drew no scene (spread $spread)"
}

# Waits until the first start has written the first-run settings.
wait_for_first_run() {
  for _ in $(seq 100); do [ -s "$ini" ] && grep -q '^SetReg=2' "$ini" && return 0; sleep 0.1; done
  fail "the first start wrote no settings"
}

# Waits up to $1 seconds for the running screen saver to end by itself; its exit status goes
# to $status.
expect_end() {
  for _ in $(seq $(($1 * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      pid=
      return 0
    fi
    sleep 0.1
  done
  fail "$2"
}
