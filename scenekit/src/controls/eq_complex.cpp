/*
 * Combines a decrement button, an increment button and a slider into one control, any of which may
 * be absent. Position queries and changes go to the slider, and the buttons move it by one line
 * step.
 */
#include "scenekit/eq_complex.h"

TComplexEq::TComplexEq(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect)
    : TInternalCtlsContainer(parent, ecc, rect) {}

// Controls that were never added are still children of the window, which deletes them.
TComplexEq::~TComplexEq() = default;

void TComplexEq::SetupWindow() {
    // Items are added once only, so a repeated setup does not register them twice.
    if (nItems == 0) {
        for (TCtlBase* item : {decButton, incButton, static_cast<TCtlBase*>(slider)}) {
            if (item) {
                AddItem(item);
            }
        }
    }
    TInternalCtlsContainer::SetupWindow();
}

void TComplexEq::SetPos(int pos) {
    if (slider) {
        slider->SetPos(pos);
    }
}

int TComplexEq::GetPos() const {
    return slider ? slider->GetPos() : 0;
}

TRange<int> TComplexEq::GetPosRange() const {
    return slider ? slider->GetPosRange() : TRange<int>();
}

// The button takes three consecutive bitmap ids starting at firstId, so those resources must stay
// numbered together.
TComplexEq::TDecButton::TDecButton(TComplexEq* complexEq, const TPoint& position, int firstId,
                                   TModule* module)
    : TBmpButton(complexEq, complexEq->GetOwner(), position, firstId, firstId + 1, firstId + 2,
                 module),
      eq(complexEq) {}

void TComplexEq::TDecButton::EventMove() {
    // The step goes through SetPosWithEvent, so the slider reports the change itself.
    if (eq->slider) {
        eq->slider->ChangePosByLineStep(0);
    }
}

void TComplexEq::TDecButton::EventStop() {
    eq->EventStop();
}

void TComplexEq::TIncButton::EventMove() {
    if (eq->slider) {
        eq->slider->ChangePosByLineStep(1);
    }
}
