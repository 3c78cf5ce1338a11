/*
 * Draws a meta text string at the object's origin, with or without an explicit alignment. Drawing
 * and measuring use the same text, point and alignment, so the reported rectangle follows what is
 * painted.
 */
#include "scenekit/decoration_text.h"

#include <utility>

#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext_draw.h"

namespace {
constexpr const char* kSource = "ODECORAT";
}

TTextDecoration::TTextDecoration(TObj* parent, const TPoint& ref, std::string _text, int _aligned,
                                 unsigned _alignment)
    : TRgnDecoration(parent, ref),
      alignment(std::uint16_t(_alignment)),
      aligned(std::int16_t(_aligned != 0)),
      text(std::move(_text)) {}

// Has to branch on aligned exactly as PutText does, or the box would describe text placed
// elsewhere.
TRect TTextDecoration::TextBox(TDC& dc, const TPoint& p) const {
    return aligned ? GetMetaTextBox(dc, p, text.c_str(), alignment)
                   : GetMetaTextBox(dc, p, text.c_str());
}

void TTextDecoration::PutText(TDC& dc, const TPoint& p) const {
    if (aligned) {
        DrawMetaText(dc, p, text.c_str(), alignment);
    } else {
        DrawMetaText(dc, p, text.c_str());
    }
}

void TTextDecoration::Show(TDC& dc) const {
    PutText(dc, TPoint(0, 0));
    AddUpdatedRect(dc, TextBox(dc, TPoint(0, 0)));
}

TRect TTextDecoration::GetRoughRect() const {
    // Measuring text takes a device context and this method receives none, so it obtains one for
    // the object.
    const TObjDCPtr dc(this);
    return TextBox(*dc, TPoint(0, 0));
}

void TTextDecoration::RfSetText(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<const char*>(info, kSource, __LINE__)) {
        const char* t = *i->GetData();
        // A std::string must not be assigned from a null pointer, so null becomes empty text. The
        // characters are copied, and the sender's buffer is not needed afterwards.
        text = t ? t : "";
    }
}
