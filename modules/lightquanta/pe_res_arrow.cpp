#include "pe_res_arrow.h"

#include "hostlink/resource_readers.h"
#include "lightquanta_ids.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "pe_area.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/pnc_rect.h"
#include "scenekit/savers.h"
#include "scheme_rules.h"

namespace {
constexpr const char* kSource = "lightquanta";
constexpr int headSize = 9;
}  // namespace

TPEResArrow::TPEResArrow(TPEArea* area)
    : TRectRgn(area, ID_RESARROW, LoadRect(IDR_RESARROW, area->GetModule())),
      position(std::int16_t(lightquanta::SliderPosition(area->GetVoltage()))),
      u(area->GetVoltage()),
      area(area) {
    new TRectPNC(this, ID_RESCLICK, TPoint(position, 0), rect);
    THostWindow* host = area->GetHost();
    new TEvHandler<TPEResArrow>(host, ID_RESCLICK, TEvent::evDefault, this,
                                &TPEResArrow::RfSetPoint);
    new TEvHandler<TPEResArrow>(host, ID_UPSCLICK, TEvent::evSet, this,
                                &TPEResArrow::RfSwitchPolarity);
    new TEvHandler<TPEResArrow>(host, ID_VOLTAGEBAND, TEvent::evDefault, this,
                                &TPEResArrow::RfSetVoltage);
}

void TPEResArrow::Show(TDC& dc) const {
    const TRect area_(-2, 0, rect.right + 2, rect.bottom);
    dc.FillRect(area_, TBrush(TColor(255, 255, 255)));
    dc.FillRect(TRect(position - 1, 0, position + 2, 3), TBrush(TColor(0, 0, 0)));
    const TPen pen(TColor(0, 0, 0), 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(-2, 1);
    dc.LineTo(rect.right + 2, 1);
    DrawArrow(dc, TPoint(position, 1), TPoint(position, rect.bottom - 1), headSize);
    area->AddUpdatedRect(dc, area_);
}

void TPEResArrow::RfSetPoint(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        position = std::int16_t(i->GetData()->x);
        u = lightquanta::SliderVoltage(position, area->GetPolarity());
        RaiseVoltage();
    }
}

void TPEResArrow::RfSwitchPolarity(const TEvInfoBase*) {
    u = -u;
    area->SetPolarity(-area->GetPolarity());
    RaiseVoltage();
}

void TPEResArrow::RfSetVoltage(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        u = *i->GetData();
        if (u != 0) {
            area->SetPolarity(u > 0 ? 1 : -1);
        }
        position = std::int16_t(lightquanta::SliderPosition(u));
        ShowAll();
    }
}

void TPEResArrow::RaiseVoltage() {
    const double v = u;
    RaiseEvent(TEvent::evDefault, TEvInfo<double>(&v));
}
