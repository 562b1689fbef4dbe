#!/bin/bash
# Runs a test program against an X server of its own (Xvfb).
# Usage: with_x_server.sh PROGRAM [ARGUMENT...]
set -u
source "$(dirname "$0")/../e2e/x11_session.sh"
scratch=$(mktemp -d)
trap 'stop_x_session; rm -rf "$scratch"' EXIT
start_x_server || { echo "Xvfb did not start"; exit 1; }
"$@"
