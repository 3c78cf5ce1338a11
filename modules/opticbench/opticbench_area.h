// TOpticbenchArea: the picture of the two-lens bench: a black buffered window in which a point
// object on the axis is imaged by two thin lenses, with the focal points, the intermediate and
// the final image and ten rays that construct them. Bench coordinates: one pixel a millimetre,
// the object at the origin 20 pixels from the left edge, the axis through the middle.
#pragma once

#include <array>

#include "opticbench_values.h"
#include "scenekit/buf_window.h"
#include "scenekit/mouse_rgn.h"

class TAsteriskDecoration;
class TCrossDecoration;
class TFloatingBand;
class TOptLens;
class TOptRay;

class TOpticbenchArea : public TBufWindow {
  public:
    // Keeps a dragged lens 1 on the axis within 20 .. 310 mm.
    class TPC1 : public TMouseOperatingRgn::TPointConvertor {
      public:
        TPoint GetNearestPoint(const TPoint& p) const override;
    };
    // Keeps a dragged lens 2 on the axis within 40 .. 330 mm.
    class TPC2 : public TMouseOperatingRgn::TPointConvertor {
      public:
        TPoint GetNearestPoint(const TPoint& p) const override;
    };

    // The second lens stays at least this far behind the first, mm.
    static constexpr double minDistance = 20;
    static constexpr int rayCount = 10;

    // The position bands are not owned; the area moves them when a lens pushes the other.
    TOpticbenchArea(TObjWindow* parent, TFloatingBand* x1Band, TFloatingBand* x2Band);
    ~TOpticbenchArea() override;

    // The background, the axis and the dotted 20 mm grid.
    void Show(TDC& dc) const override;

    // Focal points, images and rays from the positions and powers; draws nothing.
    void CalculateScheme();
    // evValues with the record of the current state.
    void RaiseValues();

    void RfLens1Drag(const TEvInfoBase* info);
    void RfLens2Drag(const TEvInfoBase* info);
    void RfLens1Power(const TEvInfoBase* info);
    void RfLens2Power(const TEvInfoBase* info);
    void RfLens1Position(const TEvInfoBase* info);
    void RfLens2Position(const TEvInfoBase* info);

    double GetX1() const { return x1; }
    double GetX2() const { return x2; }
    double GetPower1() const { return power1; }
    double GetPower2() const { return power2; }
    double GetImage1X() const { return image1X; }
    double GetImage2X() const { return image2X; }
    TOptLens* GetLens1() const { return lens1; }
    TOptLens* GetLens2() const { return lens2; }
    TOptRay* GetRay(int n) const { return rays[std::size_t(n - 1)]; }  // 1 .. 10
    const TCrossDecoration* GetFocus1Right() const { return focus1Right; }
    const TCrossDecoration* GetFocus1Left() const { return focus1Left; }
    const TCrossDecoration* GetFocus2Right() const { return focus2Right; }
    const TCrossDecoration* GetFocus2Left() const { return focus2Left; }
    const TAsteriskDecoration* GetImage1Mark() const { return image1Mark; }
    const TAsteriskDecoration* GetImage2Mark() const { return image2Mark; }
    TOpticbenchValues::TValues GetValues() const;

  private:
    // CalculateScheme, RaiseValues, ShowAll: what every response ends with.
    void Update();

    TFloatingBand* x1Band;
    TFloatingBand* x2Band;
    TOptLens* lens1;
    TOptLens* lens2;
    TCrossDecoration* focus1Right;
    TCrossDecoration* focus1Left;
    TCrossDecoration* focus2Right;
    TCrossDecoration* focus2Left;
    TAsteriskDecoration* objectMark;
    TAsteriskDecoration* image1Mark;
    TAsteriskDecoration* image2Mark;
    std::array<TOptRay*, rayCount> rays{};
    double x1 = 70;
    double x2 = 150;
    double image1X = 0;
    double image2X = 0;
    double power1 = 20;
    double power2 = 20;
    TPC1 pc1;
    TPC2 pc2;
};
