// TYoungValues: the read-out of the double-slit experiment: the fringe spacing lambda L / d and
// the angle d / L under which the slits are seen from the screen, each as a fraction drawn with
// the markup's lines. It follows both bands while they move.
#pragma once

#include <string>

#include "scenekit/output_box.h"

class TEvInfoBase;

class TYoungValues : public TOutputBox {
  public:
    TYoungValues(TObjWindow* parent, int id, const TRect& rect);

    // double payload: the slit distance in mm.
    void RfSlitDistance(const TEvInfoBase* info);
    // int payload: the wavelength in nm.
    void RfWavelength(const TEvInfoBase* info);

    void DrawOutputText(TDC& dc) const override;

    double GetSpacing() const { return spacing; }
    double GetAngle() const { return angle; }
    // The two lines as they are drawn, before the markup.
    std::string SpacingText() const;
    std::string AngleText() const;

  private:
    void Recompute();

    double wavelength;
    double slitDistance;
    double screenDistance;
    double spacing = 0;
    double angle = 0;
    std::string spacingFormat, angleFormat;
};
