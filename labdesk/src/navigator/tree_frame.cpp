// The navigator's frame.
#include "tree_frame.h"

#include "tree_browser.h"

DEFINE_RESPONSE_TABLE1(TTreeFrame, TManagedMDIChild)
    EV_WM_SYSCOLORCHANGE
    EV_WM_CTLCOLOR
END_RESPONSE_TABLE;

namespace {

// The browser is made before the frame's bases, which take it as their client window; the
// frame then owns it as its child.
TTreeBrowser* MakeBrowser(TSize size, TTreeOfNodes* tree, int treeLines, int showAll) {
    return new TTreeBrowser(nullptr, size, tree, treeLines, showAll);
}

}  // namespace

TTreeFrame::TTreeFrame(TMDIClient& parent, const char* caption, TSize listBoxSize,
                       TTreeOfNodes* tree, int treeLines, int showAll)
    : TManagedMDIChild(parent, caption, MakeBrowser(listBoxSize, tree, treeLines, showAll), true),
      Browser(dynamic_cast<TTreeBrowser*>(GetClientWindow())) {
    // MakeBrowser had to pass a null frame because the frame was not constructed yet; the link is
    // made here.
    if (Browser) {
        Browser->SetFrame(this);
    }
    SetColors();
}

TTreeFrame::~TTreeFrame() = default;

// Colour and brush are replaced together, so GetBkgndBrush can judge the brush by the colour
// alone. References to the earlier brush end here.
void TTreeFrame::SetColors() {
    BkgndColorValue = TColor(::GetSysColor(COLOR_WINDOW));
    BkgndBrush = std::make_unique<TBrush>(BkgndColorValue);
}

const TBrush& TTreeFrame::GetBkgndBrush() {
    if (TColor(::GetSysColor(COLOR_WINDOW)) != BkgndColorValue) {
        SetColors();
    }
    return *BkgndBrush;
}

void TTreeFrame::EvSysColorChange() {
    SetColors();
    // The colours can change before the browser has a window, when there is nothing to repaint.
    if (Browser && Browser->GetHandle()) {
        Browser->Invalidate();
    }
    DefaultProcessing();
}

HBRUSH TTreeFrame::EvCtlColor(HDC hDC, HWND, uint) {
    // Fetched first because it may renew BkgndColorValue, used on the next line. The frame keeps
    // ownership of the brush.
    const TBrush& brush = GetBkgndBrush();
    ::SetBkColor(hDC, BkgndColorValue);
    return brush;
}
