// TRecordBand: the record band as an object window of its host and as controls of the
// simulation window: an integer control for the frame ("time_band_pos") and six Boolean
// controls that press the band's buttons.
#pragma once

#include "hostlink/control_bases.h"
#include "scenekit/obj_window.h"
#include "scenekit_mech/rec_band_bool_controls.h"
#include "scenekit_mech/record_band_impl.h"

class THostWindow;

class TRecordBand : public TRecordBandImpl, public TObjWindow, public TIntegerControlBase {
  public:
    // Along the bottom of the host's rectangle, under the host's id; limit as for
    // TRecordBandImpl.
    TRecordBand(THostWindow* host, int limit);
    ~TRecordBand() override;

    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void SetupWindow() override;
    // The band draws itself as a window.
    void Show(TDC&) const override {}

    // ---- The frame as integer control ---------------------------------------------------
    // The band window is enabled and works in the current mode.
    int CanSet() const override;
    // A move to frame n, as the user's (a jump), when it can be set and n is a frame.
    void Set(short n) override;
    short Get() const override;
    short Min() const override { return 0; }
    short Max() const override;
    int IsCorrect(short n) const override;
    // Shows or hides the band's controls by the control's state.
    void ChangeState() override;

    // The band's tick with the system time; once per host step.
    void PreDoStep();

    bool IsBandEnabled() const;

  private:
    TRBBCPlay play;
    TRBBCStop stop;
    TRBBCReverse reverse;
    TRBBCNext next;
    TRBBCPrevious previous;
    TRBBCEnd end;

    DECLARE_RESPONSE_TABLE(TRecordBand);
};
