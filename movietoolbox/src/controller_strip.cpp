// Drawing the controller strip.
#include "controller_strip.h"

#include <algorithm>
#include <cmath>

#include "movietoolbox/movies.h"

namespace movietoolbox {

namespace {

// Lays out and paints the strip under the movie, and converts between positions on its bar and
// fractions of the movie. The StripLayout constructor derives the button and track from the
// strip's rectangle, and DrawStrip paints from those same values. FractionAt and ThumbX use the
// same span, so a thumb dragged to a point is drawn at that point. The helpers create, use and
// delete their own brushes and pens, leaving the device context's selection as it was.
constexpr int kThumbHalfWidth = 4;

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    // The old pen goes back first, because a pen must not be deleted while it is selected.
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Light top and left edges, dark bottom and right edges, `depth` pixels deep.
void Relief(HDC dc, const RECT& r, COLORREF light, COLORREF dark, int depth) {
    for (int i = 0; i < depth; ++i) {
        Line(dc, r.left + i, r.bottom - 1 - i, r.left + i, r.top + i, light);
        Line(dc, r.left + i, r.top + i, r.right - 1 - i, r.top + i, light);
        // LineTo leaves out its end point, so this runs to r.bottom - i to reach the corner. Drawn
        // after the light edges, the dark ones win the corners they share.
        Line(dc, r.right - 1 - i, r.top + i, r.right - 1 - i, r.bottom - i, dark);
        Line(dc, r.left + i, r.bottom - 1 - i, r.right - 1 - i, r.bottom - 1 - i, dark);
    }
}

void PlayGlyph(HDC dc, int cx, int cy) {
    POINT points[3] = {{cx - 3, cy - 4}, {cx + 2, cy}, {cx - 3, cy + 4}};
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void PauseGlyph(HDC dc, int cx, int cy) {
    // Two bars 3 pixels wide and 9 high, with a gap of 2 between them.
    Fill(dc, cx - 4, cy - 4, cx - 1, cy + 5, RGB(0, 0, 0));
    Fill(dc, cx + 1, cy - 4, cx + 4, cy + 5, RGB(0, 0, 0));
}

}  // namespace

StripLayout::StripLayout(const RECT& stripRect) : strip(stripRect) {
    button = RECT{strip.left, strip.top, strip.left + mtStripButtonWidth, strip.bottom};
    trackLeft = button.right + mtBarMargin;
    // A strip from 0 to 64 has its button up to 22 and its track from 28 to 58. A narrower strip
    // still keeps a track of one pixel.
    trackRight = std::max(trackLeft + 1, int(strip.right) - mtBarMargin);
}

double StripLayout::FractionAt(int x) const {
    // The last pixel of the track stands for 1.0: on a track from 28 to 58 the span is 29, so x =
    // 57 gives 1.0 and x = 43 about 0.52.
    const int span = trackRight - 1 - trackLeft;
    if (span <= 0) {
        return 0.0;
    }
    return std::clamp(double(x - trackLeft) / span, 0.0, 1.0);
}

int StripLayout::ThumbX(double fraction) const {
    const int span = trackRight - 1 - trackLeft;
    return trackLeft + int(std::lround(std::clamp(fraction, 0.0, 1.0) * std::max(span, 0)));
}

bool StripLayout::InButton(POINT p) const {
    return Inside(button, p);
}

bool StripLayout::InBar(POINT p) const {
    // The margins beside the track count as bar too; FractionAt clamps a click there to the nearer
    // end.
    return Inside(strip, p) && !InButton(p);
}

void DrawStrip(HDC dc, const StripLayout& layout, bool playing, double fraction) {
    const RECT& s = layout.strip;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF black = RGB(0, 0, 0);
    Fill(dc, s.left, s.top, s.right, s.bottom, face);
    Line(dc, s.left, s.top, s.right, s.top, black);

    // The button: raised, a black edge on its right.
    RECT b = layout.button;
    b.top += 1;
    Line(dc, b.right - 1, b.top, b.right - 1, b.bottom, black);
    // Leaves the black edge out of the relief, which would otherwise paint over it.
    b.right -= 1;
    Relief(dc, b, highlight, shadow, 2);
    const int cx = (b.left + b.right) / 2;
    const int cy = (b.top + b.bottom) / 2;
    if (playing) {
        PauseGlyph(dc, cx, cy);
    } else {
        PlayGlyph(dc, cx, cy);
    }

    // The bar: a sunken groove across the track, a raised thumb at the position.
    const int mid = (s.top + 1 + s.bottom) / 2;
    RECT groove{layout.trackLeft - 1, mid - 2, layout.trackRight + 1, mid + 2};
    // Shadow and highlight are swapped compared with the button, which makes the groove look
    // sunken.
    Relief(dc, groove, shadow, highlight, 1);
    Fill(dc, groove.left + 1, groove.top + 1, groove.right - 1, groove.bottom - 1, black);
    const int x = layout.ThumbX(fraction);
    RECT thumb{x - kThumbHalfWidth, s.top + 3, x + kThumbHalfWidth + 1, s.bottom - 1};
    Fill(dc, thumb.left, thumb.top, thumb.right, thumb.bottom, face);
    Line(dc, thumb.right - 1, thumb.top, thumb.right - 1, thumb.bottom, black);
    Line(dc, thumb.left, thumb.bottom - 1, thumb.right, thumb.bottom - 1, black);
    RECT inner{thumb.left, thumb.top, thumb.right - 1, thumb.bottom - 1};
    Relief(dc, inner, highlight, shadow, 1);
}

}  // namespace movietoolbox
