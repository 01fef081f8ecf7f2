#!/usr/bin/python3
# Debian's own interpreter: python3-gi is installed for it.
# A GTK 3 window with one focused field: "entry", "password" (an entry that
# hides its text) or "lines" (a multi-line text view). argv[2] is the first
# text, argv[3] the caret offset in characters (or "start-end", a selection),
# argv[4] a placeholder. Writes "ready" to stderr once
# focused, then "text:<content>" after every change. A second entry below
# takes the focus at SIGUSR1 and gives it back at the next ("moved" on
# stderr each time). ZANDUREX_TEST_KEEP_CARET: see below.
import os
import signal
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import GLib  # noqa: E402

# Before GTK starts: it takes the window class from the program name then.
if os.environ.get("ZANDUREX_TEST_PRGNAME"):
    GLib.set_prgname(os.environ["ZANDUREX_TEST_PRGNAME"])
from gi.repository import Gdk, Gtk  # noqa: E402

kind = sys.argv[1] if len(sys.argv) > 1 else "entry"
first = sys.argv[2] if len(sys.argv) > 2 else ""
place = sys.argv[3] if len(sys.argv) > 3 else str(len(first))
caret, _, end = place.partition("-")
caret = int(caret)
selection_end = int(end) if end else None
placeholder = sys.argv[4] if len(sys.argv) > 4 else None


def report(line):
    sys.stderr.write(line + "\n")
    sys.stderr.flush()


# With ZANDUREX_TEST_KEEP_CARET set, a late focus-in does not select the
# whole entry behind the caret the test placed.
if os.environ.get("ZANDUREX_TEST_KEEP_CARET"):
    Gtk.Settings.get_default().props.gtk_entry_select_on_focus = False

window = Gtk.Window(title="text field")
window.set_default_size(300, 120)
window.move(40, 40)
if kind == "lines":
    field = Gtk.TextView()
    buffer = field.get_buffer()
    buffer.set_text(first)
    buffer.place_cursor(buffer.get_iter_at_offset(caret))
    buffer.connect("changed", lambda b: report("text:" + b.get_text(b.get_start_iter(), b.get_end_iter(), True)))
else:
    field = Gtk.Entry()
    field.set_visibility(kind != "password")
    if placeholder is not None:
        field.set_placeholder_text(placeholder)
    field.set_text(first)
    field.connect("changed", lambda f: report("text:" + f.get_text()))
other = Gtk.Entry()
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)


def menu_item(label, key, mods):
    item = Gtk.MenuItem(label=label)
    # Shown beside the label and told over the accessibility bus, without an
    # accelerator group: the keystroke itself stays with the entry.
    item.get_child().set_accel(Gdk.keyval_from_name(key), mods)

    def pressed(_):
        report("menu:" + label)
        field.emit("paste-clipboard")

    item.connect("activate", pressed)
    return item


def edit_menu():
    edit = Gtk.MenuItem(label="Edit")
    items = Gtk.Menu()
    items.append(menu_item("Paste Special", "v", Gdk.ModifierType.CONTROL_MASK | Gdk.ModifierType.SHIFT_MASK))
    items.append(menu_item("Paste", "v", Gdk.ModifierType.CONTROL_MASK))
    edit.set_submenu(items)
    edit.show_all()
    return edit


def rebuild_menu():
    for old in bar.get_children():
        old.destroy()
    bar.append(edit_menu())
    report("menu rebuilt")
    return True  # keep listening


if kind == "menu":
    bar = Gtk.MenuBar()
    bar.append(edit_menu())
    box.pack_start(bar, False, False, 0)
    # SIGUSR2 replaces the menu: items found before are gone.
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, rebuild_menu)
box.pack_start(field, True, True, 0)
box.pack_start(other, False, False, 0)
window.add(box)


def move_focus():
    (field if other.has_focus() else other).grab_focus()
    report("moved")
    return True  # keep listening


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, move_focus)
window.connect("destroy", Gtk.main_quit)


def focus():
    window.get_window().focus(Gdk.CURRENT_TIME)
    field.grab_focus()
    if kind != "lines":
        field.set_position(caret)
        if selection_end is not None:
            field.select_region(caret, selection_end)
    report("ready")
    return False


window.show_all()
GLib.timeout_add(300, focus)
Gtk.main()
