// TButton: a push button. An owner-drawn one takes part in the dialog manager's default push
// button: it answers WM_GETDLGCODE as a push button and keeps BM_SETSTYLE's default state.
#pragma once

#include "owl/control.h"

class TButton : public TControl {
  public:
    const char* GetClassName() override;
    TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
            bool isDefault = false, TModule* module = nullptr);
    TButton(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TButton() override;

    // Made as the default push button.
    bool IsDefPB = false;
    // The dialog manager shows it as the default push button now.
    bool IsCurrentDefPB = false;

  protected:
    TButton();
    void InitButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                    bool isDefault, TModule* module);
    // Asks a dialog parent to make the default button the dialog's default.
    void SetupWindow() override;

    uint EvGetDlgCode(MSG* msg);
    LRESULT BMSetStyle(WPARAM wParam, LPARAM lParam);

    DECLARE_RESPONSE_TABLE(TButton);
};
