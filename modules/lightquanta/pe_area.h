// TPEArea: the scheme of the photoelectric experiment: the picture of the circuit, the light
// rays in the colour of the wavelength, the source symbol whose click reverses the polarity, the
// rheostat slider, and the electrons flying across the gap of the photocell at every step.
#pragma once

#include <cstdint>

#include "pe_tube.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;
class TOpaqueObj;
class TPEColorRays;
class TPEResArrow;
class TPEUPS;

class TPEArea : public TBufWindow {
  public:
    explicit TPEArea(TObjWindow* parent);
    ~TPEArea() override;

    // The background; the electrons are drawn over the other parts by their own layer.
    void Show(TDC& dc) const override;
    // Moves the electrons and draws them.
    void DoStep(TDC& dc) override;

    void MoveElectrons();
    // The gap white, each electron one black pixel; the gap is reported as updated.
    void DrawElectrons(TDC& dc) const;

    // Band 207 (double): the voltage; the source symbol redrawn.
    void RfSetVoltage(const TEvInfoBase* info);
    // Band 206 (double): the light power; the rays redrawn.
    void RfSetIntensity(const TEvInfoBase* info);
    // Band 205 (int): the wavelength; the rays redrawn.
    void RfSetWavelength(const TEvInfoBase* info);

    double GetVoltage() const { return tube.u; }
    double GetPower() const { return tube.p; }
    int GetWaveLength() const { return tube.waveLength; }
    int GetPolarity() const { return polarity; }
    void SetPolarity(int p) { polarity = std::int16_t(p > 0 ? 1 : -1); }
    const TRect& GetRaysRect() const { return raysRect; }
    const TPETube& GetTube() const { return tube; }
    TPEResArrow* GetResArrow() const { return resArrow; }

  private:
    void RedrawRays();

    TPETube tube;
    std::int16_t polarity;
    TRect raysRect;
    TOpaqueObj* picture;
    TPEUPS* ups;
    TPEColorRays* rays;
    TPEResArrow* resArrow;
};
