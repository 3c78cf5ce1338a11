#include "pe_color_rays.h"

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "pe_area.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/savers.h"
#include "scheme_rules.h"
#include "scenekit_optics/spectrum.h"

namespace {

// The lamp, and the rays from it towards the cathode (the middle one first).
const TPoint lamp(73, 20);
struct TRay {
    TPoint from, to;
};
constexpr TRay middle{TPoint(78, 24), TPoint(120, 66)};
constexpr TRay upper{TPoint(81, 20), TPoint(127, 66)};
constexpr TRay lower{TPoint(74, 27), TPoint(113, 66)};
constexpr int headSize = 9;

}  // namespace

TPEColorRays::TPEColorRays(TPEArea* area) : TRgnDecoration(area, TPoint(0, 0)), area(area) {}

void TPEColorRays::Show(TDC& dc) const {
    area->AddUpdatedRect(dc, area->GetRaysRect());
    if (area->GetPower() == 0) {
        return;
    }
    const TColor colour = TSpectrum::ColorFromWave(area->GetWaveLength());
    DrawAsterisk(dc, lamp, colour);
    const TPen pen(colour, 1, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    const int n = lightquanta::RayCount(area->GetPower());
    if (n == 1 || n == 3) {
        DrawArrow(dc, middle.from, middle.to, headSize);
    }
    if (n >= 2) {
        DrawArrow(dc, upper.from, upper.to, headSize);
        DrawArrow(dc, lower.from, lower.to, headSize);
    }
}
