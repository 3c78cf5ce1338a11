// TThermo2Btn: the thermometer's tube with its decrement and increment buttons in the bottom
// corners under it. Every movement, by a button or by the thumb, reaches the group's own
// EventMove / EventStop.
#pragma once

#include "scenekit/eq_complex.h"
#include "scenekit_thermo/thermo_tube.h"

class TVRuler;

class TThermo2Btn : public TComplexEq {
  public:
    TThermo2Btn(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, double value,
                TVRuler* ruler);
    ~TThermo2Btn() override;

    class TThermoTubeItem : public TThermoTube {
      public:
        TThermoTubeItem(TThermo2Btn* eq, const TRect& rect, double value, TVRuler* ruler);
        void EventMove() override;
        void EventStop() override;

      protected:
        TThermo2Btn* eq;
    };

    TThermoTubeItem* GetTube() const { return tube; }

  protected:
    TThermoTubeItem* tube = nullptr;
};
