#!/bin/bash
# Whole letters through lintara-clean against the expected files written
# once and read by hand (tests/data/cases.txt lists them with their
# options). A mismatch shows as a unified diff of expected and actual.
# Usage: golden_letters_test.sh LINTARA_CLEAN DATA_DIR
set -u
source "$(dirname "$0")/../check.sh"
program=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# cleans_to NAME OPTIONS...: the letter NAME.in.txt gives NAME.out.txt, with
# status 0 and nothing on standard error.
cleans_to() {
    local name=$1
    shift
    "$program" "$@" < "$data/$name.in.txt" > "$scratch/$name.out.txt" 2> "$scratch/$name.err"
    local status=$?
    [ "$status" -eq 0 ] || { echo "$name: status $status: $(cat "$scratch/$name.err")"; return 1; }
    [ ! -s "$scratch/$name.err" ] || { echo "$name: on standard error: $(cat "$scratch/$name.err")"; return 1; }
    # --text: a Big5 letter is text too; diff would call it binary.
    diff -u --text --label "expected $name.out.txt" --label "lintara-clean $*" \
        "$data/$name.out.txt" "$scratch/$name.out.txt"
}

letters=0
while IFS= read -r line; do
    line=${line%%#*}
    read -r name options <<< "$line"
    [ -n "$name" ] || continue
    letters=$((letters + 1))
    # Options hold no quotes or spaces inside one option: split on blanks.
    # shellcheck disable=SC2086
    check "$name.in.txt${options:+ with $options} gives $name.out.txt" cleans_to "$name" $options
done < "$data/cases.txt"
check "the table lists letters" test "$letters" -gt 0

report
