// TObjButton: a push button that is also an object window and a Boolean control of the host.
// A user click is reported to the host and raised into the object tree; a press by the program
// only into the tree. The window is one pixel larger on every side than the given rectangle.
#pragma once

#include "hostlink/control_bases.h"
#include "owl/button.h"
#include "scenekit/obj_window_base.h"

class TObjButton : public TButton, public TObjWindowBase, public TBoolControlBase {
  public:
    // captionId: string of module that becomes the window text.
    TObjButton(TObjWindow* parent, int id, const TRect& rect, int captionId, int isDefault,
               TModule* module);

    using TObjWindowBase::GetId;
    using TObjWindowBase::GetModule;
    using TObjWindowBase::MessageBox;
    using TWindow::MessageBox;
    using TWindow::Show;

    void SetupWindow() override;
    const char* GetClassName() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // Fills an owner-draw record (draw-entire; itemState plus ODS_DISABLED when disabled) and
    // passes it to DrawItem.
    void DrawButton(TDC& dc, uint itemState);

    // ---- Virtual operations added ----------------------------------------------------------
    // The window is enabled and the object works in the current mode.
    int CanSet() const override;
    // A non-zero value presses the button for 250 ms, then raises evDefault; no report.
    void Set(int value) override;
    int Get() const override { return 0; }
    void Help(const TPoint&) const override {}
    virtual void HelpAll(const TPoint&) const {}
    void Show(TDC&) const override {}
    virtual void ShowAll(TDC&) const {}
    virtual void DoStepAll(TDC&) {}

    // The pressed look of Set lasts at least this long.
    static constexpr unsigned pressMs = 250;

  protected:
    void EvMouseMove(uint modKeys, TPoint& point);
    // BN_CLICKED: BCChanged (id, Get (), 1), evDefault, then the default processing.
    virtual void EvClicked();

  private:
    void BNClickedAtChild() { EvClicked(); }

    DECLARE_RESPONSE_TABLE(TObjButton);
};
