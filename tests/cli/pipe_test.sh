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

# Smart joining: the wrapped tail comes back, the short genuine lines stay.
printf '> > 下週一起圖書館的開放時間延長到晚上十點，週末則維持原來的時間，請\n> > 大家多加利用。\n> > 謝謝！\n' |
    "$program" --smart --report > "$scratch/out" 2> "$scratch/err"
check "smart joining exits 0" test $? -eq 0
check "smart joining restores the line" grep -q '^下週一起.*請大家多加利用。$' "$scratch/out"
check "smart joining keeps the short line" grep -q '^謝謝！$' "$scratch/out"
check "smart report on standard error" grep -q '^依行寬接回1行$' "$scratch/err"

# Usage errors and the informative options.
"$program" --no-such-option < /dev/null > /dev/null 2>&1
check "unknown option exits 2" test $? -eq 2
timeout 5 "$program" --encoding NO-SUCH-ENCODING < /dev/zero > /dev/null 2>&1
check "an unknown encoding exits 2 before reading the input" test $? -eq 2
check "help" bash -c "'$program' --help | grep -q -- '--marker'"
check "help names smart joining" bash -c "'$program' --help | grep -q -- '--smart'"
check "version" bash -c "'$program' --version | grep -q '^lintara-clean '"

# A failing standard output is reported, not passed over: a full disk, a
# closed descriptor, for the letter and for the help and the version alike.
fails_to_write() { # what, arguments...: run with standard output as given in $target
    local what=$1
    shift
    if [ "$target" = closed ]; then
        "$program" "$@" < "$demo" >&- 2> "$scratch/err"
    else
        "$program" "$@" < "$demo" > "$target" 2> "$scratch/err"
    fi
    check "$what to $target exits 1" test $? -eq 1
    check "$what to $target says so" grep -q '寫入標準輸出失敗' "$scratch/err"
}
targets=(closed)
[ -w /dev/full ] && targets+=(/dev/full)
for target in "${targets[@]}"; do
    fails_to_write "the letter"
    fails_to_write "help" --help
    fails_to_write "version" --version
done

# Running out of memory: a message and status 1, not an abort. (Not under
# AddressSanitizer, which reserves far more address space than the limit.)
if ! ldd "$program" | grep -q libasan; then
    (ulimit -v 100000 && head -c 150000000 /dev/zero | "$program") > "$scratch/out" 2> "$scratch/err"
    check "out of memory exits 1" test $? -eq 1
    check "out of memory writes nothing" test ! -s "$scratch/out"
    check "out of memory says so" grep -q '記憶體不足' "$scratch/err"
fi

# In a Big5 terminal the command line and the messages are Big5. The locale
# is built into the scratch folder; where localedef is missing, this is left out.
mkdir "$scratch/locales"
if localedef -i zh_TW -f BIG5 "$scratch/locales/zh_TW.BIG5" > /dev/null 2>&1; then
    big5() { LOCPATH="$scratch/locales" LC_ALL=zh_TW.BIG5 "$program" "$@"; }
    marker=$(printf '\xA1\xD6') # ＞ typed in Big5
    printf '\xA1\xD6 \xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\xA4\xE5\xA4\xA4\n' |
        big5 --encoding BIG5 -m "$marker" --report > "$scratch/out" 2> "$scratch/err"
    check "a Big5 marker from a Big5 terminal" test "$(od -An -tx1 "$scratch/out" | tr -d ' \n')" = a4a4a4e5a4a4a4e5a4a4a4e5a4a40a
    check "the report in Big5" bash -c "iconv -f BIG5 -t UTF-8 '$scratch/err' | grep -q '總共吃了1個 .＞.'"
    printf 'ab\n\xFF' | big5 > "$scratch/out" 2> "$scratch/err"
    check "an error in Big5" bash -c "iconv -f BIG5 -t UTF-8 '$scratch/err' | grep -q '第 2 行第 1 字'"
    big5 -m "＞" < /dev/null > /dev/null 2> "$scratch/err"
    check "UTF-8 on a Big5 command line is refused" test $? -eq 2
    check "help in Big5" bash -c "LOCPATH='$scratch/locales' LC_ALL=zh_TW.BIG5 '$program' --help | iconv -f BIG5 -t UTF-8 | grep -q '^用法'"
else
    echo "localedef cannot build zh_TW.BIG5 here: the Big5 terminal is not tested"
fi

report
