#!/bin/bash
# Lintara under a real window manager on its own Xvfb display: where the
# slide-in ends, the information windows kept above the waiting main window
# and given back to it, the message boxes centred by their outer size, and
# the version window's first focus.
# Usage: window_manager_test.sh openbox|metacity LINTARA
set -u
here=$(dirname "$0")
source "$here/../check.sh"
window_manager_name=$1
program=$2
scratch=$(mktemp -d)
source "$here/x11_session.sh"
cleanup() {
    kill "${lintara:-}" 2> /dev/null
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT

check "Xvfb runs" start_x_server
start_window_manager "$window_manager_name"
check "$window_manager_name runs" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

# Where the slide-in ends, outer top. The main window is 604x404 inside its
# frame; centred on the 1024-pixel-high screen its outer top is a little
# under 300, and the slide ends at 280 (moves 0, 30, 60, ... from -350).
# metacity keeps a window's top on the screen: the slide reads back 0 after
# its jump up, falls from there (0, 0, 30, 90, 180) and ends at 300.
case "$window_manager_name" in
openbox) slide_end=280 ;;
metacity) slide_end=300 ;;
esac

allowed_actions() { [ -n "$1" ] && xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
offers_close() { allowed_actions "$1" | grep -q _NET_WM_ACTION_CLOSE; }
offers_no_close() { allowed_actions "$1" > /dev/null && ! offers_close "$1"; }

start_lintara() {
    "$program" > "$scratch/lintara.log" 2>&1 &
    lintara=$!
    main=$(find_window "^Lintara v${LINTARA_VERSION%.*}")
}

stop_lintara() {
    kill "$lintara" 2> /dev/null
    wait "$lintara" 2> /dev/null
    lintara=
}

for start in 1 2 3; do
    start_lintara
    wait_until 5 has_outer_top "$main" "$slide_end"
    check "start $start: the slide-in ends at $slide_end (outer top $(outer_top "$main"))" \
        test "$(outer_top "$main")" = "$slide_end"
    [ "$start" -lt 3 ] && stop_lintara
done
is_centred_across() {
    local x y width height
    read -r x y width height <<< "$(outer_geometry "$1")"
    [ "$x" -eq $(((1280 - width) / 2)) ]
}
check "the main window is centred across by its outer size" is_centred_across "$main"

# About open: clicks on the main window, inside and on its title bar, leave
# About above it and active.
click_at "$main" 568 30 # the picture
about=$(find_window "^說明\$")
check "About opens" test -n "$about"
check "About is active" wait_until 5 is_active "$about"
check "About is centred by its outer size" is_centred "$about"
click_at "$main" 300 200
check "after a click on the main window About is still above it" is_above "$about" "$main"
check "... and still active" wait_until 5 is_active "$about"
click_at "$main" 300 -8
check "after a click on the main window's title bar About is still above it" is_above "$about" "$main"
check "... and still active" wait_until 5 is_active "$about"

# Minimizing About, then reaching for the main window: About is back.
xdotool windowminimize "$about"
xdotool windowactivate "$main" 2> /dev/null
check "after minimizing About and activating the main window, About is on the screen" \
    wait_until 5 is_mapped "$about"
check "... above the main window" is_above "$about" "$main"
check "... and active" wait_until 5 is_active "$about"

# Every way of closing About gives the main window back: the main window
# then opens the version window again.
version_opens() {
    click_at "$main" 486 44 # 版本/使用說明
    local version
    version=$(find_window "^版本/使用說明\$") || { echo "version window not shown"; return 1; }
    wait_until 5 is_active "$version" || { echo "version window not active"; return 1; }
    xdotool key Escape
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^版本/使用說明\$' | grep -q ."
}
xdotool key Escape
check "Esc closes About" wait_until 5 bash -c "! xdotool search --onlyvisible --name '^說明\$' | grep -q ."
check "after Esc the main window takes input again" version_opens

click_at "$main" 568 30
about=$(find_window "^說明\$")
wmctrl -i -c "$about"
check "the window manager's close closes About" \
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^說明\$' | grep -q ."
check "after that the main window takes input again" version_opens

click_at "$main" 568 30
about=$(find_window "^說明\$")
wait_until 5 is_active "$about"
click_at "$about" 155 288 # 看夠了!!
check "看夠了!! closes About" \
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^說明\$' | grep -q ."
check "after that the main window takes input again" version_opens
check "... and offers its close box again" wait_until 5 offers_close "$main"

# The version window opened for the first time in this run: Enter presses
# its focused "取消".
stop_lintara
start_lintara
wait_until 5 has_outer_top "$main" "$slide_end"
click_at "$main" 486 44
version=$(find_window "^版本/使用說明\$")
check "the version window is active" wait_until 5 is_active "$version"
check "the version window is centred by its outer size" is_centred "$version"
xdotool key Return
check "at its first opening Enter presses 取消" \
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^版本/使用說明\$' | grep -q ."

# A message box ("2.吃掉\">\"" on an empty area) stands above the main
# window, centred by its outer size.
wait_until 5 is_active "$main"
click_at "$main" 130 16
box=$(find_window "^lintara\$")
check "the message box appears" test -n "$box"
check "the message box is active" wait_until 5 is_active "$box"
check "the message box is centred by its outer size" is_centred "$box"
check "the message box is above the main window" is_above "$box" "$main"
offers_no_maximize() { allowed_actions "$1" > /dev/null && ! allowed_actions "$1" | grep -q MAXIMIZE; }
check "the message box offers no maximize" offers_no_maximize "$box"
xdotool windowminimize "$box"
check "a minimized message box comes back" wait_until 5 is_mapped "$box"
check "... active" wait_until 5 is_active "$box"
xdotool key Return
check "Enter closes the message box" \
    wait_until 5 bash -c "! xdotool search --onlyvisible --name '^lintara\$' | grep -q ."

# A close request from outside the windows (a task bar's close, wmctrl -c)
# while About is open. metacity takes the close function away from the
# waiting main window as asked, so such a request can only come from
# outside: it ends the program. openbox keeps offering the close function
# whatever the hints say, so its close box and an outside request cannot be
# told apart, and the request does nothing, as the close box must not.
click_at "$main" 568 30
about=$(find_window "^說明\$")
wait_until 5 is_active "$about"
if [ "$window_manager_name" = metacity ]; then
    check "the waiting main window offers no close" wait_until 5 offers_no_close "$main"
fi
wmctrl -i -c "$main"
if [ "$window_manager_name" = metacity ]; then
    wait_until 10 bash -c "! kill -0 $lintara"
    check "an outside close ends the program" bash -c "! kill -0 $lintara 2> /dev/null"
    wait "$lintara"
    check "... with status 0" test $? = 0
    lintara=
else
    xdotool key Escape
    check "the close request leaves the program running" \
        wait_until 5 bash -c "! xdotool search --onlyvisible --name '^說明\$' | grep -q ."
    check "... and the main window takes input" version_opens
fi

report
