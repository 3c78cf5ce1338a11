// TDecoratedMDIFrame: the decorated frame's layout and hints with the MDI frame's client,
// commands and default processing.
#include "owl/decmdifr.h"

DEFINE_RESPONSE_TABLE2(TDecoratedMDIFrame, TDecoratedFrame, TMDIFrame)
    EV_WM_SIZE
    EV_WM_INITMENUPOPUP
END_RESPONSE_TABLE;

TDecoratedMDIFrame::TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd,
                                       bool trackMenuSelection, TModule* module) {
    TWindow::Init(nullptr, title, module);
    TFrameWindow::Init(&clientWnd, false);
    TMDIFrame::Init(menuResId);
    TDecoratedFrame::Init(trackMenuSelection);
}

LRESULT TDecoratedMDIFrame::DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    return TMDIFrame::DefWindowProc(msg, wParam, lParam);
}

void TDecoratedMDIFrame::EvSize(uint sizeType, TSize& size) {
    TDecoratedFrame::EvSize(sizeType, size);
}

void TDecoratedMDIFrame::EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu) {
    TMDIFrame::EvInitMenuPopup(hPopupMenu, index, sysMenu);
}
