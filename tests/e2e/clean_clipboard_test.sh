#!/bin/bash
# `lintara --clean-clipboard` on an Xvfb display of the test's own: the
# letter put on the clipboard with xclip comes back exactly as lintara-clean
# cleans it, served after the command has ended by the clipboard keeper or a
# clipboard manager; every error leaves the clipboard as it was. What the
# command says goes to a desktop notification service of the test's own, on
# a session bus of the test's own. Last, on a Wayland compositor (weston)
# with no X11 beside it, the command says that it cannot reach the clipboard.
# Usage: clean_clipboard_test.sh LINTARA LINTARA_CLEAN CLIPBOARD_KEEPER
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../check.sh"
source "$here/x11_session.sh"
program=$1
filter=$2
keeper=$3
data=$here/../data
scratch=$(mktemp -d)
cleanup() {
    # Each holds a process number, or nothing: left unquoted on purpose.
    # shellcheck disable=SC2086
    kill ${manager:-} ${monitor:-} ${listener:-} ${weston:-} ${buses:-} 2> /dev/null
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT

check "Xvfb runs" start_x_server
# The user's own settings and session stay out of the test.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# start_bus NAME [LOG]: a session bus of the test's own, exported. With LOG,
# the bus starts notification_service.py on the first notification, as
# desktops start theirs, and it writes what it is sent to LOG; without, no
# notification service is there. buses collects the buses' pids.
start_bus() {
    local folder=$scratch/$1
    mkdir -p "$folder/services"
    cat > "$folder/bus.conf" << EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$folder</listen>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    [ -n "${2:-}" ] && printf '[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/usr/bin/python3 %s %s\n' \
        "$here/notification_service.py" "$2" > "$folder/services/notifications.service"
    local started
    started=$(dbus-daemon --config-file="$folder/bus.conf" --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$started")
    export DBUS_SESSION_BUS_ADDRESS
    buses="${buses:-} $(sed -n 2p <<< "$started")"
}
notifications=$scratch/notifications.log
touch "$notifications"
check "a session bus runs" start_bus bus "$notifications"
notifying_bus=$DBUS_SESSION_BUS_ADDRESS

# clean [LINTARA] ARGUMENTS...: runs the command (lintara unless another
# copy is named); status, its standard error in $scratch/err, and the
# notifications it sent in notified ("application|summary|body" each).
clean() {
    local cleaner=$program
    case "$1" in -*) ;; *) cleaner=$1 && shift ;; esac
    local before
    before=$(wc -l < "$notifications")
    "$cleaner" "$@" > "$scratch/out" 2> "$scratch/err"
    status=$?
    notified=$(tail -n +$((before + 1)) "$notifications")
}
copy() { xclip -selection clipboard -i "$@" > /dev/null 2>&1; }
lines_of() { awk 'END { print NR }' "$1"; }
said_nothing() { test "$status" = 0 && test ! -s "$scratch/out" && test ! -s "$scratch/err"; }
cleaned_notice() { test "$notified" = "Lintara|整理好了，$(lines_of "$1") 行|"; }
# failed_with PHRASE: status 1 and one line on standard error with PHRASE,
# the same words in one notification.
failed_with() {
    test "$status" = 1 && test "$(wc -l < "$scratch/err")" = 1 && grep -q "^lintara: .*$1" "$scratch/err" &&
        test "$notified" = "Lintara|$(sed 's/^lintara: //' "$scratch/err")|"
}

# ---- Errors leave the clipboard as it was -------------------------------------

clean --clean-clipboard
check "an empty clipboard: status 1, said so on standard error and in a notification" failed_with "剪貼簿是空的"
check "and the clipboard stays empty" bash -c "! timeout 10 xclip -selection clipboard -o > /dev/null 2>&1"

printf '\211PNG\r\n\032\n not really a picture' > "$scratch/picture.png"
copy -t image/png < "$scratch/picture.png"
clean --clean-clipboard
check "a picture on the clipboard: status 1, said so" failed_with "不是文字"
check "and the picture stays" \
    cmp -s "$scratch/picture.png" <(timeout 10 xclip -selection clipboard -o -t image/png 2> /dev/null)

printf '>' > "$scratch/markers-only.txt"
copy < "$scratch/markers-only.txt"
clean --clean-clipboard
check "a letter that cleans to nothing: status 1, said so" failed_with "什麼也不剩"
check "and the letter stays" pastes "$scratch/markers-only.txt"

letter=$data/demo.in.txt
copy < "$letter"
clean --clean-clipboard --smart --classic
check "--smart with --classic: status 2" test "$status" = 2
check "the usage is shown" grep -q "用法: lintara --clean-clipboard" "$scratch/err"
check "a wrong command line sends no notification" test -z "$notified"
check "and the clipboard stays" pastes "$letter"

clean --clean-clipboard --bogus
check "an unknown option: status 2" test "$status" = 2

(
    unset DISPLAY WAYLAND_DISPLAY
    clean --clean-clipboard
    test "$status" = 1 && test "$(cat "$scratch/err")" = "lintara: 找不到可以連上的桌面 (看過 DISPLAY 與 WAYLAND_DISPLAY)，剪貼簿沒有動"
)
check "without a display: status 1 and only the program's own message" test $? = 0
DISPLAY=:1999 clean --clean-clipboard
check "with a display that is not there: status 1, said so" \
    bash -c "test $status = 1 && grep -qx 'lintara: 找不到可以連上的桌面.*' '$scratch/err'"
check "and the clipboard stays" pastes "$letter"

# Where neither a clipboard manager nor the keeper could take the cleaned
# letter over, it would go with the command: the clipboard is left alone.
mkdir "$scratch/alone"
cp "$program" "$scratch/alone/lintara"
clean "$scratch/alone/lintara" --clean-clipboard
check "no keeper and no clipboard manager: status 1, said so" failed_with "lintara-clipboard-keeper"
check "and the letter stays" pastes "$letter"

# ---- Cleaned as lintara-clean cleans, kept by the keeper ------------------------

for name in demo lf crlf mixed smart-reply smart-flowed; do
    for option in "" --smart; do
        letter=$data/$name.in.txt
        "$filter" $option < "$letter" > "$scratch/expected.txt"
        copy < "$letter"
        clean --clean-clipboard $option
        what="$name.in.txt, --clean-clipboard $option"
        check "$what: status 0, nothing said but the notification" said_nothing
        check "$what: as soon as it has ended, the clipboard holds what lintara-clean $option prints" \
            pastes "$scratch/expected.txt"
        check "$what: the notification gives the line count" cleaned_notice "$scratch/expected.txt"
    done
done
check "the letter is served by one clipboard keeper" wait_until 10 test "$(keeper_pids "$keeper" | wc -w)" = 1

# A letter of 5 MB, more than one X request holds both ways: xclip hands it
# over in pieces, and the keeper gives it out in pieces.
cp "$data/demo.in.txt" "$scratch/large.txt"
while [ "$(stat -c %s "$scratch/large.txt")" -lt 6000000 ]; do
    cat "$scratch/large.txt" "$scratch/large.txt" > "$scratch/larger.txt"
    mv "$scratch/larger.txt" "$scratch/large.txt"
done
# 5 MiB of it, less the line cut there.
head -c 5242880 "$scratch/large.txt" | sed '$d' > "$scratch/large-5mb.txt"
check "the large letter is over 5 MB" test "$(stat -c %s "$scratch/large-5mb.txt")" -gt 5000000
"$filter" < "$scratch/large-5mb.txt" > "$scratch/large-expected.txt"
copy < "$scratch/large-5mb.txt"
clean --clean-clipboard
check "a 5 MB letter: status 0" said_nothing
check "a 5 MB letter comes back cleaned" pastes "$scratch/large-expected.txt"
check "a 5 MB letter: the notification gives its line count" cleaned_notice "$scratch/large-expected.txt"

# ---- Started by a launcher --------------------------------------------------------------

# A launcher shows that the program is starting until its first window
# appears; the command, which opens none, ends that itself when it is done.
/usr/bin/python3 "$here/startup_messages.py" > "$scratch/startup.log" 2>&1 &
listener=$!
check "a listener for startup notifications runs" wait_until 5 grep -qs ready "$scratch/startup.log"
copy < "$data/demo.in.txt"
DESKTOP_STARTUP_ID=launcher-test_TIME42 clean --clean-clipboard
check "started by a launcher, it ends the launcher's startup feedback" \
    wait_until 10 grep -qx "remove: ID=launcher-test_TIME42" "$scratch/startup.log"

# ---- Smart joining for 全自動, chosen in the window ---------------------------------

letter=$data/smart-reply.in.txt
"$filter" < "$letter" > "$scratch/classic.txt"
"$filter" --smart < "$letter" > "$scratch/smart.txt"
check "the two cleanings of the letter differ" bash -c "! cmp -s '$scratch/classic.txt' '$scratch/smart.txt'"
mkdir -p "$XDG_CONFIG_HOME/lintara"
printf '[automatic-run]\nsmart-joining=true\n' > "$XDG_CONFIG_HOME/lintara/lintara.ini"
copy < "$letter"
clean --clean-clipboard
check "with smart joining chosen for 全自動, --clean-clipboard joins smartly" pastes "$scratch/smart.txt"
copy < "$letter"
clean --clean-clipboard --classic
check "and --classic still gives the classic cleaning" pastes "$scratch/classic.txt"
rm "$XDG_CONFIG_HOME/lintara/lintara.ini"

# ---- Beside a clipboard manager ------------------------------------------------------

# The manager keeps the letter and no keeper is started: a copy of lintara
# whose keeper beside it only notes that it was started tells.
mkdir "$scratch/noting"
cp "$program" "$scratch/noting/lintara"
# shellcheck disable=SC2016 # the stand-in keeper expands its own $0
printf '#!/bin/sh\ntouch "$0.started"\n' > "$scratch/noting/lintara-clipboard-keeper"
chmod +x "$scratch/noting/lintara-clipboard-keeper"
/usr/bin/python3 "$here/clipboard_manager.py" > "$scratch/manager.log" 2>&1 &
manager=$!
check "the test clipboard manager runs" wait_until 5 grep -qs ready "$scratch/manager.log"
for letter in "$data/smart-reply.in.txt" "$scratch/large-5mb.txt"; do
    "$filter" < "$letter" > "$scratch/expected.txt"
    copy < "$letter"
    clean "$scratch/noting/lintara" --clean-clipboard
    check "beside a clipboard manager, $(basename "$letter"): status 0" said_nothing
    check "beside a clipboard manager, $(basename "$letter"): the manager serves it once the command has ended" \
        pastes "$scratch/expected.txt"
done
check "no keeper is started beside a clipboard manager" test ! -e "$scratch/noting/lintara-clipboard-keeper.started"
kill "$manager" 2> /dev/null
manager=

# ---- Where no notification service runs ------------------------------------------------

# Nothing is sent: the bus's monitor sees the command ask for the service,
# and no notification.
check "a bus without a notification service runs" start_bus quiet
dbus-monitor > "$scratch/monitor.log" 2>&1 &
monitor=$!
check "its monitor listens" wait_until 10 grep -q NameLost "$scratch/monitor.log"
letter=$data/demo.in.txt
"$filter" < "$letter" > "$scratch/expected.txt"
copy < "$letter"
clean --clean-clipboard
check "without a notification service: status 0, nothing said" said_nothing
check "the letter is cleaned all the same" pastes "$scratch/expected.txt"
check "the command asked whether a service could be started" wait_until 10 grep -q ListActivatableNames "$scratch/monitor.log"
check "and sent no notification" bash -c "! grep -q 'member=Notify' '$scratch/monitor.log'"
copy < "$letter"
DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus clean --clean-clipboard
check "without a session bus: status 0, nothing said" said_nothing
check "the letter is cleaned all the same" pastes "$scratch/expected.txt"

# ---- Wayland ------------------------------------------------------------------------------

# A headless weston has no seat; nested in the Xvfb it has one, as on a
# desktop. The bus with the notification service again.
export DBUS_SESSION_BUS_ADDRESS=$notifying_bus
socket="lintara-clean-clipboard-test"
weston --backend=x11-backend.so --use-pixman --width=640 --height=480 --socket="$socket" --idle-time=0 \
    > "$scratch/weston.log" 2>&1 &
weston=$!
check "weston runs" wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket"
copy < "$letter"
(
    unset DISPLAY
    export WAYLAND_DISPLAY=$socket
    clean --clean-clipboard
    failed_with "Wayland"
)
check "on Wayland alone: status 1, says plainly that the compositor gives it no clipboard" test $? = 0
WAYLAND_DISPLAY=$socket clean --clean-clipboard
check "with X11 beside Wayland (XWayland), it takes the X11 clipboard: status 0" said_nothing
check "and cleans it" pastes "$scratch/expected.txt"

report
