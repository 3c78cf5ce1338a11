/*
 * Builds a slider flanked by a decrement and an increment button and hands the three to
 * TComplexEq, whose SetupWindow registers them. The inner slider passes its move and stop events
 * on to the enclosing control, so they surface there.
 */
#include "scenekit/eq_2btn.h"

#include "hostlink/owlx.h"
#include "scenekit/eq_bitmaps.h"
#include "scenekit/scenekit_module.h"

TEq2Btn::TEq2Btn(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                 int initialPosition, const TRange<int>& positionRange)
    : TComplexEq(parent, ecc, rect) {
    const int W = rect.Width();
    auto* dec = new TDecButton(this, TOWLx::ptZero, IDB_DEC_UP, GetScenekitModule());
    auto* inc = new TIncButton(this, TOWLx::ptZero, IDB_INC_UP, GetScenekitModule());
    inc->Attr.X = W - inc->Attr.W;
    // The slider fills the space between the buttons, so both must exist first: with W = 200 and
    // buttons 16 wide it spans x = 16 to 184.
    eqItem = new TEqItem(this, TRect(dec->Attr.W, 0, W - inc->Attr.W, 0), initialPosition,
                         positionRange);
    decButton = dec;
    incButton = inc;
    slider = eqItem;
    Attr.H = eqItem->Attr.H;
}

TEq2Btn::~TEq2Btn() = default;

void TEq2Btn::SetRange(const TRange<int>& range) {
    eqItem->SetRange(range);
}

TEq2Btn::TEqItem::TEqItem(TEq2Btn* owningEq, const TRect& rect, int initialPosition,
                          const TRange<int>& range)
    : TEqualizer(owningEq, owningEq->GetOwner(), rect, initialPosition, range), eq(owningEq) {}

void TEq2Btn::TEqItem::EventMove() {
    eq->EventMove();
}

void TEq2Btn::TEqItem::EventStop() {
    eq->EventStop();
}
