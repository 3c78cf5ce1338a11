// Axis decorations: a ruler (dashes and value labels) with an axis line that ends in an arrow
// head, and a markup caption next to the arrow's tip, on the side opposite to the values.
// THAxisDecoration runs along x, TVAxisDecoration along y; both are built on TAxisDecoration.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "scenekit/rgn_decoration.h"
#include "scenekit/ruler_horizontal.h"
#include "scenekit/ruler_vertical.h"

// R is THRuler or TVRuler.
template <class R>
class TAxisDecoration : public TRgnDecoration, public R {
  public:
    static constexpr bool horizontal = std::is_same_v<R, THRuler>;

    // The ruler from an origin value, a step and a range of positions.
    TAxisDecoration(TObj* parent, const TPoint& ref, std::string caption, double origin,
                    double step, const TRange<int>& positions, const TFraction& pixelsPerPos,
                    unsigned flags);
    // The ruler from a minimum, a maximum and a step.
    TAxisDecoration(TObj* parent, const TPoint& ref, std::string caption, double min, double max,
                    double step, const TFraction& pixelsPerPos, unsigned flags);

    // The line begins back pixels behind the first dash and its tip lies front pixels beyond
    // the last one, whichever way the ruler runs. The default is (3, 20).
    void SetArrow(int back, int front);
    int GetBeginOffset() const { return beginOffset; }
    int GetEndOffset() const { return endOffset; }

    void SetDrawArrow(int on) { drawArrow = std::int16_t(on != 0); }
    int GetDrawArrow() const { return drawArrow; }
    void SetCaption(std::string text) { caption = std::move(text); }
    const std::string& GetCaption() const { return caption; }

    // The point of the first (last) position of the ruler, moved along the axis by the begin
    // (end) offset.
    TPoint GetBeginPoint() const;
    TPoint GetEndPoint() const;

    // Ruler; the line with a head of 9 pixels in the ruler's main colour when the arrow is on;
    // the caption, ending at the tip; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // A fixed band around the line, not a measure of the labels: horizontally (begin.x, -25)
    // to (end.x, 15), vertically (-20, begin.y) to (25, end.y); normalised, and one more
    // pixel at the far end.
    TRect GetRoughRect() const override;

  private:
    static TPoint AlongAxis(int offset) {
        return horizontal ? TPoint(offset, 0) : TPoint(0, offset);
    }
    // Bits 0 and 1 of the ruler's flags are equal: the values lie below (horizontal) or left
    // (vertical) of the line.
    bool ValuesOnDefaultSide() const;
    bool Reversed() const { return (R::GetFlags() & TRuler::rfReversed) != 0; }
    TPoint CaptionOffset() const;
    unsigned CaptionAlign() const;

    std::int16_t beginOffset = 0;
    std::int16_t endOffset = 0;
    std::int16_t drawArrow = 1;
    std::string caption;
};

extern template class TAxisDecoration<THRuler>;
extern template class TAxisDecoration<TVRuler>;

class THAxisDecoration : public TAxisDecoration<THRuler> {
  public:
    using TAxisDecoration<THRuler>::TAxisDecoration;
};

class TVAxisDecoration : public TAxisDecoration<TVRuler> {
  public:
    using TAxisDecoration<TVRuler>::TAxisDecoration;
};
