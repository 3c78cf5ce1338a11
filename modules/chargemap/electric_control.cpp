/*
 * Keeps the charges, the distance and the pixel scale, and turns them into the mode and the
 * readings the host shows. The constructor derives the scale, places the objects and ties the Rf
 * methods to events of the host. The methods for the configuration, the distance and the charges
 * update fields, mode or probe, then empty the reading and repaint, while a probe move just raises
 * a new reading. Signs, labels and lines are bound to mode bits, so the mode has to follow every
 * change of sign or configuration.
 */
#include "electric_control.h"

#include <cmath>

#include "auto_transparent_double_obj.h"
#include "chargemap_ids.h"
#include "chargemap_modes.h"
#include "electric_lines.h"
#include "ele_size_dec.h"
#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "potential_lines.h"
#include "scenekit/animat_transparent.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "simple_text_dec.h"

namespace {
constexpr const char* kSource = "ELE_OBJ1";

constexpr int half = 5;  // half the side of a charge picture

int Trunc(double x) {
    return int(std::trunc(x));
}

// The corner is the top left of the box, so a caller takes half off each coordinate of a charge to
// centre the picture on it.
TTransparentObj* Picture(TObj* parent, int id, const TPoint& corner, const TMode& mode) {
    auto* p = new TTransparentObj(parent, id, TRect(corner, TSize(2 * half, 2 * half)),
                                  TMode::modeNothing, 1);
    *p >> mode;
    return p;
}

// Asks the parent because the constructor needs the module for its rectangle before the base class
// has been built.
TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

}  // namespace

TElectricControl::TElectricControl(TObjWindow* parent, int id)
    : TBufWindow(parent, id, LoadRect(id, ModuleOf(parent)), TOWLx::ptZero),
      convertor(std::make_unique<TElePointCnvt>()) {
    TModule* module = ModuleOf(parent);
    const int w = Width();
    const int h = Height();
    distance100 = LoadFloat(IDF_DISTANCEVALUE, module) * 100;
    // Distances count in hundredths of a metre here. The largest one spans the width less 100
    // pixels: a width of 500 and a maximum of 2 m give 400 / 200 = 2 pixels per unit and 0.005 m
    // per pixel.
    pixelsPerUnit = (w - 100) / (LoadFloat(IDF_DISTANCEMAX, module) * 100);
    metresPerPixel = 1 / (pixelsPerUnit * 100);
    q1 = LoadInt(IDI_CHARGE1VALUE, module);
    q2 = LoadInt(IDI_CHARGE2VALUE, module);
    const double dpx = distance100 * pixelsPerUnit;
    centre = TPoint(w / 2, h / 2);
    // RfDistance repeats this rounding with its extra pixel on the left, so change both together.
    // A width of 500 and a dpx of 100 give x = 201 and x = 300.
    charge1 = TPoint(Trunc(w / 2 - dpx / 2 + 1), h / 2);
    charge2 = TPoint(Trunc(w / 2 + dpx / 2), h / 2);

    probe = new TElectricPNC(this, ID_PROBE, GetRect(), *convertor);
    probe->SetCharges(charge1, charge2);
    probe->SetOneCharge(0);
    // The probe already refers to the convertor; this closes the loop, and until then the
    // convertor passes points through unchanged.
    convertor->SetProbe(probe);

    equipotentials = new TPotentialLines(this, ID_EQUIPOTENTIALS, TColour::yellow);
    *equipotentials >> modeEquipotentials;
    equipotentials->SetDistance(std::int16_t(Trunc(dpx)));
    forceLines = new TElectricLines(this, ID_FORCELINES, TColour::green);
    *forceLines >> modeForceLines;
    forceLines->SetDistance(std::int16_t(Trunc(dpx)));
    *new TEleSizeDec(this, id) >> modeTwoCharges;

    const TPoint offset(half, half);
    const TPoint single = centre - offset;
    Picture(this, IDB_SINGLECHARGE, single, modeOneCharge);
    *new TSimpleTextDec(this, ID_SINGLELABEL, single, TmpString(IDS_SINGLELABEL, module)) >>
        modeOneCharge;
    new TAutoTransparentDoubleObj(this, ID_SINGLESIGN, single, IDB_SINGLEMINUS, modeSingleNegative,
                                  IDB_SINGLEPLUS, modeSinglePositive);

    const TPoint corner1 = charge1 - offset;
    charge1Picture = Picture(this, IDB_CHARGE1, corner1, modeTwoCharges);
    label1 =
        new TSimpleTextDec(this, ID_CHARGE1LABEL, corner1, TmpString(IDS_CHARGE1LABEL, module));
    *label1 >> modeTwoCharges;
    sign1 = new TAutoTransparentDoubleObj(this, ID_FIRSTSIGN, corner1, IDB_FIRSTMINUS,
                                          modeFirstNegative, IDB_FIRSTPLUS, modeFirstPositive);

    const TPoint corner2 = charge2 - offset;
    charge2Picture = Picture(this, IDB_CHARGE2, corner2, modeTwoCharges);
    label2 =
        new TSimpleTextDec(this, ID_CHARGE2LABEL, corner2, TmpString(IDS_CHARGE2LABEL, module));
    *label2 >> modeTwoCharges;
    sign2 = new TAutoTransparentDoubleObj(this, ID_SECONDSIGN, corner2, IDB_SECONDMINUS,
                                          modeSecondNegative, IDB_SECONDPLUS, modeSecondPositive);

    new TReliefDecoration(this, TReliefStyle(3), 0);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TElectricControl>;
    // Sources are named by id on the host, so they need not exist yet: the host creates its bands
    // and check boxes after this view.
    new THandler(host, ID_PROBE, TEvent::evSet, this, &TElectricControl::RfProbeReleased);
    new THandler(host, ID_PROBE, TEvent::evChoice, this, &TElectricControl::RfProbeMoved);
    new THandler(host, ID_CHARGE2, TEvent::evSet, this, &TElectricControl::RfQ2);
    new THandler(host, ID_CHARGE1, TEvent::evSet, this, &TElectricControl::RfQ1);
    new THandler(host, ID_DISTANCE, TEvent::evSet, this, &TElectricControl::RfDistance);
    new THandler(host, ID_EQUISWITCH, TEvent::evSet, this, &TElectricControl::RfEquiSwitch);
    new THandler(host, ID_FORCESWITCH, TEvent::evSet, this, &TElectricControl::RfForceSwitch);
    new THandler(host, ID_CONFIG, TEvent::evSet, this, &TElectricControl::RfConfiguration);
}

TElectricControl::~TElectricControl() = default;

// Methods that alter the mode start from this one, so a second change in the same step adds to the
// first instead of dropping it.
TMode TElectricControl::BaseMode() const {
    return GetHost()->GetRequestedMode();
}

void TElectricControl::SetHostMode(const TMode& mode) {
    GetHost()->SetMode(mode);
}

void TElectricControl::RaiseReading(const TProbeReading& reading) {
    const double e = reading.fieldStrength;
    const double phi = reading.potential;
    RaiseEvent(evFieldStrength, TEvInfo<double>(&e));
    RaiseEvent(evPotential, TEvInfo<double>(&phi));
}

// With one charge, q1 counts as sitting at the centre and q2 is left out whatever its value.
TProbeReading TElectricControl::ReadingAt(const TPoint& p) const {
    if (BaseMode().Meets(modeOneCharge)) {
        return OneChargeReading(p, centre, q1, metresPerPixel);
    }
    return TwoChargesReading(p, charge1, q1, charge2, q2, metresPerPixel);
}

// Builds the mode anew from the line switches and the signs of q1 and q2, so no bit of the former
// configuration lingers. With q1 = 3 and q2 = -2 a payload of 1 gives modeTwoCharges,
// modeFirstPositive and modeSecondNegative besides the lines; a charge of zero sets no sign bit. A
// payload other than 0 or 1 leaves mode and probe alone but still empties the reading.
void TElectricControl::RfConfiguration(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<int>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    const TMode lines = BaseMode() & modeLines;
    if (*v->GetData() == 0) {
        TMode mode = modeOneCharge | lines;
        if (q1 > 0) {
            mode |= modeSinglePositive;
        } else if (q1 < 0) {
            mode |= modeSingleNegative;
        }
        // Only the probe's copy moves to the centre. The view's charge1 keeps its two-charge
        // place, from which the other branch restores the probe.
        probe->SetCharge1(centre);
        probe->SetOneCharge(1);
        SetHostMode(mode);
    } else if (*v->GetData() == 1) {
        TMode mode = modeTwoCharges | lines;
        if (q1 > 0) {
            mode |= modeFirstPositive;
        } else if (q1 < 0) {
            mode |= modeFirstNegative;
        }
        if (q2 > 0) {
            mode |= modeSecondPositive;
        } else if (q2 < 0) {
            mode |= modeSecondNegative;
        }
        probe->SetCharges(charge1, charge2);
        probe->SetOneCharge(0);
        SetHostMode(mode);
    }
    RaiseReading({});
    ShowAll();
}

void TElectricControl::SwitchLines(const TMode& lines, int on) {
    const TMode base = BaseMode();
    // Switching off masks just the given bits: 0x06E without the force lines is 0x06E & ~0x004 =
    // 0x06A, so signs and configuration stay.
    SetHostMode(on ? base | lines : TMode::FromBits(base.Bits() & ~lines.Bits()));
    ShowAll();
}

void TElectricControl::RfForceSwitch(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        SwitchLines(modeForceLines, *v->GetData());
    }
}

void TElectricControl::RfEquiSwitch(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        SwitchLines(modeEquipotentials, *v->GetData());
    }
}

// Expects the two-charge configuration, because it sets the probe to two charges without asking
// the mode.
void TElectricControl::RfDistance(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<double>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    const int w = Width();
    const int h = Height();
    distance100 = *v->GetData() * 100;
    const double dpx = distance100 * pixelsPerUnit;
    forceLines->SetDistance(std::int16_t(Trunc(dpx)));
    equipotentials->SetDistance(std::int16_t(Trunc(dpx)));
    const TPoint corner1(Trunc(w / 2 - half - dpx / 2 + 1), h / 2 - half);
    const TPoint corner2(Trunc(w / 2 - half + dpx / 2), h / 2 - half);
    // Picture, label and sign share one corner and must move together. TEleSizeDec reads the
    // pictures' places when it draws, so the marker follows by itself.
    for (TObj* o : {static_cast<TObj*>(charge1Picture), static_cast<TObj*>(label1),
                    static_cast<TObj*>(sign1)}) {
        o->SetRefPoint(corner1);
    }
    for (TObj* o : {static_cast<TObj*>(charge2Picture), static_cast<TObj*>(label2),
                    static_cast<TObj*>(sign2)}) {
        o->SetRefPoint(corner2);
    }
    const TPoint offset(half, half);
    charge1 = corner1 + offset;
    charge2 = corner2 + offset;
    probe->SetCharges(charge1, charge2);
    probe->SetOneCharge(0);
    RaiseReading({});
    ShowAll();
}

void TElectricControl::RfQ1(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<double>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    q1 = *v->GetData();
    const TMode base = BaseMode();
    TMode mode = base & modeLines;
    if (base.Meets(modeOneCharge)) {
        mode |= modeOneCharge;
        if (q1 > 0) {
            mode |= modeSinglePositive;
        } else if (q1 < 0) {
            mode |= modeSingleNegative;
        }
    }
    if (base.Meets(modeTwoCharges)) {
        mode |= modeTwoCharges | (base & (modeSecondPositive | modeSecondNegative));
        if (q1 > 0) {
            mode |= modeFirstPositive;
        } else if (q1 < 0) {
            mode |= modeFirstNegative;
        }
    }
    SetHostMode(mode);
    RaiseReading({});
    ShowAll();
}

// Sets modeTwoCharges whatever the base mode was, so it must run only in that configuration; the
// host binds the band of this charge to the same mode.
void TElectricControl::RfQ2(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<double>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    q2 = *v->GetData();
    const TMode base = BaseMode();
    TMode mode =
        (base & modeLines) | modeTwoCharges | (base & (modeFirstPositive | modeFirstNegative));
    if (q2 > 0) {
        mode |= modeSecondPositive;
    } else if (q2 < 0) {
        mode |= modeSecondNegative;
    }
    SetHostMode(mode);
    RaiseReading({});
    ShowAll();
}

void TElectricControl::RfProbeMoved(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        RaiseReading(ReadingAt(*v->GetData()));
    }
}

// The payload is checked for its type but the point is not used: a reading holds only during a
// drag.
void TElectricControl::RfProbeReleased(const TEvInfoBase* info) {
    if (EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        RaiseReading({});
    }
}
