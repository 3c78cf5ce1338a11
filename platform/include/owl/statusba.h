// TStatusBar: the bar at the bottom of a decorated frame. Its first gadget is a text gadget as
// wide as the bar leaves, showing the bar's text or, while there is one, a hint (of a menu item
// or a gadget, shown by the frame).
#pragma once

#include <string>

#include "owl/gadgetwi.h"
#include "owl/textgadg.h"

// The window id of a status bar: the decorated frame finds it by this id.
#define IDW_STATUSBAR 32042

class TStatusBar : public TGadgetWindow {
  public:
    // borderStyle: the border of the message gadget and of every gadget inserted later.
    TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle borderStyle = TGadget::Recessed,
               TFont* font = nullptr, TModule* module = nullptr);

    // The text shown while no hint is.
    void SetText(const char* text);
    const char* GetText() const { return Text.c_str(); }
    // A hint shown instead of the text; null shows the text again.
    virtual void SetHintText(const char* text);
    // The hint shown now, null when none.
    const char* GetHintText() const { return HasHint ? Hint.c_str() : nullptr; }
    // What the message gadget shows now.
    const char* GetShownText() const;
    // The first gadget, which shows the text; null once it was deleted.
    TTextGadget* GetMessageGadget() const;

    // Gadgets other than the message gadget take the bar's border style.
    void Insert(TGadget& gadget, TPlacement placement = After, TGadget* sibling = nullptr) override;
    // The message gadget stays (null is returned for it).
    TGadget* Remove(TGadget& gadget) override;

  protected:
    TGadget::TBorderStyle GadgetBorderStyle = TGadget::Recessed;
    TTextGadget* Message = nullptr;  // owned by the window like every gadget
    std::string Text;
    std::string Hint;
    bool HasHint = false;

  private:
    void Show() const;
};
