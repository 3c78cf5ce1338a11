#include "electric_lines.h"

#include "chargemap_ids.h"
#include "electric_control.h"
#include "line_painter.h"
#include "owl/gdiobjec.h"
#include "probe_field.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ELE_OBJ2";
}  // namespace

TElectricLines::TElectricLines(TElectricControl* view, int id, TColor colour)
    : TRgn(view, id, TPoint(view->Width() / 2 - 1, view->Height() / 2 - 1)), colour(colour) {
    field.SetQ1(view->GetQ1());
    field.SetQ2(view->GetQ2());
    const int w = view->Width();
    const int h = view->Height();
    field.reach = PointDistance(TPoint(0, 0), refPoint);
    field.bounds = TRect(-w / 2, -h / 2, w / 2, h / 2);
    THostWindow* host = view->GetHost();
    new TEvHandler<TElectricLines>(host, ID_CHARGE1, TEvent::evSet, this, &TElectricLines::RfSetQ1);
    new TEvHandler<TElectricLines>(host, ID_CHARGE2, TEvent::evSet, this, &TElectricLines::RfSetQ2);
    new TEvHandler<TElectricLines>(host, ID_CONFIG, TEvent::evSet, this,
                                   &TElectricLines::RfSetConfiguration);
}

void TElectricLines::Show(TDC& dc) const {
    TPenSaver saver(dc);
    TPen pen(colour, 1, PS_SOLID);
    dc.SelectObject(pen);
    TDCLinePainter painter(dc);
    TraceForceLines(field, painter);
}

void TElectricLines::RfSetQ1(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        field.SetQ1(*v->GetData());
    }
}

void TElectricLines::RfSetQ2(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        field.SetQ2(*v->GetData());
    }
}

void TElectricLines::RfSetConfiguration(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        if (*v->GetData() == 0) {
            field.oneCharge = 1;
        } else if (*v->GetData() == 1) {
            field.oneCharge = 0;
        }
    }
}
