// Grid-line decorations: every dash position of a placing ruler becomes a full line across the
// plot, drawn with the pen of the ruler's dash style at that position. The ruler is never drawn
// itself and shows no values. THGridLinesDecoration draws horizontal lines placed along its
// own vertical ruler, TVGridLinesDecoration vertical lines along its own horizontal ruler.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "owl/gdiobjec.h"
#include "scenekit/rgn_decoration.h"
#include "scenekit/ruler_horizontal.h"
#include "scenekit/ruler_vertical.h"

class TGridLinesDecorationBase : public TRgnDecoration {
  public:
    // The lines run from min(a, b) to max(a, b) across the ruler, both ends included; the
    // placing ruler is not owned. The pens start as SetPens of three nulls.
    TGridLinesDecorationBase(TObj* parent, const TPoint& ref, int a, int b,
                             const TRuler* placingRuler);
    ~TGridLinesDecorationBase() override;

    // Continues the virtual operations of TRgn. Draws the line through the dash point p of
    // the ruler with the pen of the style; the DC keeps its pen.
    virtual void DrawDash(TDC& dc, const TPoint& p, int coord, TScale::TDashStyle style) const = 0;

    // The pens of long, middle and short dashes, adopted; a null one becomes a 1-pixel pen of
    // TColour::bkGray, solid for long and middle dashes, dotted for short ones.
    void SetPens(std::unique_ptr<TPen> forLong, std::unique_ptr<TPen> forMedium,
                 std::unique_ptr<TPen> forShort);
    const TPen& GetPen(TScale::TDashStyle style) const;

    // The lines span the other ruler from its first to its last position, widened by before
    // and after pixels.
    void SetLimitsAs(const TRuler* other, int before, int after);
    void SetLimits(int a, int b);
    int GetLow() const { return low; }
    int GetHigh() const { return high; }

    // The ruler calls DrawDash at each position; the rough rectangle is reported.
    void Show(TDC& dc) const override;

  protected:
    void SetPlacingRuler(const TRuler* r) { ruler = r; }
    const TRuler* GetPlacingRuler() const { return ruler; }
    // The point of a position of the placing ruler.
    TPoint PointOfPos(int position) const;

    const TRuler* ruler;
    std::array<std::unique_ptr<TPen>, 3> pens;
    std::int16_t low;
    std::int16_t high;
};

class THGridLinesDecoration : public TGridLinesDecorationBase, public TVRuler {
  public:
    // Lines across x from min(a, b) to max(a, b); the ruler keeps only the bit 0 and 1 of the
    // flags and gets rfNoValues.
    THGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b, double origin, double step,
                          const TRange<int>& positions, const TFraction& pixelsPerPos,
                          unsigned flags);
    THGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b, double min, double max,
                          double step, const TFraction& pixelsPerPos, unsigned flags);

    // Replaces the ruler's dash: MoveTo (low, p.y), LineTo (high + 1, p.y).
    void DrawDash(TDC& dc, const TPoint& p, int coord, TScale::TDashStyle style) const override;
    // (low, y of the first position) to (high, y of the last), normalised, with right and
    // bottom one pixel further so that the last row and column are covered.
    TRect GetRoughRect() const override;
};

class TVGridLinesDecoration : public TGridLinesDecorationBase, public THRuler {
  public:
    // Lines across y from min(a, b) to max(a, b); the ruler's flags as for the horizontal lines.
    TVGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b, double origin, double step,
                          const TRange<int>& positions, const TFraction& pixelsPerPos,
                          unsigned flags);
    TVGridLinesDecoration(TObj* parent, const TPoint& ref, int a, int b, double min, double max,
                          double step, const TFraction& pixelsPerPos, unsigned flags);

    // Replaces the ruler's dash: MoveTo (p.x, low), LineTo (p.x, high + 1).
    void DrawDash(TDC& dc, const TPoint& p, int coord, TScale::TDashStyle style) const override;
    // (x of the first position, low) to (x of the last, high), normalised, with right and
    // bottom one pixel further.
    TRect GetRoughRect() const override;
};
