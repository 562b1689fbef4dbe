#!/bin/bash
# Lintara on a Wayland-only desktop (a headless weston): the program starts,
# skips the slide-in and stays up. A headless compositor has no seat, so
# there is no input to drive it with; the commands themselves are the same
# code the X11 and offscreen tests drive.
# Usage: wayland_test.sh LINTARA
set -u
source "$(dirname "$0")/../check.sh"
program=$1

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
socket=lintara-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 > "$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
trap 'kill ${lintara:-} $weston 2> /dev/null; wait 2> /dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
check "weston runs" test -S "$XDG_RUNTIME_DIR/$socket"

# No X11 at all, and no platform chosen by hand: Qt takes Wayland.
unset DISPLAY QT_QPA_PLATFORM
export WAYLAND_DISPLAY=$socket
"$program" > "$XDG_RUNTIME_DIR/lintara.log" 2>&1 &
lintara=$!
sleep 3
check "Lintara starts and stays up on Wayland" kill -0 "$lintara"
check "it runs on Wayland, not X11" bash -c "! grep -qi 'could not connect to display' '$XDG_RUNTIME_DIR/lintara.log'"
kill "$lintara" 2> /dev/null
wait "$lintara" 2> /dev/null
lintara=

report
