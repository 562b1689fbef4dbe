#!/bin/bash
# Starts Lintara on its own Xvfb display as a user would, fills the clipboard
# with xclip, clicks with xdotool and reads the clipboard back.
# Usage: e2e_test.sh LINTARA LINTARA_CLEAN DEMO_LETTER
set -u
source "$(dirname "$0")/../check.sh"
program=$1
cleaner=$2
demo=$3
scratch=$(mktemp -d)

# A display of our own, whatever else runs on this machine.
display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > "$scratch/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    kill "${lintara:-}" 2> /dev/null
    kill "$xvfb" 2> /dev/null
    wait 2> /dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

wait_for_window() { # name regex; prints the window id
    for _ in $(seq 100); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

wait_until_gone() { # window id
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^lintara\$" 2> /dev/null | grep -qx "$1" || return 0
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

answer_with_enter() { # window id of a message box
    xdotool windowfocus --sync "$1" 2> /dev/null
    xdotool key Return
}

"$program" > "$scratch/lintara.log" 2>&1 &
lintara=$!
main=$(wait_for_window "^Lintara v1.3")
check "the main window appears" test -n "$main"
sleep 0.5 # the slide-in

# The automatic run: the demonstration letter on the clipboard, "全自動", the
# cleaned letter back on the clipboard.
# xclip stays behind to serve the selection: keep it off our output.
xclip -selection clipboard -i < "$demo" > /dev/null 2>&1
click_at "$main" 385 16
sleep 1
timeout 10 xclip -selection clipboard -o > "$scratch/clipboard.txt" 2> /dev/null
"$cleaner" < "$demo" > "$scratch/expected.txt"
check "the automatic run leaves the cleaned letter on the clipboard" cmp -s "$scratch/clipboard.txt" "$scratch/expected.txt"

# "示範文件", then "2.吃掉">"": its message box is answered with Enter.
click_at "$main" 486 15
click_at "$main" 130 16
box=$(wait_for_window "^lintara\$")
check "stripping shows its message box" test -n "$box"
if [ -n "$box" ]; then
    answer_with_enter "$box"
    check "Enter closes the message box" wait_until_gone "$box"
fi

# "4.Copy全文" shows that no marker is left, then its box is answered too.
click_at "$main" 300 16
box=$(wait_for_window "^lintara\$")
check "copying shows its message box" test -n "$box"
if [ -n "$box" ]; then
    answer_with_enter "$box"
    wait_until_gone "$box"
fi
timeout 10 xclip -selection clipboard -o > "$scratch/stripped.txt" 2> /dev/null
check "the copied text is the stripped letter" grep -q '^老師，我爸爸說他閉著眼睛也會簽，我哪敢不相信他的$' "$scratch/stripped.txt"
check "no quote marker is left" bash -c "! grep -q '^>' '$scratch/stripped.txt'"

# The information windows: while one is open, the main window ignores even
# "6.不搞了"; its closing button gives the main window back.
information_window() { # name regex, opening x y on the main window, closing x y on it
    local name=$1
    click_at "$main" "$2" "$3"
    local window
    window=$(wait_for_window "$name")
    check "$name appears" test -n "$window"
    [ -n "$window" ] || return
    click_at "$main" 130 44
    check "the main window ignores clicks while $name is open" kill -0 "$lintara"
    click_at "$window" "$4" "$5"
    check "the closing button hides $name" wait_until_hidden "$window"
}
wait_until_hidden() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "." 2> /dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}
information_window "^說明\$" 568 30 155 288
information_window "^版本/使用說明\$" 486 44 262 359

# "6.不搞了" ends the program with status 0.
click_at "$main" 130 44
for _ in $(seq 50); do kill -0 "$lintara" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$lintara" 2> /dev/null; then
    status=timeout
else
    wait "$lintara"
    status=$?
fi
lintara=
check "quitting exits with status 0" test "$status" = 0

# The clipboard outlives the program: with a clipboard manager running, the
# cleaned letter is still there after Lintara has quit.
/usr/bin/python3 "$(dirname "$0")/clipboard_manager.py" > "$scratch/manager.log" 2>&1 &
manager=$!
for _ in $(seq 50); do grep -q ready "$scratch/manager.log" && break; sleep 0.1; done
check "the test clipboard manager runs" grep -q ready "$scratch/manager.log"
"$program" > "$scratch/lintara2.log" 2>&1 &
lintara=$!
main=$(wait_for_window "^Lintara v1.3")
sleep 0.5
xclip -selection clipboard -i < "$demo" > /dev/null 2>&1
click_at "$main" 385 16 # 全自動
click_at "$main" 130 44 # 6.不搞了
for _ in $(seq 50); do kill -0 "$lintara" 2> /dev/null || break; sleep 0.1; done
check "Lintara has quit" bash -c "! kill -0 $lintara 2> /dev/null"
lintara=
timeout 10 xclip -selection clipboard -o > "$scratch/after-quit.txt" 2> /dev/null
check "the cleaned letter is on the clipboard after Lintara quit" cmp -s "$scratch/after-quit.txt" "$scratch/expected.txt"
kill "$manager" 2> /dev/null

report
