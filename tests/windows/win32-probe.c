/* Prints the top-level windows that have a title as Windows itself keeps
 * them: what a taskbar, the z-order and the input code read of each. Run
 * under wine beside the program, it shows what wine's X windows cannot:
 * owners, extended styles and the foreground window. One line a window:
 *   visible topmost owned toolwindow appwindow noactivate layered foreground
 *   x y width height title
 * the flags as 0 or 1, the title in UTF-8. */
#include <windows.h>

#include <stdio.h>

static void PrintUtf8(const wchar_t *Text) {
    char Utf8[1024];
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, Utf8, sizeof Utf8, NULL, NULL);
    if (Size > 0)
        fputs(Utf8, stdout);
}

static BOOL CALLBACK DescribeWindow(HWND Window, LPARAM Foreground) {
    wchar_t Title[256];
    if (GetWindowTextW(Window, Title, 256) <= 0)
        return TRUE;
    const LONG_PTR Ex = GetWindowLongPtrW(Window, GWL_EXSTYLE);
    RECT Bounds;
    GetWindowRect(Window, &Bounds);
    printf("%d %d %d %d %d %d %d %d %ld %ld %ld %ld ", IsWindowVisible(Window) ? 1 : 0,
           (Ex & WS_EX_TOPMOST) ? 1 : 0, GetWindow(Window, GW_OWNER) ? 1 : 0,
           (Ex & WS_EX_TOOLWINDOW) ? 1 : 0, (Ex & WS_EX_APPWINDOW) ? 1 : 0,
           (Ex & WS_EX_NOACTIVATE) ? 1 : 0, (Ex & WS_EX_LAYERED) ? 1 : 0,
           (LPARAM)Window == Foreground ? 1 : 0, Bounds.left, Bounds.top,
           Bounds.right - Bounds.left, Bounds.bottom - Bounds.top);
    PrintUtf8(Title);
    fputs("\n", stdout);
    return TRUE;
}

int main(void) {
    EnumWindows(DescribeWindow, (LPARAM)GetForegroundWindow());
    fflush(stdout);
    return 0;
}
