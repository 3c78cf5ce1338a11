// TAboutDialog: the program's about box, centred on its parent.
#pragma once

#include "owl/dialog.h"

class TAboutDialog : public TDialog {
  public:
    explicit TAboutDialog(TWindow* parent, TModule* module = nullptr);

    void SetupWindow() override;
};
