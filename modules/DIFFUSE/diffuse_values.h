// TDiffuseValues: the read-out of the process time, 20 steps a second.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/output_box.h"

class TEvInfoBase;

class TDiffuseValues : public TOutputBox {
  public:
    // Steps a shown second.
    static constexpr int stepsPerSecond = 20;

    TDiffuseValues(TObjWindow* parent, int id, const TRect& rect);

    // The format with the whole seconds, as markup from (10, 19).
    void DrawOutputText(TDC& dc) const override;
    std::string GetOutputText() const override;
    // The step count (int payload); back to 0.
    void RfTime(const TEvInfoBase* info);
    void RfResetTime(const TEvInfoBase* info);

    std::string timeFormat;
    // The last step count received; 32 bits, since a run never ends by itself.
    std::int32_t time = 0;
};
