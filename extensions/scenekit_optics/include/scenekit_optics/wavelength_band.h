// TWavelengthBand: the control with which the user chooses the wavelength of light, in whole
// nanometres from TSpectrum::minWL to TSpectrum::maxWL: the band body, an object window of the
// experiment's tree and an integer control of the host. The user's moves are reported to the
// host (ICChanged) and raised as evChoice while changing and evSet when finished, with the
// wavelength as TEvInfo<int>.
#pragma once

#include <string>

#include "hostlink/control_bases.h"
#include "scenekit/event.h"
#include "scenekit/obj_window.h"
#include "scenekit_optics/wl_band_impl.h"

class TEvInfoBase;

class TWavelengthBand : public TWLBandImpl, public TObjWindow, public TIntegerControlBase {
  public:
    // rect: in the parent's coordinates; the band is 32 pixels high.
    TWavelengthBand(TObjWindow* parent, int id, const TRect& rect, int boxWidth,
                    int initialWaveLength);
    ~TWavelengthBand() override;

    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;

    // Moves the band to nm (clamped) without the reports of a user change, then raises e with
    // the band's position, also when it did not move.
    void SetPosition(int nm, TEvent e);
    // int payload: SetPosition with the received event.
    void RfSetPosition(const TEvInfoBase* info);

    int CanSet() const override;
    // SetPosition(nm, evChoice | evSet) when CanSet.
    void Set(short nm) override;
    short Get() const override;
    short Min() const override;
    short Max() const override;
    int IsCorrect(short nm) const override;
    void ChangeState() override;

    // The band paints itself as a child window.
    void Show(TDC& dc) const override;
    void DoStep(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void SetupWindow() override;
    // The library's format ("{S}l{N} = %d нм") with the value's whole part.
    std::string GetValueString(double x) const override;
    void EventMove() override;
    void EventStop() override;

    const std::string& GetFormat() const { return format; }

  private:
    void Report(int final);

    std::string format;
    short raise = 1;

    DECLARE_RESPONSE_TABLE(TWavelengthBand);
};
