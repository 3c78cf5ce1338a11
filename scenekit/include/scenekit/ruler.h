// TRuler: a TScale drawn as dashes and numeric labels along a line or an arc (THRuler, TVRuler,
// TRRuler). Positions map to pixels through a TFraction of
// pixels per position. The scale's positions are drawn in the black colour; the grays, a wider
// range around them, in the gray colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "owl/color.h"
#include "owl/geometry.h"
#include "scenekit/fraction.h"
#include "scenekit/range.h"
#include "scenekit/scale.h"

class TDC;
class TFont;
class TPen;

class TRuler : public TScale {
  public:
    enum : unsigned {
        rfReversed = 0x01,   // coordinates grow opposite to positions
        rfOtherSide = 0x02,  // dashes and labels on the other side (see IsDefaultSide)
        rfAutoGrays = 0x10,  // grays rounded out to whole blocks
        rfNoDashes = 0x20,
        rfNoValues = 0x40,
    };

    TRuler(double _min, double _max, double _step, const TFraction& pixelsPerPos, unsigned flags);
    TRuler(double _origin, double _step, const TRange<int>& _positions,
           const TFraction& pixelsPerPos, unsigned flags);
    virtual ~TRuler();
    TRuler(const TRuler&) = delete;
    TRuler& operator=(const TRuler&) = delete;

    // Anchor of a label relative to its dash's base point.
    virtual TPoint ValuePlace(int coord, TDashStyle style) const = 0;
    virtual TSize GetSize() const;
    // Base point of a dash relative to the ruler's origin point.
    virtual TPoint PointFromCoord(int coord) const = 0;
    // Positions that are whole multiples of the block's length, unless skip-zero leaves out a
    // value of magnitude 0.0001 or less.
    virtual int ShouldDrawValue(int position) const;
    // The room a label needs along the ruler, its gap to the next included; 0 (the default)
    // when labels cannot run into each other.
    virtual int LabelSpan(TDC& dc, const std::string& text) const;
    virtual unsigned GetTextAlign() const;
    // A line from base; its end point is not painted.
    virtual void DrawDash(TDC& dc, const TPoint& base, int coord, TDashStyle style) const = 0;

    // Dashes 2, 4, 6; factor order 0; TColour::frg and TColour::bkGray; the scale font; grays
    // from the scale (rounded out with rfAutoGrays); the origin position at value 0 when the
    // scale crosses it, else at the scale's first position.
    void SetDefault();
    void SetBlock(const TBlock* _block);
    void SetDashLen(int shortLen, int middleLen, int longLen);
    int GetDashLen(TDashStyle style) const;

    // The grays become r widened to cover the scale's positions.
    void SetGrays(const TRange<int>& r);
    const TRange<int>& GetGrays() const { return grays; }
    void SetAutoGrays();
    void SetRange(const TRange<int>& _positions);
    // The positions of min and max; no precondition on their order.
    void SetRange(double _min, double _max);

    // Labels show value * 10^n with the decimals the step needs.
    void SetFactorOrder(int n);
    int GetFactorOrder() const { return factorOrder; }
    double GetFactor() const { return factor; }
    void SetDecimals(int n) { decimals = static_cast<std::int16_t>(n); }
    int GetDecimals() const { return decimals; }
    void SetSkipZero(int on) { skipZero = static_cast<std::int16_t>(on != 0); }
    int GetSkipZero() const { return skipZero; }

    void SetColors(TColor black, TColor gray);
    TColor GetBlackColor() const { return blackColor; }
    TColor GetGrayColor() const { return grayColor; }
    // Not owned; null draws with the DC's font.
    void SetFont(TFont* _font) { font = _font; }
    TFont* GetFont() const { return font; }

    void SetOriginPos(int pos) { originPos = static_cast<std::int16_t>(pos); }
    int GetOriginPos() const { return originPos; }
    unsigned GetFlags() const { return flags; }
    void SetFlags(unsigned _flags) { flags = static_cast<std::uint16_t>(_flags); }
    const TFraction& GetPixelsPerPos() const { return pixelsPerPos; }

    // Select the black (gray) pen and make the black (gray) colour the text colour.
    void SetupBlack(TDC& dc) const;
    void SetupGray(TDC& dc) const;

    // Draws the grays with at as the point of coordinate 0; the DC keeps its pen and font,
    // its background mode becomes transparent and its text alignment GetTextAlign.
    void Draw(TDC& dc, const TPoint& at) const;
    // Every how many blocks Draw labels, with the DC's font as Draw selects it: the fewest that
    // give the widest label of the grays its LabelSpan, so that labels never run together.
    int LabelStride(TDC& dc) const;
    // The label of a position as Draw writes it: at most 19 characters (a longer text gives the
    // value in "%.6g"), and no minus sign on a value that rounds to zero.
    std::string GetValueText(int position) const;

    // (position - origin position) * pixels per position, negated for a reversed ruler.
    int CoordFromPos(int position) const;
    // coord / pixels per position + origin position; the reversal is not undone.
    int PosFromCoord(int coord) const;
    int GetBlacksLen() const;
    int GetGraysLen() const;

  protected:
    // True when bits 0 and 1 of the flags are equal: dashes and labels on the ruler's usual
    // side (below a horizontal ruler, left of a vertical one, outward on a dial).
    bool IsDefaultSide() const {
        return ((flags & rfReversed) != 0) == ((flags & rfOtherSide) != 0);
    }

  private:
    std::int16_t dashLen[3] = {2, 4, 6};
    TRange<int> grays;
    TFraction pixelsPerPos;
    std::int16_t factorOrder = 0;
    double factor = 1;
    std::int16_t decimals = 0;
    std::int16_t skipZero = 0;
    TColor grayColor;
    TColor blackColor;
    std::unique_ptr<TPen> grayPen;
    std::unique_ptr<TPen> blackPen;
    TFont* font = nullptr;
    std::int16_t originPos = 0;
    std::uint16_t flags;
};
