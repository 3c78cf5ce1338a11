// TDecoratedFrame: a frame window with decorations (control bars, status bars, any child
// window) stacked at the top and at the bottom of its client area, and the client window in
// between. With menu tracking on, the status bar shows the hint string of the menu item under
// the cursor; gadget windows show their gadgets' hints there too.
#pragma once

#include <vector>

#include "owl/framewin.h"

class TStatusBar;

class TDecoratedFrame : virtual public TFrameWindow {
  public:
    enum TLocation { Top, Bottom };

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                    bool trackMenuSelection = false, TModule* module = nullptr);

    // The decoration becomes a child of the frame. Each Top decoration goes below the ones
    // inserted before it, each Bottom decoration above them. A bordered decoration overlaps
    // the frame's edges so that only its border towards the client shows.
    virtual void Insert(TWindow& decoration, TLocation location = Top);

    // Places the decorations (at their desired heights) and the client window.
    void Layout();

    // Shows the hint string of a command (the string resource with its id, from the frame's
    // module) in the status bar; an id of 0 or less takes the hint away.
    virtual void SetHintCommand(int id);
    // The status bar the hints go to (the child with id IDW_STATUSBAR), or null.
    TStatusBar* GetStatusBar() const;

    bool GetTrackMenuSelection() const { return TrackMenuSelection; }
    void SetTrackMenuSelection(bool track) { TrackMenuSelection = track; }

    TWindow* SetClientWindow(TWindow* clientWnd) override;
    void SetupWindow() override;

    void EvSize(uint sizeType, TSize& size);
    // item: the command of the item, or for a popup (MF_POPUP in flags) its handle; a popup's
    // hint is the string one below the id of its first item. A flags word of 0xFFFF with no
    // menu means the menu closed.
    void EvMenuSelect(UINT_PTR item, uint flags, HMENU hMenu);

  protected:
    TDecoratedFrame();
    void Init(bool trackMenuSelection);

    // The height a decoration is given (its window's desired or current height).
    virtual int DecorationHeight(TWindow& decoration);

    LRESULT EvMenuSelectMsg(WPARAM wParam, LPARAM lParam);
    LRESULT EvExitMenuLoop(WPARAM wParam, LPARAM lParam);

    struct TDecoration {
        TWindow* Window;
        TLocation Location;
    };
    std::vector<TDecoration> Decorations;  // the frame owns the windows as their parent
    bool TrackMenuSelection = false;

  private:
    void DropStale();
    bool InLayout = false;

    DECLARE_RESPONSE_TABLE(TDecoratedFrame);
};
