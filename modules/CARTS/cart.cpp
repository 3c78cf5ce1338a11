#include "cart.h"

#include <cmath>

#include "cart_area.h"
#include "cart_values.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/resource_readers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/drag_handle_in_line.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "CARTS1";

constexpr double kLoadFactor = 10.0;  // pixels of the load's half side per kg^(1/3)
constexpr int kArrowPen = 2;

TModule* ModuleOf(TObj* parent) {
    return parent->GetModule();
}

const TColor erase = TColor::White;
const TColor loadGray = TColor::Gray;

}  // namespace

TCart::TCart(TObj* parent, int id, double _x, double _v, double _m)
    : TOpaqueObj(parent, id, LoadRect(id, ModuleOf(parent)), TMode::modeNothing, 1, nullptr, id),
      area(static_cast<TCartArea*>(parent)),
      handle(nullptr),
      x(_x),
      v(_v),
      m(_m),
      vStart(_v) {
    TModule* module = ModuleOf(parent);
    axis = LoadPoint(IDP_ARROWAXIS, module);
    arrowClear = LoadRect(ID_ARROWCLEAR, module);
    vScale = LoadInt(IDI_VSCALE, module);
    arrowHead = LoadInt(IDI_ARROWHEAD, module);
    load = LoadBox(m, axis.x);
    handle = new TInLineDH(this, id + 1, HandlePoint(v), LoadPoint(IDP_HANDLEFIRST, module),
                           LoadPoint(IDP_HANDLESECOND, module), LoadInt(IDI_HANDLESIZE, module));
    *handle >> modeInit;
    SetPosition(x);
}

TCart::~TCart() = default;

TRect TCart::LoadBox(double mass, int axisX) {
    const int e = Round(kLoadFactor * std::pow(mass, 1.0 / 3.0));
    return TRect(axisX - e, -e, axisX + 1 + e, 1);
}

TPoint TCart::HandlePoint(double velocity) const {
    return TPoint(Round(vScale * velocity + axis.x), axis.y);
}

void TCart::SetPosition(double _x) {
    x = _x;
    refPoint = TPoint(Round(x), 0);
}

void TCart::Show(TDC& dc) const {
    TOAnimatBase::Show(dc);
    const TBrush gray(loadGray);
    const TPen arrowPen(TColor::Black, kArrowPen, PS_SOLID);
    TBrushSaver brushSaver(dc);
    TPenSaver penSaver(dc);
    dc.SelectObject(gray);
    dc.Rectangle(load);
    if (GetHost()->GetRequestedMode() == modeInit) {
        dc.SelectObject(arrowPen);
        DrawArrow(dc, axis, HandlePoint(v), arrowHead);
    }
}

void TCart::RaiseChanged() {
    const TCartValues::TState state{v, m, v};
    RaiseEvent(evCartChanged, TEvInfo<TCartValues::TState>(&state));
}

void TCart::RfSetVelocity(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    v = vStart = *value->GetData();
    handle->SetPosition(HandlePoint(v), TEvent::evNothing);
    {
        TObjDC dc(this);
        dc.FillRect(arrowClear, TBrush(erase));
        Show(dc);
        AddUpdatedRect(dc, arrowClear);
        area->ConvertDC(dc);
        DrawRelief(dc, area->GetRect(), rsField, 0);
    }
    RaiseChanged();
}

void TCart::RfDragVelocity(const TEvInfoBase* info) {
    const auto* point = EvInfoCast<TPoint>(info, kSource, __LINE__);
    if (!point) {
        return;
    }
    // The handle sets the start velocity: in a run or a pause a drag would change the moving
    // cart and the energy the read-out compares with. The handle goes back to its place.
    if (GetHost()->GetRequestedMode() != modeInit) {
        handle->SetPosition(HandlePoint(vStart), TEvent::evNothing);
        return;
    }
    const double value = (point->GetData()->x - axis.x) / double(vScale);
    RaiseEvent(TEvent::evSet, TEvInfo<double>(&value));
}

void TCart::RfSetMass(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    {
        TObjDC dc(this);
        dc.FillRect(load, TBrush(erase));
        AddUpdatedRect(dc, load);
        m = *value->GetData();
        load = LoadBox(m, axis.x);
        Show(dc);
        AddUpdatedRect(dc, load);
    }
    RaiseChanged();
}
