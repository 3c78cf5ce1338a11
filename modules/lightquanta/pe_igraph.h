// TPEIGraph: the current-voltage graph: the curve I(U) at the present light power and
// wavelength over the voltage range (a show/hide control of its own, "curve"), its axes and the
// marker of the working point.
#pragma once

#include <cstdint>

#include "scenekit/auto_obj.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;
class TPEStateMarker;

class TPEIGraph : public TBufWindow, public TAutoObjBase {
  public:
    static constexpr int pixelsPerVolt = 24;
    static constexpr int pixelsPerMilliampere = 100;

    explicit TPEIGraph(TObjWindow* parent);

    using TBufWindow::GetId;
    using TBufWindow::GetModule;

    // The background and, while shown, the curve from -3 V to just below 3.5 V.
    void Show(TDC& dc) const override;

    // (floor(24 U), -floor(100 I(U))) in graph coordinates.
    TPoint GraphPoint(double u) const;

    // Band 205 (int) and band 206 (double): the curve and the marker redrawn; band 207
    // (double): the marker moved.
    void RfSetWavelength(const TEvInfoBase* info);
    void RfSetVoltage(const TEvInfoBase* info);
    void RfSetIntensity(const TEvInfoBase* info);

    const TPEStateMarker* GetMarker() const { return marker; }

  private:
    double u;
    double p;
    std::int16_t waveLength;
    TPEStateMarker* marker;
};
