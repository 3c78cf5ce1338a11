#include "scenekit/ruler.h"

#include <algorithm>
#include <cmath>

#include "hostlink/value_text.h"
#include "hostlink/colour.h"
#include "hostlink/text_subsystem.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

namespace {

int FloorToMultiple(int v, int l) {
    const int r = v % l;
    return r < 0 ? v - r - l : v - r;
}

int CeilToMultiple(int v, int l) {
    const int r = v % l;
    return r > 0 ? v - r + l : v - r;
}

// Puts back the pen and the font a DC had.
class TPenFontKeeper {
  public:
    explicit TPenFontKeeper(TDC& _dc)
        : dc(_dc), pen(dc.GetCurrentObject(OBJ_PEN)), font(dc.GetCurrentObject(OBJ_FONT)) {}
    ~TPenFontKeeper() {
        ::SelectObject(dc, pen);
        ::SelectObject(dc, font);
    }
    TPenFontKeeper(const TPenFontKeeper&) = delete;
    TPenFontKeeper& operator=(const TPenFontKeeper&) = delete;

  private:
    TDC& dc;
    HGDIOBJ pen;
    HGDIOBJ font;
};

constexpr std::size_t kMaxLabel = 19;

}  // namespace

TRuler::TRuler(double _min, double _max, double _step, const TFraction& _pixelsPerPos,
               unsigned _flags)
    : TScale(_min, _max, _step),
      pixelsPerPos(_pixelsPerPos),
      flags(static_cast<std::uint16_t>(_flags)) {
    SetDefault();
}

TRuler::TRuler(double _origin, double _step, const TRange<int>& _positions,
               const TFraction& _pixelsPerPos, unsigned _flags)
    : TScale(_origin, _step, _positions),
      pixelsPerPos(_pixelsPerPos),
      flags(static_cast<std::uint16_t>(_flags)) {
    SetDefault();
}

TRuler::~TRuler() = default;

TSize TRuler::GetSize() const {
    return TSize(0, 0);
}

int TRuler::ShouldDrawValue(int position) const {
    if (position % block->Length() != 0) {
        return 0;
    }
    if (skipZero && std::fabs(ValueFromPos(position)) <= 0.0001) {
        return 0;
    }
    return 1;
}

int TRuler::LabelSpan(TDC&, const std::string&) const {
    return 0;
}

int TRuler::LabelStride(TDC& dc) const {
    const int l = block->Length();
    const int pitch = std::abs(CoordFromPos(originPos + l) - CoordFromPos(originPos));
    int widest = 0;
    for (int p = grays.Lower(); p <= grays.Upper(); ++p) {
        if (ShouldDrawValue(p)) {
            widest = std::max(widest, LabelSpan(dc, GetValueText(p)));
        }
    }
    if (pitch <= 0 || widest <= pitch) {
        return 1;
    }
    return (widest + pitch - 1) / pitch;
}

unsigned TRuler::GetTextAlign() const {
    return TA_BASELINE | TA_CENTER;
}

void TRuler::SetDefault() {
    SetDashLen(2, 4, 6);
    SetFactorOrder(0);
    SetColors(TColour::frg, TColour::bkGray);
    font = TTextSubsystem::scaleFont;
    if (flags & rfAutoGrays) {
        SetAutoGrays();
    } else {
        SetGrays(positions);
    }
    if (GetMinValue() * GetMaxValue() < 0) {
        SetOriginPos(PosFromValue(0.0));
    } else {
        SetOriginPos(positions.Lower());
    }
}

void TRuler::SetBlock(const TBlock* _block) {
    block = _block ? _block : &block1;
    if (flags & rfAutoGrays) {
        SetAutoGrays();
    } else {
        SetGrays(positions);
    }
}

void TRuler::SetDashLen(int shortLen, int middleLen, int longLen) {
    dashLen[dsShort] = static_cast<std::int16_t>(shortLen);
    dashLen[dsMiddle] = static_cast<std::int16_t>(middleLen);
    dashLen[dsLong] = static_cast<std::int16_t>(longLen);
}

int TRuler::GetDashLen(TDashStyle style) const {
    return style >= dsShort && style <= dsLong ? dashLen[style] : 0;
}

void TRuler::SetGrays(const TRange<int>& r) {
    grays =
        TRange<int>(std::min(r.Lower(), positions.Lower()), std::max(r.Upper(), positions.Upper()));
}

void TRuler::SetAutoGrays() {
    const int l = block->Length();
    SetGrays(
        TRange<int>(FloorToMultiple(positions.Lower(), l), CeilToMultiple(positions.Upper(), l)));
}

void TRuler::SetRange(const TRange<int>& _positions) {
    positions = _positions;
    SetGrays(grays);
}

void TRuler::SetRange(double _min, double _max) {
    SetRange(TRange<int>(PosFromValue(_min), PosFromValue(_max)));
}

void TRuler::SetFactorOrder(int n) {
    factorOrder = static_cast<std::int16_t>(n);
    factor = std::pow(10.0, factorOrder);
    const double l = std::floor(std::log10(std::fabs(step * factor)));
    if (!std::isfinite(l)) {
        decimals = 0;
        return;
    }
    int r = l < -100 ? -100 : int(l);
    if (r == -1) {
        r = -2;
    }
    decimals = static_cast<std::int16_t>(r < 0 ? -r - 1 : 0);
}

void TRuler::SetColors(TColor black, TColor gray) {
    blackColor = black;
    grayColor = gray;
    blackPen = std::make_unique<TPen>(blackColor);
    grayPen = std::make_unique<TPen>(grayColor);
}

void TRuler::SetupBlack(TDC& dc) const {
    dc.SelectObject(*blackPen);
    dc.SetTextColor(blackColor);
}

void TRuler::SetupGray(TDC& dc) const {
    dc.SelectObject(*grayPen);
    dc.SetTextColor(grayColor);
}

std::string TRuler::GetValueText(int position) const {
    const int d = std::clamp<int>(decimals, 0, 7);
    char format[] = "%. f";
    format[2] = char('0' + d);
    const double v = ValueFromPos(position) * factor;
    std::string label = FormatValueText(format, v);
    if (label.size() > kMaxLabel) {
        // Too long for a label: the shortest form that keeps the magnitude.
        label = FormatValueText("%.6g", v);
        label.resize(std::min(label.size(), kMaxLabel));
    }
    return label;
}

void TRuler::Draw(TDC& dc, const TPoint& at) const {
    const int l = block->Length();
    int index = grays.Lower() - FloorToMultiple(grays.Lower(), l);

    TPenFontKeeper keeper(dc);
    if (font) {
        dc.SelectObject(*font);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(GetTextAlign());
    const int labelEvery = l * (flags & rfNoValues ? 1 : LabelStride(dc));
    SetupBlack(dc);
    bool black = true;

    for (int p = grays.Lower(); p <= grays.Upper(); ++p) {
        const bool inScale = p >= positions.Lower() && p <= positions.Upper();
        if (inScale && !black) {
            SetupBlack(dc);
            black = true;
        } else if (!inScale && black) {
            SetupGray(dc);
            black = false;
        }
        const int k = CoordFromPos(p);
        const TPoint base = at + PointFromCoord(k);
        const TDashStyle style = (*block)[index];
        if (!(flags & rfNoDashes)) {
            DrawDash(dc, base, k, style);
        }
        if (!(flags & rfNoValues) && ShouldDrawValue(p) && p % labelEvery == 0) {
            const std::string text = GetValueText(p);
            dc.TextOut(base + ValuePlace(k, style), text.c_str(), int(text.size()));
        }
        if (++index >= l) {
            index = 0;
        }
    }
}

int TRuler::CoordFromPos(int position) const {
    const int c = (position - originPos) * pixelsPerPos;
    return (flags & rfReversed) ? static_cast<std::int16_t>(-c) : c;
}

int TRuler::PosFromCoord(int coord) const {
    return coord / pixelsPerPos + originPos;
}

int TRuler::GetBlacksLen() const {
    return std::abs(CoordFromPos(positions.Upper()) - CoordFromPos(positions.Lower())) + 1;
}

int TRuler::GetGraysLen() const {
    return std::abs(CoordFromPos(grays.Upper()) - CoordFromPos(grays.Lower())) + 1;
}
