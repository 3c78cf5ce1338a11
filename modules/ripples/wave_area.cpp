#include "wave_area.h"

#include <cmath>

#include "buf_wave_area.h"
#include "classlib/checks.h"
#include "hostlink/string_helpers.h"
#include "owl/gdiobjec.h"
#include "ripples_ids.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"
#include "strip_copy.h"
#include "wave_quantities.h"

namespace {
constexpr const char* kSource = "ripples";

constexpr int arrowHeadSize = 9;

TBufWaveArea* BufferOf(TObj* parent) {
    auto* buffer = dynamic_cast<TBufWaveArea*>(parent);
    PRECONDITION(buffer != nullptr, "buffer window");
    return buffer;
}

}  // namespace

TWaveArea::TWaveArea(TObj* parent, int id, const TRect& rect, int pulse)
    : TRectRgn(parent, id, TPoint(0, 0), TRect(TPoint(0, 0), rect.Size())),
      bufferWindow(BufferOf(parent)),
      pulse(std::int16_t(pulse)),
      speedLabel(TmpString(IDS_SPEEDLABEL, GetModule())),
      sourcePicture(TSize(0, 0)) {}

TWaveArea::~TWaveArea() = default;

int TWaveArea::Lambda(int k) const {
    return WaveLength(scale, k, velocity, frequency);
}

double TWaveArea::Profile(double tau) const {
    return ::Profile(pulse, amplitude, frequency, tau);
}

TRect TWaveArea::StripRect(int a) const {
    const TPoint s = SourceOffset(a);
    const int top = sourceOrigin.y - stripHeight / 2;
    return TRect(sourceOrigin.x - s.x, top, sourceOrigin.x + visibleWidth, top + stripHeight);
}

void TWaveArea::PaintStripBackground(TDC&) const {}
void TWaveArea::ShowFixedParts(TDC&) const {}
void TWaveArea::ShowFrameParts(TDC&) const {}

void TWaveArea::SetupObj() {
    TRectRgn::SetupObj();
    sourcePicture.SetHotSpot(hotSpot);
    visibleWidth = std::int16_t(rect.Width() - sourceOrigin.x - 2);
    Restart();
}

void TWaveArea::OnDisappearance() {
    stopped = 1;
}

void TWaveArea::Restart() {
    phase = 0;
    startTime = std::int32_t(std::trunc(time));
}

void TWaveArea::RfSetAmplitude(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, 134)) {
        amplitude = *v->GetData();
    }
}

void TWaveArea::RfSetFrequency(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, 138)) {
        frequency = *v->GetData();
    }
}

void TWaveArea::RfSetVelocity(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, 142)) {
        velocity = *v->GetData();
    }
}

void TWaveArea::RfSetStopped(const TEvInfoBase* info) {
    if (!WorksNow()) {
        return;
    }
    const auto* v = EvInfoCast<int>(info, kSource, 147);
    if (!v) {
        return;
    }
    stopped = std::int16_t(*v->GetData());
    if (stopped == 0 && !RenderStrip()) {
        stopped = 1;
    }
}

bool TWaveArea::RenderStrip() {
    const int n = StripLength(pulse, scale, visibleWidth, velocity, frequency);
    if (n == 0) {
        return false;
    }
    stripLength = std::int16_t(n);
    bufferWindow->ResizeStrip(TSize(n, stripHeight));
    {
        TBmp::TBmpDCPtr dc(*bufferWindow->GetStrip());
        PaintStripBackground(*dc);
        for (int i = 0; i < n; ++i) {
            PaintStripColumn(*dc, i, Profile(TravelTime(scale, n - i, velocity)));
        }
        if (pulse) {
            const TPen black(TColor::Black, 1, PS_SOLID);
            TPenSaver saver(*dc);
            dc->SelectObject(black);
            const TPoint from(n - Lambda(1) / 2, arrowHeight);
            const TPoint tip(from.x + Round(arrowScale * velocity), arrowHeight);
            DrawArrow(*dc, from, tip, arrowHeadSize);
            TMetaTextEngine label(speedLabel);
            label.SetMetaTextUniformColor(TColor::Black);
            label.Draw(*dc, tip, TA_CENTER | TA_BOTTOM);
        }
    }
    cycle = TravelTime(scale, n, velocity);
    restartPending = 1;
    return true;
}

void TWaveArea::DoStep(TDC& dc) {
    if (stopped) {
        return;
    }
    time += msPerStep;
    const double s = (time - startTime) * 0.001;
    phase = s - std::floor(s / cycle) * cycle;
    if (restartPending) {
        restartPending = 0;
        Restart();
    }
    DrawFrame(dc);
}

void TWaveArea::DrawFrame(TDC& dc) const {
    const int a = Round(scale * Profile(phase));
    const int b = TravelledDistance(scale, velocity, phase);
    dc.FillRect(clearRect, TBrush(TColor::White));
    const TPoint p = stopped ? TPoint(0, 0) : SourceOffset(a);
    sourcePicture.DrawWhole(dc, TPoint(sourceOrigin.x - p.x, sourceOrigin.y - p.y));
    if (stopped) {
        ShowAtRest(dc);
    } else {
        TBmp& strip = *bufferWindow->GetStrip();
        const TBmp::TBmpDCPtr stripDC(strip);
        const TRect r = StripRect(a);
        for (const TStripPiece& piece :
             StripPieces(r.left, r.right, sourceOrigin.x, b, stripLength)) {
            strip.Draw(dc, TPoint(piece.dst - piece.src, r.top),
                       TRect(piece.src, 0, piece.src + piece.width, r.Height()));
        }
    }
    ShowFrameParts(dc);
    AddUpdatedRect(dc, GetRoughRect());
}

void TWaveArea::Show(TDC& dc) const {
    const TRect r = GetRoughRect();
    DrawRelief(dc, r, rsField, 0);
    dc.FillRect(r.InflatedBy(-2, -2), TBrush(TColor::White));
    ShowFixedParts(dc);
    DrawFrame(dc);
}
