#include "buf_wave_area.h"

TBufWaveArea::TBufWaveArea(TObjWindow* parent, int id, const TRect& rect)
    : TBufWindow(parent, id, rect, TPoint(0, 0)) {}

TBufWaveArea::~TBufWaveArea() = default;

void TBufWaveArea::ResizeStrip(const TSize& size) {
    strip.reset();
    strip = std::make_unique<TBmp>(size);
}
