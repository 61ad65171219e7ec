#!/usr/bin/env bash
# The floor that the benchmarks measure the game against: the bare window shows its first frame, in a window and drawn
# off the screen, and ends well when it is closed. The argument is the program; it runs on $DISPLAY.
set -uo pipefail
bare=$1
said=$(mktemp)
trap 'rm -f "$said"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

[[ -n ${DISPLAY:-} ]] || fail "no display to open the window on"
for how in --window --offscreen; do
  : >"$said"  # before it starts, so that nothing of the last one is read for it
  "$bare" ${how/--window/} >"$said" 2>&1 &
  pid=$!
  for ((tenths = 0; tenths < 300; ++tenths)); do
    grep -q '^The first frame is on the screen$' "$said" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^The first frame is on the screen$' "$said"; then
    kill -KILL "$pid" 2>/dev/null
    fail "$how: no first frame within 30 s: $(cat "$said")"
  fi
  kill -TERM "$pid"  # as the window manager's close
  wait "$pid" || fail "$how: closed, it ended with status $?: $(cat "$said")"
  echo "$how: the first frame after $((tenths / 10)).$((tenths % 10)) s or less, and a clean end when closed"
done
