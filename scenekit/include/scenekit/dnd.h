// TDragAndDrop: a mouse region that lets the user drag another region, its parent, by its
// reference point. The drag region lies at (0, 0) of the dragged region, so it sees the mouse in
// the dragged region's coordinates; each new position goes through the convertor. The moved
// object is drawn by the tree's next show.
#pragma once

#include "scenekit/mouse_rgn.h"

class TDragAndDrop : public TMouseOperatingRgn {
  public:
    // The mouse point at which the current drag started (dragged region's coordinates).
    static TPoint dDrag;

    // object: the dragged region, which becomes the parent.
    TDragAndDrop(TRgn* object, int id, const TPointConvertor& convertor);

    // The dragged region's.
    bool Contains(const TPoint& point) const override;
    TRect GetRoughRect() const override;
    // Puts the object on an allowed point, then the tree's set-up.
    void SetupObj() override;

    // Drag-and-drop cursors.
    int GetReadyCursor() override;
    int GetBusyCursor() override;
    void DownActions(const TPoint& point) override;
    // SetPosition (the position moved by the mouse's travel, evChoice) when CanDragInto.
    void MoveActions(const TPoint& point) override;
    // Reports the position with evSet.
    void UpActions(const TPoint& point) override;
    // The dragged region's reference point.
    TPoint GetPosition() const override;
    // MoveObjectTo, then the report.
    void SetPosition(const TPoint& point, TEvent event) override;
    int IsCorrect(const TPoint& point) const override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // Whether a drag may take the object to the point; always here.
    virtual bool CanDragInto(const TPoint& point) const;
    // The dragged region's reference point := the convertor's nearest point.
    virtual void MoveObjectTo(const TPoint& point);

    TRgn* GetObject() const { return object; }

  protected:
    TRgn* object;  // the parent
};
