#include "cart_area.h"

#include "cart.h"
#include "cart_values.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/resource_readers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "CARTS2";

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

// The scene's origin: the top of the cart bodies, IDI_BASEDEPTH above the bottom.
TPoint Origin(TObjWindow* parent) {
    TModule* module = ModuleOf(parent);
    return TPoint(0, LoadRect(ID_AREA, module).Height() - LoadInt(IDI_BASEDEPTH, module));
}

}  // namespace

TCartArea::TCartArea(TObjWindow* parent)
    : TBufWindow(parent, ID_AREA, LoadRect(ID_AREA, ModuleOf(parent)), Origin(parent)) {
    TModule* module = ModuleOf(parent);
    SetBkColor(TColor::White);
    strip = LoadRect(ID_STRIP, module);
    trackRect = LoadRect(ID_TRACK, module);
    const double width = LoadRect(ID_CART1, module).Width();
    track = TCartsTrack{double(strip.left), strip.right - width, width};
    start1 = LoadFloat(IDF_CART1X, module);
    start2 = LoadFloat(IDF_CART2X, module);
    cart1 = new TCart(this, ID_CART1, start1, LoadFloat(IDF_V1PARAMS, module),
                      LoadFloat(IDF_M1PARAMS, module));
    cart2 = new TCart(this, ID_CART2, start2, LoadFloat(IDF_V2PARAMS, module),
                      LoadFloat(IDF_M2PARAMS, module));

    THostWindow* host = GetHost();
    const TEvent drag = TEvent::evSet | TEvent::evChoice;
    using TCartHandler = TEvHandler<TCart>;
    new TCartHandler(host, ID_M1BAND, drag, cart1, &TCart::RfSetMass);
    new TCartHandler(host, ID_V1BAND, drag, cart1, &TCart::RfSetVelocity);
    new TCartHandler(host, ID_CART1HANDLE, drag, cart1, &TCart::RfDragVelocity);
    new TCartHandler(host, ID_M2BAND, drag, cart2, &TCart::RfSetMass);
    new TCartHandler(host, ID_V2BAND, drag, cart2, &TCart::RfSetVelocity);
    new TCartHandler(host, ID_CART2HANDLE, drag, cart2, &TCart::RfDragVelocity);
    using THandler = TEvHandler<TCartArea>;
    new THandler(host, ID_RESET, TEvent::evSet, this, &TCartArea::RfReset);
    new THandler(host, ID_STOP, TEvent::evSet, this, &TCartArea::RfStop);
    new THandler(host, ID_RUN, TEvent::evSet, this, &TCartArea::RfRun);
    new THandler(host, ID_KIND, TEvent::evSet, this, &TCartArea::RfSetKind);
}

TCartArea::~TCartArea() = default;

void TCartArea::Show(TDC& dc) const {
    SetWholeUpdatedRect(dc);
    const TRect all = GetRect();
    dc.FillRect(all, TBrush(TColor::White));
    const TBrush gray(TColor::Gray);
    {
        TBrushSaver saver(dc);
        dc.SelectObject(gray);
        dc.Rectangle(trackRect);
    }
    DrawRelief(dc, all, rsField, 0);
}

void TCartArea::DoStep(TDC& dc) {
    const TMode requested = GetHost()->GetRequestedMode();
    if (requested.Meets(modeInit | modeStop)) {
        return;
    }
    dc.FillRect(strip, TBrush(TColor::White));
    AddUpdatedRect(dc, strip);

    const TCartsMotion before{cart1->GetX(), cart1->GetV(), cart1->GetM(), cart2->GetX(),
                              cart2->GetV(), cart2->GetM(), coupled};
    const TCartsMotion after = CartsStep(before, elastic, track);
    coupled = std::int16_t(after.coupled);
    cart1->SetV(after.v1);
    cart2->SetV(after.v2);
    cart1->SetPosition(after.x1);
    cart2->SetPosition(coupled ? Round(after.x1) + track.cartWidth : after.x2);
    {
        TRefPointSaver origin(dc);
        cart1->ConvertDC(dc);
        cart1->Show(dc);
        cart2->ConvertDC(dc);
        cart2->Show(dc);
    }
    if (after.v1 != before.v1 || after.v2 != before.v2) {
        RaiseValues();
    }
}

void TCartArea::RfRun(const TEvInfoBase*) {
    GetHost()->SetMode(modeRun);
}

void TCartArea::RfStop(const TEvInfoBase*) {
    GetHost()->SetMode(modeStop);
}

void TCartArea::RfReset(const TEvInfoBase*) {
    cart1->SetPosition(start1);
    cart1->SetV(cart1->GetVStart());
    cart2->SetPosition(start2);
    cart2->SetV(cart2->GetVStart());
    coupled = 0;
    ShowAll();
    GetHost()->SetMode(modeInit);
    RaiseValues();
}

void TCartArea::RfSetKind(const TEvInfoBase* info) {
    const auto* item = EvInfoCast<int>(info, kSource, __LINE__);
    if (!item) {
        return;
    }
    if (*item->GetData() == 0) {
        elastic = 1;
    } else if (*item->GetData() == 1) {
        elastic = 0;
    }
}

void TCartArea::RaiseValues() {
    const TCartValues::TState s1{cart1->GetV(), cart1->GetM(), cart1->GetVStart()};
    RaiseEvent(evCart1Values, TEvInfo<TCartValues::TState>(&s1));
    const TCartValues::TState s2{cart2->GetV(), cart2->GetM(), cart2->GetVStart()};
    RaiseEvent(evCart2Values, TEvInfo<TCartValues::TState>(&s2));
}
