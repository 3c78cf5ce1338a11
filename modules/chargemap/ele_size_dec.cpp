/*
 * Draws the distance marker from the places the two charge pictures hold at that moment, so a
 * moved charge needs a repaint but no call here. Outside the two-charge mode Show draws nothing.
 */
#include "ele_size_dec.h"

#include "chargemap_ids.h"
#include "chargemap_modes.h"
#include "valueboxes/size_markers.h"
#include "electric_control.h"
#include "hostlink/colour.h"
#include "hostlink/string_helpers.h"
#include "scenekit/animat_transparent.h"
#include "scenekit/host_window.h"
#include "scenekit/savers.h"

namespace {

constexpr int offset = 30;

}  // namespace

TEleSizeDec::TEleSizeDec(TElectricControl* view, int id)
    : TRectRgn(view, id, TPoint(0, 0), TRect()),
      view(view),
      label(TmpString(IDS_DISTANCELABEL, view->GetModule())) {}

void TEleSizeDec::Show(TDC& dc) const {
    if (!GetHost()->GetCurrentMode().Meets(modeTwoCharges)) {
        return;
    }
    TPenSaver pen(dc);
    TBrushSaver brush(dc);
    // The pictures are 10 pixels square and their reference point is the top left corner.
    const TPoint centre(5, 5);
    const TPoint p1 = view->GetCharge2Picture()->GetRefPoint() + centre;
    const TPoint p2 = view->GetCharge1Picture()->GetRefPoint() + centre;
    DrawHSizeMarkerAbove(dc, label, p1, p2, TColour::frg, offset, 0);
}
