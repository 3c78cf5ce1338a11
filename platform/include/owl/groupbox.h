// TGroupBox: a group box that the check boxes and radio buttons of its group tell of their
// changes; by default it passes them on to its parent as WM_COMMAND with its own id and the
// control's id as the notification code.
#pragma once

#include "owl/control.h"

class TGroupBox : public TControl {
  public:
    const char* GetClassName() override;
    TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
              TModule* module = nullptr);
    TGroupBox(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TGroupBox() override;

    virtual void SelectionChanged(int controlId);

    bool NotifyParent = true;

  protected:
    TGroupBox();
    void InitGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                      TModule* module);
};
