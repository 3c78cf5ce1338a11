// TEq2Btn: the library's slider between the library's arrow buttons, at the two ends of its
// rectangle. Every movement in the group, by a button or by the thumb, reaches the group's own
// EventMove / EventStop.
#pragma once

#include "scenekit/eq_complex.h"
#include "scenekit/equalizer.h"

class TEq2Btn : public TComplexEq {
  public:
    TEq2Btn(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, int initialPosition,
            const TRange<int>& positionRange);
    ~TEq2Btn() override;

    void SetRange(const TRange<int>& range);

    class TEqItem : public TEqualizer {
      public:
        TEqItem(TEq2Btn* eq, const TRect& rect, int initialPosition, const TRange<int>& range);
        void EventMove() override;
        void EventStop() override;

      protected:
        TEq2Btn* eq;
    };

    TEqItem* GetEq() const { return eqItem; }

  protected:
    TEqItem* eqItem = nullptr;
};
