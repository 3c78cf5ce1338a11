/*
 * Paints a rectangular frame that looks raised, sunken, etched or flat, with an optional
 * background fill. DrawRelief composes each style from a few stroke helpers: light on the upper
 * left with dark on the lower right looks raised, and the reverse looks sunken. The helpers leave
 * their pen selected, so DrawRelief notes the caller's pen first and puts it back at the end.
 */
#include "scenekit/relief.h"

#include <initializer_list>

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

namespace {

constexpr TColor kBlack(0, 0, 0);
constexpr TColor kLightGray(192, 192, 192);
constexpr TColor kDarkGray(128, 128, 128);
constexpr TColor kWhite(255, 255, 255);

// One stroke: a move to the first point, lines to the others (their end points not painted).
void Stroke(TDC& dc, const TPen& pen, std::initializer_list<TPoint> points) {
    dc.SelectObject(pen);
    auto p = points.begin();
    // The list must hold at least one point, since the first is read without a check.
    dc.MoveTo(*p);
    for (++p; p != points.end(); ++p) {
        dc.LineTo(*p);
    }
}

void UpperLeftOpen(TDC& dc, const TPen& pen, const TRect& r) {
    // For (0, 0, 10, 10) this paints 0 to 8 along the top row and the left column, leaving the
    // corners (9, 0) and (0, 9) free.
    Stroke(dc, pen, {{r.left, r.bottom - 2}, {r.left, r.top}, {r.right - 1, r.top}});
}

void UpperLeftClosed(TDC& dc, const TPen& pen, const TRect& r) {
    // Goes one pixel further at both ends than the open form, so those two corners are painted as
    // well.
    Stroke(dc, pen, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}});
}

void LowerRightOpen(TDC& dc, const TPen& pen, const TRect& r) {
    // Leaves the same two corners free as UpperLeftOpen, so a frame made of the two open forms
    // shows the background there.
    Stroke(dc, pen,
           {{r.right - 1, r.top + 1}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
}

void LowerRightClosed(TDC& dc, const TPen& pen, const TRect& r) {
    // Starts at the top row and runs to left - 1, which is not painted itself, so both shared
    // corners take this pen's color.
    Stroke(dc, pen,
           {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}});
}

void Outline(TDC& dc, const TPen& pen, const TRect& r) {
    Stroke(dc, pen,
           {{r.left, r.top},
            {r.right - 1, r.top},
            {r.right - 1, r.bottom - 1},
            {r.left, r.bottom - 1},
            {r.left, r.top}});
}

}  // namespace

void DrawRelief(TDC& dc, const TRect& rect, TReliefStyle style, int fill) {
    if (fill) {
        dc.FillRect(rect, TBrush(style == rsField ? TColour::bkg : TColour::host));
    }
    // A style outside the framed range stops here, after any fill.
    if (style < rsOutline || style > rsPressed) {
        return;
    }
    // The old pen has to be selected again before the block below ends, because the pens created
    // there are destroyed at its closing brace and must not be in use by then.
    const HGDIOBJ oldPen = dc.GetCurrentObject(OBJ_PEN);
    {
        const TPen black(kBlack);
        const TPen lightGray(kLightGray);
        const TPen darkGray(kDarkGray);
        const TPen white(kWhite);
        const TRect inset(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
        // One pixel short on the right and bottom, so that the copy moved by (1, 1) stays inside
        // rect: (0, 0, 10, 10) gives outlines of (0, 0, 9, 9) and (1, 1, 10, 10).
        const TRect etched(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
        switch (style) {
            case rsOutline:
                Outline(dc, black, rect);
                break;
            case rsRaised:
                UpperLeftOpen(dc, white, rect);
                LowerRightOpen(dc, darkGray, rect);
                break;
            case rsSunken:
                UpperLeftOpen(dc, darkGray, rect);
                LowerRightOpen(dc, white, rect);
                break;
            case rsField:
                // Two nested frames, the second one pixel further in. The closed lower right
                // strokes give the shared corners the lighter color.
                UpperLeftOpen(dc, darkGray, rect);
                LowerRightClosed(dc, white, rect);
                UpperLeftOpen(dc, black, inset);
                LowerRightClosed(dc, lightGray, inset);
                break;
            case rsEtchedRaised:
                Outline(dc, white, etched);
                Outline(dc, darkGray, etched.OffsetBy(1, 1));
                break;
            case rsEtchedSunken:
                Outline(dc, darkGray, etched);
                Outline(dc, white, etched.OffsetBy(1, 1));
                break;
            case rsRaised2:
                UpperLeftOpen(dc, white, rect);
                UpperLeftOpen(dc, white, inset);
                LowerRightOpen(dc, darkGray, rect);
                LowerRightOpen(dc, darkGray, inset);
                break;
            case rsPressed:
                UpperLeftClosed(dc, darkGray, rect);
                break;
        }
        ::SelectObject(dc, oldPen);
    }
}
