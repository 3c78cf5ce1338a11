// TYoungPictWindow: the scheme of the double-slit experiment, not to scale: plane light of the
// chosen wavelength from the left, the entrance slit and the double slit with their circular
// wavefronts, the observation screen, the marks of d, L and the angle between the two paths.
// The light and the wavefronts take the colour of the wavelength; it is redrawn whenever one of
// the two bands changes.
#pragma once

#include <cstdint>
#include <string>

#include "owl/color.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;

class TYoungPictWindow : public TBufWindow {
  public:
    explicit TYoungPictWindow(TObjWindow* parent);

    // double payload: the slit distance in mm.
    void RfSlitDistance(const TEvInfoBase* info);
    // int payload: the wavelength in nm.
    void RfWavelength(const TEvInfoBase* info);

    void Show(TDC& dc) const override;

    int GetWavelength() const { return wavelength; }
    double GetSlitDistance() const { return slitDistance; }
    TColor GetColour() const { return colour; }

  private:
    TColor colour;
    std::int16_t wavelength;
    double slitDistance;
    std::string lengthLabel, slitLabel, angleLabel;
};
