// TDecoratedMDIFrame: an MDI frame with decorations (control bars, status bar) around its
// client.
#pragma once

#include "owl/decframe.h"
#include "owl/mdi.h"

class TDecoratedMDIFrame : public TMDIFrame, public TDecoratedFrame {
  public:
    TDecoratedMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd = *new TMDIClient,
                       bool trackMenuSelection = false, TModule* module = nullptr);

    LRESULT DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) override;

    void EvSize(uint sizeType, TSize& size);
    void EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu);

    DECLARE_RESPONSE_TABLE(TDecoratedMDIFrame);
};
