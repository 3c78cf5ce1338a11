#include "charge_lines.h"

#include "chargemap_ids.h"
#include "electric_control.h"
#include "equipotential_tracer.h"
#include "force_line_tracer.h"
#include "line_painter.h"
#include "owl/gdiobjec.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ELE_OBJ2";
}  // namespace

template <class Field, auto Trace>
TChargeLines<Field, Trace>::TChargeLines(TElectricControl* view, int id, TColor colour)
    : TRgn(view, id, TPoint(view->Width() / 2 - 1, view->Height() / 2 - 1)), colour(colour) {
    field.SetQ1(view->GetQ1());
    field.SetQ2(view->GetQ2());
    const int w = view->Width();
    const int h = view->Height();
    field.bounds = TRect(-w / 2, -h / 2, w / 2, h / 2);
    THostWindow* host = view->GetHost();
    new TEvHandler<TChargeLines>(host, ID_CHARGE1, TEvent::evSet, this, &TChargeLines::RfSetQ1);
    new TEvHandler<TChargeLines>(host, ID_CHARGE2, TEvent::evSet, this, &TChargeLines::RfSetQ2);
    new TEvHandler<TChargeLines>(host, ID_CONFIG, TEvent::evSet, this,
                                 &TChargeLines::RfSetConfiguration);
}

template <class Field, auto Trace>
void TChargeLines<Field, Trace>::Show(TDC& dc) const {
    TPenSaver saver(dc);
    TPen pen(colour, 1, PS_SOLID);
    dc.SelectObject(pen);
    TDCLinePainter painter(dc);
    Trace(field, painter);
}

template <class Field, auto Trace>
void TChargeLines<Field, Trace>::RfSetQ1(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        field.SetQ1(*v->GetData());
    }
}

template <class Field, auto Trace>
void TChargeLines<Field, Trace>::RfSetQ2(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        field.SetQ2(*v->GetData());
    }
}

template <class Field, auto Trace>
void TChargeLines<Field, Trace>::RfSetConfiguration(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        if (*v->GetData() == 0) {
            field.oneCharge = 1;
        } else if (*v->GetData() == 1) {
            field.oneCharge = 0;
        }
    }
}

template class TChargeLines<TForceLineField, TraceForceLines>;
template class TChargeLines<TEquipotentialField, TraceEquipotentials>;
