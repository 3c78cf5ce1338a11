// TBufWindow: an object window that draws into a memory bitmap and copies only the changed
// rectangles to the screen when its DC is closed: at most five per DC opening, merged where the
// union wastes fewer than 100 pixels; once the whole window is marked, further rectangles are
// ignored and the whole client area is copied once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "owl/gdiobjec.h"
#include "scenekit/obj_window.h"

class TBufWindow : public TObjWindow {
  public:
    static constexpr int maxUpdatedRects = 5;

    TBufWindow(TObjWindow* parent, int id, const TRect& rect, const TPoint& refPoint);
    ~TBufWindow() override;

    // Makes the buffer, draws the tree into it; the first paint shows it.
    void SetupWindow() override;
    void AddUpdatedRect(TDC& dc, const TRect& rect) const override;
    void AddUpdatedRoughRect(TDC& dc, const TRgn* rgn) const override;
    void SetWholeUpdatedRect(TDC& dc) const override;
    // A memory DC on the buffer; no rectangle collected yet.
    void OpenDC() override;
    // Copies the collected rectangles to the screen and ends the memory DC.
    void CloseDC() override;
    // Copies the paint rectangle from the buffer.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void OnAppearance() override;

    const TBitmap* GetBuffer() const { return bmpBuffer.get(); }
    // The rectangles collected in the current DC opening (device coordinates of the window).
    int GetUpdatedRectCount() const { return rectCount; }
    const TRect& GetUpdatedRect(int i) const { return rects[std::size_t(i)]; }
    bool IsWholeUpdated() const { return whole != 0; }

  private:
    std::unique_ptr<TBitmap> bmpBuffer;
    mutable std::array<TRect, maxUpdatedRects> rects{};
    mutable std::int16_t rectCount = 0;
    mutable std::int16_t whole = 0;
};
