#!/bin/bash
# make install lays out the programs, the desktop entry, the icons and the
# man page under the prefix, and the installed lintara finds its clipboard
# keeper there. Usage: install_test.sh BUILD_DIR SOURCE_DIR, with
# LINTARA_VERSION set to the program's version (ctest sets it).
set -u
source "$(dirname "$0")/check.sh"
source "$(dirname "$0")/e2e/x11_session.sh"
build=$1
source=$2
prefix=$(mktemp -d)
scratch=$(mktemp -d)
trap 'kill ${lintara:-} ${xvfb:-} 2> /dev/null; wait 2> /dev/null; rm -rf "$prefix" "$scratch"' EXIT
# The user's own choices (smart joining for 全自動) stay out of it.
export XDG_CONFIG_HOME=$scratch/config

check "the desktop entry is valid" desktop-file-validate "$source/desktop/lintara.desktop"
cmake --install "$build" --prefix "$prefix" > /dev/null
check "lintara is installed" test -x "$prefix/bin/lintara"
check "lintara-clean is installed" test -x "$prefix/bin/lintara-clean"
keeper=$prefix/libexec/lintara/lintara-clipboard-keeper
check "the clipboard keeper is installed as a helper" test -x "$keeper"
check "and not as a command" test ! -e "$prefix/bin/lintara-clipboard-keeper"
check "the installed desktop entry is valid" desktop-file-validate "$prefix/share/applications/lintara.desktop"
for size in 16 22 24 32 48 64 128 256; do
    check "a ${size}px icon" test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/lintara.png"
done
check "the man page" test -s "$prefix/share/man/man1/lintara-clean.1"
check "the man page renders" bash -c "man -l '$prefix/share/man/man1/lintara-clean.1' 2>/dev/null | grep -q 'lintara-clean'"
version=$("$prefix/bin/lintara-clean" --version | cut -d' ' -f2)
check "the man page names the program's version" grep -q "\"Lintara $version\"" "$prefix/share/man/man1/lintara-clean.1"
check "the installed filter runs" bash -c "printf '> > 這一行很長這一行很長\n> > 尾巴\n' | '$prefix/bin/lintara-clean' | grep -qx '這一行很長這一行很長尾巴'"

# The installed lintara starts the installed keeper when it quits.
start_x_server
printf '> > 這一行很長這一行很長\n> > 尾巴\n' > "$scratch/letter.txt"
"$prefix/bin/lintara-clean" < "$scratch/letter.txt" > "$scratch/cleaned.txt"
check "the installed lintara cleans and quits" clean_and_quit "$prefix/bin/lintara" "$scratch/letter.txt"
check "its cleaned letter can be pasted after it quit" wait_until 10 pastes "$scratch/cleaned.txt"
check "the installed keeper serves it" has_keeper "$keeper"

# The desktop entry's two actions, started as a GLib launcher starts them,
# with lintara found in PATH: each cleans the letter on the clipboard.
launch_action() {
    PATH="$prefix/bin:$PATH" /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_action(sys.argv[2], None)
' "$prefix/share/applications/lintara.desktop" "$1"
}
printf '> > 整理剪貼簿的這一行很長很長\n> > 尾巴\n> > 謝謝\n' > "$scratch/letter.txt"
for action in clean-clipboard:"" smart-clean-clipboard:--smart; do
    "$prefix/bin/lintara-clean" ${action#*:} < "$scratch/letter.txt" > "$scratch/cleaned.txt"
    xclip -selection clipboard -i < "$scratch/letter.txt" > /dev/null 2>&1
    launch_action "${action%%:*}"
    check "the desktop entry's action ${action%%:*} cleans the clipboard as lintara-clean ${action#*:}" \
        wait_until 10 pastes "$scratch/cleaned.txt"
done
report
