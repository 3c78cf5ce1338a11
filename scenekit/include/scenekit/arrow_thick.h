// TThickArrow: a filled arrow of a shaft and a head, a polygon of seven points around the
// origin, framed with a pen and filled with a brush it owns. The one arrow that the mouse hits
// and that shows a hint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "scenekit/arrow_decoration.h"

class TThickArrow : public TArrowDecorationBase {
  public:
    // pointerAngle: the head's point angle in degrees, 0 < pointerAngle < 180.
    TThickArrow(TObj* parent, const TPoint& origin, const TPoint& vector, TColor frame, TColor fill,
                unsigned shaftWidth, unsigned headOverhang, unsigned pointerAngle);
    ~TThickArrow() override;

    // The polygon with the frame pen and the fill brush; an arrow shorter than 3 pixels shows
    // the pixel at its origin. The rough rectangle is reported.
    void Show(TDC& dc) const override;
    // The hint of the regions under the point, as every region has.
    void Help(const TPoint& point) const override;
    // In the shaft or in the head, edges included.
    bool Contains(const TPoint& point) const override;
    // The box of the origin and the polygon, right and bottom one greater.
    TRect GetRoughRect() const override;
    // UpdatePolygon.
    void UpdateSizes() override;

    // The head is shaftWidth + 2 * headOverhang wide; requires 0 < pointerAngle < 180.
    void SetSizes(unsigned shaftWidth, unsigned headOverhang, unsigned pointerAngle);
    void SetFrameColor(TColor color);
    void SetFillColor(TColor color);
    // TColor payloads.
    void RfSetFrameColor(const TEvInfoBase* info);
    void RfSetFillColor(const TEvInfoBase* info);

    // The polygon point at along pixels from the origin along the arrow and across pixels to
    // its left (seen on the screen); mirrored through the origin when the length is not
    // positive.
    TPoint RotatePoint(float along, int across) const;
    void UpdatePolygon();

    static constexpr int polygonSize = 7;
    const std::array<TPoint, polygonSize>& GetPolygon() const { return polygon; }
    unsigned GetShaftWidth() const { return shaftWidth; }
    unsigned GetHeadWidth() const { return headWidth; }
    float GetHeadLength() const { return headLength; }

  private:
    std::unique_ptr<TPen> framePen;
    std::unique_ptr<TBrush> fillBrush;
    std::uint16_t shaftWidth = 0;
    std::uint16_t headWidth = 0;
    float headLength = 0;
    std::array<TPoint, polygonSize> polygon{};
};
