// TRgn: an object that occupies an area and can be hit by the mouse. A region registers itself
// as a child of its parent when it is made and draws in its parent's window.
#pragma once

#include "scenekit/obj.h"

class TRgn : public TObj {
  public:
    // Requires a parent that has a window.
    TRgn(TObj* parent, int id, const TPoint& refPoint);
    ~TRgn() override;

    // Continues the virtual operations of TObj.
    // The point is in the region's own coordinates.
    virtual bool Contains(const TPoint& point) const = 0;
    // Covers everything the region itself draws, in its own coordinates.
    virtual TRect GetRoughRect() const = 0;
    // GetRoughRect joined with the rough rectangles of the children (moved into these
    // coordinates).
    virtual TRect GetRoughRectAll() const;

    // The hints of the children first; then the region's own hint when it contains the point.
    void Help(const TPoint& point) const override;

    // The box is owned by the host window.
    using TObj::MessageBox;
    int MessageBox(const char* text, const char* caption, unsigned flags) const;
};
