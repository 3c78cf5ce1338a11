/*
 * Draws a cross or an asterisk centred on the object's origin, in a color that a message can
 * change. The color is only stored, so it appears at the next Show.
 */
#include "scenekit/decoration_color.h"

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ODECORAT";
}

void TColorDecorationBase::RfSetColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        color = *i->GetData();
    }
}

void TCrossDecoration::Show(TDC& dc) const {
    const TPen pen(color);
    {
        const TPenSaver saver(dc);
        dc.SelectObject(pen);
        DrawCross(dc, TPoint(0, 0), d);
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

TRect TCrossDecoration::GetRoughRect() const {
    const int h = d;
    // The cross covers -h to h, and the right and bottom edges are excluded: d = 3 gives (-3, -3,
    // 4, 4).
    return TRect(-h, -h, h + 1, h + 1);
}

void TCrossDecoration::RfSetD(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<unsigned>(info, kSource, __LINE__)) {
        SetD(*i->GetData());
    }
}

void TAsteriskDecoration::Show(TDC& dc) const {
    // DrawAsterisk selects its own pen and puts the previous one back, so no saver is needed.
    DrawAsterisk(dc, TPoint(0, 0), color);
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}
