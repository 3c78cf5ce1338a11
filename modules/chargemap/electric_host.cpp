/*
 * Assembles the simulation window and registers its creator. The constructor sets the starting
 * mode, then creates the configuration buttons, the field view, the bands, the read-outs and the
 * line switches. Bands and switches are not wired to the view here, since the view listens for
 * their ids on the host; the readings travel the other way, from the view's two events into the
 * value boxes.
 */
#include "electric_host.h"

#include "chargemap_ids.h"
#include "chargemap_modes.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "valueboxes/value_box.h"
#include "electric_control.h"
#include "hostlink/colour.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/obj_check_box.h"
#include "scenekit/radio_btn_set.h"

namespace {

// Its constructor runs during static initialisation and hands over the creator, so nothing else in
// this file has to call CreateElectricHost.
TSimulationRegistrator chargesSimulation(&CreateElectricHost, IDSIM_CHARGES, 0);

constexpr int boxWidth = 78;
constexpr int pixelsPerStep = 3;

}  // namespace

TElectricHost::TElectricHost()
    : THostWindow(IDSIM_CHARGES, LoadSize(IDSIM_CHARGES, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    // The view loads its charges without setting any sign bit, so the signs given here must agree
    // with the starting values in the resources: first positive, second negative.
    SetMode(modeTwoCharges | modeForceLines | modeEquipotentials | modeSecondNegative |
            modeFirstPositive);
    new TRadioBtnSet(this, ID_CONFIG, LoadRect(ID_CONFIG, module), 2, 1, 1);
    view = new TElectricControl(this, ID_FIELDVIEW);

    // The view reads the same IDF_DISTANCEVALUE, which makes band and picture start alike. The
    // arguments run value, minimum, maximum, step, the reverse of the order of the ids.
    auto* distance = new TFloatingBand(
        this, ID_DISTANCE, LoadRect(ID_DISTANCE, module), IDS_DISTANCEFORMAT, boxWidth,
        LoadFloat(IDF_DISTANCEVALUE, module), LoadFloat(IDF_DISTANCEMIN, module),
        LoadFloat(IDF_DISTANCEMAX, module), LoadFloat(IDF_DISTANCESTEP, module), pixelsPerStep);
    *distance >> modeTwoCharges;
    // Not bound to a mode, unlike the other two bands, because the first charge also serves as the
    // lone one.
    new TFloatingBand(this, ID_CHARGE1, LoadRect(ID_CHARGE1, module), IDS_CHARGE1FORMAT, boxWidth,
                      LoadInt(IDI_CHARGE1VALUE, module), LoadInt(IDI_CHARGE1MIN, module),
                      LoadInt(IDI_CHARGE1MAX, module), LoadInt(IDI_CHARGE1STEP, module),
                      pixelsPerStep);
    auto* charge2 = new TFloatingBand(
        this, ID_CHARGE2, LoadRect(ID_CHARGE2, module), IDS_CHARGE2FORMAT, boxWidth,
        LoadInt(IDI_CHARGE2VALUE, module), LoadInt(IDI_CHARGE2MIN, module),
        LoadInt(IDI_CHARGE2MAX, module), LoadInt(IDI_CHARGE2STEP, module), pixelsPerStep);
    *charge2 >> modeTwoCharges;

    auto* field = new TSingleValueBox(this, ID_FIELDBOX, LoadRect(ID_FIELDBOX, module), 'l',
                                      TmpString(IDS_FIELDFORMAT, module), 0.0, TColour::frg);
    new TEvHandler<TSingleValueBox>(this, ID_FIELDVIEW, evFieldStrength, field,
                                    &TSingleValueBox::RfSetValue);
    auto* potential =
        new TSingleValueBox(this, ID_POTENTIALBOX, LoadRect(ID_POTENTIALBOX, module), 'l',
                            TmpString(IDS_POTENTIALFORMAT, module), 0.0, TColour::frg);
    new TEvHandler<TSingleValueBox>(this, ID_FIELDVIEW, evPotential, potential,
                                    &TSingleValueBox::RfSetValue);

    // The starting state 1 of both boxes matches the line bits in the starting mode.
    new TObjCheckBox(this, ID_FORCESWITCH, LoadRect(ID_FORCESWITCH, module), IDS_FORCESWITCH, 1,
                     module);
    new TObjCheckBox(this, ID_EQUISWITCH, LoadRect(ID_EQUISWITCH, module), IDS_EQUISWITCH, 1,
                     module);
}

TElectricHost::~TElectricHost() = default;

TSimulationWindow* CreateElectricHost() {
    return new TElectricHost();
}
