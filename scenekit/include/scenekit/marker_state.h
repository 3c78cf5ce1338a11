// TStateMarker: a small filled square that shows one state on a graph. Each show saves the
// background under it before drawing, so that it can be erased with the save-restore
// operations (for example SmartRestore before it moves).
#pragma once

#include "owl/color.h"
#include "scenekit/save_restore.h"

class TStateMarker : public TSaveRestore {
  public:
    // A size x size square around ref: (d, d, e, e) with d = (1 - size) / 2 and
    // e = (size - 1) / 2 + 1; a size below 1 counts as 1.
    TStateMarker(TObj* parent, int id, const TPoint& ref, TColor color, int size);

    // Save, then Draw.
    void Show(TDC& dc) const override;

    // Continues the virtual operations of TSaveRestore. The square with a 1-pixel frame of
    // TColour::frg filled with the colour; the rectangle is reported as updated.
    virtual void Draw(TDC& dc) const;

    TColor GetColor() const { return color; }
    void SetColor(TColor c) { color = c; }
    // TColor payload; not redrawn.
    void RfSetColor(const TEvInfoBase* info);

  private:
    TColor color;
};
