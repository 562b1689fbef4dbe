#!/usr/bin/python3
"""Times how long programs take from their start until their window is mapped
on the X server named by DISPLAY (a bare server, no window manager: every
top-level window is then a child of the root window).

Usage: time_to_map.py ROUNDS LABEL=COMMAND[=WINDOW_NAME_PREFIX] ...
Runs the programs in turns, ROUNDS times each, and prints the median and the
fastest time of each in milliseconds, then each one's median as a multiple of
the first one's.
"""
import shlex
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def window_name(connection, window):
    utf8 = connection.intern_atom("UTF8_STRING")
    prop = window.get_full_property(connection.intern_atom("_NET_WM_NAME"), utf8)
    if prop is None:
        prop = window.get_full_property(connection.intern_atom("WM_NAME"), X.AnyPropertyType)
    if prop is None:
        return ""
    value = prop.value
    return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)


def time_one(connection, command, name_prefix):
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    started = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = started + 30
        while time.perf_counter() < deadline:
            while connection.pending_events():
                event = connection.next_event()
                if event.type != X.MapNotify:
                    continue
                if window_name(connection, event.window).startswith(name_prefix):
                    return (time.perf_counter() - started) * 1000
            time.sleep(0.0005)
        raise RuntimeError(f"{command[0]}: no window within 30 s")
    finally:
        process.kill()
        process.wait()


def main():
    rounds = int(sys.argv[1])
    programs = []
    for argument in sys.argv[2:]:
        label, command, *prefix = argument.split("=", 2)
        programs.append((label, shlex.split(command), prefix[0] if prefix else ""))
    connection = display.Display()
    times = {label: [] for label, _, _ in programs}
    for label, command, prefix in programs:  # one warm-up start each: files in the page cache
        time_one(connection, command, prefix)
    for _ in range(rounds):
        for label, command, prefix in programs:
            times[label].append(time_one(connection, command, prefix))
    first = statistics.median(times[programs[0][0]])
    for label, _, _ in programs:
        median = statistics.median(times[label])
        print(f"{label}: median {median:.1f} ms, fastest {min(times[label]):.1f} ms, "
              f"{median / first:.2f} times {programs[0][0]}")


main()
