// TControl: the base of the windows of the predefined control classes, created by the
// program or bound to a control of the parent dialog's resource; owner-draw requests that its
// parent receives reach it.
#pragma once

#include "owl/window.h"

class TControl : virtual public TWindow {
  public:
    TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
             TModule* module = nullptr);
    // The control of that id in the parent's dialog resource: bound when the parent is set up.
    TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TControl() override;

    // Creates the window, or binds the resource control of a dialog.
    bool Create() override;
    bool IsFromResource() const { return FromResource; }

    // Owner-draw requests (WM_COMPAREITEM, WM_DELETEITEM, WM_DRAWITEM, WM_MEASUREITEM).
    virtual int CompareItem(COMPAREITEMSTRUCT& compareInfo);
    virtual void DeleteItem(DELETEITEMSTRUCT& deleteInfo);
    // Calls ODADrawEntire, ODAFocus or ODASelect for the item action.
    virtual void DrawItem(DRAWITEMSTRUCT& drawInfo);
    virtual void MeasureItem(MEASUREITEMSTRUCT& measureInfo);
    virtual void ODADrawEntire(DRAWITEMSTRUCT& drawInfo);
    virtual void ODAFocus(DRAWITEMSTRUCT& drawInfo);
    virtual void ODASelect(DRAWITEMSTRUCT& drawInfo);

  protected:
    // For classes with TWindow as a virtual base: construct, then InitControl.
    TControl();
    void InitControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                     TModule* module);
    void InitControlFromResource(TWindow* parent, int resourceId, TModule* module);

  private:
    bool FromResource = false;
};

namespace platform::owl {
// Hands an owner-draw request that `parent` received to the control object it is meant for;
// false when there is none.
bool ForwardOwnerDraw(TWindow* parent, uint msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Whether the ObjectWindows check boxes and radio buttons use the custom control classes
// (TApplication::EnableCustomControls).
bool& CustomControlsFlag();
}  // namespace platform::owl
