// TStatusBar: the message gadget, its text and the hint shown over it.
#include "owl/statusba.h"

// Builds a gadget bar around one wide text gadget and decides what that gadget shows. Text and
// Hint are stored apart, and each setter ends in Show, which copies the hint, or the text when
// there is no hint, into the gadget.
TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle borderStyle, TFont* font,
                       TModule* module)
    : TGadgetWindow(parent, Horizontal, font, module) {
    Attr.Style |= WS_BORDER;
    Attr.Id = IDW_STATUSBAR;
    GadgetBorderStyle = borderStyle;
    Margins = TGadget::TMargins(TGadget::TMargins::Pixels, 2, 2, 2, 2);
    Spacing = 4;
    Message = new TTextGadget(0, borderStyle, TTextGadget::Left, 10);
    Message->WideAsPossible = true;
    TGadgetWindow::Insert(*Message, Before);
}

void TStatusBar::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    if (&gadget != Message) {
        gadget.SetBorderStyle(GadgetBorderStyle);
    }
    TGadgetWindow::Insert(gadget, placement, sibling);
}

TGadget* TStatusBar::Remove(TGadget& gadget) {
    // The message gadget stays in the bar: asking to remove it returns null.
    return &gadget == Message ? nullptr : TGadgetWindow::Remove(gadget);
}

void TStatusBar::SetText(const char* text) {
    Text = text ? text : "";
    Show();
}

void TStatusBar::SetHintText(const char* text) {
    // A null pointer ends the hint and brings Text back, while an empty string is still a hint and
    // blanks the message.
    HasHint = text != nullptr;
    Hint = text ? text : "";
    Show();
}

const char* TStatusBar::GetShownText() const {
    return HasHint ? Hint.c_str() : Text.c_str();
}

TTextGadget* TStatusBar::GetMessageGadget() const {
    for (TGadget* g = FirstGadget(); g; g = NextGadget(*g)) {
        // Only addresses are compared, so Message is not used unless it is still in the list.
        if (g == Message) {
            return Message;
        }
    }
    return nullptr;
}

void TStatusBar::Show() const {
    if (TTextGadget* message = GetMessageGadget()) {
        message->SetText(GetShownText());
        if (HWindow) {
            ::UpdateWindow(HWindow);
        }
    }
}
