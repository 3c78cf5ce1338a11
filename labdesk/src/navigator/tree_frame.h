// TTreeFrame: the navigator, an MDI child of the desktop whose client is the tree browser. Its
// background is the system window colour, followed on every system-colour change.
#pragma once

#include <memory>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "simcontrol/managed_mdi_child.h"

class TTreeBrowser;
class TTreeOfNodes;

class TTreeFrame : public TManagedMDIChild {
  public:
    TTreeFrame(TMDIClient& parent, const char* caption, TSize listBoxSize, TTreeOfNodes* tree,
               int treeLines, int showAll);
    ~TTreeFrame() override;

    TTreeBrowser* GetBrowser() const { return Browser; }
    // The brush of the background colour; made again when the system window colour has
    // changed without the frame being told (the system tells only top-level windows).
    const TBrush& GetBkgndBrush();
    TColor GetBkgndColor() const { return BkgndColorValue; }

    void EvSysColorChange();
    HBRUSH EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType);

  private:
    void SetColors();

    std::unique_ptr<TBrush> BkgndBrush;
    TColor BkgndColorValue;
    TTreeBrowser* Browser;  // the client window, owned by the frame as its child

    DECLARE_RESPONSE_TABLE(TTreeFrame);
};
