// TChartBar: one bar of a TChartGraph: a column region with its colour, a markup caption under
// it and a position in [-1, 1] ([0, 1] on a positive-only chart) that it redraws at once.
#pragma once

#include <string>

#include "owl/color.h"
#include "scenekit/rect_rgn.h"

class TChartGraph;

class TChartBar : public TRectRgn {
  public:
    // Takes the chart's next column; must come before the chart is set up. A null caption is
    // an empty one.
    TChartBar(TChartGraph* chart, int id, const char* caption, TColor color, double position);

    // Clamps and stores the position (NaN counts as 0); draws the bar at once when set up.
    void SetPosition(double x);
    // double payload.
    void RfSetPosition(const TEvInfoBase* info);
    double GetPosition() const { return position; }

    // Erases the column, restores its scale lines, draws the bar and the caption; the rough
    // rectangle is reported.
    void Show(TDC& dc) const override;

    TColor GetColor() const { return color; }
    const std::string& GetCaption() const { return caption; }

  private:
    std::string caption;
    TColor color;
    TChartGraph* chart;
    double position = 0;
};
