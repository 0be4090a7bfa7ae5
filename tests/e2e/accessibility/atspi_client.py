#!/usr/bin/python3
"""What a screen reader finds in the program, through AT-SPI.

  atspi_client.py APPLICATION

Starts as a screen reader does (it tells the accessibility bus that one is
running), finds the application of that name (the program's), reads its whole
tree, then presses the die named "Dé" twice as a switch user would: once to
roll it, once to stop it. Prints one line of JSON on standard output with:

  tree:   every object, depth first: depth, role, name, description, value
          (or null), showing, busy, actions
  rolled: the die's state after each press, its value once still, and the
          values its value-change events told (the face it stopped on, once)

then waits for a line on standard input (the die is still, for whoever looks
at the screen), presses "A propos..." and then "Sortie", and prints a second
line with:

  about:  the tree of the about window, opened by pressing "A propos..."
  closed: whether pressing "Sortie" was taken (the program then ends)
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

DEADLINE_S = 30


def tell_bus_a_screen_reader_runs():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, -1, None)


def wait_for(condition, deadline_s=DEADLINE_S):
    """Asks again, letting events in, until condition() gives something true."""
    end = time.monotonic() + deadline_s
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        try:
            found = condition()
        except GLib.Error:
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(0.02)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == sys.argv[1] and app.childCount > 0:
            return app
    return None


def value_of(obj):
    try:
        return obj.queryValue().currentValue
    except NotImplementedError:
        return None


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def has(obj, state):
    return obj.getState().contains(state)


def read_tree(obj, depth=0, rows=None):
    rows = [] if rows is None else rows
    rows.append({
        "depth": depth, "role": obj.getRoleName(), "name": obj.name,
        "description": obj.description, "value": value_of(obj),
        "showing": has(obj, pyatspi.STATE_SHOWING), "busy": has(obj, pyatspi.STATE_BUSY),
        "actions": actions_of(obj),
    })
    for index in range(obj.childCount):
        read_tree(obj.getChildAtIndex(index), depth + 1, rows)
    return rows


def find(obj, role, name):
    if obj.getRoleName() == role and obj.name == name and has(obj, pyatspi.STATE_SHOWING):
        return obj
    for index in range(obj.childCount):
        found = find(obj.getChildAtIndex(index), role, name)
        if found is not None:
            return found
    return None


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    return action.doAction(names.index("Press"))


def roll_and_stop(die):
    told = []

    def on_value(event):
        if event.source == die:
            told.append(value_of(die))

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    # The program learns of the new listener through the registry.
    wait_for(lambda: False, 1)
    rolled = {"pressed": press(die)}
    rolled["busy_after_first_press"] = bool(wait_for(lambda: has(die, pyatspi.STATE_BUSY)))
    wait_for(lambda: False, 0.5)
    rolled["pressed_again"] = press(die)
    rolled["still_after_second_press"] = bool(
        wait_for(lambda: not has(die, pyatspi.STATE_BUSY)))
    rolled["value"] = value_of(die)
    # Time for any late event to come, which it must not.
    wait_for(lambda: False, 1)
    rolled["value_events"] = told
    return rolled


def main():
    tell_bus_a_screen_reader_runs()
    app = wait_for(application)
    if app is None:
        print(f"atspi_client: no application {sys.argv[1]} on the accessibility bus",
              file=sys.stderr)
        return 1
    result = {"tree": read_tree(app)}
    die = find(app, "push button", "Dé")
    if die is None:
        print("atspi_client: no showing push button named Dé", file=sys.stderr)
        return 1
    result["rolled"] = roll_and_stop(die)
    print(json.dumps(result, ensure_ascii=False), flush=True)
    sys.stdin.readline()
    press(find(app, "push button", "A propos..."))
    about = wait_for(lambda: find(app, "dialog", "A propos..."))
    result = {"about": read_tree(about) if about is not None else []}
    result["closed"] = press(find(app, "push button", "Sortie"))
    print(json.dumps(result, ensure_ascii=False), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
