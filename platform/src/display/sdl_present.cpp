// Copying the screen into the desktop window's surface and showing the changed rectangles.
#include "display/sdl_present.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "display/changed_part.h"

namespace platform::display {

namespace {

// The surface holds pixels laid out as the screen's (0x00RRGGBB in 32 bits).
bool SameLayout(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_RGB888 ||
           s->format->format == SDL_PIXELFORMAT_ARGB8888;
}

std::uint32_t* SurfaceRow(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                            std::ptrdiff_t(y) * s->pitch);
}

}  // namespace

bool SdlPresenter::Show(const gdi::Bitmap& screen, const DirtyRects& changed, bool all) {
    shown_.clear();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        return false;
    }
    if (surface != surface_ || surface->w != surfaceW_ || surface->h != surfaceH_) {
        surface_ = surface;
        surfaceW_ = surface->w;
        surfaceH_ = surface->h;
        all = true;  // a new surface holds nothing of the picture
    }
    // The part of the screen that the surface can show.
    const RECT bounds{0, 0, std::min(screen.width, surface->w / zoom_),
                      std::min(screen.height, surface->h / zoom_)};
    std::vector<RECT> rects;
    if (all) {
        rects.push_back(bounds);
    } else {
        rects = changed.Rects();
    }
    // Window surfaces are plain memory: they need no locking.
    const bool compare = !all && SameLayout(surface);
    for (RECT r : rects) {
        r = RECT{std::max(r.left, bounds.left), std::max(r.top, bounds.top),
                 std::min(r.right, bounds.right), std::min(r.bottom, bounds.bottom)};
        if (r.left >= r.right || r.top >= r.bottom) {
            continue;
        }
        if (compare) {
            const PixelView now{screen.pixels.data(), screen.width};
            const PixelView seen{SurfaceRow(surface, 0), surface->pitch / 4};
            const auto part = ChangedPart(now, seen, zoom_, r);
            if (!part) {
                continue;
            }
            r = *part;
        }
        Copy(screen, surface, r);
        shown_.push_back(SDL_Rect{int(r.left) * zoom_, int(r.top) * zoom_,
                                  int(r.right - r.left) * zoom_, int(r.bottom - r.top) * zoom_});
    }
    if (all) {
        ClearOutside(screen, surface);
        shown_.assign(1, SDL_Rect{0, 0, surface->w, surface->h});
    }
    for (const SDL_Rect& r : shown_) {
        totals_.pixels += (long long)r.w * r.h;
        ++totals_.rects;
    }
    if (!shown_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, shown_.data(), int(shown_.size()));
    }
    return true;
}

void SdlPresenter::ShowAgain(const gdi::Bitmap& screen) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        return;
    }
    if (surface != surface_ || surface->w != surfaceW_ || surface->h != surfaceH_) {
        Show(screen, DirtyRects{}, true);
        return;
    }
    SDL_UpdateWindowSurface(window_);
}

void SdlPresenter::Copy(const gdi::Bitmap& screen, SDL_Surface* surface, const RECT& r) {
    const int w = int(r.right - r.left);
    if (SameLayout(surface)) {
        for (int y = int(r.top); y < int(r.bottom); ++y) {
            const std::uint32_t* from = screen.Row(y) + r.left;
            std::uint32_t* first = SurfaceRow(surface, y * zoom_) + r.left * zoom_;
            if (zoom_ == 1) {
                std::memcpy(first, from, std::size_t(w) * 4);
                continue;
            }
            for (int x = 0; x < w; ++x) {
                std::fill_n(first + std::ptrdiff_t(x) * zoom_, zoom_, from[x]);
            }
            for (int k = 1; k < zoom_; ++k) {
                std::memcpy(SurfaceRow(surface, y * zoom_ + k) + r.left * zoom_, first,
                            std::size_t(w) * std::size_t(zoom_) * 4);
            }
        }
        return;
    }
    // Another layout: SDL converts (nearest-pixel scaling keeps whole-number zooms exact).
    if (!source_ || source_->pixels != screen.pixels.data() || source_->w != screen.width ||
        source_->h != screen.height) {
        SDL_FreeSurface(source_);
        source_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<gdi::Pixel*>(screen.pixels.data()),
                                                     screen.width, screen.height, 32,
                                                     screen.width * 4, SDL_PIXELFORMAT_RGB888);
        if (!source_) {
            return;
        }
        SDL_SetSurfaceBlendMode(source_, SDL_BLENDMODE_NONE);
    }
    SDL_Rect from{int(r.left), int(r.top), w, int(r.bottom - r.top)};
    SDL_Rect to{from.x * zoom_, from.y * zoom_, from.w * zoom_, from.h * zoom_};
    SDL_BlitScaled(source_, &from, surface, &to);
}

// A window larger than the zoomed screen (a window manager may enlarge it) is black around it.
void SdlPresenter::ClearOutside(const gdi::Bitmap& screen, SDL_Surface* surface) {
    const int w = screen.width * zoom_, h = screen.height * zoom_;
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    if (surface->w > w) {
        SDL_Rect right{w, 0, surface->w - w, std::min(h, surface->h)};
        SDL_FillRect(surface, &right, black);
    }
    if (surface->h > h) {
        SDL_Rect below{0, h, surface->w, surface->h - h};
        SDL_FillRect(surface, &below, black);
    }
}

}  // namespace platform::display
