/*
 * Keeps a pen for line decorations in two forms, a LOGPEN description and the GDI pen built from
 * it. The two change together, so the width read from the description matches the pen in use.
 */
#include "scenekit/decoration_pen.h"

#include <algorithm>
#include <cstdlib>

#include "scenekit/ev_info.h"

namespace {
constexpr const char* kSource = "ODECORAT";
}

TPenDecorationBase::TPenDecorationBase(TObj* parent, const TPoint& ref, TColor color, int width,
                                       int style)
    : TRgnDecoration(parent, ref) {
    SetPen(color, width, style);
}

TPenDecorationBase::~TPenDecorationBase() = default;

void TPenDecorationBase::SetPen(TColor color, int width, int style) {
    pen.reset();
    logPen.lopnStyle = UINT(style);
    // GDI takes the width from x and ignores y.
    logPen.lopnWidth = POINT{width, width};
    logPen.lopnColor = color.GetValue();
    pen = std::make_unique<TPen>(logPen);
}

void TPenDecorationBase::RfSetLogPen(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<LOGPEN>(info, kSource, __LINE__)) {
        pen.reset();
        logPen = *i->GetData();
        pen = std::make_unique<TPen>(logPen);
    }
}

void TPenDecorationBase::RfSetColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        // Also resets the width to 1 and the style to solid; RfSetLogPen is the way to choose them
        // together with a color.
        SetPen(*i->GetData(), 1, PS_SOLID);
    }
}

int TPenDecorationBase::GetPenWidth() const {
    // Width 0 counts as 1, because GDI draws such a pen one pixel wide.
    return std::max(1, std::abs(int(logPen.lopnWidth.x)));
}
