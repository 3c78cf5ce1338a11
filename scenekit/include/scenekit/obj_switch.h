// TObjSwitchBase: an owner-drawn two-state switch that is also an object window. It draws one of
// six bitmaps (checked or not; normal, pressed or disabled) and a markup caption; the derived
// classes fill and own (or share) the bitmaps and report the changes. The window is always
// 20 pixels high.
#pragma once

#include <array>

#include <cstdint>

#include "owl/checkbox.h"
#include "scenekit/obj_window_base.h"

class TBmp;
class TGroupBox;

class TObjSwitchBase : public TCheckBox, public TObjWindowBase {
  public:
    // group: the group box told of every check, or null.
    TObjSwitchBase(TObjWindow* parent, int id, const TRect& rect, int captionId, int initialState,
                   TModule* module, TGroupBox* group);

    using TObjWindowBase::GetId;
    using TObjWindowBase::GetModule;
    using TObjWindowBase::MessageBox;
    using TWindow::MessageBox;
    using TWindow::Show;

    static constexpr int windowHeight = 20;

    void SetupWindow() override;
    void DrawItem(DRAWITEMSTRUCT& drawInfo) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // ---- Virtual operations added ----------------------------------------------------------
    void Help(const TPoint&) const override {}
    virtual void HelpAll(const TPoint&) const {}
    void Show(TDC&) const override {}
    virtual void ShowAll(TDC&) const {}
    virtual void DoStepAll(TDC&) {}
    virtual void EvMouseMove(uint modKeys, TPoint& point);
    // The user changed the state; nothing here.
    virtual void EvClicked() {}

  protected:
    // The six faces in order: checked, unchecked, selChecked, selUnchecked, grChecked,
    // grUnchecked.
    void SetFaces(const std::array<TBmp*, 6>& faces);

    // Bitmaps, not owned here.
    TBmp* checked = nullptr;
    TBmp* unchecked = nullptr;
    TBmp* selChecked = nullptr;
    TBmp* selUnchecked = nullptr;
    TBmp* grChecked = nullptr;
    TBmp* grUnchecked = nullptr;
    std::int16_t initialState;

  private:
    void BNClickedAtChild() { EvClicked(); }
    // BN_DOUBLECLICKED: posts the present check back, so that the second click of a double
    // click leaves the state as it is, then EvClicked.
    void EvDblClicked();

    DECLARE_RESPONSE_TABLE(TObjSwitchBase);
};
