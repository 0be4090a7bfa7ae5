#pragma once
class QWidget;

// Keeps a window that belongs to another (a second panel) out of the taskbar
// and the pager. Call it after the window is created and before it is first
// shown. On Windows a tool window has no taskbar button already; X11 taskbars
// read the window's state instead.
void KeepOffTaskbar(QWidget *Window);
