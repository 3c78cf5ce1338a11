/*
 * Paints a group frame and its metatext caption with its own code, from both WM_PAINT and
 * WM_ENABLE. The constructor sets up the frame and a caption strip of zero width, which
 * SetupWindow widens once the text can be measured on a device context. GetInnerRect then tells
 * derived boxes where their content may go.
 */
#include "scenekit/group_box.h"

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/metatext.h"
#include "scenekit/obj_window.h"

DEFINE_RESPONSE_TABLE1(TObjGroupBox, TGroupBox)
    EV_WM_PAINT
    EV_WM_NCPAINT
    EV_WM_ENABLE
END_RESPONSE_TABLE;

TObjGroupBox::TObjGroupBox(TObjWindow* parent, int id, const TRect& rect, const char* caption,
                           TReliefStyle style)
    : TGroupBox(parent, id, caption, rect.left, rect.top, rect.Width(), rect.Height(),
                parent ? parent->GetModule() : nullptr),
      TObjWindowBase(parent, id, this, parent, TOWLx::ptZero),
      reliefStyle(style),
      frameRect(0, 0, rect.Width(), rect.Height()),
      captionRect(captionLeft, 0, captionLeft, 0) {
    if (GetCaption()[0] != '\0') {  // the text may live in a shared buffer
        frameRect.top = captionFrameTop;
        captionRect.bottom = captionHeight;
    }
    new THintRgn(this);  // owned by the parent window's object tree
}

void TObjGroupBox::SetupWindow() {
    TGroupBox::SetupWindow();
    SetupObj();
    TObjDC dc(this);
    TMetaTextEngine engine(GetWindowText());
    // The font set has to be chosen before measuring and must be the one Paint uses, or the strip
    // would not fit the drawn text.
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsButton2);
    captionRect.right = captionLeft + engine.GetBox(dc, TPoint(0, 0)).Width();
}

const char* TObjGroupBox::GetClassName() {
    return "BUTTON";
}

TRect TObjGroupBox::GetInnerRect() const {
    TRect inner = frameRect.InflatedBy(-2, -2);
    // The content must clear the caption as well as the frame: a frame top of 6 gives 8, but a
    // caption bottom of 14 then wins.
    if (inner.top < captionRect.bottom) {
        inner.top = captionRect.bottom;
    }
    return inner;
}

void TObjGroupBox::Paint(TDC& dc, bool, TRect&) {
    dc.FillRect(GetClientRect(), TBrush(TColour::host));
    DrawRelief(dc, frameRect, reliefStyle, 0);
    const std::string caption = GetWindowText();
    if (caption.empty()) {
        return;
    }
    // Wipes the frame line behind the caption, 4 pixels past the text on both sides, so it must
    // come after DrawRelief and before the text.
    dc.FillRect(captionRect.InflatedBy(4, 0), TBrush(TColour::host));
    TMetaTextEngine engine(caption);
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsButton2);
    engine.SetMetaTextUniformColor(IsWindowEnabled() ? TColour::enabledBtn : TColour::disabledBtn);
    dc.SetBkMode(TRANSPARENT);
    engine.Draw(dc, captionRect.TopLeft(), 0);
}

void TObjGroupBox::EvPaint() {
    TPaintDC dc(*this);
    dc.SetViewportOrg(TPoint(0, 0));
    TRect none;
    Paint(dc, false, none);
}

void TObjGroupBox::EvEnable(bool) {
    // Default handling goes first, so that anything the button class draws for the new state is
    // painted over.
    DefaultProcessing();
    TClientDC dc(GetHandle());
    TRect none;
    Paint(dc, false, none);
}
