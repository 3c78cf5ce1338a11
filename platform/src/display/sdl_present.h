// The SDL2 back end's picture: the screen copied into the desktop window's own surface at an
// integer zoom and shown rectangle by rectangle, with no rendering context (a 2D renderer would
// bring a GL context, and on a software GL its rasterizer threads, for nothing but a copy).
#pragma once

#include <SDL.h>

#include <vector>

#include "display/dirty_rects.h"
#include "gdi/objects.h"

namespace platform::display {

class SdlPresenter {
  public:
    SdlPresenter(SDL_Window* window, int zoom) : window_(window), zoom_(zoom) {}
    ~SdlPresenter() { SDL_FreeSurface(source_); }
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // Shows the changed rectangles of the screen (screen coordinates), each cut down to the
    // pixels that differ from what the window shows; everything when `all` is set or the window
    // surface is new. False when SDL has no surface for the window.
    bool Show(const gdi::Bitmap& screen, const DirtyRects& changed, bool all);
    // Shows the picture again (the desktop lost the window's picture, or resized the window):
    // the surface as it is, or the whole screen when the window has a new surface.
    void ShowAgain(const gdi::Bitmap& screen);

    // What was shown since the presenter was made (window-surface pixels), for tests.
    struct Totals {
        long long pixels = 0;
        int rects = 0;
    };
    Totals Shown() const { return totals_; }

  private:
    void Copy(const gdi::Bitmap& screen, SDL_Surface* surface, const RECT& r);
    void ClearOutside(const gdi::Bitmap& screen, SDL_Surface* surface);

    SDL_Window* window_;
    int zoom_;
    SDL_Surface* surface_ = nullptr;  // the window surface the picture was last copied into
    int surfaceW_ = 0, surfaceH_ = 0;
    SDL_Surface* source_ = nullptr;  // the screen as an SDL surface, for other surface formats
    std::vector<SDL_Rect> shown_;
    Totals totals_;
};

}  // namespace platform::display
