// TThermometer: the numeric input control for a temperature: a tube with mercury beside a
// scale, a draggable thumb, step buttons and a value box. It is an object window of the
// experiment's tree and a floating-point control of the host; the user's moves are reported to
// the host (FCChanged) and raised as evChoice while changing and evSet when finished. Its value
// never leaves the ruler's range.
#pragma once

#include <cstdint>
#include <string>

#include "hostlink/control_bases.h"
#include "scenekit/event.h"
#include "scenekit/obj_window.h"
#include "scenekit_thermo/thermometer_impl.h"

class TEvInfoBase;
class TVRuler;

class TThermometer : public TThermometerImpl, public TObjWindow, public TFloatingControlBase {
  public:
    // A ruler from min to max in steps of step, pixelsPerStep pixels a step; the format of the
    // value box is string formatId of the simulation's module.
    TThermometer(TObjWindow* parent, int id, const TRect& rect, int formatId, double value,
                 double min, double max, double step, int pixelsPerStep);
    // The same with a ruler made by the caller, taken over.
    TThermometer(TObjWindow* parent, int id, const TRect& rect, int formatId, double value,
                 TVRuler* ruler);
    ~TThermometer() override;

    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;

    // Sets the value from the program, clamped into [Min, Max], and raises e with it (also when
    // nothing changed).
    void SetPosition(double v, TEvent e);
    // A double payload: SetPosition with it and the raised event.
    void RfSetPosition(const TEvInfoBase* info);
    void SetFactorOrder(int n);

    int CanSet() const override;
    // Nothing unless CanSet and IsCorrect (v).
    void Set(double v) override;
    double Get() const override { return value; }
    double Min() const override;
    double Max() const override;
    int IsCorrect(double v) const override;
    // The hosting program's state: 0 hides the mercury and the value.
    void ChangeState() override;

    void Show(TDC& dc) const override;
    // The controls' ticks: focus blinking and button repeat.
    void DoStep(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void SetupWindow() override;
    // The format applied to v.
    std::string GetValueString(double v) const override;
    void EventMove() override;
    void EventStop() override;

    const std::string& GetFormat() const { return format; }
    const TVRuler* GetRuler() const { return ruler; }

  private:
    void Report(int final);

    TVRuler* ruler;
    double value;
    std::string format;
    std::int16_t raiseEvents = 1;

    DECLARE_RESPONSE_TABLE(TThermometer);
};
