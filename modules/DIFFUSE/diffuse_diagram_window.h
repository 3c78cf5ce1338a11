// TDiffuseDiagramWindow: the chart of the two halves of the vessel. The left bar shows the left
// half (red for kind 1, then green for kind 2), the right bar the right half (green for kind 2,
// then red for kind 1), one pixel a molecule, each part labelled with its count. Drawn only
// while the process runs.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/buf_window.h"

class TEvInfoBase;

class TDiffuseDiagramWindow : public TBufWindow {
  public:
    explicit TDiffuseDiagramWindow(TObjWindow* parent);

    // The background, then the chart while the host runs.
    void Show(TDC& dc) const override;
    // The counts of kind 1 (int payload), of kind 2 (int payload), and all back to the start.
    void RfN1(const TEvInfoBase* info);
    void RfN2(const TEvInfoBase* info);
    void RfResetChart(const TEvInfoBase* info);
    void DrawChart(TDC& dc) const;

    std::string formatKind1;
    std::string formatKind2;
    std::int16_t leftKind1 = 100;
    std::int16_t rightKind1 = 0;
    std::int16_t leftKind2 = 0;
    std::int16_t rightKind2 = 100;
};
