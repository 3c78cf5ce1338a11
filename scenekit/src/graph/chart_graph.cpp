#include "scenekit/chart_graph.h"

#include <algorithm>

#include "classlib/checks.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"

namespace {
constexpr int kCaptionHeight = 14;
}  // namespace

struct TChartGraph::TLayout {
    int h;
    int width;
    int height;
    TPoint ref;
};

TChartGraph::TLayout TChartGraph::Layout(const TRect& rect, const char* caption, int positiveOnly) {
    const int c = caption && *caption ? kCaptionHeight : 0;
    // A window too low for any scale gets the smallest one rather than a negative height.
    const int g = std::max(0, rect.Height() - 24 - c);
    TLayout l{};
    l.h = (positiveOnly ? g / 8 : (g / 2) / 8) * 8 + 1;
    const int below = positiveOnly ? 0 : l.h - 1;
    l.width = 21;
    l.height = c + l.h + below + 23;
    l.ref = TPoint(15, l.height - 16 - below);
    return l;
}

TChartGraph::TChartGraph(TObjWindow* parent, int id, const TRect& rect, const char* caption,
                         int positiveOnly)
    : TChartGraph(parent, id, rect, Layout(rect, caption, positiveOnly), caption, positiveOnly) {}

TChartGraph::TChartGraph(TObjWindow* parent, int id, const TRect& rect, const TLayout& l,
                         const char* _caption, int _positiveOnly)
    : TBufWindow(parent, id, TRect(rect.TopLeft(), TSize(l.width, l.height)), l.ref),
      caption(_caption ? _caption : ""),
      positiveOnly(std::int16_t(_positiveOnly != 0)),
      h(std::int16_t(l.h)),
      width(l.width),
      height(l.height) {}

TPoint TChartGraph::RegisterChartBar() {
    ++nBars;
    gridWidth = std::int16_t(gridWidth + barWidth);
    width += barWidth;
    Attr.W = width;
    return TPoint((nBars - 1) * barWidth, 0);
}

TRect TChartGraph::GetChartBarRect() const {
    return TRect(0, -h, barWidth, Below() + 14);
}

void TChartGraph::SetupWindow() {
    PRECONDITION(nBars > 0, "nBars > 0");
    int w;
    {
        TObjDC dc(this);
        w = GetMetaTextBox(dc, TPoint(0, 0), caption.c_str()).Width();
    }
    if (width - 10 < w) {
        refPoint.x += (w - width + 10) / 2;
        width = w + 10;
        Attr.W = width;
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
    }
    TBufWindow::SetupWindow();
}

void TChartGraph::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    const TRect r = GetRect();
    DrawRelief(dc, r, rsField, 0);
    DrawGrid(dc);
    const unsigned align = TA_RIGHT | TA_BASELINE;
    DrawMetaText(dc, TPoint(-4, 1), "0", align);
    DrawMetaText(dc, TPoint(-4, 1 - h), "+", align);
    if (!positiveOnly) {
        DrawMetaText(dc, TPoint(-4, h), "-", align);
    }
    if (!caption.empty()) {
        const int w = GetMetaTextBox(dc, TPoint(0, 0), caption.c_str()).Width();
        DrawMetaText(dc, TPoint(r.left + (width - w) / 2 - 1, r.top + 12), caption.c_str());
        const TPen pen(TColour::bkGray);
        const TPenSaver saver(dc);
        dc.SelectObject(pen);
        dc.MoveTo(r.left + 2, r.top + 16);
        dc.LineTo(r.right - 2, r.top + 16);
    }
    SetWholeUpdatedRect(dc);
}

void TChartGraph::DrawGrid(TDC& dc) const {
    {
        const TPen pen(TColour::bkGray);
        const TPenSaver saver(dc);
        dc.SelectObject(pen);
        for (int x = 0; x <= gridWidth; x += barWidth) {
            dc.MoveTo(x, Below());
            dc.LineTo(x, -h);
        }
    }
    DrawHorLines(dc, 0);
}

void TChartGraph::DrawHorLines(TDC& dc, int narrow) const {
    const int l = narrow ? barWidth : gridWidth;
    const TPen gray(TColour::bkGray);
    const TPen zero(TColour::frg);
    const TPenSaver saver(dc);
    dc.SelectObject(gray);
    for (int y = 8; y <= h; y += 8) {
        dc.MoveTo(0, -y);
        dc.LineTo(l, -y);
        if (!positiveOnly) {
            dc.MoveTo(0, y);
            dc.LineTo(l, y);
        }
    }
    dc.SelectObject(zero);
    dc.MoveTo(0, 0);
    dc.LineTo(l, 0);
}
