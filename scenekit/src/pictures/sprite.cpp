#include "scenekit/sprite.h"

#include <algorithm>
#include <cstdlib>

#include "owl/dc.h"

void TExSprite::Show(TDC& dc, const TPoint& at) {
    DrawWhole(dc, at);
    hidden = 0;
    position = at;
    dcOrigin = dc.GetViewportOrg();
}

void TExSprite::Hide(TDC& dc) {
    if (hidden) {
        return;
    }
    hidden = 1;
    RestoreBackground(dc, GetBounds(position));
}

void TExSprite::Move(TDC& dc, const TPoint& to) {
    if (hidden) {
        Show(dc, to);
        return;
    }
    // The same place of the screen when the DC's origin moved since the last drawing.
    const TPoint origin = dc.GetViewportOrg();
    if (origin != dcOrigin) {
        position -= TSize(origin - dcOrigin);
        dcOrigin = origin;
    }
    const int dx = std::abs(to.x - position.x);
    const int dy = std::abs(to.y - position.y);
    if (Width() > dx && Height() > dy) {
        // Overlapping places: background and sprite composed off screen, one copy to dc.
        const TRect from = GetBounds(position);
        const TRect there = GetBounds(to);
        const TRect area(TPoint(std::min(from.left, there.left), std::min(from.top, there.top)),
                         TSize(Width() + dx, Height() + dy));
        TBmp composed(area.Size());
        {
            TBmp::TBmpDCPtr composer(composed);
            composer->SetViewportOrg(-area.TopLeft());
            RestoreBackground(*composer, area);
            Draw(*composer, to, GetBounds(TPoint(0, 0)));
        }
        composed.DrawWhole(dc, area.TopLeft());
        position = to;
        return;
    }
    RestoreBackground(dc, GetBounds(position));
    Show(dc, to);
}

void TExSprite::RestoreBackground(TDC&, const TRect&) {}
