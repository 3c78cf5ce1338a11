#include "scenekit/chart_bar.h"

#include <cmath>

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/chart_graph.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "CHARTGRA";
}  // namespace

TChartBar::TChartBar(TChartGraph* _chart, int id, const char* _caption, TColor _color,
                     double _position)
    : TRectRgn(_chart, id, _chart->RegisterChartBar(), _chart->GetChartBarRect()),
      caption(_caption ? _caption : ""),
      color(_color),
      chart(_chart) {
    SetPosition(_position);
}

void TChartBar::SetPosition(double x) {
    if (std::isnan(x)) {
        x = 0;
    }
    if (x > 1) {
        x = 1;
    } else if (chart->IsPositiveOnly() ? x < 0 : x < -1) {
        x = chart->IsPositiveOnly() ? 0 : -1;
    }
    position = x;
    if (IsSetup()) {
        TObjDC dc(this);
        Show(dc);
    }
}

void TChartBar::RfSetPosition(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetPosition(*i->GetData());
    }
}

void TChartBar::Show(TDC& dc) const {
    const int w = rect.Width();
    const int h = chart->GetScaleHeight();
    dc.FillRect(TRect(rect.left + 1, rect.top, rect.right, rect.bottom), TBrush(TColour::bkg));
    chart->DrawHorLines(dc, 1);
    {
        const TPen pen(TColour::frg);
        const TBrush brush(color);
        const TPenSaver penSaver(dc);
        const TBrushSaver brushSaver(dc);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        const int len = Round(position * h);
        if (position > 0) {
            dc.Rectangle(3, 1 - len, w - 2, 1);
        } else {
            dc.Rectangle(3, 0, w - 2, -len);
        }
    }
    const int boxWidth = GetMetaTextBox(dc, TPoint(0, 0), caption.c_str()).Width();
    const int below = chart->IsPositiveOnly() ? 0 : h - 1;
    DrawMetaText(dc, TPoint((w - boxWidth) / 2, below + 11), caption.c_str());
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}
