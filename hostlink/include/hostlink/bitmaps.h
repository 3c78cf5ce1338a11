// Bitmap helpers: new bitmaps of a size or from a module's resources, copying and inverting.
#pragma once

#include <memory>

#include "owl/gdiobjec.h"
#include "owl/geometry.h"

class TDC;

// Monochrome when mono is non-zero, otherwise compatible with the screen.
std::unique_ptr<TBitmap> MakeBitmap(const TSize& size, int mono);
// The bitmap resource id of the module: with flag non-zero loaded as a device bitmap, with 0
// read as a DIB and converted. A missing resource shows "Can't load a bitmap from resource
// #<id>\nat module <name>" and gives a 1 x 1 colour bitmap.
std::unique_ptr<TBitmap> MakeBitmap(HINSTANCE instance, int id, int flag);
// Copies the whole bitmap into dc with its top-left at point.
void DrawBitmap(TDC& dc, const TBitmap& bitmap, const TPoint& point);
// Inverts every pixel in place.
void InvertBitmap(TBitmap& bitmap);
