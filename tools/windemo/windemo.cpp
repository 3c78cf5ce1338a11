// A small desktop program on the SDL2 back end: a top-level window with a coloured client area
// and a child "button" that draws itself and turns green when clicked.
//
// Environment: WINDEMO_SNAPSHOT=path writes a PNG of the screen once the clicked button has been
// painted. On start it prints where the button's centre lies in the desktop window (pixels, zoom
// applied) and on the screen; it notes the click and a request to close on standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/png.h"
#include "win/windows.h"

namespace {

constexpr COLORREF kClientColor = RGB(0, 128, 128);
constexpr COLORREF kButtonColor = RGB(200, 0, 0);
constexpr COLORREF kClickedColor = RGB(0, 160, 0);
// Message numbers from WM_USER up are free for a window class's own use, so this one doesn't
// collide with system messages.
constexpr UINT kSnapshot = WM_USER + 1;

HWND g_main = nullptr;
bool g_clicked = false;
// Set at the first paint after the click and not cleared, so later repaints don't ask for another
// snapshot.
bool g_snapshotDone = false;

void Fill(HDC dc, const RECT& rc, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

// The click only records the state and requests a repaint; WM_PAINT does the drawing and then
// notifies the main window, so the notice can't come before the new colour is drawn.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_LBUTTONDOWN:
            g_clicked = true;
            // No background erase is needed, because WM_PAINT fills the whole client area.
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT rc;
            GetClientRect(hwnd, &rc);
            Fill(dc, rc, g_clicked ? kClickedColor : kButtonColor);
            EndPaint(hwnd, &ps);
            if (g_clicked && !g_snapshotDone) {
                g_snapshotDone = true;
                // Posted rather than sent, so this paint handler returns before the main window
                // copies the screen.
                PostMessage(g_main, kSnapshot, 0, 0);
            }
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

bool WriteScreen(const std::string& path) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory DC before it is read or deleted: GDI doesn't delete a
    // bitmap that is still selected.
    SelectObject(mem, old);
    const bool ok = platform::WriteBitmapPng(bmp, path);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteDC(screen);
    return ok;
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case kSnapshot: {
            if (const char* path = std::getenv("WINDEMO_SNAPSHOT")) {
                const bool ok = WriteScreen(path);
                std::printf("windemo: clicked; snapshot %s %s\n", path, ok ? "written" : "failed");
            } else {
                std::printf("windemo: clicked\n");
            }
            // Output to a pipe or file is buffered in blocks, so without the flush a waiting
            // reader would not see the line yet.
            std::fflush(stdout);
            return 0;
        }
        case WM_CLOSE:
            std::printf("windemo: asked to close\n");
            std::fflush(stdout);
            // The default handling destroys the window; WM_DESTROY then posts the quit message
            // that ends the loop in main.
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace

int main() {
    // The 640 x 480 default applies only when the environment variable is unset, and it is set
    // before the display opens.
    if (!std::getenv("LAB_SCREEN_SIZE")) {
        platform::display::SetScreenSize(640, 480);
    }
    platform::display::UseSdl();
    if (!platform::display::Open("windemo")) {
        return 1;
    }

    // The window class keeps using this brush for its background, so it is deleted only after the
    // message loop.
    HBRUSH clientBrush = CreateSolidBrush(kClientColor);
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainProc;
    wc.hbrBackground = clientBrush;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "WinDemoMain";
    RegisterClass(&wc);
    // This class has no background brush, as the button paints all of its own area.
    WNDCLASS bc{};
    bc.lpfnWndProc = ButtonProc;
    bc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    bc.lpszClassName = "WinDemoButton";
    RegisterClass(&bc);

    // WS_CLIPCHILDREN keeps the parent's painting off the button. The window is created hidden and
    // appears with ShowWindow.
    g_main = CreateWindow("WinDemoMain", "Window demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40,
                          40, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND button = CreateWindow("WinDemoButton", "", WS_CHILD | WS_VISIBLE, 60, 50, 160, 80, g_main,
                               nullptr, nullptr, nullptr);
    if (!g_main || !button) {
        std::fprintf(stderr, "windemo: cannot create the windows\n");
        return 1;
    }
    platform::display::SetMainWindow(g_main);
    ShowWindow(g_main, SW_SHOWNORMAL);
    UpdateWindow(g_main);

    // Half of the button's 160 x 80 size, in its own client coordinates until the conversion
    // below.
    POINT centre{80, 40};
    ClientToScreen(button, &centre);
    const int zoom = platform::display::Zoom();
    // A screen pixel covers zoom x zoom desktop pixels, and zoom / 2 moves the point to the middle
    // of that block: at zoom 2, x = 100 gives 201.
    std::printf("windemo: button at %d %d (screen %d %d)\n", int(centre.x) * zoom + zoom / 2,
                int(centre.y) * zoom + zoom / 2, int(centre.x), int(centre.y));
    std::fflush(stdout);

    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DeleteObject(clientBrush);
    // The quit message carries the code given to PostQuitMessage, here 0.
    return int(msg.wParam);
}
