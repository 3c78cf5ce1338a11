// Sprites over a plain colour and over a background bitmap.
#pragma once

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "scenekit/sprite.h"

// A sprite over a plain background colour.
class TExSpriteOnPaper : public TExSprite {
  public:
    TExSpriteOnPaper(int resId, TColor transparent, HINSTANCE instance, TColor background);
    TExSpriteOnPaper(int pictureId, int maskId, HINSTANCE instance, TColor background);
    TExSpriteOnPaper(const TBitmap& bitmap, TColor transparent, TColor background);

    void SetBackground(TColor colour) { background = colour; }
    TColor GetBackground() const { return background; }

    // Fills the rectangle with the background colour.
    void RestoreBackground(TDC& dc, const TRect& rect) override;

  private:
    TColor background;
};

// A sprite over a background bitmap that holds the picture under it in device coordinates
// (for example a window's back buffer). The bitmap is not owned.
class TExSpriteOnBitmap : public TExSprite {
  public:
    TExSpriteOnBitmap(int resId, TColor transparent, HINSTANCE instance, const TBitmap* background);
    TExSpriteOnBitmap(int pictureId, int maskId, HINSTANCE instance, const TBitmap* background);
    TExSpriteOnBitmap(const TBitmap& bitmap, TColor transparent, const TBitmap* background);

    void SetBackground(const TBitmap* bitmap) { background = bitmap; }
    const TBitmap* GetBackground() const { return background; }

    // Copies the rectangle from the background at the same place of the device; nothing
    // without a background.
    void RestoreBackground(TDC& dc, const TRect& rect) override;

  private:
    const TBitmap* background;
};
