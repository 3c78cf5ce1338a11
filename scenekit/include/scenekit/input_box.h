// TInputBox: a read-only box in a sunken field that shows a value as markup text, formatted by
// its owner group with the group's factor. A click only focuses the group.
#pragma once

#include <string>

#include "owl/color.h"
#include "scenekit/bmp.h"
#include "scenekit/mouse_ctl.h"

class TFloatCtlsContainer;

class TInputBox : public TMouseCtl {
  public:
    TInputBox(TFloatCtlsContainer* owner, const TRect& rect, double value);
    ~TInputBox() override;

    virtual std::string GetValueString(double v) const;
    void SetupWindow() override;

    // Shows v; raises no event.
    void SetValue(double v);
    double GetValue() const { return value; }

    void PaintBackground(TDC& dc) override;
    void ShowDisabled(TDC& dc) override;
    void ShowHidden(TDC& dc) override;

  protected:
    // The finished picture into the buffer.
    void UpdateBuffer();
    void DrawValue(TDC& dc, double v);

    TBmp buffer;
    TColor frameColour;
    double value;
    TFloatCtlsContainer* floatOwner;
};
