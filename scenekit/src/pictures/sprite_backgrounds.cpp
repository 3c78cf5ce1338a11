#include "scenekit/sprite_backgrounds.h"

#include "hostlink/memory_dc.h"
#include "owl/dc.h"

TExSpriteOnPaper::TExSpriteOnPaper(int resId, TColor transparent, HINSTANCE instance, TColor colour)
    : TExSprite(resId, transparent, instance), background(colour) {}

TExSpriteOnPaper::TExSpriteOnPaper(int pictureId, int maskId, HINSTANCE instance, TColor colour)
    : TExSprite(pictureId, maskId, instance), background(colour) {}

TExSpriteOnPaper::TExSpriteOnPaper(const TBitmap& bitmap, TColor transparent, TColor colour)
    : TExSprite(bitmap, transparent), background(colour) {}

void TExSpriteOnPaper::RestoreBackground(TDC& dc, const TRect& rect) {
    const TBrush brush(background);
    dc.FillRect(rect, brush);
}

TExSpriteOnBitmap::TExSpriteOnBitmap(int resId, TColor transparent, HINSTANCE instance,
                                     const TBitmap* bitmap)
    : TExSprite(resId, transparent, instance), background(bitmap) {}

TExSpriteOnBitmap::TExSpriteOnBitmap(int pictureId, int maskId, HINSTANCE instance,
                                     const TBitmap* bitmap)
    : TExSprite(pictureId, maskId, instance), background(bitmap) {}

TExSpriteOnBitmap::TExSpriteOnBitmap(const TBitmap& bitmap, TColor transparent,
                                     const TBitmap* backgroundBitmap)
    : TExSprite(bitmap, transparent), background(backgroundBitmap) {}

void TExSpriteOnBitmap::RestoreBackground(TDC& dc, const TRect& rect) {
    if (!background) {
        return;
    }
    // Logical coordinates of the sprite's DC: its remembered origin maps them onto the device.
    TMemoryDCx source(const_cast<TBitmap*>(background), GetDCOrigin());
    dc.BitBlt(rect, source, rect.TopLeft(), SRCCOPY);
}
