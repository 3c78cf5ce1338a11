// TBufWaveArea: the buffered window of one wave picture. It owns the strip, the travelling
// pattern its wave areas render once per start and copy from at every frame.
#pragma once

#include <memory>

#include "scenekit/bmp.h"
#include "scenekit/buf_window.h"

class TBufWaveArea : public TBufWindow {
  public:
    TBufWaveArea(TObjWindow* parent, int id, const TRect& rect);
    ~TBufWaveArea() override;

    // A new strip of the size in place of the old one.
    void ResizeStrip(const TSize& size);
    // Null until the first rendering.
    TBmp* GetStrip() const { return strip.get(); }

  private:
    std::unique_ptr<TBmp> strip;
};
