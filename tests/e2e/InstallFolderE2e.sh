#!/usr/bin/env bash
# The screen saver with an install folder that is not as it should be. Without one at all, and
# with one where pictures are missing, it says once on standard error which folder or files are
# missing and runs on. Files that cannot be trusted load as damaged ones do, silently and
# without taking memory or waiting: a water picture whose header claims 60000 x 60000 pixels,
# the sound a link to /dev/zero, a picture that is a fifo, Water= naming a fifo.
#   InstallFolderE2e.sh PROGRAM INSTALL_FOLDER
set -euo pipefail
program=$1 install=$2
source "$(dirname "$0")/e2e-lib.sh"

# Starts the screen saver on the install folder $1, its standard error going to $work/err.
start_on() {
  CORVELLANTH_HOME=$1 "$program" /s 2>"$work/err" &
  pid=$!
}

# The screen saver keeps running, in a sane amount of memory, and a key then ends it.
runs_on() {
  wait_for_display
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "$1: the screen saver ended by itself"
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  echo "$1: $rss kB"
  [ "$rss" -lt 200000 ] || fail "$1: the screen saver holds $rss kB"
  xdotool key Escape
  expect_end 10 "$1: a key did not end the screen saver"
  [ "$status" -eq 0 ] || fail "$1: the screen saver ended with status $status"
}

said() { grep -c . "$work/err" || true; }

start_on "$work/none"
runs_on "no install folder"
[ "$(said)" -eq 1 ] && grep -q "the install folder $work/none/ cannot be used" "$work/err" ||
  fail "without an install folder it said: $(cat "$work/err")"

home=$work/home
cp -r "$install/." "$home"
rm "$home/fish/1Angel1.bmp" "$home/Misc/BB1.bmp"
# 60000 = 0xEA60, as width and height of the first-run water picture.
for at in 18 22; do
  printf '\x60\xea\x00\x00' | dd of="$home/water/iridescent.bmp" bs=1 seek=$at conv=notrunc 2>/dev/null
done
ln -sf /dev/zero "$home/bubbles1.wav"
rm "$home/Misc/shell.bmp" && mkfifo "$home/Misc/shell.bmp"
start_on "$home"
runs_on "a damaged install folder"
[ "$(said)" -eq 1 ] && grep -q "missing from the install folder $home/: Misc/BB1.bmp, fish/1Angel1.bmp$" "$work/err" ||
  fail "with pictures missing it said: $(cat "$work/err")"

mkfifo "$home/water/fifo.bmp"
sed -i 's/^Water=.*/Water=fifo.bmp/' "$ini"
start_on "$home"
runs_on "Water= naming a fifo"
echo "PASS"
