#include "pe_area.h"

#include "hostlink/resource_readers.h"
#include "lightquanta_ids.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "pe_color_rays.h"
#include "pe_res_arrow.h"
#include "pe_ups.h"
#include "scenekit/animat_opaque.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/rgn_decoration.h"

namespace {
constexpr const char* kSource = "lightquanta";

const TColor white(255, 255, 255);
const TColor black(0, 0, 0);

// The electrons, drawn after the other parts of the scheme so that a full repaint shows them.
class TElectronLayer : public TRgnDecoration {
  public:
    explicit TElectronLayer(TPEArea* area) : TRgnDecoration(area, TPoint(0, 0)), area(area) {}
    void Show(TDC& dc) const override { area->DrawElectrons(dc); }

  private:
    TPEArea* area;
};

}  // namespace

TPEArea::TPEArea(TObjWindow* parent)
    : TBufWindow(parent, ID_SCHEME, LoadRect(ID_SCHEME, parent->GetModule()), TPoint(0, 0)),
      tube(LoadRect(IDR_GAP, parent->GetModule())),
      polarity(tube.u > 0 ? 1 : -1),
      raysRect(LoadRect(IDR_RAYS, parent->GetModule())) {
    TModule* module = GetModule();
    SetBkColor(white);
    picture = new TOpaqueObj(this, ID_SCHEMEPICT, LoadRect(ID_SCHEMEPICT, module),
                             TMode::modeNothing, 1, module, ID_SCHEMEPICT);
    new TReliefDecoration(this, rsField, 0);
    ups = new TPEUPS(this);
    rays = new TPEColorRays(this);
    resArrow = new TPEResArrow(this);
    new TElectronLayer(this);
    THostWindow* host = GetHost();
    new TEvHandler<TPEArea>(host, ID_VOLTAGEBAND, TEvent::evDefault, this, &TPEArea::RfSetVoltage);
    new TEvHandler<TPEArea>(host, ID_POWERBAND, TEvent::evDefault, this, &TPEArea::RfSetIntensity);
    new TEvHandler<TPEArea>(host, ID_WAVEBAND, TEvent::evDefault, this, &TPEArea::RfSetWavelength);
}

TPEArea::~TPEArea() = default;

void TPEArea::Show(TDC& dc) const {
    TObjWindow::Show(dc);
}

void TPEArea::DoStep(TDC& dc) {
    MoveElectrons();
    DrawElectrons(dc);
}

void TPEArea::MoveElectrons() {
    tube.Step();
}

void TPEArea::DrawElectrons(TDC& dc) const {
    dc.FillRect(tube.gap, TBrush(white));
    for (const TElectron& e : tube.electrons) {
        if (e.IsActive()) {
            dc.SetPixel(e.Pixel(), black);
        }
    }
    AddUpdatedRect(dc, tube.gap);
}

void TPEArea::RfSetVoltage(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        tube.u = *i->GetData();
        ups->ShowAll();
    }
}

void TPEArea::RfSetIntensity(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        tube.p = *i->GetData();
        RedrawRays();
    }
}

void TPEArea::RfSetWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        tube.waveLength = *i->GetData();
        RedrawRays();
    }
}

void TPEArea::RedrawRays() {
    TObjDCPtr dc(picture);
    picture->RestorePart(*dc,
                         raysRect.OffsetBy(-picture->GetRefPoint().x, -picture->GetRefPoint().y));
    rays->ShowAll();
}
