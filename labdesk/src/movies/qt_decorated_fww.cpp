// The movie frame with the node buttons.
#include "qt_decorated_fww.h"

#include "qt_client_window.h"
#include "ww_control_bar.h"

// Places a movie window in an MDI child below the button bar. The client works out the frame's
// size during its own set-up, and SetupWindow then applies it.
DEFINE_RESPONSE_TABLE2(TQTDecoratedFWW, TDecoratedFWW, TMDIChild)
END_RESPONSE_TABLE;

TQTDecoratedFWW::TQTDecoratedFWW(TMDIClient& parent, const char* moviePath, const char* caption,
                                 TNodeReference* node)
    : TDecoratedFWW(), TMDIChild(parent, caption, new TQTClientWindow(this, moviePath), false) {
    MovieWindow = static_cast<TQTClientWindow*>(GetClientWindow());
    Attr.Style &= ~DWORD(WS_MAXIMIZEBOX);
    TDecoratedFWW::Init(MovieWindow, node);
}

void TQTDecoratedFWW::SetupWindow() {
    TMDIChild::SetupWindow();
    TRect frame = GetWindowRect();
    const TRect parent = Parent ? Parent->GetWindowRect() : TRect(0, 0, 0, 0);
    // Screen coordinates become the parent's, less one pixel: a frame at 110 in a parent at 100
    // moves to 110 - 100 - 1 = 9.
    frame.Offset(-parent.left - 1, -parent.top - 1);
    MoveWindow(frame.left, frame.top, frameCx, frameCy, false);
    Bar->MoveWindow(0, 0, clientSize.cx, Bar->height, true);
}
