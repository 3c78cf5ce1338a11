#include "adiab_container.h"

#include "adiab_gas.h"
#include "adiab_host.h"
#include "adiabat_ids.h"
#include "adiabat_model.h"
#include "adiabat_modes.h"
#include "classlib/checks.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"
#include "scenekit_thermo/pressure_arrow.h"

namespace {
constexpr const char* kSource = "ADIA_GAS";

// The gas: 100 molecules of speed unit 64 in cells of 4 pixels.
constexpr unsigned kMolecules = 100, kSpeed = 64, kCell = 4;
// A molecule leaves the descending piston this much faster, the rising one this much slower.
constexpr int kCompressKick = 50, kExpandDrag = 75;
// The arrow stands on the piston's top face, this far from its left end.
const TPoint kArrowTip(65, 0);

}  // namespace

TAdiabContainer::TAdiabContainer(TObj* parent, int id, const TRect& r)
    : TRectGasContainer(parent, id, r),
      adiabHost(dynamic_cast<TAdiabHost*>(GetHost())),
      nextMode(modeCompress),
      piston(new TAdiabatPiston(this, ID_PISTON, TRect(0, 0, r.Width(), adiabat::pistonHeight))) {
    PRECONDITION(adiabHost, "adiabHost");
    SetPistonY(adiabat::restPiston);
    idealGas = new TAdiabGas(this, kMolecules, kSpeed, kCell);
    THostWindow* host = GetHost();
    new TEvHandler<TAdiabContainer>(host, ID_RUN, TEvent::evSet, this, &TAdiabContainer::RfRun);
    new TEvHandler<TAdiabContainer>(host, ID_STOP, TEvent::evSet, this, &TAdiabContainer::RfStop);
    new TEvHandler<TAdiabContainer>(host, ID_INIT, TEvent::evSet, this, &TAdiabContainer::RfInit);
    new TEvHandler<TAdiabContainer>(host, ID_THERMOMETER, TEvent::evChoice | TEvent::evSet, this,
                                    &TAdiabContainer::RfTemperature);
}

TAdiabContainer::~TAdiabContainer() = default;

void TAdiabContainer::SetPistonY(int y) {
    piston->refPoint = TPoint(0, y);
}

bool TAdiabContainer::Contains(const TPoint& p) const {
    return rect.left <= p.x && p.x + 1 < rect.right && p.y + 1 < rect.bottom &&
           p.y >= PistonY() + adiabat::pistonHeight;
}

void TAdiabContainer::InteractWithWalls(TGasBase::TMolecule& m) {
    using i16 = std::int16_t;
    const int W = rect.Width();
    const int H = rect.Height();
    if (m.x <= 0) {
        m.x = 1;
        m.vx = static_cast<i16>(-m.vx);
    }
    if (m.x >= W * 32) {
        m.x = static_cast<i16>((W - 1) * 32);
        m.vx = static_cast<i16>(-m.vx);
    }
    const int face = (PistonY() + adiabat::pistonHeight) * 32;
    if (m.y <= face) {
        m.y = static_cast<i16>(face);
        m.vy = static_cast<i16>(-m.vy);
        const TMode& mode = adiabHost->GetCurrentMode();
        if (mode == modeCompress) {
            m.vy = static_cast<i16>(m.vy + kCompressKick);
        } else if (mode == modeExpand) {
            m.vy = static_cast<i16>(m.vy - kExpandDrag);
        }
    }
    if (m.y >= H * 32) {
        m.y = static_cast<i16>((H - 1) * 32);
        m.vy = static_cast<i16>(-m.vy);
    }
}

void TAdiabContainer::DoStep(TDC& dc) {
    const TMode requested = adiabHost->GetRequestedMode();
    if (requested == modeSetup) {
        return;
    }
    const TRect own(0, 0, rect.Width(), rect.Height());
    dc.FillRect(own, TBrush(colour));
    GetTheWindow()->AddUpdatedRect(dc, own);
    if (requested == modePause) {
        DoStepGas(dc);
    } else {
        const int yp = PistonY() + (requested == modeCompress ? 1 : -1);
        double v = adiabat::Volume(yp, rect.Height());
        SetPistonY(yp);
        DoStepGas(dc);
        if (v > adiabat::V0 || v < adiabat::Vmin) {
            if (requested == modeCompress) {
                v = adiabat::Vmin;
                adiabHost->SetMode(modeExpand);
            } else {
                v = adiabat::V0;
                SetPistonY(adiabat::restPiston);
                hasGas = 0;
                nextMode = modeCompress;
                adiabHost->SetMode(modeSetup);
                CompleteProcess();
            }
        }
        adiabHost->volume = v;
        adiabHost->temperature = adiabat::Temperature(adiabHost->initialTemperature, v);
        RaiseEvent(evGasStep, TEvInfoBase::defaultEvInfo);
    }
    const TRefPointSaver origin(dc);
    piston->ConvertDC(dc);
    piston->arrow->length = adiabat::ArrowLength(adiabHost->pressure);
    piston->ShowAll(dc);
}

void TAdiabContainer::RfRun(const TEvInfoBase*) {
    if (adiabHost->GetCurrentMode() == modeSetup) {
        ResetGas();
        hasGas = 1;
    }
    adiabHost->SetMode(nextMode);
}

void TAdiabContainer::RfStop(const TEvInfoBase*) {
    nextMode = adiabHost->GetCurrentMode();
    adiabHost->SetMode(modePause);
}

void TAdiabContainer::RfInit(const TEvInfoBase*) {
    SetPistonY(adiabat::restPiston);
    nextMode = modeCompress;
    hasGas = 0;
    adiabHost->SetMode(modeSetup);
}

void TAdiabContainer::RfTemperature(const TEvInfoBase* info) {
    const auto* t = EvInfoCast<double>(info, kSource, 149);
    if (!t) {
        return;
    }
    const double v = *t->GetData();
    adiabHost->temperature = adiabHost->initialTemperature = v;
    idealGas->speed = adiabat::GasSpeed(v);
    ResetGas();
    RaiseEvent(evTemperature, TEvInfoBase::defaultEvInfo);
}

TAdiabContainer::TAdiabatPiston::TAdiabatPiston(TObj* parent, int id, const TRect& r)
    : TRectRgn(parent, id, r), arrow(new TPressureArrow(this, ID_ARROW, kArrowTip)), rect(r) {
    // The integer part of the opening pressure / 14 + 20: 23.
    arrow->length = static_cast<std::int16_t>(adiabat::InitialPressure(adiabat::T0) / 14 + 20);
    *arrow >> (modeCompress | modePause | modeExpand);
}

void TAdiabContainer::TAdiabatPiston::Show(TDC& dc) const {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const TPen white(TColor(255, 255, 255));
    const TPen black(TColor(0, 0, 0));
    const TPen grey(TColor(128, 128, 128));
    const TPenSaver saver(dc);
    dc.FillRect(rect, TBrush(TColor(192, 192, 192)));
    dc.SelectObject(white);
    dc.MoveTo(l + 1, b - 2);
    dc.LineTo(l + 1, t + 1);
    dc.LineTo(r - 1, t + 1);
    dc.SelectObject(black);
    dc.LineTo(r - 1, b);
    dc.SelectObject(grey);
    dc.MoveTo(r - 2, b - 1);
    dc.LineTo(l, b - 1);
    GetTheWindow()->AddUpdatedRect(dc, rect);
}
