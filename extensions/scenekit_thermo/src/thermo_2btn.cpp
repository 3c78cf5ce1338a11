#include "scenekit_thermo/thermo_2btn.h"

#include "hostlink/owlx.h"
#include "scenekit_thermo/scenekit_thermo_module.h"
#include "scenekit_thermo/thermo_ids.h"

TThermo2Btn::TThermo2Btn(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect,
                         double value, TVRuler* ruler)
    : TComplexEq(parent, ecc, rect) {
    const int W = rect.Width();
    const int H = rect.Height();
    auto* dec = new TDecButton(this, TOWLx::ptZero, IDB_THERMO_DEC, GetScenekitThermoModule());
    auto* inc = new TIncButton(this, TOWLx::ptZero, IDB_THERMO_INC, GetScenekitThermoModule());
    tube = new TThermoTubeItem(this, TRect(0, 0, W, H - dec->Attr.H), value, ruler);
    inc->Attr.X = W - inc->Attr.W;
    inc->Attr.Y = H - inc->Attr.H;
    dec->Attr.Y = H - dec->Attr.H;
    decButton = dec;
    incButton = inc;
    slider = tube;
}

TThermo2Btn::~TThermo2Btn() = default;

TThermo2Btn::TThermoTubeItem::TThermoTubeItem(TThermo2Btn* owningEq, const TRect& rect,
                                              double value, TVRuler* ruler)
    : TThermoTube(owningEq, owningEq->GetOwner(), rect, value, ruler), eq(owningEq) {}

void TThermo2Btn::TThermoTubeItem::EventMove() {
    eq->EventMove();
}

void TThermo2Btn::TThermoTubeItem::EventStop() {
    eq->EventStop();
}
