// TEleSizeDec: the distance marker "d" below the two charges, drawn while two charges are
// shown.
#pragma once

#include <string>

#include "scenekit/rect_rgn.h"

class TElectricControl;

class TEleSizeDec : public TRectRgn {
  public:
    TEleSizeDec(TElectricControl* view, int id);

    void Show(TDC& dc) const override;

  private:
    TElectricControl* view;
    std::string label;
};
