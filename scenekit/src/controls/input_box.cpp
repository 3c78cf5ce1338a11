/*
 * Shows a number in a framed box, drawn into an off-screen buffer that painting merely copies to
 * the window. SetValue redraws the buffer even before the window exists, while the owning
 * container supplies the scale factor and the text format.
 */
#include "scenekit/input_box.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/float_ctls_container.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/relief.h"

TInputBox::TInputBox(TFloatCtlsContainer* owner, const TRect& rect, double v)
    : buffer(TSize(rect.Width(), rect.Height())),
      frameColour(TColour::bkg),
      value(v),
      floatOwner(owner) {
    TCtlBase::Init(owner, owner, rect);
}

TInputBox::~TInputBox() = default;

std::string TInputBox::GetValueString(double v) const {
    return floatOwner->GetValueString(v);
}

void TInputBox::SetupWindow() {
    TMouseCtl::SetupWindow();
    UpdateBuffer();
}

void TInputBox::SetValue(double v) {
    value = v;
    UpdateBuffer();
    if (HWindow) {
        TClientDC dc(HWindow);
        PaintBackground(dc);
    }
}

void TInputBox::DrawValue(TDC& dc, double v) {
    // The stored value stays unscaled; the factor is applied to the displayed text alone.
    const std::string text = GetValueString(floatOwner->GetFactor() * v);
    const TRect r = TRect(TPoint(0, 0), buffer.GetSize()).InflatedBy(-3, -3);
    TBrush brush(TColour::bkg);
    dc.FillRect(r, brush);
    // The centre is rounded up on odd sums. In a 60 by 20 box r runs from (3, 3) to (57, 17), so
    // the text is anchored at (30, 10).
    DrawMetaText(dc, TPoint((r.left + r.right + 1) / 2, (r.top + r.bottom + 1) / 2), text.c_str(),
                 TA_CENTER | TA_BASELINE);
}

void TInputBox::UpdateBuffer() {
    const TRect client(TPoint(0, 0), buffer.GetSize());
    TBmp::TBmpDCPtr dc(buffer);
    DrawValue(*dc, value);
    DrawRelief(*dc, client, rsField, 0);
    TPen pen(frameColour);
    dc->SelectObject(pen);
    // Without the null brush, Rectangle would fill its inside and cover the value just drawn.
    dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(client.InflatedBy(-2, -2));
    // The pen has to leave the device context before it is destroyed, since GDI does not delete a
    // selected object.
    dc->RestorePen();
    dc->RestoreBrush();
}

void TInputBox::PaintBackground(TDC& dc) {
    if (hidden) {
        return;
    }
    buffer.DrawWhole(dc, TPoint(0, 0));
}

void TInputBox::ShowDisabled(TDC& dc) {
    if (hidden) {
        ShowHidden(dc);
    }
}

void TInputBox::ShowHidden(TDC& dc) {
    const TRect client = GetClientRect();
    DrawRelief(dc, client, rsField, 1);
    TBrush brush(TColour::hidden);
    dc.FillRect(client.InflatedBy(-2, -2), brush);
}
