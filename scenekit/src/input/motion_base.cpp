#include "scenekit/motion_base.h"

TMotionBase::~TMotionBase() = default;

void TMotionBase::Init(int _frames, int _frameHeight) {
    frames = std::int16_t(_frames);
    frameHeight = std::int16_t(_frameHeight);
    current = 0;
    offset = 0;
}

void TMotionBase::Next() {
    const int t = tick;
    tick = std::int16_t(tick + 1);
    if (t < delay) {
        return;
    }
    offset = std::int16_t(offset + frameHeight);
    current = std::int16_t(current + 1);
    // Also a counter without frames stays on frame 0.
    if (current >= frames) {
        current = 0;
        offset = 0;
    }
    tick = 0;
}

void TMotionBase::SetFrame(int n) {
    current = std::int16_t(frames > 0 ? ((n % frames) + frames) % frames : 0);
    offset = std::int16_t(current * frameHeight);
    tick = 0;
}
