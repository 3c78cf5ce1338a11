// TQUABarChartGraph: the drawing of the energy bar chart, a buffered window of the chart's panel
// whose coordinates have their origin 110 pixels right of and 16 below its top-left corner. One
// pixel a unit, each bar clamped to 100 pixels either side of the axis.
#pragma once

#include "scenekit/buf_window.h"
#include "scenekit_thermo/qua_bar_chart.h"

class TQUABarChartGraph : public TBufWindow {
  public:
    TQUABarChartGraph(TQUABarChart* chart, int id, const TRect& rect);

    // The frame, the labels and the scale's signs, then DrawChart; a blank panel while the
    // chart is hidden.
    void Show(TDC& dc) const override;
    // The window keeps its picture at a mode change.
    void ChangeAppearance() override {}
    // The grid, the axis and the three bars, while the chart is shown.
    void DrawChart(TDC& dc) const;

    TQUABarChart* chart;
    TQUABarChart::TState state{0, 0, 0};
};
