// TCart: a cart of the collision scene: its picture, the load box whose size follows the mass
// and, while the parameters are chosen, the velocity arrow with a handle that drags it. The cart
// answers its velocity and mass bands and its handle; the scene moves it on every running step.
#pragma once

#include "owl/geometry.h"
#include "scenekit/animat_opaque.h"

class TCartArea;
class TEvInfoBase;
class TInLineDH;

class TCart : public TOpaqueObj {
  public:
    // x: left edge in scene pixels, v: velocity (m/s, a pixel a step), m: mass (kg).
    TCart(TObj* parent, int id, double x, double v, double m);
    ~TCart() override;

    // The picture, the load box and, in the initial mode, the velocity arrow.
    void Show(TDC& dc) const override;

    // Stores x and puts the cart at it, rounded; draws nothing.
    void SetPosition(double x);

    double GetX() const { return x; }
    double GetV() const { return v; }
    double GetM() const { return m; }
    double GetVStart() const { return vStart; }
    const TRect& GetLoad() const { return load; }
    TInLineDH* GetHandle() const { return handle; }
    // Set by the scene's step and reset.
    void SetV(double velocity) { v = velocity; }

    // The load box for a mass, in cart coordinates: 2e + 1 wide over the cart's middle, from e
    // above the cart to one pixel into it, e = Round(10 m^(1/3)).
    static TRect LoadBox(double mass, int axisX);

    void RfSetVelocity(const TEvInfoBase* info);   // double, from the velocity band
    void RfDragVelocity(const TEvInfoBase* info);  // TPoint, from the handle
    void RfSetMass(const TEvInfoBase* info);       // double, from the mass band

  private:
    // Where the handle stands for a velocity.
    TPoint HandlePoint(double velocity) const;
    void RaiseChanged();

    TCartArea* area;
    TRect load;
    TInLineDH* handle;
    double x;
    double v;
    double m;
    double vStart;
    TPoint axis;       // the arrow's start
    TRect arrowClear;  // cleared when the velocity changes
    int vScale;        // arrow pixels per m/s
    int arrowHead;
};
