// TFloatingBandImpl: the body of a value band: a value box at the left, a ruler tape at the top
// right and a slider with arrow buttons below it, all on the positions of one ruler and kept in
// step. Every user movement reaches the container's EventMove / EventStop.
#pragma once

#include <string>

#include "scenekit/eq_2btn.h"
#include "scenekit/float_ctls_container.h"
#include "scenekit/scroll_ruler.h"

class TInputBox;
class THRuler;

class TFloatingBandImpl : public TFloatCtlsContainer {
  public:
    // The ruler is not owned and must outlive the body. The box is boxWidth wide; the body is
    // 32 pixels high.
    TFloatingBandImpl(TWindow* parent, const TRect& rect, int boxWidth, double value,
                      THRuler* ruler);
    ~TFloatingBandImpl() override;

    // Narrows the tape's range (within the values of construction), then the slider's.
    void SetRange(double min, double max);
    // "V: %3.1f", at most 31 characters.
    std::string GetValueString(double v) const override;

    void SetupWindow() override;
    // Only the slider reacts to keys.
    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;

    class TScrollRulerItem : public TScrollRuler {
      public:
        TScrollRulerItem(TFloatingBandImpl* impl, const TRect& rect, double value, THRuler* ruler);
        void EventMove() override;
        void EventStop() override;

      protected:
        TFloatingBandImpl* impl;
    };

    class TEq2BtnItem : public TEq2Btn {
      public:
        TEq2BtnItem(TFloatingBandImpl* impl, const TRect& rect, int position,
                    const TRange<int>& range);
        void EventMove() override;
        void EventStop() override;

      protected:
        TFloatingBandImpl* impl;
    };

    TScrollRulerItem* GetTape() const { return tape; }
    TEq2BtnItem* GetSlider() const { return slider; }
    TInputBox* GetBox() const { return box; }

  protected:
    TScrollRulerItem* tape;
    TEq2BtnItem* slider;
    TInputBox* box;
};
