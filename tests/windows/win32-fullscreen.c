/* Another program's full-screen window, as a slideshow shows its slides: a
 * borderless window over the whole primary monitor, in the foreground, in
 * one solid colour that each key press changes (green, then blue, then
 * green), so a test sees from the screen whether the keyboard is still its
 * own. Ends when its window is closed. */
#include <windows.h>

static const COLORREF Slides[] = {RGB(0, 128, 0), RGB(0, 0, 160)};
static int Slide = 0;

static LRESULT CALLBACK SlideWindow(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    switch (Message) {
    case WM_KEYDOWN:
        Slide = 1 - Slide;
        InvalidateRect(Window, NULL, TRUE);
        return 0;
    case WM_ERASEBKGND: {
        RECT Area;
        GetClientRect(Window, &Area);
        HBRUSH Brush = CreateSolidBrush(Slides[Slide]);
        FillRect((HDC)W, &Area, Brush);
        DeleteObject(Brush);
        return 1;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE Previous, LPSTR Line, int Show) {
    (void)Previous;
    (void)Line;
    (void)Show;
    WNDCLASSW Class = {0};
    Class.lpfnWndProc = SlideWindow;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursor(NULL, IDC_ARROW);
    Class.lpszClassName = L"VexoTestSlideshow";
    RegisterClassW(&Class);
    HWND Window = CreateWindowExW(0, Class.lpszClassName, L"Slideshow", WS_POPUP | WS_VISIBLE, 0,
                                  0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                  NULL, NULL, Instance, NULL);
    SetForegroundWindow(Window);
    SetFocus(Window);
    MSG Message;
    while (GetMessageW(&Message, NULL, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return 0;
}
