// The shell demo: a decorated MDI frame with a menu, a control bar, a status bar and one
// document window, on the SDL2 back end.
//
// Once everything is painted it prints, for its end-to-end test, the places it expects on the
// screen ("shelldemo: expect NAME X Y R G B", screen coordinates) and where the control bar's
// "new window" button lies in the desktop window ("shelldemo: button X Y", zoom applied); with
// SHELLDEMO_SNAPSHOT=path it writes a PNG of its screen first. A new window is reported as
// "shelldemo: children N", a request to close as "shelldemo: asked to close".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "owl/applicat.h"
#include "owl/gadget.h"
#include "platform/display.h"
#include "platform/png.h"
#include "shell_windows.h"
#include "shelldemo_ids.h"

namespace {

using shelldemo::TShellChild;
using shelldemo::TShellFrame;

bool WriteScreen(const std::string& path) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    const bool ok = platform::WriteBitmapPng(bmp, path);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteDC(screen);
    return ok;
}

void Expect(const char* name, int x, int y, COLORREF color) {
    std::printf("shelldemo: expect %s %d %d %d %d %d\n", name, x, y, int(GetRValue(color)),
                int(GetGValue(color)), int(GetBValue(color)));
}

TRect ScreenRect(HWND hwnd) {
    TRect r;
    ::GetWindowRect(hwnd, &r);
    return r;
}

TRect ClientOnScreen(HWND hwnd) {
    TRect r;
    ::GetClientRect(hwnd, &r);
    POINT o{0, 0};
    ::ClientToScreen(hwnd, &o);
    ::OffsetRect(&r, o.x, o.y);
    return r;
}

class TShellApp : public TApplication {
  public:
    TShellApp() : TApplication("shelldemo") {}

    void InitMainWindow() override {
        auto* frame = new TShellFrame("Shell demo");
        frame->Attr.X = 20;
        frame->Attr.Y = 20;
        frame->Attr.W = 640;
        frame->Attr.H = 480;
        Frame = frame;
        SetMainWindow(frame);
    }

    bool IdleAction(long idleCount) override {
        bool more = TApplication::IdleAction(idleCount);
        if (!Reported && Frame && Frame->HWindow) {
            auto* child = dynamic_cast<TShellChild*>(Frame->Client().GetActiveMDIChild());
            if (child && child->Painted()) {
                Reported = true;
                Report(*child);
            }
        }
        return more;
    }

  private:
    void Report(TShellChild& child) {
        if (const char* path = std::getenv("SHELLDEMO_SNAPSHOT")) {
            const bool ok = WriteScreen(path);
            std::printf("shelldemo: snapshot %s %s\n", path, ok ? "written" : "failed");
        }
        HWND frame = Frame->HWindow;
        TRect fw = ScreenRect(frame), fc = ClientOnScreen(frame);
        const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
        Expect("caption", fw.left + fx + GetSystemMetrics(SM_CXSIZE) + 8, fw.top + fy + 3,
               GetSysColor(COLOR_ACTIVECAPTION));
        Expect("menubar", fc.right - 12, fc.top - GetSystemMetrics(SM_CYMENU) / 2,
               GetSysColor(COLOR_MENU));
        TRect bar = ScreenRect(Frame->Bar().HWindow);
        Expect("controlbar", bar.right - 12, (bar.top + bar.bottom) / 2,
               GetSysColor(COLOR_BTNFACE));
        TRect status = ScreenRect(Frame->Status().HWindow);
        Expect("statusbar", status.right - 3, (status.top + status.bottom) / 2,
               GetSysColor(COLOR_BTNFACE));
        TRect client = ClientOnScreen(Frame->Client().HWindow);
        Expect("workspace", client.right - 6, client.bottom - 6, GetSysColor(COLOR_APPWORKSPACE));
        TRect page = ClientOnScreen(child.HWindow);
        Expect("page", (page.left + page.right) / 2, (page.top + page.bottom) / 2,
               shelldemo::kPageColor);
        TRect cw = ScreenRect(child.HWindow);
        Expect("childcaption", cw.left + fx + GetSystemMetrics(SM_CXSIZE) + 8, cw.top + fy + 3,
               GetSysColor(COLOR_ACTIVECAPTION));
        if (TGadget* button = Frame->Bar().GadgetWithId(CM_NEWCHILD)) {
            TRect b = button->GetBounds();
            POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            ::ClientToScreen(Frame->Bar().HWindow, &centre);
            const int zoom = platform::display::Zoom();
            std::printf("shelldemo: button %d %d\n", int(centre.x) * zoom + zoom / 2,
                        int(centre.y) * zoom + zoom / 2);
        }
        std::printf("shelldemo: zoom %d\n", platform::display::Zoom());
        std::printf("shelldemo: ready\n");
        std::fflush(stdout);
    }

    TShellFrame* Frame = nullptr;
    bool Reported = false;
};

}  // namespace

int main() {
    if (!std::getenv("LAB_SCREEN_SIZE")) {
        platform::display::SetScreenSize(800, 600);
    }
    platform::display::UseSdl();
    if (!platform::display::Open("shelldemo")) {
        return 1;
    }
    TShellApp app;
    int status = app.Run();
    std::printf("shelldemo: ended %d\n", status);
    std::fflush(stdout);
    return status;
}
