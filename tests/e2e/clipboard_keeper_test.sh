#!/bin/bash
# lintara-clipboard-keeper on its own under Xvfb: what it offers and in which
# encodings, large texts in pieces, and when it refuses the clipboard.
# Usage: clipboard_keeper_test.sh CLIPBOARD_KEEPER
set -u
source "$(dirname "$0")/../check.sh"
source "$(dirname "$0")/x11_session.sh"
keeper=$1
scratch=$(mktemp -d)
cleanup() {
    kill ${keeping:-} 2> /dev/null
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT
check "Xvfb runs" start_x_server

# keep FILE: a keeper serving FILE in the background; keeping is its pid.
keep() {
    local length
    length=$(stat -c %s "$1")
    "$keeper" --length "$length" --owner 0 < "$1" 2>> "$scratch/keeper.log" &
    keeping=$!
}
stop_keeping() {
    kill "$keeping" 2> /dev/null
    wait "$keeping" 2> /dev/null
    keeping=
}
paste_as() { timeout 10 xclip -selection clipboard -o -t "$1" 2> /dev/null; }
offers() { paste_as TARGETS | grep -qx "$1"; }
does_not_offer() { paste_as TARGETS > "$scratch/targets" && ! grep -qx "$1" "$scratch/targets"; }
has_ended() { ! kill -0 "$keeping" 2> /dev/null; }
status_of() { # expected status, command...
    local expected=$1
    shift
    "$@" > /dev/null 2>&1
    test $? = "$expected"
}

# Wrong arguments: status 2, before any text is read.
for arguments in "" "--length 5" "--length x --owner 0" "--length -1 --owner 0" "--length 5 --length 5" \
    "--owner 0 --length 5 --extra 1" "--length 5 --owner 4294967296"; do
    read -ra words <<< "$arguments"
    check "arguments '$arguments' are refused" status_of 2 "$keeper" "${words[@]}" < /dev/null
done

# A hand-over that breaks off, or brings more than announced, is never
# served: status 1 and the clipboard left alone.
check "a text shorter than announced is refused" status_of 1 bash -c "printf abc | '$keeper' --length 5 --owner 0"
check "a text longer than announced is refused" status_of 1 bash -c "printf abcdef | '$keeper' --length 5 --owner 0"
check "and nothing was put on the clipboard" status_of 1 timeout 10 xclip -selection clipboard -o

# A text Latin-1 can hold is offered as STRING too, and TEXT comes as STRING.
printf 'café au lait\n' > "$scratch/latin.txt"
printf 'caf\351 au lait\n' > "$scratch/latin.iso8859-1"
keep "$scratch/latin.txt"
check "the keeper serves the text" wait_until 5 pastes "$scratch/latin.txt"
for target in TARGETS TIMESTAMP UTF8_STRING "text/plain;charset=utf-8" TEXT STRING; do
    check "it offers $target" offers "$target"
done
check "UTF8_STRING is the text as it came" cmp -s <(paste_as UTF8_STRING) "$scratch/latin.txt"
check "text/plain;charset=utf-8 is the text as it came" \
    cmp -s <(paste_as "text/plain;charset=utf-8") "$scratch/latin.txt"
check "STRING is the text in Latin-1" cmp -s <(paste_as STRING) "$scratch/latin.iso8859-1"
check "TEXT is the text in Latin-1" cmp -s <(paste_as TEXT) "$scratch/latin.iso8859-1"
check "an unknown target is refused" status_of 1 paste_as image/png

# A second keeper never takes the clipboard from another owner than the one
# named: it leaves at once and the first text stays.
printf 'older\n' > "$scratch/older.txt"
check "a keeper that finds another owner leaves with status 0" \
    status_of 0 timeout 10 "$keeper" --length 6 --owner 0 < "$scratch/older.txt"
check "the text already there stays" pastes "$scratch/latin.txt"
stop_keeping

# Chinese text: no STRING, and TEXT comes as UTF-8.
printf '　　第二天老師拿起成績單\n' > "$scratch/chinese.txt"
keep "$scratch/chinese.txt"
check "the keeper serves Chinese text" wait_until 5 pastes "$scratch/chinese.txt"
check "it does not offer STRING for it" does_not_offer STRING
check "it refuses STRING for it" status_of 1 paste_as STRING
check "TEXT is the text in UTF-8" cmp -s <(paste_as TEXT) "$scratch/chinese.txt"
stop_keeping

# Some megabytes: more than one request holds, so the text goes in pieces.
# A requestor that gives up midway disturbs nobody.
head -c 4000000 /dev/urandom | base64 > "$scratch/large.txt"
keep "$scratch/large.txt"
check "the keeper serves a large text" wait_until 5 pastes "$scratch/large.txt"
check "it sends a large text in pieces" bash -c "/usr/bin/python3 '$(dirname "$0")/first_reply_type.py' | grep -qx INCR"
check "after a requestor gave up midway, the large text still comes whole" pastes "$scratch/large.txt"
both_paste_whole() {
    pastes "$1" &
    local first=$!
    pastes "$1" && wait "$first"
}
check "two requestors at once both get it whole" both_paste_whole "$scratch/large.txt"

# It ends by itself when the X server goes away.
kill "$xvfb"
wait "$xvfb" 2> /dev/null
check "the keeper ends when the X server goes away" wait_until 5 has_ended

report
