#include "opticbench_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bench_scheme.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "opticbench_ids.h"
#include "opticbench_modes.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "registry/simulation_module.h"
#include "scenekit/decoration_color.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/dnd.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/savers.h"
#include "scenekit_optics/opt_lens.h"
#include "scenekit_optics/opt_ray.h"

namespace {
constexpr const char* kSource = "opticbench";

// The object's distance from the window's left edge.
constexpr int kObjectX = 20;
constexpr int kGridStep = 20;
constexpr int kRayLength = 500;
constexpr int kHeadSize = 9;
constexpr double kEmergentHeadPosition = 0.3;
constexpr int kLensHalfHeight = 80;
constexpr int kLensHalfThickness = 1;
// Surface curvature per pixel of one dioptre of power, for each of the two surfaces.
constexpr double kCurvaturePerDioptre = 0.00007 / 2;
constexpr int kFocusMarkSize = 2;
// Positions of the lenses, mm.
constexpr int kX1Min = 20, kX1Max = 310;
constexpr int kX2Min = 40, kX2Max = 330;

const TColor kBlack(0, 0, 0);
const TColor kGrey(128, 128, 128);
const TColor kLightGrey(192, 192, 192);
const TColor kYellow(255, 255, 0);
const TColor kCyan(0, 255, 255);
const TColor kRed(255, 0, 0);
const TColor kGreen(0, 255, 0);
const TColor kMagenta(255, 0, 255);

int Trunc(double v) {
    return int(std::trunc(v));
}

// The end of a ray in its parent's coordinates.
TPoint EndOf(const TOptRay* ray) {
    return ray->refPoint + ray->GetVector();
}

void SetEnd(TOptRay* ray, const TPoint& end) {
    ray->SetVector(end - ray->refPoint);
}

void SetAngle(TOptRay* ray, double angle) {
    ray->SetVector(ray->GetLength(), float(angle));
}

// The ray pointing as the mirror image of another about the axis.
void Mirror(TOptRay* ray, const TOptRay* of) {
    SetAngle(ray, -of->GetAngle(0));
}

}  // namespace

TPoint TOpticbenchArea::TPC1::GetNearestPoint(const TPoint& p) const {
    return TPoint(std::clamp(int(p.x), kX1Min, kX1Max), 0);
}

TPoint TOpticbenchArea::TPC2::GetNearestPoint(const TPoint& p) const {
    return TPoint(std::clamp(int(p.x), kX2Min, kX2Max), 0);
}

TOpticbenchArea::TOpticbenchArea(TObjWindow* parent, TFloatingBand* band1, TFloatingBand* band2)
    : TBufWindow(parent, ID_BENCH, LoadRect(ID_BENCH, GetSimulationModule()), TOWLx::ptZero),
      x1Band(band1),
      x2Band(band2) {
    SetBkColor(kBlack);
    refPoint = TPoint(kObjectX, Height() / 2);

    for (int i = 0; i < rayCount; ++i) {
        const bool construction = i >= 6;
        rays[std::size_t(i)] =
            new TOptRay(this, ID_RAY1 + i, TPoint(0, 0), TPoint(kRayLength, 0),
                        construction ? kLightGrey : kYellow, construction ? 0 : 1, 0.5, kHeadSize);
    }
    rays[4]->SetHeadPosition(kEmergentHeadPosition);
    rays[5]->SetHeadPosition(kEmergentHeadPosition);

    lens1 = new TOptLens(this, ID_LENS1, TPoint(0, 0), 0, 0, kLensHalfHeight, kLensHalfThickness,
                         kCyan);
    lens2 = new TOptLens(this, ID_LENS2, TPoint(0, 0), 0, 0, kLensHalfHeight, kLensHalfThickness,
                         kCyan);
    new TDragAndDrop(lens1, ID_LENS1DRAG, pc1);
    new TDragAndDrop(lens2, ID_LENS2DRAG, pc2);
    TCrossDecoration** focus[] = {&focus1Right, &focus1Left, &focus2Right, &focus2Left};
    for (TCrossDecoration** f : focus) {
        *f = new TCrossDecoration(this, TPoint(0, 0), kCyan);
        (*f)->SetD(kFocusMarkSize);
    }
    objectMark = new TAsteriskDecoration(this, TPoint(0, 0), kRed);
    image1Mark = new TAsteriskDecoration(this, TPoint(0, 0), kGreen);
    image2Mark = new TAsteriskDecoration(this, TPoint(0, 0), kMagenta);
    new TExternalRelief(this);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TOpticbenchArea>;
    new THandler(host, ID_LENS1DRAG, TEvent::evDefault, this, &TOpticbenchArea::RfLens1Drag);
    new THandler(host, ID_LENS2DRAG, TEvent::evDefault, this, &TOpticbenchArea::RfLens2Drag);
    new THandler(host, ID_POWER1, TEvent::evDefault, this, &TOpticbenchArea::RfLens1Power);
    new THandler(host, ID_POWER2, TEvent::evDefault, this, &TOpticbenchArea::RfLens2Power);
    new THandler(host, ID_POSITION1, TEvent::evChoice | TEvent::evSet, this,
                 &TOpticbenchArea::RfLens1Position);
    new THandler(host, ID_POSITION2, TEvent::evChoice | TEvent::evSet, this,
                 &TOpticbenchArea::RfLens2Position);

    CalculateScheme();
}

TOpticbenchArea::~TOpticbenchArea() = default;

void TOpticbenchArea::Show(TDC& dc) const {
    TBufWindow::Show(dc);
    const int W = Width(), H = Height();
    const int x0 = kObjectX;
    const TPenSaver saver(dc);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const TPen axis(kGrey, 1, PS_SOLID);
    dc.SelectObject(axis);
    dc.MoveTo(-x0, 0);
    dc.LineTo(W - x0, 0);
    const TPen dotted(kGrey, 1, PS_DOT);
    dc.SelectObject(dotted);
    for (int y = kGridStep; y < H / 2; y += kGridStep) {
        dc.MoveTo(-x0, y);
        dc.LineTo(W - x0, y);
        dc.MoveTo(-x0, -y);
        dc.LineTo(W - x0, -y);
    }
    for (int x = -x0; x < W - x0; x += kGridStep) {
        dc.MoveTo(x, -H / 2);
        dc.LineTo(x, H / 2);
    }
    dc.SetBkMode(oldMode);
}

void TOpticbenchArea::CalculateScheme() {
    lens1->refPoint = TPoint(Trunc(x1), 0);
    lens2->refPoint = TPoint(Trunc(x2), 0);
    lens1->SetCurvatures(power1 * kCurvaturePerDioptre, power1 * kCurvaturePerDioptre);
    lens2->SetCurvatures(power2 * kCurvaturePerDioptre, power2 * kCurvaturePerDioptre);

    const TBenchScheme s = SolveBenchScheme(x1, x2, power1, power2);
    focus1Right->refPoint = TPoint(BenchPoint(x1 + s.f1), 0);
    focus1Left->refPoint = TPoint(BenchPoint(x1 - s.f1), 0);
    focus2Right->refPoint = TPoint(BenchPoint(x2 + s.f2), 0);
    focus2Left->refPoint = TPoint(BenchPoint(x2 - s.f2), 0);
    image1X = s.image1X;
    image2X = s.image2X;
    image1Mark->refPoint = TPoint(BenchPoint(image1X), 0);
    image2Mark->refPoint = TPoint(BenchPoint(image2X), 0);
    const double h = s.h, k = s.k;
    constexpr double inf = TBenchScheme::infinity;

    // Incident rays and rays between the lenses.
    TOptRay** r = rays.data();
    r[0]->refPoint = TPoint(0, 0);
    SetEnd(r[0], TPoint(Trunc(x1), Round(h)));
    r[1]->refPoint = TPoint(0, 0);
    SetEnd(r[1], TPoint(Trunc(x1), Round(-h)));
    r[2]->refPoint = EndOf(r[0]);
    SetEnd(r[2], TPoint(Trunc(x2), Round(k)));
    r[3]->refPoint = EndOf(r[1]);
    SetEnd(r[3], TPoint(Trunc(x2), Round(-k)));

    // Emergent rays, toward the final image or parallel to the axis.
    r[4]->refPoint = EndOf(r[2]);
    r[5]->refPoint = EndOf(r[3]);
    if (image1X != x2) {
        SetAngle(r[4], image2X < inf ? std::atan2(k, image2X - x2) : 0.0);
        Mirror(r[5], r[4]);
    } else {
        SetAngle(r[4], r[2]->GetAngle(0));
        SetAngle(r[5], r[3]->GetAngle(0));
    }

    // Construction lines of the intermediate image.
    if (image1X < x1) {
        r[6]->refPoint = r[2]->refPoint;
        r[6]->GoThruThePoints(x1, h, image1X, 0);
        r[7]->refPoint = r[3]->refPoint;
        Mirror(r[7], r[6]);
        r[6]->EnableWork(1);
        r[7]->EnableWork(1);
    } else if (x2 < image1X && image1X < inf) {
        r[6]->refPoint = EndOf(r[2]);
        r[6]->GoThruThePoints(x2, k, image1X, 0);
        r[7]->refPoint = EndOf(r[3]);
        Mirror(r[7], r[6]);
        r[6]->EnableWork(1);
        r[7]->EnableWork(1);
    } else {
        r[6]->EnableWork(0);
        r[7]->EnableWork(0);
    }

    // Construction lines of a virtual final image; the emergent rays then diverge from it.
    if (image2X < x2) {
        SetAngle(r[4], r[4]->GetAngle(0) + std::numbers::pi);
        SetAngle(r[5], r[5]->GetAngle(0) + std::numbers::pi);
        r[8]->refPoint = r[4]->refPoint;
        r[8]->GoThruThePoints(x2, k, image2X, 0);
        r[9]->refPoint = r[5]->refPoint;
        Mirror(r[9], r[8]);
        r[8]->EnableWork(1);
        r[9]->EnableWork(1);
    } else {
        r[8]->EnableWork(0);
        r[9]->EnableWork(0);
    }
}

TOpticbenchValues::TValues TOpticbenchArea::GetValues() const {
    return BenchValues(x1, x2, image1X, image2X);
}

void TOpticbenchArea::RaiseValues() {
    const TOpticbenchValues::TValues values = GetValues();
    RaiseEvent(evValues, TEvInfo<TOpticbenchValues::TValues>(&values));
}

void TOpticbenchArea::Update() {
    CalculateScheme();
    RaiseValues();
    ShowAll();
}

void TOpticbenchArea::RfLens1Drag(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        x1 = i->GetData()->x;
        if (x1 + minDistance > x2) {
            x2 = x1 + minDistance;
            x2Band->SetPosition(x2, TEvent::evNothing);
        }
        x1Band->SetPosition(x1, TEvent::evNothing);
        Update();
    }
}

void TOpticbenchArea::RfLens2Drag(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        x2 = i->GetData()->x;
        if (x2 - minDistance < x1) {
            x1 = x2 - minDistance;
            x1Band->SetPosition(x1, TEvent::evNothing);
        }
        x2Band->SetPosition(x2, TEvent::evNothing);
        Update();
    }
}

void TOpticbenchArea::RfLens1Power(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        power1 = *i->GetData();
        Update();
    }
}

void TOpticbenchArea::RfLens2Power(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        power2 = *i->GetData();
        Update();
    }
}

void TOpticbenchArea::RfLens1Position(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        x1 = *i->GetData();
        if (x1 + minDistance > x2) {
            x2 = x1 + minDistance;
            x2Band->SetPosition(x2, TEvent::evNothing);
        }
        Update();
    }
}

void TOpticbenchArea::RfLens2Position(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        x2 = *i->GetData();
        if (x2 - minDistance < x1) {
            x1 = x2 - minDistance;
            x1Band->SetPosition(x1, TEvent::evNothing);
        }
        Update();
    }
}
