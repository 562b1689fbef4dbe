#!/usr/bin/python3
"""Listens for startup-notification messages on the X display, as launchers
and task bars do, and prints each one whole on a line of its own. A first
line "ready" says it is listening."""

from Xlib import X, display


def main():
    d = display.Display()
    root = d.screen().root
    begin, more = d.intern_atom("_NET_STARTUP_INFO_BEGIN"), d.intern_atom("_NET_STARTUP_INFO")
    root.change_attributes(event_mask=X.PropertyChangeMask)
    d.sync()
    print("ready", flush=True)
    pieces = {}  # sender window -> the message so far
    while True:
        e = d.next_event()
        if e.type != X.ClientMessage or e.client_type not in (begin, more):
            continue
        sender = e.window.id
        if e.client_type == begin:
            pieces[sender] = b""
        elif sender not in pieces:
            continue
        pieces[sender] += bytes(e.data[1])
        if b"\0" in pieces[sender]:
            print(pieces.pop(sender).split(b"\0")[0].decode(), flush=True)


if __name__ == "__main__":
    main()
