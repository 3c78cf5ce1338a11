/*
 * Draws an output box as a relief filled either with centred text or, when its state is off, with
 * the plain hidden colour.
 */
#include "scenekit/output_box.h"

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "scenekit/metatext.h"
#include "scenekit/relief.h"

TOutputBox::TOutputBox(TObjWindow* parent, int id, const TRect& rect)
    : TBufWindow(parent, id, rect, TOWLx::ptZero), TAutoObjBase(this, 0) {}

void TOutputBox::Show(TDC& dc) const {
    SetWholeUpdatedRect(dc);
    const TRect r = GetRect();
    DrawRelief(dc, r, rsField, 1);
    if (GetState()) {
        DrawOutputText(dc);
    } else {
        dc.FillRect(r.InflatedBy(-2, -2), TBrush(TColour::hidden));
    }
}

void TOutputBox::DrawOutputText(TDC& dc) const {
    const TRect r = GetRect();
    TMetaTextEngine engine(GetOutputText());
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsText);
    if (IsGrayed()) {
        // One uniform colour replaces the text's own colours while the box is grayed.
        engine.SetMetaTextUniformColor(TColour::disabledBox);
    }
    // The centre is rounded down: edges at 0 and 60 give x = 29.
    engine.Draw(dc, TPoint((r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2),
                TA_CENTER | TA_BASELINE);
}

std::string TOutputBox::GetOutputText() const {
    return std::string();
}

// The event data is ignored; an update simply redraws the box from its current state.
void TOutputBox::RfUpdate(const TEvInfoBase*) {
    ShowAll();
}
