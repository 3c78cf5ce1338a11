// The splash window: the title picture, centred and topmost until the main frame exists.
#include "splash_screen.h"

#include <vector>

#include "hostlink/string_helpers.h"
#include "labdesk_ids.h"
#include "labdesk_state.h"
#include "my_app.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

// Shows a centred, topmost picture while a timer watches for the main frame. The constructor loads
// the picture, SetupWindow sizes the dialog to it and starts the timer, and Paint copies the bits
// to the window. EvTimer closes the dialog once TMyApp finds a frame by the application's title,
// and CleanupWindow stops the timer.
DEFINE_RESPONSE_TABLE1(TVelmoraSplashScreen, TDialog)
    EV_WM_TIMER
END_RESPONSE_TABLE;

namespace {

TModule& ModuleOr(TModule* module) {
    return module ? *module : GetLabdeskModule();
}

}  // namespace

TVelmoraSplashScreen::TVelmoraSplashScreen(TWindow* parent, TModule* module)
    : TDialog(parent, IDD_SPLASH, &ModuleOr(module)),
      Title(TmpString(IDS_APPNAME, &ModuleOr(module))) {
    try {
        Picture = std::make_unique<TDib>(ModuleOr(module), IDB_SPLASH);
    } catch (const TXOwl&) {
        Picture.reset();  // the splash shows its bare dialog
    }
}

TVelmoraSplashScreen::~TVelmoraSplashScreen() = default;

void TVelmoraSplashScreen::SetupWindow() {
    TDialog::SetupWindow();
    // Without a usable picture the dialog keeps its own size. On a 1024 by 768 screen, a 400 by
    // 300 picture goes to x = (1024 - 400) / 2 = 312 and y = (768 - 300) / 2 = 234.
    const TSize size = Picture && Picture->IsOk() ? Picture->Size() : GetWindowRect().Size();
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
    SetWindowPos(HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetTimer(TimerId, PeriodMs);
}

void TVelmoraSplashScreen::CleanupWindow() {
    KillTimer(TimerId);
    TDialog::CleanupWindow();
}

void TVelmoraSplashScreen::Paint(TDC& dc, bool, TRect&) {
    if (!Picture || !Picture->IsOk()) {
        return;
    }
    const int colours = Picture->NumColors();
    std::unique_ptr<TPalette> palette;
    // A picture without a colour table is drawn directly; otherwise its palette has to be selected
    // and realized before the bits are drawn.
    if (colours > 0) {
        std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(colours));
        for (int i = 0; i < colours; ++i) {
            const TColor c = Picture->GetColor(i);
            entries[std::size_t(i)] = PALETTEENTRY{c.Red(), c.Green(), c.Blue(), 0};
        }
        palette = std::make_unique<TPalette>(entries.data(), colours);
        dc.SelectObject(*palette);
        ::RealizePalette(dc);
    }
    const int w = Picture->Width(), h = Picture->Height();
    ::SetDIBitsToDevice(dc, 0, 0, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), Picture->GetBits(),
                        Picture->GetInfo(), Picture->Usage());
    // The palette leaves the device context before its object is destroyed at the end of this
    // method.
    if (palette) {
        dc.RestorePalette();
    }
}

void TVelmoraSplashScreen::EvTimer(uint timerId) {
    DefaultProcessing();
    if (timerId == TimerId && TMyApp::FindMainFrame(Title.c_str(), false)) {
        CloseWindow(IDCANCEL);
    }
}
