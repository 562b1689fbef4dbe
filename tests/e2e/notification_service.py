#!/usr/bin/python3
"""A desktop notification service of the tests' own, for the session bus the
test starts: it owns org.freedesktop.Notifications and writes every
notification it is sent to the file named on its command line, one line
each: application name, summary and body, separated by "|". Started by the
bus when the first notification comes, as desktops start theirs."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

INTERFACE = "org.freedesktop.Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.log = log
        self.last_id = 0

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        self.last_id += 1
        with open(self.log, "a", encoding="utf-8") as log:
            log.write(f"{app_name}|{summary}|{body}\n")
        return self.last_id

    @dbus.service.method(INTERFACE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(INTERFACE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("lintara-test-notifications", "lintara", "1", "1.2")

    @dbus.service.method(INTERFACE, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        pass


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    # Kept: the name goes with this object.
    name = dbus.service.BusName(INTERFACE, bus, do_not_queue=True)
    service = Notifications(bus, sys.argv[1])
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main()
