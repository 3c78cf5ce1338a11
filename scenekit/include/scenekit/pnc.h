// TPointAndClick: a mouse region in which a click or a drag places a hot point. The region lies
// at (0, 0) of its parent, so the hot point is in the parent's coordinates; it contains exactly
// the points that its convertor allows.
#pragma once

#include "scenekit/mouse_rgn.h"

class TPointAndClick : public TMouseOperatingRgn {
  public:
    TPointAndClick(TObj* parent, int id, const TPoint& hotPoint, const TPointConvertor& convertor);

    // The convertor leaves the point unchanged.
    bool Contains(const TPoint& point) const override;
    // Empty: the region draws nothing.
    TRect GetRoughRect() const override;
    // Puts the hot point on its nearest allowed point (precondition "Contains (hotPoint)"),
    // then the tree's set-up.
    void SetupObj() override;

    // Point-and-click cursors.
    int GetReadyCursor() override;
    int GetBusyCursor() override;
    // SetPosition with evChoice.
    void DownActions(const TPoint& point) override;
    void MoveActions(const TPoint& point) override;
    // Reports the hot point with evSet.
    void UpActions(const TPoint& point) override;
    // The hot point.
    TPoint GetPosition() const override;
    // The hot point := the nearest allowed point (precondition "Contains (GetPosition ())"),
    // then the report.
    void SetPosition(const TPoint& point, TEvent event) override;
    // Always.
    int IsCorrect(const TPoint& point) const override;

  protected:
    TPoint hotPoint;
};
