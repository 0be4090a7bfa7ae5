#!/usr/bin/python3
"""A slideshow as a native Wayland program shows one: full screen from the
start and holding the keyboard.

  wayland_slideshow.py [--document]

Two slides, each one colour from edge to edge (#C00000, then #00C000); the
Right arrow key shows the second, Left the first again. Escape ends the show:
the window leaves full screen; F5 starts it again, full screen, from the first
slide. Writes one line on its standard output for what it receives: "focus in"
and "focus out" when it gains and loses the keyboard, "full screen" and
"windowed" when the compositor has made it so, "key NAME" for every key
pressed (NAME as GDK names it: Right, a), "button N" for every mouse press.
With --document, behind the slideshow as the office has its document, an
ordinary window (grey, 640x480) that Alt+Tab goes to and from; it says
nothing, and the slideshow starts once it has the keyboard.
Nothing is drawn between the events: a still slide costs no wake-ups.
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

# The slides as style classes of the window, painted by GTK's own theme code.
STYLE = b"""
window.first { background: #C00000; }
window.second { background: #00C000; }
window.document { background: #808080; }
"""
SLIDES = ["first", "second"]


def say(line):
    print(line, flush=True)


class Slideshow(Gtk.Window):
    def __init__(self):
        super().__init__(title="wayland slideshow")
        self.slide = 0
        self.add_events(Gdk.EventMask.KEY_PRESS_MASK | Gdk.EventMask.BUTTON_PRESS_MASK)
        style = Gtk.CssProvider()
        style.load_from_data(STYLE)
        Gtk.StyleContext.add_provider_for_screen(
            Gdk.Screen.get_default(), style, Gtk.STYLE_PROVIDER_PRIORITY_APPLICATION
        )
        self.get_style_context().add_class(SLIDES[self.slide])
        self.connect("key-press-event", self.on_key)
        self.connect("button-press-event", self.on_button)
        self.connect("focus-in-event", lambda *_: say("focus in"))
        self.connect("focus-out-event", lambda *_: say("focus out"))
        self.connect("window-state-event", self.on_state)
        self.connect("destroy", Gtk.main_quit)

    def on_state(self, _widget, event):
        if event.changed_mask & Gdk.WindowState.FULLSCREEN:
            full = event.new_window_state & Gdk.WindowState.FULLSCREEN
            say("full screen" if full else "windowed")
        return False

    def show_slide(self, slide):
        if slide != self.slide:
            self.get_style_context().remove_class(SLIDES[self.slide])
            self.slide = slide
            self.get_style_context().add_class(SLIDES[self.slide])

    def on_key(self, _widget, event):
        name = Gdk.keyval_name(event.keyval)
        say("key " + name)
        if name == "Right":
            self.show_slide(len(SLIDES) - 1)
        elif name == "Left":
            self.show_slide(0)
        elif name == "Escape":
            self.unfullscreen()
        elif name == "F5":
            self.show_slide(0)
            self.fullscreen()
        return True

    def on_button(self, _widget, event):
        say("button %d" % event.button)
        return True


def main():
    slideshow = Slideshow()
    slideshow.fullscreen()
    if "--document" not in sys.argv[1:]:
        slideshow.show_all()
        Gtk.main()
        return
    document = Gtk.Window(title="wayland slideshow document")
    document.get_style_context().add_class("document")
    document.set_default_size(640, 480)
    document.connect("destroy", Gtk.main_quit)

    def start(*_):
        document.disconnect(started)
        slideshow.show_all()
        return False

    started = document.connect("focus-in-event", start)
    document.show_all()
    Gtk.main()

if __name__ == "__main__":
    main()
