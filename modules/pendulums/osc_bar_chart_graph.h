// TOscBarChartGraph: the drawing of the energy bars: a grid of 10 % columns, a red bar of the
// potential and a blue bar of the kinetic energy, one pixel a percent up to 100, and their
// captions. Its object coordinates start at (7, 7) of its client area.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/buf_window.h"

class TOscBarChartGraph : public TBufWindow {
  public:
    // Captions from the strings id + 1 and id + 2.
    TOscBarChartGraph(TObjWindow* parent, int id, TRect rect);
    ~TOscBarChartGraph() override;

    // The field, the captions and the bars.
    void Show(TDC& dc) const override;
    // A mode change keeps the chart.
    void ChangeAppearance() override {}
    // The grid and the two bars; the bars' area is reported as updated.
    void DrawBars(TDC& dc) const;

    std::string potentialCaption;
    std::string kineticCaption;
    std::int16_t potential = 0;
    std::int16_t kinetic = 0;
};
