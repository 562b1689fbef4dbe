# shellcheck shell=bash
# Shared by the shell tests: check NAME COMMAND... runs the command, counts
# it as passed or failed, and names each failure. report ends the test with
# the closing line and a status.
passes=0
failures=0

check() {
    local name=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAILED: $name"
        failures=$((failures + 1))
    fi
}

report() {
    echo "$passes passed, $failures failed"
    test "$failures" -eq 0
}
