#include "diffuse_container.h"

#include <cstdlib>

#include "diffuse_ideal_gas.h"
#include "diffuse_ids.h"
#include "diffuse_modes.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/obj_window.h"
#include "scenekit/pnc_rect.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "DIFFUSE1";

using i16 = std::int16_t;

// The chambers' frames stand at fixed places of the 390-pixel box.
constexpr int leftChamberRight = 150;
constexpr int rightChamberLeft = 240;

const TColor black(0, 0, 0);
const TColor grey(128, 128, 128);
const TColor lightGrey(192, 192, 192);

}  // namespace

TDiffuseContainer::TDiffuseContainer(TObj* parent, int id, const TRect& r)
    : TRectGasContainer(parent, id, r),
      partitionLeft(static_cast<i16>((r.Width() - partitionWidth) / 2)),
      partitionRight(static_cast<i16>((r.Width() + partitionWidth) / 2)),
      tubeTop(static_cast<i16>((r.Height() - initialTubeWidth) / 2)),
      tubeBottom(static_cast<i16>((r.Height() + initialTubeWidth) / 2)) {
    new TDiffuseIdealGas(this, moleculeCount, moleculeSpeed, cellSize);
    const int W = Width();
    const int H = Height();
    tubeRegion = new TRectPNC(this, ID_TUBEREGION, TPoint(W / 2, H / 2),
                              TRect(partitionLeft - 5, 0, partitionRight, H + 1));
    *tubeRegion >> modeStop;
    THostWindow* host = GetHost();
    new TEvHandler<TDiffuseContainer>(host, ID_STARTBUTTON, TEvent::evDefault, this,
                                      &TDiffuseContainer::RfStart);
    new TEvHandler<TDiffuseContainer>(host, ID_STOPBUTTON, TEvent::evDefault, this,
                                      &TDiffuseContainer::RfStop);
    new TEvHandler<TDiffuseContainer>(host, ID_TUBEBAND, TEvent::evDefault, this,
                                      &TDiffuseContainer::RfTubeWidth);
    new TEvHandler<TDiffuseContainer>(host, ID_TUBEREGION, TEvent::evDefault, this,
                                      &TDiffuseContainer::RfTubeDrag);
}

TDiffuseContainer::~TDiffuseContainer() = default;

void TDiffuseContainer::InteractWithWalls(TGasBase::TMolecule& m) {
    const int W = Width();
    const int H = Height();
    // The faces of the partition as the molecules meet them, the tube's ceiling and floor and
    // its mouth on either face, in 1/32 pixel.
    const int L = (partitionLeft - 4) * 32;
    const int R = (partitionRight + 3) * 32;
    const int C = (tubeTop + 2) * 32;
    const int F = (tubeBottom - 4) * 32;
    const int x = m.x;
    const int y = m.y;
    const int fromX = x - m.vx;
    const int fromY = y - m.vy;
    const bool inMouth = (tubeTop + 3) * 32 < y && y < F;
    if (x >= L && fromX <= L && !inMouth) {
        m.x = static_cast<i16>(2 * L - x);
        m.vx = static_cast<i16>(-m.vx);
    } else if (x <= R && fromX >= R && !inMouth) {
        m.x = static_cast<i16>(2 * R - x);
        m.vx = static_cast<i16>(-m.vx);
    } else if (y <= C && fromY >= C && L <= x && x <= R) {
        m.y = static_cast<i16>(C + 1);
        m.vy = static_cast<i16>(-m.vy);
    } else if (y >= F && fromY <= F && L <= x && x <= R) {
        m.y = static_cast<i16>(F - 1);
        m.vy = static_cast<i16>(-m.vy);
    }
    // The outer walls, two pixels in.
    if (m.x <= 64) {
        m.x = 96;
        m.vx = static_cast<i16>(-m.vx);
    }
    if (m.x >= (W - 4) * 32) {
        m.x = static_cast<i16>((W - 5) * 32);
        m.vx = static_cast<i16>(-m.vx);
    }
    if (m.y <= 64) {
        m.y = 96;
        m.vy = static_cast<i16>(-m.vy);
    }
    if (m.y >= (H - 4) * 32) {
        m.y = static_cast<i16>((H - 5) * 32);
        m.vy = static_cast<i16>(-m.vy);
    }
    // A molecule on the middle counts for its own kind on either side.
    const int middle = (W / 2) * 32;
    if (m.kind == 1 && m.x <= middle) {
        ++countN1;
    } else if (m.kind == 2 && m.x >= middle) {
        ++countN2;
    }
}

bool TDiffuseContainer::Contains(const TPoint& p) const {
    const int W = Width();
    const int H = Height();
    const bool rows = 2 < p.y && p.y < H - 4;
    return (2 < p.x && p.x < partitionLeft - 4 && rows) ||
           (partitionRight + 2 < p.x && p.x < W - 4 && rows) ||
           (partitionLeft - 4 < p.x && p.x < partitionRight + 2 && tubeTop + 2 < p.y &&
            p.y < tubeBottom - 4);
}

TRect TDiffuseContainer::TubeInterior() const {
    return TRect(partitionLeft - 4, tubeTop + 1, partitionRight + 4, tubeBottom - 2);
}

void TDiffuseContainer::Show(TDC& dc) const {
    const int W = Width();
    const int H = Height();
    const int PL = partitionLeft;
    const int PR = partitionRight;
    const int TT = tubeTop;
    const int TB = tubeBottom;
    const TPenSaver penSaver(dc);
    const TBrushSaver brushSaver(dc);
    GetTheWindow()->AddUpdatedRect(dc, TRect(0, 0, W, H));
    dc.FillRect(TRect(PL, 0, PR + 1, H + 1), TBrush(TColour::host));
    DrawRelief(dc, TRect(0, 0, leftChamberRight, H), rsField, 0);
    DrawRelief(dc, TRect(rightChamberLeft, 0, W, H), rsField, 0);
    DrawRelief(dc, TRect(PL, TT, PR, TB), rsField, 0);
    const TBrush blackBrush(black);
    dc.FillRect(TRect(2, 2, leftChamberRight - 2, H - 2), blackBrush);
    dc.FillRect(TRect(rightChamberLeft + 2, 2, W - 2, H - 2), blackBrush);
    const TPen greyPen(grey);
    dc.SelectObject(greyPen);
    dc.MoveTo(PL - 1, TT);
    dc.LineTo(PR, TT);
    const TPen blackPen(black);
    dc.SelectObject(blackPen);
    dc.MoveTo(PL - 2, TT + 1);
    dc.LineTo(PR + 1, TT + 1);
    const TPen lightPen(lightGrey);
    dc.SelectObject(lightPen);
    dc.MoveTo(PL - 1, TB - 2);
    dc.LineTo(PR + 1, TB - 2);
    dc.FillRect(TubeInterior(), blackBrush);
    // The closed tap in the middle of the tube.
    const TPen tapPen(TColour::host, 2);
    dc.SelectObject(tapPen);
    dc.MoveTo(W / 2, TT + 2);
    dc.LineTo(W / 2, TB - 3);
}

void TDiffuseContainer::DoStep(TDC& dc) {
    const THostWindow* host = GetHost();
    if (!host || !host->GetRequestedMode().Meets(modeRun) ||
        !host->GetCurrentMode().Meets(modeRun)) {
        return;
    }
    Show(dc);
    dc.FillRect(TubeInterior(), TBrush(black));
    countN2 = 0;
    countN1 = 0;
    DoStepGas(dc);
    ++time;
    const int shownTime = time;
    RaiseEvent(evTime, TEvInfo<int>(&shownTime));
    RaiseCount(evN1, countN1, lastN1);
    RaiseCount(evN2, countN2, lastN2);
}

void TDiffuseContainer::RaiseCount(const TEvent& event, std::int16_t count, std::int16_t& last) {
    if (count == last) {
        return;
    }
    last = count;
    // The receivers read an int.
    const int n = count;
    RaiseEvent(event, TEvInfo<int>(&n));
    // Half of each kind: the gases are mixed.
    if (n == 50) {
        CompleteProcess();
    }
}

void TDiffuseContainer::RfStart(const TEvInfoBase*) {
    ResetGas();
    if (GetGas()) {
        hasGas = 1;
    }
    GetHost()->SetMode(modeRun);
}

void TDiffuseContainer::RfStop(const TEvInfoBase*) {
    hasGas = 0;
    GetHost()->SetMode(modeStop);
    RaiseEvent(evResetChart, TEvInfoBase::defaultEvInfo);
    RaiseEvent(evResetTime, TEvInfoBase::defaultEvInfo);
    countN1 = countN2 = lastN1 = lastN2 = 100;
    time = 0;
}

void TDiffuseContainer::RfTubeWidth(const TEvInfoBase* info) {
    const auto* width = EvInfoCast<double>(info, kSource, __LINE__);
    if (!width) {
        return;
    }
    const double d = *width->GetData();
    const int H = Height();
    tubeTop = static_cast<i16>((H - d) / 2.0);
    tubeBottom = static_cast<i16>((H + d) / 2.0);
    ShowAll();
}

int TDiffuseContainer::TubeWidthAt(int y, int vesselHeight) {
    const int d = std::abs((vesselHeight / 2 - y) * 2);
    return d < minTubeWidth ? minTubeWidth : d;
}

void TDiffuseContainer::RfTubeDrag(const TEvInfoBase* info) {
    const auto* point = EvInfoCast<TPoint>(info, kSource, __LINE__);
    if (!point) {
        return;
    }
    const double d = TubeWidthAt(point->GetData()->y, Height());
    RaiseEvent(evTubeWidth, TEvInfo<double>(&d));
}
