// TRadioButton: an automatic radio button; only a click that checks it tells its group.
#pragma once

#include "owl/checkbox.h"

class TRadioButton : public TCheckBox {
  public:
    const char* GetClassName() override;
    TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                 TGroupBox* group = nullptr, TModule* module = nullptr);
    TRadioButton(TWindow* parent, int resourceId, TGroupBox* group = nullptr,
                 TModule* module = nullptr);
    ~TRadioButton() override;

  protected:
    TRadioButton();
    void InitRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                         TGroupBox* group, TModule* module);
    void BNClicked();

    DECLARE_RESPONSE_TABLE(TRadioButton);
};
