#include "ctlsims_host.h"

#include <string>

#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "ctlsims_ids.h"
#include "hostlink/resource_readers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/obj_check_box.h"
#include "scenekit/output_box.h"
#include "scenekit/radio_btn_set.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator controlsSimulation(&TCtlSimsHost::CreateControls, IDSIM_CONTROLS, 0);

// The band's value as the band formats it.
class TBandReadout : public TOutputBox {
  public:
    TBandReadout(TObjWindow* parent, int id, const TRect& rect, const TFloatingBand* band)
        : TOutputBox(parent, id, rect), band(band) {}

    std::string GetOutputText() const override {
        return "x = " + band->GetValueString(band->Get());
    }

  private:
    const TFloatingBand* band;
};

}  // namespace

TCtlSimsHost::TCtlSimsHost()
    : THostWindow(IDSIM_CONTROLS, LoadSize(IDSIM_CONTROLS, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    band = new TFloatingBand(this, ID_BAND, LoadRect(ID_BAND, module), IDS_BANDFORMAT, 70, 2.5, 0,
                             10, 0.5, 16);
    output = new TBandReadout(this, ID_OUTPUT, LoadRect(ID_OUTPUT, module), band);
    new TEvHandler<TOutputBox>(this, ID_BAND, TEvent::evDefault, output, &TOutputBox::RfUpdate);

    new TObjCheckBox(this, ID_TRACE, LoadRect(ID_TRACE, module), IDS_TRACE, 1, module);
    new TRadioBtnSet(this, ID_SPEED, LoadRect(ID_SPEED, module), 3, 1, 1);

    new TStartButton(this, ID_START, LoadRect(ID_START, module), 1);
    new TStopButton(this, ID_STOP, LoadRect(ID_STOP, module));
    new TResetButton(this, ID_RESET, LoadRect(ID_RESET, module));
    new TEvHandler<TCtlSimsHost>(this, ID_RESET, TEvent::evDefault, this, &TCtlSimsHost::RfReset);
}

TCtlSimsHost::~TCtlSimsHost() = default;

void TCtlSimsHost::RfReset(const TEvInfoBase*) {
    band->SetPosition(5.0, TEvent::evSet);
}

TSimulationWindow* TCtlSimsHost::CreateControls() {
    return new TCtlSimsHost();
}
