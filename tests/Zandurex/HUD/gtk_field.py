#!/usr/bin/python3
# Debian's own interpreter: python3-gi is installed for it.
# A GTK 3 window with one text field that holds the keyboard focus. Writes
# "ready <window id>" to stderr once focused, then "text:<content>" after
# every change, so a test sees where typed keys go.
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import Gdk, GdkX11, GLib, Gtk  # noqa: E402,F401


def report(line):
    sys.stderr.write(line + "\n")
    sys.stderr.flush()


window = Gtk.Window(title="focus field")
window.set_default_size(300, 60)
window.move(40, 40)
entry = Gtk.Entry()
window.add(entry)
entry.connect("changed", lambda field: report("text:" + field.get_text()))
window.connect("destroy", Gtk.main_quit)


def focus():
    gdk_window = window.get_window()
    # Without a window manager nobody hands out the focus: take it.
    gdk_window.focus(Gdk.CURRENT_TIME)
    entry.grab_focus()
    report("ready %d" % gdk_window.get_xid())
    return False


window.show_all()
GLib.timeout_add(300, focus)
Gtk.main()
