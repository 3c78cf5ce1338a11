#include "cart_host.h"

#include "cart_area.h"
#include "cart_values.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/floating_obj.h"
#include "scenekit/radio_btn_set.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator cartsSimulation(&CreateCartHost, IDSIM_CARTS);

constexpr int kindItems = 2;
constexpr int kindColumns = 2;

// A band of the parameters at params (value, minimum, maximum, step, pixels per step), greyed
// while the carts move or pause.
TFloatingBand* Band(TCartHost* host, int id, int formatId, int params) {
    TModule* module = host->GetModule();
    auto* band = new TFloatingBand(host, id, LoadRect(id, module), formatId,
                                   LoadInt(IDI_BANDBOX, module), LoadFloat(params, module),
                                   LoadFloat(params + 1, module), LoadFloat(params + 2, module),
                                   LoadFloat(params + 3, module), LoadInt(params + 4, module));
    band->grayModes |= modeRun | modeStop;
    return band;
}

}  // namespace

TCartHost::TCartHost()
    : THostWindow(IDSIM_CARTS, LoadSize(IDSIM_CARTS, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    SetBkColor(TColor::LtGray);
    new TCartArea(this);

    auto* v1 = Band(this, ID_V1BAND, IDS_V1FORMAT, IDF_V1PARAMS);
    auto* v2 = Band(this, ID_V2BAND, IDS_V2FORMAT, IDF_V2PARAMS);
    Band(this, ID_M1BAND, IDS_M1FORMAT, IDF_M1PARAMS);
    Band(this, ID_M2BAND, IDS_M2FORMAT, IDF_M2PARAMS);
    // A dragged velocity handle sets its band, which reports the value back to the cart.
    using TBandHandler = TEvHandler<TFloatingBand>;
    new TBandHandler(this, ID_CART1, TEvent::evSet, v1, &TFloatingBand::RfSetPosition);
    new TBandHandler(this, ID_CART2, TEvent::evSet, v2, &TFloatingBand::RfSetPosition);

    auto* run = new TRunButton(this, ID_RUN, LoadRect(ID_RUN, module));
    *run >> modeInit;
    *run >> modeStop;
    auto* stop = new TStopButton(this, ID_STOP, LoadRect(ID_RUN, module));
    *stop >> modeRun;
    auto* reset = new TResetButton(this, ID_RESET, LoadRect(ID_RESET, module));
    reset->grayModes |= modeInit;
    auto* kind =
        new TRadioBtnSet(this, ID_KIND, LoadRect(ID_KIND, module), kindItems, 0, kindColumns);
    kind->grayModes |= modeRun | modeStop;

    auto* frame = new TFloatingObj(this, ID_VALUESFRAME, LoadRect(ID_VALUESFRAME, module));
    new TCartValues(frame);

    SetMode(modeInit);
}

TCartHost::~TCartHost() = default;

TSimulationWindow* CreateCartHost() {
    return new TCartHost();
}
