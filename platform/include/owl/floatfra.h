// TFloatingFrame: a popup frame window with a tiny caption, owned by the window it is made for
// (the top-level window of its parent), so that it stays above it. As a popup palette it has a
// close box instead of the system-menu box.
#pragma once

#include "owl/framewin.h"
#include "owl/tinycapt.h"

class TFloatingFrame : virtual public TFrameWindow, public TTinyCaption {
  public:
    // captionHeight: the tiny caption's height in percent of the normal caption height.
    enum { DefaultCaptionHeight = TTinyCaption::DefaultHeightPercent };

    TFloatingFrame(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                   bool shrinkToClient = false, int captionHeight = DefaultCaptionHeight,
                   bool popupPalette = false, TModule* module = nullptr);

    bool IsPopupPalette() const { return PopupPalette; }

    // System-menu choices delivered as WM_COMMAND go on as WM_SYSCOMMAND.
    LRESULT EvCommand(uint id, HWND hWndCtl, uint notifyCode) override;

  protected:
    TFloatingFrame();
    void Init(int captionHeight, bool popupPalette);

    bool PopupPalette = false;

    DECLARE_RESPONSE_TABLE(TFloatingFrame);
};
