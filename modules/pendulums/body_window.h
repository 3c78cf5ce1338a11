// TBodyWindow: the picture of the weight on a horizontal spring: wall, floor, spring, weight, the
// arrow of the spring force, the marks of the equilibrium and of the start displacement. Its
// constructor makes the spring's bands on the host. Each evState erases the moving parts, draws
// them in the new state and reports only the changed rectangles.
#pragma once

#include <string>

#include "osc_payloads.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;
class TThinArrow;

class TBodyWindow : public TBufWindow {
  public:
    explicit TBodyWindow(TObjWindow* parent);
    ~TBodyWindow() override;

    // Nothing in a running mode; otherwise the picture is drawn again whole.
    void ChangeAppearance() override;
    void Show(TDC& dc) const override;
    // TPendulumsState payload.
    void RfState(const TEvInfoBase* info);

    const TPendulumsState& GetState() const { return state; }
    double GetX0Mark() const { return x0Mark; }
    TThinArrow* GetForceArrow() const { return forceArrow; }
    // The weight's abscissa for a displacement in cm.
    static int WeightX(double x);

  private:
    // Show's steps from the weight's hook to the marks.
    void DrawMoving(TDC& dc) const;

    TPendulumsState state;
    std::string x0Label;
    std::string forceLabel;
    std::string massLabel;
    std::string zeroLabel;
    double x0Mark;
    TThinArrow* forceArrow;
};
