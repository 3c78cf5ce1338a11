#include "scenekit/command_button.h"

#include <string>

#include "hostlink/colour.h"
#include "hostlink/display_settings.h"
#include "owl/dc.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/metatext.h"
#include "scenekit/relief.h"

namespace {

HINSTANCE InstanceOf(TModule* module) {
    return module ? module->GetInstance() : nullptr;
}

}  // namespace

TCommandButton::TCommandButton(TObjWindow* parent, int id, const TRect& rect, int faceId,
                               int pressedId, int isDefault, TModule* module)
    : TObjButton(parent, id, rect, faceId, isDefault, module),
      pressedBmp(new TBmp(pressedId, InstanceOf(module))),
      faceBmp(new TBmp(faceId, InstanceOf(module))),
      grayBmp(GrayCopyOf(*faceBmp)),
      ownsBitmaps(1),
      noCaption(GetCaption()[0] == '\0' ? 1 : 0) {
    Attr.Style |= BS_OWNERDRAW;
}

TCommandButton::TCommandButton(TObjWindow* parent, int id, const TRect& rect, int captionId,
                               TBmp* face, TBmp* pressed, TGrayBmp* gray, int isDefault,
                               TModule* module)
    : TObjButton(parent, id, rect, captionId, isDefault, module),
      pressedBmp(pressed),
      faceBmp(face),
      grayBmp(gray),
      ownsBitmaps(0),
      noCaption(GetCaption()[0] == '\0' ? 1 : 0) {
    Attr.Style |= BS_OWNERDRAW;
}

TCommandButton::~TCommandButton() {
    if (ownsBitmaps) {
        delete grayBmp;
        delete faceBmp;
        delete pressedBmp;
    }
}

void TCommandButton::DrawButtonRelief(TDC& dc, const TRect& rect, int pressed) const {
    if (IsCurrentDefPB) {
        DrawRelief(dc, rect, rsOutline, 0);
    }
    DrawRelief(dc, rect.InflatedBy(-1, -1), rsOutline, 0);
    DrawRelief(dc, rect.InflatedBy(-2, -2), pressed ? rsPressed : rsRaised2, 1);
}

void TCommandButton::DrawAndSelect(DRAWITEMSTRUCT& di) {
    TDC dc(di.hDC);
    TRect r(di.rcItem);
    const bool selected = (di.itemState & ODS_SELECTED) != 0;
    const bool disabled = (di.itemState & ODS_DISABLED) != 0;
    DrawButtonRelief(dc, r, selected ? 1 : 0);
    r.Inflate(-4, -4);
    if (selected) {
        r.Offset(1, 1);
    }
    const int faceW = faceBmp ? faceBmp->Width() : 0;
    const int faceH = faceBmp ? faceBmp->Height() : 0;
    const TPoint p =
        noCaption ? TPoint(r.left + (r.Width() - faceW) / 2, r.top + (r.Height() - faceH) / 2)
                  : TPoint(r.left, r.top + (r.Height() - faceH) / 2);
    int w = 0;
    if (TButtonStyle::enableCBBitmaps != 0 || noCaption) {
        const TBmp* bmp = disabled ? grayBmp : selected ? pressedBmp : faceBmp;
        if (bmp) {
            bmp->DrawWhole(dc, p);
            w = bmp->Width();
        }
    }
    if (noCaption) {
        focusRect = TRect(p, TSize(faceW, faceH));
    } else {
        const TPoint t(r.left + (r.Width() + w) / 2, r.top + r.Height() / 2 + 1);
        const unsigned align = TA_CENTER | TA_BASELINE;  // centred on t both ways
        TMetaTextEngine engine(GetWindowText());
        engine.SetMetaTextFontsSet(TMetaTextEngine::fsButton);
        if (disabled) {
            engine.SetMetaTextUniformColor(TColour::disabledBtn);
        } else {
            engine.SetMetaTextDefaultColor(TColour::enabledBtn);
        }
        focusRect = engine.GetBox(dc, t, align);
        dc.SetBkMode(TRANSPARENT);
        engine.Draw(dc, t, align);
    }
    focusRect.Inflate(2, 2);
    if (di.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(focusRect);
    }
}

void TCommandButton::ODAFocus(DRAWITEMSTRUCT& di) {
    TDC dc(di.hDC);
    dc.DrawFocusRect(focusRect);
}
