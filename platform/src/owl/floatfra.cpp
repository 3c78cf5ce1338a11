// TFloatingFrame: the popup style and the tiny caption on a frame window.
#include "owl/floatfra.h"

DEFINE_RESPONSE_TABLE2(TFloatingFrame, TFrameWindow, TTinyCaption)
END_RESPONSE_TABLE;

TFloatingFrame::TFloatingFrame() = default;

TFloatingFrame::TFloatingFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                               bool shrinkToClient, int captionHeight, bool popupPalette,
                               TModule* module) {
    TWindow::Init(parent, title, module);
    TFrameWindow::Init(clientWnd, shrinkToClient);
    Init(captionHeight, popupPalette);
}

void TFloatingFrame::Init(int captionHeight, bool popupPalette) {
    PopupPalette = popupPalette;
    Attr.Style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN | WS_VISIBLE;
    if (!popupPalette) {
        Attr.Style |= WS_SYSMENU;
    }
    Attr.X = Attr.Y = 0;
    Attr.W = Attr.H = 0;
    EnableTinyCaption(captionHeight, popupPalette);
}

LRESULT TFloatingFrame::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    LRESULT result = 0;
    if (DoCommand(id, hWndCtl, notifyCode, result)) {
        return result;
    }
    return TFrameWindow::EvCommand(id, hWndCtl, notifyCode);
}
