// TComplexEq: a slider framed by a decrement and an increment button, as a nested group. A
// derived class makes the three controls; they become items (and so owned) when the window is
// set up. The buttons step the slider by its line step.
#pragma once

#include "scenekit/bmp_button.h"
#include "scenekit/ctls_container_internal.h"
#include "scenekit/line_ctl.h"

class TComplexEq : public TInternalCtlsContainer {
  public:
    TComplexEq(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    ~TComplexEq() override;

    // Adds the decrement button, the increment button and the slider, then sets up.
    void SetupWindow() override;

    // The slider's position without an event.
    void SetPos(int pos);
    int GetPos() const;
    TRange<int> GetPosRange() const;

    TLineCtl* GetSlider() const { return slider; }
    TCtlBase* GetDecButton() const { return decButton; }
    TCtlBase* GetIncButton() const { return incButton; }

    class TDecButton : public TBmpButton {
      public:
        TDecButton(TComplexEq* eq, const TPoint& position, int firstId, TModule* module);
        void EventMove() override;
        void EventStop() override;

      protected:
        TComplexEq* eq;
    };

    class TIncButton : public TDecButton {
      public:
        using TDecButton::TDecButton;
        void EventMove() override;
    };

  protected:
    TCtlBase* decButton = nullptr;
    TCtlBase* incButton = nullptr;
    TLineCtl* slider = nullptr;
};
