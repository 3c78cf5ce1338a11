// TFloatingBand: the value band of a simulation window: the band body, an object window of the
// experiment's tree and a floating-point control of the host. The user's moves are reported to
// the host (FCChanged) and raised as evChoice while changing and evSet when finished.
#pragma once

#include <string>

#include "hostlink/control_bases.h"
#include "scenekit/event.h"
#include "scenekit/floating_band_impl.h"
#include "scenekit/obj_window.h"

class TEvInfoBase;

class TFloatingBand : public TFloatingBandImpl, public TObjWindow, public TFloatingControlBase {
  public:
    // The payload of a range change by event.
    struct TSetRangeStruct {
        double min;
        double max;
    };

    // A ruler from min to max in steps of step, pixelsPerStep pixels a step. The format of the
    // value box is string formatId of the parent's module. The value must lie in the range.
    TFloatingBand(TObjWindow* parent, int id, const TRect& rect, int formatId, int boxWidth,
                  double value, double min, double max, double step, int pixelsPerStep);
    // The same with a ready ruler, taken over; the value is not checked.
    TFloatingBand(TObjWindow* parent, int id, const TRect& rect, int formatId, int boxWidth,
                  double value, THRuler* ruler);
    ~TFloatingBand() override;

    using TFloatingBandImpl::SetRange;
    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;

    // Sets the value from the program; raises e with the value (also when nothing changed).
    void SetPosition(double v, TEvent e);
    // Narrows or widens the range within that of construction; raises e when the old value
    // left the range.
    void SetRange(double min, double max, TEvent e);
    void RfSetPosition(const TEvInfoBase* info);
    void RfSetRange(const TEvInfoBase* info);
    void SetFactorOrder(int n);

    int CanSet() const override;
    void Set(double v) override;
    double Get() const override { return value; }
    double Min() const override;
    double Max() const override;
    int IsCorrect(double v) const override;
    void ChangeState() override;

    void Show(TDC& dc) const override;
    void DoStep(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void SetupWindow() override;
    // The band's format, at most 255 characters.
    std::string GetValueString(double v) const override;
    void EventMove() override;
    void EventStop() override;

    // True when format takes exactly one double: one conversion of e, E, f, F, g or G with
    // flags, width and precision as digits (no '*'), besides "%%". Other formats are replaced
    // by "%g".
    static bool IsValueFormat(const std::string& format);
    const std::string& GetFormat() const { return format; }
    const THRuler* GetRuler() const { return ruler; }

  private:
    void Report(int final);

    THRuler* ruler;
    double value;
    std::string format;
    short eventsEnabled = 1;

    DECLARE_RESPONSE_TABLE(TFloatingBand);
};
