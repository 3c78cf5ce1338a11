#include "simple_text_dec.h"

#include <utility>

#include "scenekit/metatext.h"

TSimpleTextDec::TSimpleTextDec(TObj* parent, int id, const TPoint& refPoint, std::string text)
    : TRectRgn(parent, id, refPoint, TRect()), text(std::move(text)) {}

void TSimpleTextDec::Show(TDC& dc) const {
    TMetaTextEngine(text).Draw(dc, TPoint(12, 0), 0);
}
