// TCtlsContainer: a control made of up to MAX_NUMOFITEMS controls. It owns its items, passes
// state, focus, ticks and keys on to them in the order of addition and paints the host face
// between them.
#pragma once

#include <array>

#include "scenekit/ctl_base.h"

class TCtlsContainer : public TCtlBase {
  public:
    static constexpr int MAX_NUMOFITEMS = 10;

    TCtlsContainer(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    // Deletes the items in the order of addition.
    ~TCtlsContainer() override;

    void SetState(int state) override;
    // Enables or disables every item's window.
    void Enable(int enable) override;
    void GainFocus() override;
    void KillFocus() override;
    void EventTick(long time) override;
    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;
    void KeyChar(uint ch) override;
    void PaintBackground(TDC& dc) override;
    // Takes the items out of the tab order, creates them and disables them when the
    // container is created disabled.
    void SetupWindow() override;

    // Takes ownership; fewer than MAX_NUMOFITEMS items so far.
    void AddItem(TCtlBase* item);
    int GetItemCount() const { return nItems; }
    TCtlBase* GetItem(int i) const { return i >= 0 && i < nItems ? items[i] : nullptr; }

  protected:
    TCtlsContainer();

    std::array<TCtlBase*, MAX_NUMOFITEMS> items{};
    short nItems = 0;
};
