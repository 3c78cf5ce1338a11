// TYoungGraphWindow: the pattern on the observation screen: a strip of fringes in the colour of
// the light, bright where the intensity is high and black where it vanishes, the cos^2 profile
// of the intensity beside it, millimetre rulers along the screen and a mark of one fringe
// spacing. Redrawn whenever one of the two bands changes.
#pragma once

#include <cstdint>
#include <string>

#include "owl/color.h"
#include "scenekit/buf_window.h"
#include "scenekit/ruler_vertical.h"

class TEvInfoBase;

class TYoungGraphWindow : public TBufWindow {
  public:
    explicit TYoungGraphWindow(TObjWindow* parent);

    // double payload: the slit distance in mm.
    void RfSlitDistance(const TEvInfoBase* info);
    // int payload: the wavelength in nm.
    void RfWavelength(const TEvInfoBase* info);

    void Show(TDC& dc) const override;

    // The distance between two neighbouring maxima in pixels, as the rulers measure it.
    double FringePeriod() const;

    int GetWavelength() const { return wavelength; }
    double GetSlitDistance() const { return slitDistance; }
    TColor GetColour() const { return colour; }
    const TVRuler& GetLeftRuler() const { return leftRuler; }
    const TVRuler& GetRightRuler() const { return rightRuler; }

  private:
    TColor colour;
    TVRuler leftRuler;
    TVRuler rightRuler;
    std::int16_t wavelength;
    double slitDistance;
    double screenDistance;
    std::int16_t pixelsPerMm;
    std::string unitLabel, spacingLabel;
};
