// TLightclockRgn: a light clock of one frame of reference (the clock at rest, or the moving
// clock): the explanatory picture while gamma is chosen, and in a run the flash, its path, the
// clock and the dials advanced by one step a tick. The moving clock also moves to the right,
// ends the run on its arrival and takes gamma from the band.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "light_path.h"
#include "owl/gdiobjec.h"
#include "scenekit/rect_rgn.h"

class TEvInfoBase;
class TRRuler;

class TLightclockRgn : public TRectRgn {
  public:
    TLightclockRgn(TObj* parent, int id, double start, double end, double speed);
    ~TLightclockRgn() override;

    // A start of a run counts the flash's dots anew.
    void ChangeAppearance() override;
    // The explanatory picture while the requested mode is the choice of gamma.
    void Show(TDC& dc) const override;
    void DoStep(TDC& dc) override;
    // The clock's side of the border between the frames.
    bool Contains(const TPoint& p) const override;

    // The band's value (double): the moving clock's way for it, then the scene drawn again.
    void RfGamma(const TEvInfoBase* info);
    // The moving clock's way for gamma and its light path into the background.
    void SetGamma(double gamma);

    // ---- Drawing routines (region pixels; each reports what it touched) -------------------
    void DrawDial(TDC& dc, const TPoint& c, double a) const;
    void EraseDial(TDC& dc, const TPoint& c) const;
    void DrawClock(TDC& dc, double x) const;
    void EraseClock(TDC& dc, double x) const;
    void DrawLamp(TDC& dc, const TPoint& p) const;
    void DrawPhoton(TDC& dc, double q, bool draw) const;
    void DrawOutline(TDC& dc, const TPoint& p) const;
    void DrawLightPath(TDC& dc, double phi, int copy) const;

    bool IsMoving() const;
    double GetStart() const { return start; }
    double GetEnd() const { return end; }
    double GetSpeed() const { return speed; }
    double GetClockX() const { return clockX; }
    double GetProgress() const { return progress; }
    double GetHalfBase() const { return halfBase; }
    double GetDilatedPeriod() const { return dilatedPeriod; }
    int GetDotCounter() const { return dotCounter; }
    // The phase of the flash now.
    double Phase() const;
    light_clock::TLightPath Path() const;

  private:
    void Report(TDC& dc, const TRect& r) const;
    void ShowRestFrame(TDC& dc) const;
    void ShowMovingFrame(TDC& dc) const;
    void DrawBackground();

    std::unique_ptr<TBitmap> background;
    double dilatedPeriod;
    double halfBase;
    double period;
    double speed;
    double start;
    double end;
    double clockX;
    double progress;
    std::string label1;
    std::string label2;
    std::string labelD;
    std::string dialFormat;
    std::int16_t dotCounter = 0;
    std::unique_ptr<TRRuler> dialRuler;
};
