#!/bin/bash
# Starts Lintara on its own Xvfb display as a user would, fills the clipboard
# with xclip, clicks with xdotool and reads the clipboard back.
# Usage: e2e_test.sh LINTARA DEMO_LETTER CLEANED_DEMO_LETTER CLIPBOARD_KEEPER
# with LINTARA_VERSION set to the program's version (ctest sets it).
set -u
here=$(dirname "$0")
source "$here/../check.sh"
source "$here/x11_session.sh"
program=$1
demo=$2
cleaned_demo=$3
keeper=$4
scratch=$(mktemp -d)

cleanup() {
    kill "${lintara:-}" 2> /dev/null
    # What the program said, for the failure at hand (a crash at start, say).
    if [ "$failures" -gt 0 ] && [ -s "$scratch/lintara.log" ]; then
        echo "--- the program's output:"
        cat "$scratch/lintara.log"
    fi
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT
check "Xvfb runs" start_x_server
# The window remembers a choice of the user's; the test starts from none.
export XDG_CONFIG_HOME=$scratch/config

# Where the slide-in ends without a window manager: the main window comes
# down from -350 by 0, 30, 60, ... pixels until it passes 20 pixels above
# its centred top (310 for 404 pixels on 1024), so its top stops at 490.

is_shown() { xdotool search --onlyvisible --name . 2> /dev/null | grep -qx "$1"; }
is_hidden() { ! is_shown "$1"; }

answer_with_enter() { # window id of a message box
    xdotool windowfocus --sync "$1" 2> /dev/null
    xdotool key Return
}

"$program" > "$scratch/lintara.log" 2>&1 &
lintara=$!
main=$(find_main_window)
check "the main window appears" test -n "$main"
check "the slide-in ends with the top at $slide_end" wait_until_slid_in "$main"

# The automatic run: the demonstration letter on the clipboard, "全自動", the
# cleaned letter back on the clipboard.
# xclip stays behind to serve the selection: keep it off our output.
xclip -selection clipboard -i < "$demo" > /dev/null 2>&1
click_at "$main" 385 16
check "the automatic run leaves the cleaned letter on the clipboard" wait_until 10 pastes "$cleaned_demo"

# "智慧全自動" from the text area's context menu: the entry before the last,
# reached by the Up key from the menu's top.
smart_letter="$(dirname "$0")/../data/smart-reply.in.txt"
xclip -selection clipboard -i < "$smart_letter" > /dev/null 2>&1
xdotool mousemove --window "$main" 300 200 click 3
menu_shown() { xdotool search --onlyvisible --pid "$lintara" 2> /dev/null | grep -vx "$main" | grep -q .; }
check "the text area's context menu opens" wait_until 10 menu_shown
xdotool key Up Up Return
check "智慧全自動 leaves the rebuilt letter on the clipboard" \
    wait_until 10 pastes "$(dirname "$0")/../data/smart-reply.out.txt"
menu_gone() { ! menu_shown; }
check "the context menu is gone" wait_until 10 menu_gone

# "示範文件", then "2.吃掉">"": its message box is answered with Enter.
click_at "$main" 486 15
click_at "$main" 130 16
box=$(find_window "^lintara\$")
check "stripping shows its message box" test -n "$box"
if [ -n "$box" ]; then
    answer_with_enter "$box"
    check "Enter closes the message box" wait_until 10 is_hidden "$box"
fi

# "4.Copy全文" shows that no marker is left, then its box is answered too.
click_at "$main" 300 16
box=$(find_window "^lintara\$")
check "copying shows its message box" test -n "$box"
if [ -n "$box" ]; then
    answer_with_enter "$box"
    wait_until 10 is_hidden "$box"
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
    window=$(find_window "$name")
    check "$name appears" test -n "$window"
    [ -n "$window" ] || return
    click_at "$main" 130 44
    click_at "$window" "$4" "$5"
    check "the closing button hides $name" wait_until 10 is_hidden "$window"
    # The program takes the clicks in order: by the time the second has
    # hidden the window, the first had its effect, if it had any.
    check "the main window ignored 6.不搞了 while $name was open" bash -c "kill -0 $lintara && xwininfo -id $main | grep -q IsViewable"
}
information_window "^說明\$" 568 30 155 288
information_window "^版本/使用說明\$" 486 44 262 359

# "6.不搞了" ends the program with status 0.
click_at "$main" 130 44
wait_until 10 has_quit
if kill -0 "$lintara" 2> /dev/null; then
    status=timeout
else
    wait "$lintara"
    status=$?
fi
lintara=
check "quitting exits with status 0" test "$status" = 0

# Without a clipboard manager the text Lintara copied last outlives it all
# the same: a keeper process serves it, out of sight, until another program
# takes the clipboard.
check "the copied letter can still be pasted after Lintara quit" wait_until 10 pastes "$scratch/stripped.txt"
keepers=$(keeper_pids "$keeper")
check "one clipboard keeper serves it" test "$(wc -w <<< "$keepers")" = 1
if [ "$(wc -w <<< "$keepers")" = 1 ]; then
    check "the keeper runs detached, with nothing open but the X connection" runs_detached "$keepers"
fi
check "the keeper has a window" bash -c "xdotool search --name '^lintara clipboard keeper\$' | grep -q ."
check "the keeper shows no window" bash -c "! xdotool search --onlyvisible --name '^lintara clipboard keeper\$' | grep -q ."
printf 'newer' > "$scratch/newer.txt"
xclip -selection clipboard -i < "$scratch/newer.txt" > /dev/null 2>&1
check "the keeper ends once another program takes the clipboard" wait_until 5 no_keeper "$keeper"
check "and that program's text is the one pasted" pastes "$scratch/newer.txt"

check "全自動 then 6.不搞了 ends Lintara" clean_and_quit "$program" "$demo"
check "the cleaned letter can still be pasted after Lintara quit" wait_until 10 pastes "$cleaned_demo"

# Started with -display, Lintara's keeper goes to that display too, whatever
# DISPLAY says.
printf '#!/bin/sh\nDISPLAY=:65000 exec "%s" -display "%s"\n' "$program" "$DISPLAY" > "$scratch/elsewhere"
chmod +x "$scratch/elsewhere"
check "Lintara started with -display ends too" clean_and_quit "$scratch/elsewhere" "$demo"
check "its cleaned letter can be pasted after it quit" wait_until 10 pastes "$cleaned_demo"

# A letter of several megabytes, more than fits in one X request: the keeper
# hands it over in pieces (INCR). The letter is the demonstration letter
# many times over, and its cleaned form the cleaned demonstration letter as
# many times: each copy ends in a line break and its last line is "> >",
# which becomes empty, and the next copy starts with "> >" too; an empty
# line is never joined and its 28-byte second line is not short, so no join
# reaches across copies and each copy cleans as it does alone.
cp "$demo" "$scratch/large.txt"
cp "$cleaned_demo" "$scratch/large-expected.txt"
while [ "$(stat -c %s "$scratch/large.txt")" -lt 6000000 ]; do
    cat "$scratch/large.txt" "$scratch/large.txt" > "$scratch/larger.txt"
    mv "$scratch/larger.txt" "$scratch/large.txt"
    cat "$scratch/large-expected.txt" "$scratch/large-expected.txt" > "$scratch/larger.txt"
    mv "$scratch/larger.txt" "$scratch/large-expected.txt"
done
check "the large cleaned letter is over 5 MB" test "$(stat -c %s "$scratch/large-expected.txt")" -gt 5000000
check "全自動 then 6.不搞了 ends Lintara with a large letter" clean_and_quit "$program" "$scratch/large.txt"
check "the large cleaned letter can still be pasted after Lintara quit" \
    wait_until 10 pastes "$scratch/large-expected.txt"
check "the large letter goes in pieces" \
    bash -c "/usr/bin/python3 '$(dirname "$0")/first_reply_type.py' | grep -qx INCR"
check "only the newest text has a keeper" test "$(keeper_pids "$keeper" | wc -w)" = 1
xclip -selection clipboard -i < "$scratch/newer.txt" > /dev/null 2>&1
check "the large letter's keeper ends once another program copies" wait_until 5 no_keeper "$keeper"

# With a clipboard manager running, the manager keeps the cleaned letter
# and no keeper is started: a copy of Lintara whose keeper beside it only
# notes that it was started tells.
mkdir "$scratch/noting"
cp "$program" "$scratch/noting/lintara"
# shellcheck disable=SC2016 # $0 is the written keeper's own name, when it runs
printf '#!/bin/sh\ntouch "$0.started"\n' > "$scratch/noting/lintara-clipboard-keeper"
chmod +x "$scratch/noting/lintara-clipboard-keeper"
/usr/bin/python3 "$(dirname "$0")/clipboard_manager.py" > "$scratch/manager.log" 2>&1 &
manager=$!
check "the test clipboard manager runs" wait_until 5 grep -qs ready "$scratch/manager.log"
check "全自動 then 6.不搞了 ends Lintara beside a clipboard manager" clean_and_quit "$scratch/noting/lintara" "$demo"
check "the cleaned letter is on the clipboard after Lintara quit" wait_until 10 pastes "$cleaned_demo"
check "no keeper is started beside a clipboard manager" test ! -e "$scratch/noting/lintara-clipboard-keeper.started"
kill "$manager" 2> /dev/null

# Without one, that copy does start its keeper: the check above can fail.
xclip -selection clipboard -i < "$scratch/newer.txt" > /dev/null 2>&1
check "全自動 then 6.不搞了 ends Lintara once more" clean_and_quit "$scratch/noting/lintara" "$demo"
check "without a clipboard manager the keeper is started" test -e "$scratch/noting/lintara-clipboard-keeper.started"

# "全自動用智慧整理", the context menu's last entry: checked, 全自動 runs
# smart joining, and still does after a restart; unchecked, the classic run.
choose_smart_automatic_run() {
    xdotool mousemove --window "$main" 300 200 click 3
    wait_until 10 menu_shown || return 1
    xdotool key Up Return
    wait_until 10 menu_gone
}
smart_reply="$(dirname "$0")/../data/smart-reply.out.txt"
# Starts Lintara once more and waits for its window to have slid in; lintara
# and main name the process and its window.
start_again() {
    "$program" > /dev/null 2>&1 &
    lintara=$!
    main=$(find_main_window)
    wait_until_slid_in "$main"
}
xclip -selection clipboard -i < "$scratch/newer.txt" > /dev/null 2>&1
start_again
check "全自動用智慧整理 is chosen from the context menu" choose_smart_automatic_run
xclip -selection clipboard -i < "$smart_letter" > /dev/null 2>&1
click_at "$main" 385 16
check "checked, 全自動 leaves the rebuilt letter on the clipboard" wait_until 10 pastes "$smart_reply"
click_at "$main" 130 44
check "6.不搞了 ends Lintara" wait_until 30 has_quit
check "全自動 then 6.不搞了 ends Lintara after the restart" clean_and_quit "$program" "$smart_letter"
check "after a restart, 全自動 still rebuilds the letter" wait_until 10 pastes "$smart_reply"
start_again
check "全自動用智慧整理 is chosen again" choose_smart_automatic_run
xclip -selection clipboard -i < "$demo" > /dev/null 2>&1
click_at "$main" 385 16
check "unchecked, 全自動 cleans classically again" wait_until 10 pastes "$cleaned_demo"
click_at "$main" 130 44
wait_until 30 has_quit

report
