// TAccelOutputValues: the read-out of the current t, v, x and s.
#pragma once

#include <string>

#include "scenekit/output_box.h"

class TEvInfoBase;

class TAccelOutputValues : public TOutputBox {
  public:
    TAccelOutputValues(TObjWindow* parent, int id, const TRect& rect);
    ~TAccelOutputValues() override;

    // t and v in the left column, x and s in the right one.
    void DrawOutputText(TDC& dc) const override;

    // Each stores its double and repaints the box.
    void RfSetVelocity(const TEvInfoBase* info);
    void RfSetPath(const TEvInfoBase* info);
    void RfSetCoordinate(const TEvInfoBase* info);
    void RfSetTime(const TEvInfoBase* info);

  private:
    void Store(double& field, const TEvInfoBase* info, int line);

    std::string timeFormat;
    std::string velocityFormat;
    std::string coordinateFormat;
    std::string pathFormat;
    double velocity;
    double time = 0.0;
    double coordinate = 0.0;
    double path = 0.0;
};
