#!/bin/bash
# lintara-clean as a shell uses it. Usage: pipe_test.sh PROGRAM DEMO_LETTER
set -u
source "$(dirname "$0")/../check.sh"
program=$1
demo=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The demonstration letter: every quote prefix gone, the short tail joined.
"$program" < "$demo" > "$scratch/out" 2> "$scratch/err"
check "demo letter exits 0" test $? -eq 0
check "no quote marker left" bash -c "! grep -q '^>' '$scratch/out'"
check "short tail joined" grep -q '我哪敢不相信他的話ㄚ？」$' "$scratch/out"
check "LF line breaks" bash -c "! grep -q $'\r' '$scratch/out'"
check "20 lines" test "$(wc -l < "$scratch/out")" -eq 20

# Empty input, empty output.
: | "$program" > "$scratch/out"
check "empty input exits 0" test $? -eq 0
check "empty output" test ! -s "$scratch/out"

# Bad input: a message naming the place, status 1, nothing on standard output.
printf 'ab\n\xff' | "$program" > "$scratch/out" 2> "$scratch/err"
check "bad input exits 1" test $? -eq 1
check "bad input writes nothing" test ! -s "$scratch/out"
check "bad input names the place" grep -q '第 2 行第 1 字' "$scratch/err"

# Big5 in, Big5 out.
iconv -f UTF-8 -t BIG5 "$demo" | "$program" --encoding BIG5 --report > "$scratch/out" 2> "$scratch/err"
check "Big5 letter exits 0" test $? -eq 0
check "Big5 output is Big5" bash -c "iconv -f BIG5 -t UTF-8 '$scratch/out' | grep -q '話ㄚ？」$'"
check "report on standard error" grep -q "總共吃了42個 '>'" "$scratch/err"

# Usage errors and the informative options.
"$program" --no-such-option < /dev/null > /dev/null 2>&1
check "unknown option exits 2" test $? -eq 2
timeout 5 "$program" --encoding NO-SUCH-ENCODING < /dev/zero > /dev/null 2>&1
check "an unknown encoding exits 2 before reading the input" test $? -eq 2
check "help" bash -c "'$program' --help | grep -q -- '--marker'"
check "version" bash -c "'$program' --version | grep -q '^lintara-clean '"

# A failing standard output is reported, not passed over.
if [ -w /dev/full ]; then
    "$program" < "$demo" > /dev/full 2> "$scratch/err"
    check "write failure exits 1" test $? -eq 1
fi

report
