#!/usr/bin/python3
"""Asks the CLIPBOARD's owner for its text as UTF8_STRING and prints the type
of the first reply: INCR when the owner sends the text in pieces. Then it
quits without reading further, as a requestor that gave up midway would.
"""

import sys

from Xlib import X, display


def main():
    d = display.Display()
    window = d.screen().root.create_window(0, 0, 1, 1, 0, d.screen().root_depth)
    clipboard, utf8 = d.intern_atom("CLIPBOARD"), d.intern_atom("UTF8_STRING")
    reply = d.intern_atom("LINTARA_TEST_REPLY")
    window.convert_selection(clipboard, utf8, reply, X.CurrentTime)
    d.flush()
    while True:
        e = d.next_event()
        if e.type == X.SelectionNotify:
            break
    if e.property == X.NONE:
        sys.exit("refused")
    prop = window.get_property(reply, X.AnyPropertyType, 0, 1)
    print(d.get_atom_name(prop.property_type))


if __name__ == "__main__":
    main()
