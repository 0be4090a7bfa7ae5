#pragma once
class QPoint;
class QWidget;

// Keeps a window that belongs to another (a second panel) out of the taskbar
// and the pager. Call it after the window is created and before it is first
// shown. On Windows a tool window has no taskbar button already; X11 taskbars
// read the window's state instead.
void KeepOffTaskbar(QWidget *Window);

// A window that refuses the keyboard (Qt::WindowDoesNotAcceptFocus) shown
// without taking it either. Call it before the window is first shown. On X11
// the refusal in its hints is made whole by taking WM_TAKE_FOCUS out of its
// protocols, so that no window manager hands it the focus (from Alt+Tab,
// say); it is shown as any window is: one shown "without activating" (a user
// time of 0) is announced by KWin and mutter as asking for attention. Windows
// activates a window it shows unless told not to, the refusal covering only
// clicks. Shown over a full-screen window, it is drawn at once, as it is
// stacked.
void ShowWithoutTakingFocus(QWidget *Window);

// A window shown without taking the keyboard, whose size the program
// changes, stays where the program asks it to be: KWin places anew a window
// of the kind the panels are, on its own, each time its size changes. Call it
// as the program asks for the new size, with the place it asks for.
void KeepPlaceThroughResize(QWidget *Window, QPoint Asked);

// Keeps the window (the one that carries the taskbar entry, which the
// program's other windows belong to) above a full-screen window that has
// the focus, where the window manager stacks such a window above every
// window kept above and gives the window no other way past it. Call it once,
// before the window is first shown or right after Qt is asked to show it.
void KeepAboveFocusedFullScreen(QWidget *Window);

// A window that takes the keyboard as it opens (the about window) gives it
// back, as it closes, to the window that had it before, where the window
// manager would give it to a window that refuses it. Call it once, before
// the window is first shown.
void ReturnKeyboardOnClose(QWidget *Window);
