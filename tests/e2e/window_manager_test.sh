#!/bin/bash
# Lintara under a real window manager on its own Xvfb display: where the
# slide-in ends; the information windows kept above the waiting main window
# and given back to the user, keyboard focus and all, whichever way they
# reach for the main window; shown again where they were left; closed every
# way the window manager offers; the message boxes centred by their outer
# size; the version window's first focus; a close request from outside.
# Usage: window_manager_test.sh openbox|metacity|mutter|kwin_x11|xfwm4 LINTARA
# (screen_width and screen_height in the environment set another screen.)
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
if ! start_window_manager "$window_manager_name"; then
    check "$window_manager_name runs" false
    tail -20 "$scratch/wm.log"
    report
    exit
fi

# What the window manager offers for a window, once it has said it (a
# window it has only just mapped may not have the list yet).
allowed_actions() {
    [ -n "$1" ] || return 1
    wait_until 5 bash -c "xprop -id $1 _NET_WM_ALLOWED_ACTIONS | grep -q ' = '"
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}
offers_close() { allowed_actions "$1" | grep -q _NET_WM_ACTION_CLOSE; }
offers_no_close() { allowed_actions "$1" > /dev/null && ! offers_close "$1"; }

# The window is the active one and has the keyboard focus.
holds_focus() { is_active "$1" && has_focus "$1"; }
# ... and keeps them: what a click must not change may change a moment
# after it, with nothing to wait for in between.
keeps_focus() { wait_until 5 holds_focus "$1" && keeps_for 1 holds_focus "$1"; }

start_lintara() {
    "$program" >> "$scratch/lintara.log" 2>&1 &
    lintara=$!
    main=$(find_main_window)
}

stop_lintara() {
    kill "$lintara" 2> /dev/null
    wait "$lintara" 2> /dev/null
    lintara=
}

# Where the slide-in ends for a main window whose centred outer top is $1:
# from -350 it comes down by 0, 30, 60, ... pixels until its top is at
# least 20 pixels above the centred place. metacity, mutter and kwin keep a
# window's top on the screen: the jump up to -350 reads back 0, and the
# moves go on from there.
slide_end_for() {
    local top=-350 k=0
    case "$window_manager_name" in metacity | mutter | kwin_x11) top=0 ;; esac
    while [ "$top" -lt $(($1 - 20)) ]; do
        top=$((top + 30 * k))
        k=$((k + 1))
    done
    echo "$top"
}

for start in 1 2 3; do
    start_lintara
    read -r _ _ _ outer_height <<< "$(outer_geometry "$main")"
    slide_end=$(slide_end_for $(((screen_height - outer_height) / 2)))
    wait_until 10 has_outer_top "$main" "$slide_end"
    check "start $start: the slide-in ends at $slide_end (outer top $(outer_top "$main"))" \
        test "$(outer_top "$main")" = "$slide_end"
    [ "$start" -lt 3 ] && stop_lintara
done
echo "slide-in end: outer top $(outer_top "$main")"
is_centred_across() {
    local x y width height
    read -r x y width height <<< "$(outer_geometry "$1")"
    [ "$x" -eq $(((screen_width - width) / 2)) ]
}
check "the main window is centred across by its outer size" is_centred_across "$main"

# The two information windows, opened from the main window.
title_of() { case "$1" in about) echo "^說明\$" ;; version) echo "^版本/使用說明\$" ;; esac; }
open_information_window() {
    case "$1" in
    about) click_at "$main" 568 30 ;; # the picture
    version) click_at "$main" 486 44 ;; # 版本/使用說明
    esac
    information=$(find_window "$(title_of "$1")") && wait_until 5 is_active "$information"
}
is_closed() { no_window_named "$(title_of "$1")"; }

# kwin refuses a request to close a window that offers no close function;
# the others pass it on to the window.
passes_close_requests() { [ "$window_manager_name" != kwin_x11 ] || offers_close "$1"; }

# close_information_window NAME WAY: by Esc, its closing button, the window
# manager's close (as a task bar's close or a window menu asks for it), or
# Alt+F4, which closes it where the window manager offers to close it at
# all (the windows ask for no close function).
close_information_window() {
    case "$2" in
    esc) xdotool key Escape ;;
    button)
        case "$1" in
        about) click_at "$information" 155 288 ;; # 看夠了!!
        version) click_at "$information" 262 359 ;; # 取消
        esac
        ;;
    wm)
        wmctrl -i -c "$information"
        if ! passes_close_requests "$information"; then
            keeps_for 1 is_mapped "$information" || return 1
            xdotool key Escape
        fi
        ;;
    alt-f4)
        if offers_close "$information"; then
            xdotool key alt+F4
        else
            # Nothing to see when nothing happens: the window is still there
            # a second later, and Esc closes it.
            xdotool key alt+F4
            keeps_for 1 is_mapped "$information" || return 1
            xdotool key Escape
        fi
        ;;
    esac
    wait_until 5 is_closed "$1"
}

# Places read as "x y" of the outer top-left corner.
outer_place() { outer_geometry "$1" | cut -d' ' -f1-2; }

# move_by_title_bar WINDOW DX DY: a user's drag of the title bar. The window
# manager takes the drag's steps one by one, so the move is over when the
# window stands at the drag's end, or else once it stops moving (a manager
# may keep a window from going where the pointer went).
move_by_title_bar() {
    local x y
    read -r x y <<< "$(outer_place "$1")"
    xdotool mousemove --window "$1" 150 -10 mousedown 1
    for _ in 1 2 3 4; do xdotool mousemove_relative -- $(($2 / 4)) $(($3 / 4)); done
    xdotool mouseup 1
    wait_until 5 has_outer_place "$1" "$((x + $2)) $((y + $3))" ||
        keeps_for 1 has_outer_place "$1" "$(outer_place "$1")"
}
has_outer_place() { [ "$(outer_place "$1")" = "$2" ]; }

for name in about version; do
    open_information_window "$name"
    check "$name opens, active" holds_focus "$information"
    check "$name is centred by its outer size" is_centred "$information"
    check "$name is above the main window" is_above "$information" "$main"

    # Moved by its title bar off the main window's title bar, so that a
    # click on that finds the main window.
    move_by_title_bar "$information" 40 80
    place=$(outer_place "$information")

    # Reaching for the waiting main window (a click in it, on its title bar,
    # activating it as a task bar does): the information window stays above
    # it and keeps the keyboard focus.
    click_at "$main" 20 200
    check "after a click in the main window $name is still above it" is_above "$information" "$main"
    check "... and keeps the focus (focus: $(xdotool getwindowfocus))" keeps_focus "$information"
    echo "$name: focus after a click on the waiting main window: $(xdotool getwindowfocus) ($name $information, main $main)"
    click_at "$main" 300 -8
    check "after a click on the main window's title bar $name is still above it" is_above "$information" "$main"
    check "... and keeps the focus" keeps_focus "$information"
    xdotool windowactivate "$main" 2> /dev/null
    check "after activating the main window $name is still above it" is_above "$information" "$main"
    check "... and has the focus" keeps_focus "$information"

    # Minimized, then the main window reached for: the window is back.
    xdotool windowminimize "$information"
    xdotool windowactivate "$main" 2> /dev/null
    check "after minimizing $name and activating the main window, $name is on the screen" \
        wait_until 5 is_mapped "$information"
    check "... above the main window" is_above "$information" "$main"
    check "... with the focus" keeps_focus "$information"

    # Closed every way there is, ten times over; each time the main window
    # takes input again (it opens the window anew), and the window comes
    # back where it was left.
    places=
    round=0
    for way in esc button wm alt-f4 esc button wm alt-f4 esc button; do
        round=$((round + 1))
        check "$name: round $round: $way closes it" close_information_window "$name" "$way"
        open_information_window "$name"
        check "$name: round $round: the main window opens it again" test -n "$information"
        places="$places $(outer_place "$information" | tr ' ' ,)"
    done
    check "$name comes back where it was left, at $place, ten times ($places )" \
        test "$(echo "$places" | tr ' ' '\n' | sort -u | grep .)" = "${place/ /,}"
    echo "$name: place after ten reopenings:$places (left at $place)"
    close_information_window "$name" esc
done

# The version window opened for the first time in this run: Enter presses
# its focused "取消".
stop_lintara
start_lintara
wait_until 10 has_outer_top "$main" "$slide_end"
open_information_window version
check "the version window is active" holds_focus "$information"
xdotool key Return
check "at its first opening Enter presses 取消" wait_until 5 is_closed version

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
check "Enter closes the message box" wait_until 5 no_window_named "^lintara\$"

# A close request from outside the windows (a task bar's close, wmctrl -c)
# while About is open. A window manager that takes the close function away
# from the waiting main window, as asked, can only have such a request come
# from outside: it ends the program. openbox and xfwm4 keep offering the
# close function whatever the hints say, so their close box and an outside
# request cannot be told apart, and the request does nothing, as the close
# box must not. kwin never passes the request on (see above).
open_information_window about
case "$window_manager_name" in
metacity | mutter | kwin_x11)
    check "under $window_manager_name the waiting main window offers no close" offers_no_close "$main"
    ;;
esac
if offers_close "$main" || ! passes_close_requests "$main"; then
    wmctrl -i -c "$main"
    check "the close request leaves the program running" keeps_for 1 kill -0 "$lintara"
    check "... and About with it, which Esc closes" close_information_window about esc
    open_information_window version
    check "... and the main window takes input" test -n "$information"
else
    wmctrl -i -c "$main"
    wait_until 10 has_quit
    check "an outside close ends the program" has_quit
    wait "$lintara"
    check "... with status 0" test $? = 0
    lintara=
fi

report
