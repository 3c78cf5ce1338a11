// TCommandButton: an owner-drawn object button with a face, a pressed face and a grey face and a
// markup caption, inside a relief of its own. The bitmaps are loaded and owned by the button or
// shared and owned by the caller.
#pragma once

#include <cstdint>

#include "scenekit/obj_button.h"

class TBmp;
class TGrayBmp;

class TCommandButton : public TObjButton {
  public:
    // Loads the face (faceId), the pressed face and a grey copy of the face from module; the
    // caption is string faceId of module.
    TCommandButton(TObjWindow* parent, int id, const TRect& rect, int faceId, int pressedId,
                   int isDefault, TModule* module);
    // Keeps the given bitmaps, which must outlive the button.
    TCommandButton(TObjWindow* parent, int id, const TRect& rect, int captionId, TBmp* face,
                   TBmp* pressed, TGrayBmp* gray, int isDefault, TModule* module);
    ~TCommandButton() override;

    // Frame and background; the content is drawn by DrawAndSelect.
    virtual void DrawButtonRelief(TDC& dc, const TRect& rect, int pressed) const;
    // The whole button after the owner-draw record.
    void DrawAndSelect(DRAWITEMSTRUCT& drawInfo);

    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override { DrawAndSelect(drawInfo); }
    // Toggles the focus frame on the focus rectangle of the last drawing.
    void ODAFocus(DRAWITEMSTRUCT& drawInfo) override;
    void ODASelect(DRAWITEMSTRUCT& drawInfo) override { DrawAndSelect(drawInfo); }

    const TRect& GetFocusRect() const { return focusRect; }
    bool HasCaption() const { return noCaption == 0; }

  protected:
    TBmp* pressedBmp;
    TBmp* faceBmp;
    TGrayBmp* grayBmp;
    std::int16_t ownsBitmaps;
    std::int16_t noCaption;
    TRect focusRect{0, 0, 0, 0};
};
