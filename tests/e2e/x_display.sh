# Shared by the tests under Xvfb.

# start_display LOG: an Xvfb of our own, whatever else runs on this machine;
# exports DISPLAY, sets xvfb to the server's pid and waits until it answers.
start_display() {
    local number=$((90 + RANDOM % 400))
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    export DISPLAY=":$number"
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > "$1" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# eventually TENTHS COMMAND...: runs the command every tenth of a second
# until it succeeds, for at most TENTHS tries.
eventually() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

wait_for_window() { # name regex; prints the window id
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

click_at() { # window id, x, y in its client area
    # A press that comes with the pointer's first move onto a button can be
    # lost; arrive first, then click, as a hand does.
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool click 1
    sleep 0.3
}

# clean_and_quit LINTARA LETTER: the way Lintara is used most: the letter on
# the clipboard, "全自動", "6.不搞了". Succeeds once Lintara has quit;
# lintara holds its pid while it runs, main its window.
clean_and_quit() {
    "$1" > /dev/null 2>&1 &
    lintara=$!
    main=$(wait_for_window "^Lintara v1.3") || return 1
    sleep 0.5 # the slide-in
    xclip -selection clipboard -i < "$2" > /dev/null 2>&1
    click_at "$main" 385 16 # 全自動
    click_at "$main" 130 44 # 6.不搞了
    eventually 300 has_quit || return 1
    lintara=
}
has_quit() { ! kill -0 "$lintara" 2> /dev/null; }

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
    local state parent group session terminal
    read -r state parent group session terminal _ <<< "$(sed 's/.*) //' "/proc/$1/stat")"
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
