// TExSprite: a transparent picture that moves over a background without flicker. A move that
// overlaps the old place is composed off screen and copied in one piece; a derived class says
// how the background is painted (RestoreBackground).
#pragma once

#include <cstdint>

#include "scenekit/bmp_transparent.h"

class TExSprite : public TTranBmp {
  public:
    using TTranBmp::TTranBmp;

    // Draws the sprite with its hot spot at at.
    void Show(TDC& dc, const TPoint& at);
    // From where it was to to; shown there when it was hidden.
    void Move(TDC& dc, const TPoint& to);
    // Paints the background over the sprite; nothing when hidden.
    void Hide(TDC& dc);

    bool IsHidden() const { return hidden != 0; }
    // Where the sprite was last drawn (its hot spot), in the logical coordinates of that DC.
    const TPoint& GetPosition() const { return position; }

    // Paints the background of rect (dc's logical coordinates); nothing here.
    virtual void RestoreBackground(TDC& dc, const TRect& rect);

  protected:
    // The viewport origin of the DC in which the sprite was last shown or moved.
    const TPoint& GetDCOrigin() const { return dcOrigin; }

  private:
    TPoint position;
    TPoint dcOrigin;
    std::int16_t hidden = 1;
};
