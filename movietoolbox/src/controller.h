// The movie controller: shows its movie in the parent window above the strip, plays it on the
// parent's timer and answers the parent's messages that are meant for it.
#pragma once

#include <cstdint>

#include "controller_strip.h"
#include "records.h"

struct MTControllerRecord {
    MTControllerRecord(MTMovieRecord* movie, const RECT& rect, long flags, HWND parent);
    ~MTControllerRecord();
    MTControllerRecord(const MTControllerRecord&) = delete;
    MTControllerRecord& operator=(const MTControllerRecord&) = delete;

    // The movie's rectangle and the strip below it, never narrower than the strip's minimum.
    RECT Bounds() const;
    RECT StripRect() const;
    double Rate() const { return rate_; }

    // Rate 0 stands still; playing from the end starts again (from the start when forwards).
    void Play(double rate);
    void SetGrowBoxBounds(const RECT& bounds) { growBounds_ = bounds; }
    void SeekTo(double ms);
    long HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    void Tick();
    void Toggle();
    void Step(int frames);
    // Redraws the frame due at the movie's time and the strip.
    void Refresh();
    void Draw(HDC dc);
    void DrawMovie(HDC dc);
    void StopDragging();
    double Fraction() const;

    MTMovieRecord* movie_;
    HWND parent_;
    RECT rect_;
    long flags_;
    RECT growBounds_{};
    double rate_ = 0.0;
    std::uint32_t lastTick_ = 0;
    bool dragging_ = false;
};
