#!/bin/bash
# Lintara on Wayland, with no X11 to fall back on: a weston of the test's
# own, nested in an Xvfb only so that the compositor has a seat (a headless
# weston has neither pointer nor keyboard). Lintara sees no DISPLAY, so Qt
# takes Wayland. The compositor's own debugging stream (weston-debug
# scene-graph) tells whether and where the window is mapped; the pointer and
# keys xdotool sends to weston's window reach Lintara as Wayland input.
# Usage: wayland_test.sh LINTARA, with LINTARA_VERSION set to the program's
# version (ctest sets it).
set -u
here=$(dirname "$0")
source "$here/../check.sh"
source "$here/x11_session.sh"
program=$1
scratch=$(mktemp -d)
cleanup() {
    kill "${lintara:-}" "${weston:-}" 2> /dev/null
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT

check "Xvfb runs" start_x_server
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="lintara-test"
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" --debug \
    --idle-time=0 > "$scratch/weston.log" 2>&1 &
weston=$!
export WAYLAND_DISPLAY=$socket
weston_window() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -1; }
check "weston runs" wait_until 10 bash -c "[ -S '$XDG_RUNTIME_DIR/$socket' ] && weston-info"
has_seat() { weston-info 2> /dev/null | grep -A3 "'wl_seat'" | grep -q "capabilities: pointer keyboard"; }
check "weston has a seat with a pointer and a keyboard" wait_until 10 has_seat
check "weston shows its output on the X server" wait_until 10 bash -c "xwininfo -root -tree | grep -q '\"Weston Compositor'"
output=$(weston_window)

# scene: what weston has on its output now.
scene() { timeout 5 weston-debug scene-graph 2> /dev/null; }

# views_of PID TITLE: the compositor's views of that program's top-level
# windows of that title, one line each; shown ones only (those with an
# output), since weston maps a top-level only once it has a buffer.
views_of() {
    scene | awk -v pid="$1" -v title="$2" '
        /^\tView / { shown = ($0 ~ "role xdg_toplevel, PID " pid ",") && index($0, "top-level window '\''" title "'\''") }
        shown && /^\t\t\[opaque: / { print }
        shown && /^\t\toutputs: [0-9]/ { print "on an output" }'
}
is_shown_on_wayland() { views_of "$lintara" "$1" | grep -q "on an output"; }
is_gone_from_wayland() { scene | grep -q "Output 0" && ! is_shown_on_wayland "$1"; }

# No X11 at all for Lintara, and no platform chosen by hand.
(
    unset DISPLAY QT_QPA_PLATFORM
    exec "$program"
) > "$scratch/lintara.log" 2> "$scratch/lintara.err" &
lintara=$!
main_title="Lintara v${LINTARA_VERSION%.*}版(FreeWare)"
check "the main window is mapped by the compositor" wait_until 10 is_shown_on_wayland "$main_title"

# Where its 604x404 client area lies on weston's output: the opaque part
# of its view (the decoration Qt draws around it is translucent). Read
# until two readings agree, since the first frames may come before the
# decoration has been added around them.
client_area() {
    views_of "$lintara" "$main_title" |
        sed -n 's/.*\[opaque: (\([0-9-]*\), \([0-9-]*\)) -> (\([0-9-]*\), \([0-9-]*\))\].*/\1 \2 \3 \4/p' | head -1
}
area_settled() {
    local first
    first=$(client_area)
    sleep 0.2
    [ -n "$first" ] && [ "$(client_area)" = "$first" ]
}
wait_until 10 area_settled
read -r left top right bottom <<< "$(client_area)"
check "its client area is 604x404 (opaque part ${left:-?},${top:-?} to ${right:-?},${bottom:-?})" \
    test "$((${right:-0} - ${left:-0}))x$((${bottom:-0} - ${top:-0}))" = 604x404
left=${left:-0}
top=${top:-0}

# wayland_click X Y: a click at that place of weston's output. weston
# learns of the pointer from the X server's crossing and motion events, and
# a pointer that was inside its window from the start can go unnoticed: the
# pointer comes in from outside (the Xvfb is larger than weston's window),
# and the click goes only once Lintara shows its own cursor, that is once
# the pointer is in Lintara's window by the compositor's account.
pointer_moved_onto_lintara() {
    xdotool mousemove 1270 1014
    xdotool mousemove --window "$output" "$1" "$2" mousemove_relative -- 1 0 mousemove_relative -- -1 0
    scene | grep -q "role wl_pointer-cursor, PID $lintara,"
}
wayland_click() {
    wait_until 10 pointer_moved_onto_lintara "$1" "$2" || return 1
    xdotool click 1
}

# A command through the seat: "2.吃掉\">\"" on the empty area opens its
# message box as a top-level of its own; Enter closes it.
check "the pointer reaches Lintara's window" wayland_click $((left + 130)) $((top + 16))
check "2.吃掉\">\" opens its message box" wait_until 10 is_shown_on_wayland lintara
is_shown_on_wayland lintara || scene # what the compositor shows instead, for the failure
xdotool windowfocus --sync "$output" 2> /dev/null
xdotool key Return
check "Enter closes the message box" wait_until 10 is_gone_from_wayland lintara

# "6.不搞了" ends the program with status 0.
wayland_click $((left + 130)) $((top + 44))
wait_until 10 bash -c "! kill -0 $lintara"
if kill -0 "$lintara" 2> /dev/null; then
    status="still running"
else
    wait "$lintara"
    status=$?
fi
lintara=
check "6.不搞了 ends the program with status 0 (status: $status)" test "$status" = 0
check "it said nothing on standard error" test ! -s "$scratch/lintara.err"
[ -s "$scratch/lintara.err" ] && cat "$scratch/lintara.err"

report
