// Saved frame placements brought onto the screen.
#include "frame_placement.h"

#include <algorithm>

#include "win/windows.h"

std::optional<TRect> FitFramePlacement(const TRect& saved, const TSize& screen,
                                       const TSize& minimum, int captionHeight) {
    const int width = saved.right - saved.left;
    const int height = saved.bottom - saved.top;
    if (width < minimum.cx || height < minimum.cy || screen.cx <= 0 || screen.cy <= 0) {
        return std::nullopt;
    }
    TRect r(saved.left, saved.top, saved.left + std::min(width, int(screen.cx)),
            saved.top + std::min(height, int(screen.cy)));
    // The caption can be grabbed when it lies on the screen from top to bottom and at least a
    // minimum frame's width of it (or all of it) lies inside left to right.
    const int shownWidth = std::min(int(r.right), int(screen.cx)) - std::max(int(r.left), 0);
    const bool reachable = r.top >= 0 && r.top + captionHeight <= screen.cy &&
                           shownWidth >= std::min(int(r.Width()), int(minimum.cx));
    if (!reachable) {
        const int left = std::clamp(int(r.left), 0, int(screen.cx) - r.Width());
        const int top = std::clamp(int(r.top), 0, int(screen.cy) - r.Height());
        r = TRect(left, top, left + r.Width(), top + r.Height());
    }
    return r;
}

std::optional<TRect> FitFramePlacement(const TRect& saved) {
    return FitFramePlacement(
        saved, TSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)),
        TSize(::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)),
        ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME));
}
