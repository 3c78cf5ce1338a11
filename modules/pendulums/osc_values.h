// TOscValues: the read-out of the oscillation in its floating panel: the time, the damping time,
// the period, the angle (pendulum) or the displacement (spring) and the velocity. Each line but
// the time's has a show/hide switch of the hosting program under the read-out's id.
#pragma once

#include <string>

#include "osc_payloads.h"
#include "scenekit/auto_obj.h"
#include "scenekit/output_box.h"

class TEvInfoBase;

class TOscValues : public TOutputBox {
  public:
    using TState = TOscValuesState;

    explicit TOscValues(TObjWindow* parent);
    ~TOscValues() override;

    // The tree's set-up, then the host's initial values.
    void SetupObj() override;
    // The lines that are switched on.
    void DrawOutputText(TDC& dc) const override;
    // TState payload: the read-out drawn again whole.
    void RfValues(const TEvInfoBase* info);

    const TState& GetValues() const { return values; }

    TAutoObjBase tauSwitch;
    TAutoObjBase periodSwitch;
    TAutoObjBase deflectionSwitch;
    TAutoObjBase velocitySwitch;

  private:
    std::string timeFormat;
    std::string tauFormat;
    std::string tauInfiniteText;
    std::string periodFormat;
    std::string velocityFormat;
    std::string displacementFormat;
    std::string angleFormat;
    TState values{};
};
