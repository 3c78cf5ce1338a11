// TPendWindow: the picture of the pendulum: ceiling mount, vertical, the start line and the arc
// of the start angle, thread and bob, the arrows of the weight and of the thread's tension.
// Its constructor makes the pendulum's bands on the host. Each evState erases the moving parts,
// draws them in the new state and reports only the changed rectangles.
#pragma once

#include <string>

#include "osc_payloads.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;
class TArrowTextDecoration;
class TThinArrow;

class TPendWindow : public TBufWindow {
  public:
    explicit TPendWindow(TObjWindow* parent);
    ~TPendWindow() override;

    // Nothing in a running mode; otherwise the picture is drawn again whole.
    void ChangeAppearance() override;
    void Show(TDC& dc) const override;
    // TPendulumsState payload.
    void RfState(const TEvInfoBase* info);

    const TPendulumsState& GetState() const { return state; }
    double GetPhi0() const { return phi0; }
    TThinArrow* GetGravityArrow() const { return gravityArrow; }
    TThinArrow* GetTensionArrow() const { return tensionArrow; }
    // The bob's centre for a state.
    static TPoint BobPoint(const TPendulumsState& s);

  private:
    // The vertical, the start line and the arc of the start angle, in the pen of the DC.
    void DrawGuides(TDC& dc) const;
    // The ceiling mount's suspension.
    static void DrawSuspension(TDC& dc);
    // Show's steps from the guides to the tension label.
    void DrawMoving(TDC& dc) const;

    TPendulumsState state;
    std::string phi0Label;
    std::string tensionLabel;
    double phi0;
    TThinArrow* gravityArrow;
    TThinArrow* tensionArrow;
    TArrowTextDecoration* gravityLabel;
};
