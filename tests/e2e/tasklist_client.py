#!/usr/bin/python3
"""What a desktop's panel shows, as a screen reader reads it through AT-SPI.

  tasklist_client.py APPLICATION

Prints one line of JSON: the buttons that the application (xfce4-panel,
plasmashell) shows now, each with its name, description and place on the
screen: a list of {"name", "description", "x", "y", "width", "height"},
empty while the application has not joined the accessibility bus.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

BUTTONS = {"push button", "toggle button"}


def shown_buttons(obj, found):
    if obj.getState().contains(pyatspi.STATE_SHOWING) and obj.getRoleName() in BUTTONS:
        place = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        found.append({"name": obj.name, "description": obj.description,
                      "x": place.x, "y": place.y, "width": place.width, "height": place.height})
    for index in range(obj.childCount):
        child = obj.getChildAtIndex(index)
        if child is not None:
            shown_buttons(child, found)
    return found


def main():
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == sys.argv[1]:
            shown_buttons(app, found)
    print(json.dumps(found, ensure_ascii=False))


if __name__ == "__main__":
    main()
