// Windows cursors as SDL cursors.
#include "display/sdl_cursor.h"

#include <algorithm>
#include <vector>

#include "display/cursor_image.h"

namespace platform::display {

SDL_SystemCursor SystemCursorFor(std::uint16_t standardId) {
    switch (standardId) {
        case 32513:  // IDC_IBEAM
            return SDL_SYSTEM_CURSOR_IBEAM;
        case 32514:  // IDC_WAIT
            return SDL_SYSTEM_CURSOR_WAIT;
        case 32515:  // IDC_CROSS
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case 32640:  // IDC_SIZE
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case 32642:  // IDC_SIZENWSE
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case 32643:  // IDC_SIZENESW
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case 32644:  // IDC_SIZEWE
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case 32645:  // IDC_SIZENS
            return SDL_SYSTEM_CURSOR_SIZENS;
        default:
            return SDL_SYSTEM_CURSOR_ARROW;
    }
}

SDL_Cursor* MakeColorCursor(const gdi::Icon& icon) {
    std::vector<std::uint32_t> argb = CursorArgb(icon);
    if (argb.empty()) {
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        return nullptr;
    }
    const int hx = std::clamp<int>(icon.hotSpot.x, 0, icon.width - 1);
    const int hy = std::clamp<int>(icon.hotSpot.y, 0, icon.height - 1);
    SDL_Cursor* c = SDL_CreateColorCursor(s, hx, hy);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace platform::display
