// TThermometerImpl: the body of the thermometer: the tube with its buttons above a value box,
// kept in step on the positions of one vertical ruler. Every user movement reaches the
// container's EventMove / EventStop.
#pragma once

#include <string>

#include "scenekit/float_ctls_container.h"
#include "scenekit_thermo/thermo_2btn.h"

class TInputBox;
class TVRuler;

class TThermometerImpl : public TFloatCtlsContainer {
  public:
    // The tube item over the rectangle but its lowest 32 pixels, the value box in them. The
    // ruler is not owned and must outlive the body.
    TThermometerImpl(TWindow* parent, const TRect& rect, double value, TVRuler* ruler);
    ~TThermometerImpl() override;

    // "T = %3.0f{^}o{~} C".
    std::string GetValueString(double v) const override;
    void SetupWindow() override;
    // Only the tube reacts to keys.
    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;

    // The tube's position and the ruler's value of it.
    int GetPos() const;
    double GetValue() const;
    // Moves the tube to p (clamped, no event) and shows its value.
    void SetPos(int p);
    void DrawValue(double v);

    class TThermo2BtnItem : public TThermo2Btn {
      public:
        TThermo2BtnItem(TThermometerImpl* impl, const TRect& rect, double value, TVRuler* ruler);
        // Shows the value, then the container's EventMove.
        void EventMove() override;
        void EventStop() override;

      protected:
        TThermometerImpl* impl;
    };

    TThermo2BtnItem* GetTubeItem() const { return tubeItem; }
    TInputBox* GetValueBox() const { return valueBox; }

  protected:
    TVRuler* ruler;
    TThermo2BtnItem* tubeItem;
    TInputBox* valueBox;
};
