#include "lightclock_rgn.h"

#include <algorithm>
#include <cmath>

#include "hostlink/value_text.h"
#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "rt_rect_rgn.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"
#include "scenekit/ruler_round.h"

namespace {
constexpr const char* kSource = "lightclock";

using namespace light_clock;

const TColor black(0, 0, 0);
const TColor grey(128, 128, 128);
const TColor lightGrey(192, 192, 192);
const TColor white(255, 255, 255);
const TColor yellow(255, 255, 0);
const TColor red(255, 0, 0);
const TColor darkGreen(0, 128, 0);

// Levels of the dials, pixels of the region.
constexpr int ownDialY = 165;
constexpr int lowerDialY = 230;
constexpr int dialRadius = 15;
constexpr int handLength = 14;
constexpr int headSize = 7;
constexpr int pointerSize = 9;
constexpr int dotStep = 5;
// The border between the frames, in region pixels.
constexpr int borderX = 93;

// Text box placement of TMetaTextEngine::Draw.
constexpr unsigned alLeft = 0, alRight = 2, alCentre = 6;
constexpr unsigned alTop = 0, alBottom = 8, alMiddle = 0x18;

int Trunc(double x) {
    return static_cast<int>(x);
}

void Line(TDC& dc, const TPoint& from, const TPoint& to) {
    dc.MoveTo(from);
    dc.LineTo(to);
}

void Text(TDC& dc, const std::string& text, const TPoint& at, unsigned align) {
    dc.SetBkMode(TRANSPARENT);
    TMetaTextEngine(text).Draw(dc, at, align);
}

}  // namespace

TLightclockRgn::TLightclockRgn(TObj* parent, int id, double _start, double _end, double _speed)
    : TRectRgn(parent, id, LoadRect(ID_SCENE, parent->GetModule())),
      halfBase(D),
      period(light_clock::period),
      speed(_speed),
      start(_start),
      end(_end),
      clockX(_start),
      progress(_start) {
    TModule* module = GetModule();
    label1 = TmpString(IDS_LABEL1, module);
    label2 = TmpString(IDS_LABEL2, module);
    labelD = TmpString(IDS_LABELD, module);
    dialFormat = TmpString(IDS_DIALFORMAT, module);
    new TRTRectRgn(this, id + 20, LoadRect(id + 20, module));
    dilatedPeriod = period * (end - start) / (D * std::numbers::sqrt2);
    dialRuler = std::make_unique<TRRuler>(0, 360, 30, TFraction(30, 1), TRuler::rfNoValues, 11);
    dialRuler->SetColors(white, white);
    if (IsMoving()) {
        background = MakeBitmap(TSize(rect.Width(), rect.Height()), 0);
        DrawBackground();
    }
}

TLightclockRgn::~TLightclockRgn() = default;

bool TLightclockRgn::IsMoving() const {
    return GetId() == ID_MOVINGCLOCK;
}

light_clock::TLightPath TLightclockRgn::Path() const {
    return IsMoving() ? TLightPath{start, end, movingX, 0} : TLightPath{start, end, restX, 5};
}

double TLightclockRgn::Phase() const {
    return light_clock::Phase(progress, start, end);
}

void TLightclockRgn::Report(TDC& dc, const TRect& r) const {
    AddUpdatedRect(dc, r);
}

void TLightclockRgn::DrawBackground() {
    TMemoryDCx dc(background.get(), TPoint(0, 0));
    TBrush fill(black);
    dc.FillRect(TRect(0, 0, rect.Width(), rect.Height()), fill);
    DrawLightPath(dc, 2 * period, 0);
}

// ---- Gamma ---------------------------------------------------------------------------------

void TLightclockRgn::SetGamma(double gamma) {
    halfBase = HalfBase(gamma);
    dilatedPeriod = period * gamma;
    start = clockX = progress = movingX - halfBase;
    end = movingX + halfBase;
    speed = SpeedFor(static_cast<int>(halfBase), gamma);
    if (background) {
        DrawBackground();
    }
}

void TLightclockRgn::RfGamma(const TEvInfoBase* info) {
    const TEvInfo<double>* v = EvInfoCast<double>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    SetGamma(*v->GetData());
    GetTheWindow()->ShowAll();
}

// ---- Modes and hits ------------------------------------------------------------------------

void TLightclockRgn::ChangeAppearance() {
    if (GetHost()->GetRequestedMode() == modeRun) {
        dotCounter = 0;
    }
}

bool TLightclockRgn::Contains(const TPoint& p) const {
    if (!rect.Contains(p)) {
        return false;
    }
    return IsMoving() ? p.x > borderX : p.x < borderX;
}

// ---- Drawing routines ----------------------------------------------------------------------

void TLightclockRgn::DrawDial(TDC& dc, const TPoint& c, double a) const {
    TPen circlePen(yellow, 1, PS_SOLID);
    dc.SelectObject(circlePen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(c.x - dialRadius, c.y - dialRadius, c.x + dialRadius, c.y + dialRadius);
    dialRuler->Draw(dc, c);
    dc.SelectObject(circlePen);
    DrawArrow(dc, c,
              TPoint(c.x + Round(handLength * std::sin(a)), c.y - Round(handLength * std::cos(a))),
              headSize);
    TPen dotted(yellow, 1, PS_DOT);
    dc.SelectObject(dotted);
    dc.SetBkMode(TRANSPARENT);
    Line(dc, c, TPoint(c.x, c.y - dialRadius));
    TBrush box(black);
    dc.SelectObject(circlePen);
    dc.SelectObject(box);
    dc.Rectangle(c.x - dialRadius, c.y - 2 * dialRadius, c.x + dialRadius, c.y - dialRadius);
    dc.RestorePen();
    dc.RestoreBrush();
    const std::string text = FormatValueText(dialFormat, a / unitAngle);
    // The reading stays inside its box, which is all that is erased of it.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(TRect(c.x - dialRadius + 1, c.y - 2 * dialRadius + 1, c.x + dialRadius - 1,
                               c.y - dialRadius - 1));
    Text(dc, text, TPoint(c.x, c.y - 22), alCentre | alMiddle);
    dc.RestoreDC(saved);
    Report(dc, TRect(c.x - dialRadius, c.y - 32, c.x + dialRadius, c.y + dialRadius));
}

void TLightclockRgn::EraseDial(TDC& dc, const TPoint& c) const {
    const TRect r(c.x - 16, c.y - 32, c.x + dialRadius, c.y + dialRadius);
    TBrush fill(black);
    dc.FillRect(r, fill);
    Report(dc, r);
}

void TLightclockRgn::DrawClock(TDC& dc, double at) const {
    const int x = Trunc(at);
    dc.FillRect(TRect(x - 25, 5, x + 25, 20), TBrush(lightGrey));
    TPen wide(white, 2, PS_SOLID);
    dc.SelectObject(wide);
    Line(dc, TPoint(x - 25, 21), TPoint(x + 25, 21));
    TPen thin(white, 1, PS_SOLID);
    dc.SelectObject(thin);
    Line(dc, TPoint(x - 25, 20), TPoint(x - 25, 21));
    Line(dc, TPoint(x + 25, 20), TPoint(x + 25, 21));
    dc.FillRect(TRect(x - 25, lampY, x + 25, lampY + 15), TBrush(darkGreen));
    TPen hatch(black, 1, PS_SOLID);
    dc.SelectObject(hatch);
    for (int i = 0; i <= 44; i += 4) {
        Line(dc, TPoint(x - 21 + i, 16), TPoint(x - 25 + i, 20));
    }
    dc.RestorePen();
    // The strokes at x + 25 and the caps of the wide line reach a pixel beyond the mirror.
    Report(dc, TRect(x - 26, 5, x + 27, 135));
}

void TLightclockRgn::EraseClock(TDC& dc, double at) const {
    const int x = Trunc(at);
    TBrush fill(black);
    dc.FillRect(TRect(x - 26, 5, x + 27, 22), fill);
    dc.FillRect(TRect(x - 26, lampY, x + 27, lampY + 15), fill);
    Report(dc, TRect(x - 26, 5, x + 27, 135));
}

void TLightclockRgn::DrawLamp(TDC& dc, const TPoint& p) const {
    TPen pen(red, 5, PS_SOLID);
    dc.SelectObject(pen);
    Line(dc, p, p);
    dc.RestorePen();
    Report(dc, TRect(p.x - 3, p.y - 3, p.x + 4, p.y + 4));
}

void TLightclockRgn::DrawPhoton(TDC& dc, double q, bool draw) const {
    const double phi = light_clock::Phase(q, start, end);
    if (phi >= period) {
        return;
    }
    const TPoint p = Path().PointAt(phi);
    TPen pen(draw ? yellow : black, 3, PS_SOLID);
    dc.SelectObject(pen);
    Line(dc, p, p);
    dc.RestorePen();
    Report(dc, TRect(p.x - 2, p.y - 2, p.x + 3, p.y + 3));
}

void TLightclockRgn::DrawOutline(TDC& dc, const TPoint& p) const {
    TPen pen(grey, 1, PS_DOT);
    TBrush fill(black);
    dc.SelectObject(pen);
    dc.SelectObject(fill);
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(p.x - 25, p.y, p.x + 25, p.y + 15);
    dc.RestorePen();
    dc.RestoreBrush();
    Report(dc, TRect(p.x - 25, p.y, p.x + 25, p.y + 15));
}

void TLightclockRgn::DrawLightPath(TDC& dc, double phi, int copy) const {
    const TLightPath path = Path();
    const double A = period;
    TPen pen(yellow, 1, PS_SOLID);
    dc.SelectObject(pen);
    // Copies from the background: the 5 x 5 square at the flash, ORed onto the picture.
    auto reveal = [&](const TPoint& topLeft) {
        TMemoryDCx source(background.get(), TPoint(0, 0));
        dc.BitBlt(topLeft.x, topLeft.y, 5, 5, source, topLeft.x, topLeft.y, SRCPAINT);
        Report(dc, TRect(topLeft, TSize(5, 5)));
    };
    const TPoint up0 = path.UpStart(), up1 = path.UpEnd();
    const TPoint down0 = path.DownStart(), down1 = path.DownEnd();
    auto line = [&](const TPoint& from, const TPoint& to) {
        Line(dc, from, to);
        Report(dc, TRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                         std::max(from.y, to.y) + 1));
    };
    if (phi <= A / 2) {
        const TPoint f = path.PointAt(phi);
        if (copy && background) {
            reveal(TPoint(f.x - 5, f.y));
        } else {
            line(up0, f);
        }
    } else {
        line(up0, up1);
    }
    if (phi > A / 2 && phi < A) {
        const TPoint f = path.PointAt(phi);
        if (copy && background) {
            reveal(TPoint(f.x - 5, f.y - 5));
        } else {
            line(down0, f);
        }
    }
    dc.SelectObject(pen);
    DrawLamp(dc, up0);
    dc.SelectObject(pen);
    const int mid = Round((path.a + path.m) / 2) - path.o;
    if (phi > A / 4) {
        DrawPointer(dc, TPoint(up0.x, 125), TPoint(mid, 71), pointerSize);
        Report(dc, TRect(mid - pointerSize, 71 - pointerSize, mid + pointerSize, 71 + pointerSize));
    }
    if (phi >= A) {
        line(down0, down1);
        DrawLamp(dc, down1);
        dc.SelectObject(pen);
    }
    if (phi > 3 * A / 4) {
        const int mid2 = Round((path.b + path.m) / 2) + path.o;
        DrawPointer(dc, down0, TPoint(mid2, 71), pointerSize);
        Report(dc,
               TRect(mid2 - pointerSize, 71 - pointerSize, mid2 + pointerSize, 71 + pointerSize));
    }
    dc.RestorePen();
}

// ---- The explanatory picture ---------------------------------------------------------------

void TLightclockRgn::Show(TDC& dc) const {
    if (GetHost()->GetRequestedMode() != modeInit) {
        return;
    }
    if (IsMoving()) {
        ShowMovingFrame(dc);
    } else {
        ShowRestFrame(dc);
    }
}

void TLightclockRgn::ShowRestFrame(TDC& dc) const {
    const double A = period;
    TPen greyPen(grey, 1, PS_SOLID);
    TPen yellowPen(yellow, 1, PS_SOLID);
    dc.SelectObject(greyPen);
    Line(dc, TPoint(10, lampY), TPoint(50, lampY));
    Line(dc, TPoint(10, mirrorY), TPoint(50, mirrorY));
    DrawArrow(dc, TPoint(15, 80), TPoint(15, mirrorY), pointerSize);
    DrawArrow(dc, TPoint(15, 60), TPoint(15, lampY), pointerSize);
    Text(dc, labelD, TPoint(10, 71), alRight | alMiddle);
    DrawClock(dc, restX);
    dc.SelectObject(yellowPen);
    Line(dc, TPoint(40, mirrorY), TPoint(40, lampY));
    Line(dc, TPoint(50, mirrorY), TPoint(50, lampY));
    DrawPointer(dc, TPoint(40, lampY), TPoint(40, 71), pointerSize);
    DrawPointer(dc, TPoint(50, mirrorY), TPoint(50, 71), pointerSize);
    dc.RestorePen();
    DrawLamp(dc, TPoint(40, lampY));
    DrawLamp(dc, TPoint(50, lampY));
    Text(dc, label1, TPoint(35, 115), alRight | alBottom);
    Text(dc, label2, TPoint(55, 115), alLeft | alBottom);
    DrawDial(dc, TPoint(25, ownDialY), 0);
    DrawDial(dc, TPoint(65, ownDialY), A);
    Text(dc, label1, TPoint(25, 185), alCentre | alTop);
    Text(dc, label2, TPoint(65, 185), alCentre | alTop);
    Report(dc, TRect(0, 0, borderX, rect.Height()));
}

void TLightclockRgn::ShowMovingFrame(TDC& dc) const {
    const double A = period;
    const int s = static_cast<int>(halfBase);
    const int halfS = Round(halfBase / 2);
    dc.FillRect(TRect(95, 5, 365, 251), TBrush(black));
    TPen greyPen(grey, 1, PS_SOLID);
    TPen yellowPen(yellow, 1, PS_SOLID);
    dc.SelectObject(greyPen);
    Line(dc, TPoint(movingX - s, lampY), TPoint(movingX + s, lampY));
    DrawArrow(dc, TPoint(movingX, 80), TPoint(movingX, mirrorY), pointerSize);
    DrawArrow(dc, TPoint(movingX, 60), TPoint(movingX, lampY), pointerSize);
    dc.RestorePen();
    Text(dc, labelD, TPoint(225, 71), alRight | alMiddle);
    {
        TPen dotted(grey, 1, PS_DOT);
        TBrush fill(black);
        dc.SelectObject(dotted);
        dc.SelectObject(fill);
        dc.SetBkMode(TRANSPARENT);
        dc.Rectangle(205, 5, 255, 20);
        dc.RestorePen();
        dc.RestoreBrush();
    }
    DrawClock(dc, movingX - s);
    dc.SelectObject(yellowPen);
    Line(dc, TPoint(movingX, mirrorY), TPoint(movingX - s, lampY));
    Line(dc, TPoint(movingX, mirrorY), TPoint(movingX + s, lampY));
    DrawPointer(dc, TPoint(movingX - s, lampY), TPoint(movingX - halfS, 71), pointerSize);
    DrawPointer(dc, TPoint(movingX, mirrorY), TPoint(movingX + halfS, 71), pointerSize);
    dc.RestorePen();
    DrawOutline(dc, TPoint(movingX + s, lampY));
    DrawLamp(dc, TPoint(movingX - s, lampY));
    DrawLamp(dc, TPoint(movingX + s, lampY));
    Text(dc, label1, TPoint(225 - s, 115), alRight | alBottom);
    Text(dc, label2, TPoint(235 + s, 115), alLeft | alBottom);
    DrawDial(dc, TPoint(movingX - s, ownDialY), 0);
    DrawDial(dc, TPoint(movingX + s, ownDialY), A);
    Text(dc, label1, TPoint(movingX - s, 185), alCentre | alTop);
    Text(dc, label2, TPoint(movingX + s, 185), alCentre | alTop);
    DrawDial(dc, TPoint(movingX - s, lowerDialY), 0);
    DrawDial(dc, TPoint(movingX + s, lowerDialY), dilatedPeriod);
    Report(dc, TRect(95, 5, 365, 251));
}

// ---- The step ------------------------------------------------------------------------------

void TLightclockRgn::DoStep(TDC& dc) {
    const TMode requested = GetHost()->GetRequestedMode();
    // The choice, and the first step of a run that starts from it (also when it was started
    // before a step of the choice could pass), begin at the emission.
    if (requested == modeInit || GetHost()->GetCurrentMode() == modeInit) {
        clockX = progress = start;
    }
    if (requested != modeRun) {
        return;
    }
    const int s = static_cast<int>(halfBase);
    const double A = period;
    const bool moving = IsMoving();
    EraseDial(dc, TPoint(Trunc(clockX), ownDialY));
    EraseClock(dc, clockX);
    if (moving) {
        for (const int x : {movingX - s, movingX, movingX + s}) {
            EraseDial(dc, TPoint(x, lowerDialY));
        }
    } else {
        EraseDial(dc, TPoint(restX, lowerDialY));
    }
    if (dotCounter == 0) {
        DrawPhoton(dc, progress, false);
    }
    clockX += speed * (GetId() - ID_RESTCLOCK);
    progress += speed;
    dotCounter = static_cast<std::int16_t>((dotCounter + 1) % dotStep);
    const double phi = Phase();
    const double v = std::min(phi, std::max(A, dilatedPeriod));
    DrawDial(dc, TPoint(Trunc(clockX), ownDialY), v);
    if (moving) {
        DrawOutline(dc, TPoint(movingX - s, lampY));
        if (phi > A / 2) {
            DrawOutline(dc, TPoint(movingX, 7));
        }
    }
    DrawClock(dc, clockX);
    DrawLightPath(dc, phi, GetId() - ID_RESTCLOCK);
    if (dotCounter == 0 && (moving || phi < A)) {
        DrawPhoton(dc, progress, true);
    }
    if (moving) {
        for (const int x : {movingX - s, movingX, movingX + s}) {
            DrawDial(dc, TPoint(x, lowerDialY), dilatedPeriod * phi / A);
        }
    } else {
        DrawDial(dc, TPoint(restX, lowerDialY), v);
    }
    if (clockX >= end) {
        GetHost()->SetMode(modeInit);
        CompleteProcess();
    }
}
