// TChartGraph: a small self-sizing buffered window that shows a few quantities as vertical bars
// (TChartBar) against a common scale from -1 to 1, or from 0 to 1 when positive-only. Its
// reference point is the left end of the zero line; the bars stand in columns of 18 pixels
// from there, and the scale runs h pixels up to 1 (and h - 1 pixels down to -1).
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/buf_window.h"

class TChartGraph : public TBufWindow {
  public:
    static constexpr int barWidth = 18;

    // Lays out the scale from the height of rect (the width follows from the bars); the window
    // stands at rect's top-left. A null caption is an empty one.
    TChartGraph(TObjWindow* parent, int id, const TRect& rect, const char* caption,
                int positiveOnly);

    // For a new bar (before set-up): one more column. Returns the bar's reference point.
    TPoint RegisterChartBar();
    // A bar's region relative to its reference point.
    TRect GetChartBarRect() const;

    // Precondition: at least one bar. Widens the window for a long caption, then the buffered
    // window's set-up.
    void SetupWindow() override;
    int Width() const override { return width; }
    int Height() const override { return height; }

    // Background, frame, grid, scale labels and caption; the whole window is updated.
    void Show(TDC& dc) const override;
    // The vertical grid lines and the horizontal lines.
    void DrawGrid(TDC& dc) const;
    // The horizontal lines every 8 pixels and the zero line, across the whole grid or, when
    // narrow, across one bar column.
    void DrawHorLines(TDC& dc, int narrow) const;

    int GetBarsNum() const { return nBars; }
    int GetGridWidth() const { return gridWidth; }
    int GetScaleHeight() const { return h; }
    bool IsPositiveOnly() const { return positiveOnly != 0; }
    const std::string& GetCaption() const { return caption; }

  private:
    struct TLayout;
    TChartGraph(TObjWindow* parent, int id, const TRect& rect, const TLayout& layout,
                const char* caption, int positiveOnly);
    static TLayout Layout(const TRect& rect, const char* caption, int positiveOnly);

    // Pixels below the zero line: 0, or h - 1 on a two-sided chart.
    int Below() const { return positiveOnly ? 0 : h - 1; }

    std::int16_t nBars = 0;
    std::string caption;
    std::int16_t positiveOnly;
    std::int16_t gridWidth = 1;
    std::int16_t h;
    int width;
    int height;
};
