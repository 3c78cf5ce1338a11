// One-call drawing and measuring of markup through a temporary engine.
#include "scenekit/metatext_draw.h"

#include <string>

#include "scenekit/metatext.h"

namespace {

std::string TextOf(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

void DrawMetaText(TDC& dc, TPoint p, const char* text) {
    TMetaTextEngine(TextOf(text)).Draw(dc, p);
}

void DrawMetaText(TDC& dc, TPoint p, const char* text, unsigned align) {
    TMetaTextEngine(TextOf(text)).Draw(dc, p, align);
}

TRect GetMetaTextBox(TDC& dc, TPoint p, const char* text) {
    return TMetaTextEngine(TextOf(text)).GetBox(dc, p);
}

TRect GetMetaTextBox(TDC& dc, TPoint p, const char* text, unsigned align) {
    return TMetaTextEngine(TextOf(text)).GetBox(dc, p, align);
}
