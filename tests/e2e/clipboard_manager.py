#!/usr/bin/python3
"""A minimal X11 clipboard manager, for testing that Lintara hands the
clipboard over when it quits, as desktop clipboard managers expect.

It owns CLIPBOARD_MANAGER. When a quitting program asks it to SAVE_TARGETS,
it fetches the CLIPBOARD's UTF-8 text, answers the program, then owns the
CLIPBOARD itself and serves that text, a large one in pieces (INCR) as
real managers do. It runs until killed. A line
"ready" on standard output says it has taken CLIPBOARD_MANAGER.
"""

import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event


def main():
    d = display.Display()
    screen = d.screen()
    window = screen.root.create_window(0, 0, 1, 1, 0, screen.root_depth)
    atom = lambda name: d.intern_atom(name)
    CLIPBOARD, MANAGER = atom("CLIPBOARD"), atom("CLIPBOARD_MANAGER")
    SAVE_TARGETS, TARGETS, UTF8 = atom("SAVE_TARGETS"), atom("TARGETS"), atom("UTF8_STRING")
    STASH = atom("LINTARA_TEST_STASH")

    window.set_selection_owner(MANAGER, X.CurrentTime)
    d.flush()
    if d.get_selection_owner(MANAGER) != window:
        sys.exit("could not take CLIPBOARD_MANAGER")
    print("ready", flush=True)

    saved = None
    pending = None  # the SAVE_TARGETS request being worked on
    # The X library here has no big requests: a text of more than this goes
    # in pieces of this size. Requestor window -> (property, bytes left).
    PIECE = 65536
    INCR = atom("INCR")
    sending = {}

    def reply(request, prop):
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                       selection=request.selection, target=request.target,
                                       property=prop)
        request.requestor.send_event(notify)
        d.flush()

    while True:
        e = d.next_event()
        if e.type == X.SelectionRequest and e.selection == MANAGER and e.target == SAVE_TARGETS:
            pending = e
            window.convert_selection(CLIPBOARD, UTF8, STASH, X.CurrentTime)
            d.flush()
        elif e.type == X.SelectionNotify and pending is not None:
            if e.property != X.NONE:
                prop = window.get_full_property(STASH, X.AnyPropertyType)
                saved = bytes(prop.value) if prop is not None else b""
            reply(pending, pending.property)
            pending = None
            window.set_selection_owner(CLIPBOARD, X.CurrentTime)
            d.flush()
        elif e.type == X.SelectionRequest and e.selection == CLIPBOARD:
            if e.target == TARGETS:
                e.requestor.change_property(e.property, Xatom.ATOM, 32, [TARGETS, UTF8])
                reply(e, e.property)
            elif e.target == UTF8 and saved is not None and len(saved) > PIECE:
                e.requestor.change_attributes(event_mask=X.PropertyChangeMask)
                e.requestor.change_property(e.property, INCR, 32, [len(saved)])
                sending[e.requestor.id] = (e.requestor, e.property, saved)
                reply(e, e.property)
            elif e.target == UTF8 and saved is not None:
                e.requestor.change_property(e.property, UTF8, 8, saved)
                reply(e, e.property)
            else:
                reply(e, X.NONE)
        elif e.type == X.SelectionRequest:
            reply(e, X.NONE)
        elif e.type == X.PropertyNotify and e.state == X.PropertyDelete and e.window.id in sending:
            # The requestor took the last piece: the next one, an empty
            # piece at the end.
            requestor, prop, left = sending[e.window.id]
            if e.atom != prop:
                continue
            requestor.change_property(prop, UTF8, 8, left[:PIECE])
            if left:
                sending[e.window.id] = (requestor, prop, left[PIECE:])
            else:
                del sending[e.window.id]
                requestor.change_attributes(event_mask=X.NoEventMask)
            d.flush()


if __name__ == "__main__":
    main()
