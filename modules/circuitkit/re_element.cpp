#include "re_element.h"

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "re_area.h"
#include "hostlink/value_text.h"
#include "scenekit/metatext_draw.h"

TReElement::TReElement(int column, int row, TReArea* owner, double resistance, double emf)
    : column(std::int16_t(column)),
      row(std::int16_t(row)),
      owner(owner),
      resistance(resistance),
      emf(emf) {}

TReElement::~TReElement() = default;

TReElement::TPens::TPens(TDC& dc)
    : dc(dc),
      pen(TColour::frg),
      mark(highlight),
      brush(TColour::bkg),
      penSaver(dc),
      brushSaver(dc) {
    dc.SelectObject(pen);
    dc.SelectObject(brush);
}

void TReElement::TPens::Select(int marked) {
    dc.SelectObject(marked ? mark : pen);
}

void TReElement::Line(TDC& dc, const TPoint& c, int x1, int y1, int x2, int y2) {
    dc.MoveTo(c.x + x1, c.y + y1);
    dc.LineTo(c.x + x2, c.y + y2);
}

void TReElement::EdgeLine(TDC& dc, const TPoint& c, int horizontal) {
    if (horizontal) {
        Line(dc, c, -26, 0, 27, 0);
    } else {
        Line(dc, c, 0, -26, 0, 27);
    }
}

void TReElement::Text(TDC& dc, const TPoint& c, int dx, int dy, const std::string& text,
                      unsigned align) {
    DrawMetaText(dc, TPoint(c.x + dx, c.y + dy), text.c_str(), align);
}

void TReElement::MeterBody(TDC& dc, const TPoint& c, int horizontal, const std::string& reading,
                           const std::string& unit) {
    if (!reading.empty()) {
        if (horizontal) {
            Text(dc, c, 0, -11, reading, TA_CENTER | TA_BOTTOM);
        } else {
            Text(dc, c, -12, 0, reading, TA_RIGHT | TA_BASELINE);
        }
    }
    dc.Ellipse(c.x - 9, c.y - 9, c.x + 10, c.y + 10);
    Text(dc, c, 0, 2, unit, TA_CENTER | TA_BASELINE);
}

std::string TReElement::Reading() const {
    if (!owner->IsSolved()) {
        return {};
    }
    return FormatValueText(owner->GetReadingFormat(), Value());
}
