# shellcheck shell=bash
# Shared by the end-to-end tests: an X server of the test's own, optionally
# a window manager on it, the clipboard read with xclip, and waiting on
# what the X server says (a window mapped, a window active, a position
# reached, the clipboard's contents) rather than on sleeps.
# Needs $scratch (a temporary folder) to be set by the sourcing test.
# shellcheck disable=SC2154 # scratch is the sourcing test's

# wait_until SECONDS COMMAND...: runs the command until it succeeds; fails
# when it has not within that time.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" > /dev/null 2>&1; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# The screen's size; a test may set other values before start_x_server.
screen_width=${screen_width:-1280}
screen_height=${screen_height:-1024}

# start_x_server: a display of our own, DISPLAY exported, xvfb its pid.
# Another test may take the same display number in the same instant; the
# server that loses ends at once, so the display counts as ours only once
# the lock file names our server, and else another number is tried.
# -noreset: an X server resets itself whenever its last client leaves, and a
# client that connects during the reset is cut off (a program started right
# after another one quit then fails to start).
start_x_server() {
    local number
    for _ in 1 2 3 4 5 6 7 8; do
        number=$((300 + RANDOM % 700))
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        export DISPLAY=":$number"
        Xvfb "$DISPLAY" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset > "$scratch/xvfb.log" 2>&1 &
        xvfb=$!
        wait_until 10 x_server_is_up_or_gone "$number"
        x_server_is_ours "$number" && xdpyinfo > /dev/null 2>&1 && break
        kill "$xvfb" 2> /dev/null
        wait "$xvfb" 2> /dev/null
        xvfb=
    done
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    [ -n "$xvfb" ]
}
x_server_is_ours() { [ "$(tr -d ' \n' < "/tmp/.X$1-lock" 2> /dev/null)" = "$xvfb" ] && kill -0 "$xvfb"; }
x_server_is_up_or_gone() { ! kill -0 "$xvfb" 2> /dev/null || { x_server_is_ours "$1" && xdpyinfo; }; }

# start_window_manager NAME: openbox, metacity, mutter (GNOME's), kwin_x11
# (KDE's) or xfwm4 (Xfce's), running once it has announced itself on the
# root window (its supporting-WM-check window). All but openbox want a
# session bus, each gets one of its own; their settings go to the test's
# scratch folder, and no accessibility bus is started for them. Each runs
# in a session of its own, so that stop_x_session ends it with everything
# it started. Now and then a window manager fails to open a display that
# has just come up; it is started again.
start_window_manager() {
    local command
    case "$1" in
    openbox) command=(openbox --sm-disable) ;;
    metacity) command=(dbus-run-session -- metacity --replace) ;;
    mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
    # Without compositing: on Xvfb it would only cost time.
    kwin_x11) command=(env KWIN_COMPOSE=N dbus-run-session -- kwin_x11 --replace) ;;
    xfwm4) command=(dbus-run-session -- xfwm4 --replace --sm-client-disable --compositor=off) ;;
    *) return 1 ;;
    esac
    mkdir -p "$scratch/wm-config" "$scratch/wm-cache"
    for _ in 1 2 3; do
        NO_AT_BRIDGE=1 XDG_CONFIG_HOME="$scratch/wm-config" XDG_CACHE_HOME="$scratch/wm-cache" \
            setsid "${command[@]}" > "$scratch/wm.log" 2>&1 &
        window_manager=$!
        wait_until 20 bash -c "! kill -0 $window_manager || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
        kill -0 "$window_manager" 2> /dev/null && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && return 0
        stop_window_manager
    done
    return 1
}

# Ends the window manager's session: the window manager, its session bus
# and whatever that bus started.
stop_window_manager() {
    [ -n "${window_manager:-}" ] || return 0
    kill -- "-$window_manager" 2> /dev/null
    wait "$window_manager" 2> /dev/null
    window_manager=
}

stop_x_session() {
    stop_window_manager
    kill "${xvfb:-}" 2> /dev/null
    wait 2> /dev/null
}

# find_window NAME_REGEX: prints the id of a mapped window with that name.
find_window() {
    wait_until 10 bash -c "xdotool search --onlyvisible --name '$1' | grep -q ." || return 1
    xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1
}

# find_main_window: prints the id of Lintara's mapped main window, found by
# its title, which names the version (ctest sets LINTARA_VERSION from
# project()) by its major and minor numbers.
find_main_window() { find_window "^Lintara v${LINTARA_VERSION%.*}"; }

# No mapped window with that name is left.
no_window_named() { ! xdotool search --onlyvisible --name "$1" 2> /dev/null | grep -q .; }

# Every window query below fails at once for an empty window id, where the
# X tools would otherwise wait for the user to click a window.
is_mapped() { [ -n "$1" ] && xwininfo -id "$1" 2> /dev/null | grep -q "Map State: IsViewable"; }

is_active() { [ "$(xdotool getactivewindow 2> /dev/null)" = "$1" ]; }

# The keyboard focus is in the window.
has_focus() { [ -n "$1" ] && [ "$(xdotool getwindowfocus 2> /dev/null)" = "$1" ]; }

# keeps_for SECONDS COMMAND...: the command succeeds all that time (for what
# must stay as it is, where a change would come unannounced).
keeps_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds + 1))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" > /dev/null 2>&1 || return 1
        sleep 0.05
    done
}

# The window manager's frame of a window: "left right top bottom" (nothing
# without a window manager).
frame_extents() {
    [ -n "$1" ] || return 1
    xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= *//p' | tr -d ,
}

# The outer top-left corner and size of a framed window: "x y width height".
outer_geometry() {
    [ -n "$1" ] || return 1
    local left right top bottom x y width height
    read -r left right top bottom <<< "$(frame_extents "$1")"
    read -r x y width height <<< "$(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
             /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}')"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

outer_top() { outer_geometry "$1" | cut -d' ' -f2; }

has_outer_top() { [ "$(outer_top "$1")" = "$2" ]; }

# Whether a window is centred on the screen by its outer size.
is_centred() {
    local x y width height
    read -r x y width height <<< "$(outer_geometry "$1")"
    [ "$x" -eq $(((screen_width - width) / 2)) ] && [ "$y" -eq $(((screen_height - height) / 2)) ]
}

# Whether window $1 lies above window $2 in the window manager's stacking.
is_above() {
    local stacking
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# *//p' | tr -d ,)
    local position=0 upper=-1 lower=-1
    for id in $stacking; do
        [ $((id)) -eq $(($1)) ] && upper=$position
        [ $((id)) -eq $(($2)) ] && lower=$position
        position=$((position + 1))
    done
    [ "$upper" -ge 0 ] && [ "$lower" -ge 0 ] && [ "$upper" -gt "$lower" ]
}

# click_at WINDOW X Y: in its client area (negative Y: on its title bar).
click_at() {
    # A press that comes with the pointer's first move onto a button can be
    # lost; arrive first, then click, as a hand does.
    xdotool mousemove --window "$1" "$2" "$3"
    xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0
    xdotool click 1
}

# pastes FILE: the clipboard holds exactly the contents of FILE.
pastes() {
    local pasted
    pasted=$(mktemp)
    timeout 10 xclip -selection clipboard -o > "$pasted" 2> /dev/null && cmp -s "$pasted" "$1"
    local same=$?
    rm -f "$pasted"
    return $same
}

# keeper_pids KEEPER: the clipboard keepers (processes of that program file)
# serving this test's display.
keeper_pids() {
    local process
    for process in /proc/[0-9]*; do
        # -ef: the same file, without a process per candidate.
        [ "$process/exe" -ef "$1" ] || continue
        tr '\0' '\n' < "$process/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "${process#/proc/}"
    done
}

no_keeper() { test -z "$(keeper_pids "$1")"; }
has_keeper() { test -n "$(keeper_pids "$1")"; }

# runs_detached PID: in a session of its own, with no controlling terminal,
# standard input and output on /dev/null and no file open: nothing but the
# X connection besides.
runs_detached() {
    local session terminal
    read -r _ _ _ session terminal _ <<< "$(sed 's/.*) //' "/proc/$1/stat")"
    [ "$session" != "$(ps -o sid= -p $$ | tr -d ' ')" ] && [ "$terminal" = 0 ] || return 1
    local descriptor
    for descriptor in 0 1 2; do
        [ "$(readlink "/proc/$1/fd/$descriptor")" = /dev/null ] || return 1
    done
    for descriptor in "/proc/$1/fd/"*; do
        case "$(readlink "$descriptor")" in
        /dev/null | socket:*) ;;
        *) return 1 ;;
        esac
    done
}

# Without a window manager on the 1280x1024 screen the main window is
# centred at top 310 and the slide-in ends at 490.
slide_end=490
wait_until_slid_in() { wait_until 10 has_outer_top "$1" "$slide_end"; }

has_quit() { ! kill -0 "$lintara" 2> /dev/null; }

# clean_and_quit LINTARA LETTER: the way Lintara is used most: the letter on
# the clipboard, "全自動", "6.不搞了". Succeeds once Lintara has quit.
clean_and_quit() {
    "$1" > /dev/null 2>&1 &
    lintara=$!
    main=$(find_main_window) || return 1
    wait_until_slid_in "$main" || return 1
    xclip -selection clipboard -i < "$2" > /dev/null 2>&1
    click_at "$main" 385 16 # 全自動
    click_at "$main" 130 44 # 6.不搞了
    wait_until 30 has_quit || return 1
    lintara=
}

