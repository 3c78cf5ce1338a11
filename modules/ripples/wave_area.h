// TWaveArea: the animated picture of a wave: a source at the left end of a medium that carries
// the disturbance to the right with the speed v. Nothing is integrated: the whole travelling
// pattern of one cycle is rendered into the buffer window's strip when the experiment starts,
// and every step moves the source picture and copies a window of the strip, shifted by the
// distance the wave has travelled. The media fix the source picture, how it moves and how the
// medium is drawn.
#pragma once

#include <cstdint>
#include <string>

#include "owl/geometry.h"
#include "scenekit/bmp.h"
#include "scenekit/rect_rgn.h"

class TBufWaveArea;
class TEvInfoBase;

class TWaveArea : public TRectRgn {
  public:
    // parent: the buffer window; the area covers rect's size from (0, 0).
    TWaveArea(TObj* parent, int id, const TRect& rect, int pulse);
    ~TWaveArea() override;

    // A full repaint: sunken field, white inside, fixed parts, the current frame.
    void Show(TDC& dc) const override;
    // Advances 50 ms of simulated time and draws the frame, unless stopped.
    void DoStep(TDC& dc) override;
    // The source picture's hot spot, the visible width, a restart.
    void SetupObj() override;
    // A medium that is no longer shown stops: it starts again only by a new rendering.
    void OnDisappearance() override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // The source displacement [m] tau seconds after the wave began.
    virtual double Profile(double tau) const;
    // How far the source picture moves for a displacement of a pixels.
    virtual TPoint SourceOffset(int a) const = 0;
    // Where the strip window is shown for a source displacement of a pixels.
    virtual TRect StripRect(int a) const;
    // The medium undisturbed.
    virtual void ShowAtRest(TDC& dc) const = 0;
    // Prepares the strip before its columns are drawn; nothing here.
    virtual void PaintStripBackground(TDC& dc) const;
    // Column i of the strip for the displacement y [m].
    virtual void PaintStripColumn(TDC& dc, int i, double y) const = 0;
    // The parts that never move, once per Show; nothing here.
    virtual void ShowFixedParts(TDC& dc) const;
    // The parts drawn over every frame; nothing here.
    virtual void ShowFrameParts(TDC& dc) const;

    // ---- Responses --------------------------------------------------------------------------
    void RfSetAmplitude(const TEvInfoBase* info);  // double, m
    void RfSetFrequency(const TEvInfoBase* info);  // double, Hz
    void RfSetVelocity(const TEvInfoBase* info);   // double, m/s
    // int: 0 renders the strip and starts, 1 stops; only while the area works.
    void RfSetStopped(const TEvInfoBase* info);

    // Computes the strip of one cycle; false (nothing rendered) when the amplitude, frequency
    // and speed give no strip.
    bool RenderStrip();
    // The source and the visible part of the medium.
    void DrawFrame(TDC& dc) const;
    // The cycle starts again at phase 0.
    void Restart();

    double GetAmplitude() const { return amplitude; }
    double GetFrequency() const { return frequency; }
    double GetVelocity() const { return velocity; }
    void SetVelocity(double v) { velocity = v; }
    int IsPulse() const { return pulse; }
    int IsStopped() const { return stopped; }
    double GetPhase() const { return phase; }
    double GetTime() const { return time; }
    double GetCycle() const { return cycle; }
    int GetStripLength() const { return stripLength; }
    int GetStripHeight() const { return stripHeight; }
    int GetVisibleWidth() const { return visibleWidth; }
    double GetScale() const { return scale; }
    const TPoint& GetSourceOrigin() const { return sourceOrigin; }
    const TPoint& GetHotSpot() const { return hotSpot; }
    const TRect& GetClearRect() const { return clearRect; }
    const TBmp& GetSourcePicture() const { return sourcePicture; }
    TBufWaveArea* GetBufferWindow() const { return bufferWindow; }

    // Simulated milliseconds per step.
    static constexpr int msPerStep = 50;

  protected:
    // k wavelengths in pixels.
    int Lambda(int k) const;

    TBufWaveArea* bufferWindow;
    double amplitude = 0.4;
    double frequency = 1.0;
    std::int16_t pulse;
    std::int16_t stopped = 1;
    std::int16_t restartPending = 1;
    double velocity = 4.0;
    std::int32_t startTime = 0;
    double phase = 0;
    double time = 0;
    double cycle = 0;
    std::string speedLabel;
    TBmp sourcePicture;
    std::int16_t stripLength = 0;
    std::int16_t stripHeight = 0;
    double scale = 40.0;
    double arrowScale = 8.0;
    std::int16_t visibleWidth = 0;
    std::int16_t arrowHeight = 10;
    TPoint sourceOrigin;
    TPoint hotSpot;
    TRect clearRect;
};
