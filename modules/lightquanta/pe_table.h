// TPETable: the values table: the photon energy h nu, the stopping voltage U0 and the photo
// current I at the present voltage, light power and wavelength.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/output_box.h"

class TEvInfoBase;

class TPETable : public TOutputBox {
  public:
    explicit TPETable(TObjWindow* parent);

    // The three lines, each at its own place.
    void DrawOutputText(TDC& dc) const override;
    // The three lines, separated by line breaks.
    std::string GetOutputText() const override;

    // The three lines as drawn, in markup.
    std::string EnergyText() const;
    std::string StopText() const;
    std::string CurrentText() const;

    // Band 207 (double), band 206 (double), band 205 (int); each redraws the table.
    void RfSetVoltage(const TEvInfoBase* info);
    void RfSetIntensity(const TEvInfoBase* info);
    void RfSetWavelength(const TEvInfoBase* info);

  private:
    double u;
    double p;
    std::int16_t waveLength;
    std::string currentFormat;
    std::string stopFormat;
    std::string energyFormat;
};
