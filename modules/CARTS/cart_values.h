// TCartValues: the read-out of the carts in its floating window: velocity, mass, momentum and
// kinetic energy of each cart, and the change of the total kinetic energy since the start of
// the run. It follows the carts (evCartChanged) and the scene (evCart1Values, evCart2Values).
#pragma once

#include <array>
#include <string>

#include "scenekit/output_box.h"

class TCartValues : public TOutputBox {
  public:
    // The payload of the carts' and the scene's events.
    struct TState {
        double v;       // velocity, m/s, positive to the right
        double m;       // mass, kg
        double vStart;  // velocity at the start of the run, m/s
    };
    static constexpr int lineCount = 9;
    using TLines = std::array<std::string, lineCount>;

    explicit TCartValues(TObjWindow* parent);
    ~TCartValues() override;

    void DrawOutputText(TDC& dc) const override;

    // The nine lines: v, m, P, E of cart 1, the same of cart 2, and the energy change, each
    // format expanded with its value. A value whose magnitude is below half the last digit its
    // format shows is shown as 0, so a zero never appears as "-0.00".
    static TLines Texts(const TLines& formats, const TState& cart1, const TState& cart2);

    const TState& GetState1() const { return state1; }
    const TState& GetState2() const { return state2; }

    void RfSetCart1(const TEvInfoBase* info);
    void RfSetCart2(const TEvInfoBase* info);

  private:
    TLines formats;
    std::array<TPoint, lineCount> points;  // where the base line of each line starts
    TState state1;
    TState state2;
};
