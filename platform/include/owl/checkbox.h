// TCheckBox: a check box, optionally in a group box that hears of its changes. With the custom
// controls enabled (TApplication::EnableCustomControls) its window is the custom check box, which
// the owner may draw.
#pragma once

#include "owl/button.h"

class TGroupBox;

#define BF_UNCHECKED 0x0000
#define BF_CHECKED 0x0001
#define BF_GRAYED 0x0002

class TCheckBox : public TButton {
  public:
    const char* GetClassName() override;
    TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
              TGroupBox* group = nullptr, TModule* module = nullptr);
    TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
              TModule* module = nullptr);
    ~TCheckBox() override;

    void Check() { SetCheck(BF_CHECKED); }
    void Uncheck() { SetCheck(BF_UNCHECKED); }
    // Unchecked to checked (to grayed for three-state boxes) and round again.
    void Toggle();
    uint GetCheck() const;
    // BM_SETCHECK, then the group's SelectionChanged.
    void SetCheck(uint check);

    TGroupBox* Group = nullptr;

  protected:
    TCheckBox();
    void InitCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                      TGroupBox* group, TModule* module);
    // BN_CLICKED: tells the group, then the default processing.
    void BNClicked();

    DECLARE_RESPONSE_TABLE(TCheckBox);
};
