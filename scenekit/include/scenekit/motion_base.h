// TMotionBase: the frame counter of a frame animation. The frames lie one below the other in a
// strip; the counter keeps the current frame and the strip row where it starts, and holds each
// frame for delay extra calls of Next.
#pragma once

#include <cstdint>

class TMotionBase {
  public:
    TMotionBase() = default;
    virtual ~TMotionBase();

    // frames of frameHeight pixels; back at frame 0.
    void Init(int frames, int frameHeight);
    // Advances one frame on every (delay + 1)-th call, from the last frame back to frame 0.
    virtual void Next();

    int GetFrames() const { return frames; }
    int GetCurrent() const { return current; }
    int GetFrameHeight() const { return frameHeight; }
    int GetOffset() const { return offset; }
    int GetDelay() const { return delay; }
    // Extra calls of Next for which a frame is held; 0 after construction.
    void SetDelay(int d) { delay = std::int16_t(d < 0 ? 0 : d); }
    // Shows frame n next (taken modulo the number of frames); the held calls start again.
    void SetFrame(int n);

  protected:
    std::int16_t frames = 0;
    std::int16_t current = 0;
    std::int16_t frameHeight = 0;
    std::int16_t offset = 0;
    std::int16_t delay = 0;
    std::int16_t tick = 0;
};
