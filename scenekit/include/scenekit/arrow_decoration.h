// TArrowDecorationBase: an arrow from the reference point (its origin) to origin + vector. The
// direction is kept as sine and cosine with y pointing up, so that a zero vector or a negative
// length keeps it; the arrow kinds draw the shape.
#pragma once

#include "scenekit/rgn_decoration.h"

class TArrowDecorationBase : public TRgnDecoration {
  public:
    // Points right until the vector gives it a direction.
    TArrowDecorationBase(TObj* parent, const TPoint& origin, const TPoint& vector);

    // Continues the virtual operations of TRgn (Show stays pure): called whenever the vector or
    // the length changed; nothing here.
    virtual void UpdateSizes();

    // The vector, its length and, unless it is (0, 0), its direction.
    void SetVector(const TPoint& v);
    // The direction of the angle (radians, counter-clockwise on the screen), then SetLength.
    void SetVector(float length, float angle);
    // The vector of that length along the direction; a negative length points against it.
    void SetLength(float len);
    // The direction's angle in [ref, ref + 2 pi).
    float GetAngle(float ref) const;

    const TPoint& GetVector() const { return vector; }
    float GetLength() const { return length; }
    float GetSine() const { return sine; }
    float GetCosine() const { return cosine; }

    // TPoint payload: SetVector.
    void RfSetVector(const TEvInfoBase* info);
    // double payload: SetLength.
    void RfSetLength(const TEvInfoBase* info);
    // double payload: SetVector with the current length and that angle.
    void RfSetAngle(const TEvInfoBase* info);

  protected:
    TPoint vector;
    float length = 0;
    float sine = 0;
    float cosine = 1;
};
