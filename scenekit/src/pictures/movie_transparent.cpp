#include "scenekit/movie_transparent.h"

#include "movie_descriptor.h"
#include "owl/dc.h"

using namespace scenekit::detail;

TTranMovie::TTranMovie(TObj* parent, int id, const TRect& r, TMode updateModes, TModule* module,
                       int resId)
    : TTransparentObj(parent, id, r, updateModes, module, resId, TAsIs{}) {
    const TAnimationDescriptor d = LoadMovieDescriptor(*this, resId, module, AN_TRANSPARENT,
                                                       "Specify AN_TRANSPARENT for animation type");
    Init(d.frames, rect.Height());
    CheckFrameStrip(*this, rect.Width(), rect.Height(), d.frames, picture.Width(),
                    picture.Height());
}

bool TTranMovie::Contains(const TPoint& p) const {
    return rect.Contains(p) && picture.IsOpaque(p + TPoint(0, offset));
}

void TTranMovie::DoStep(TDC& dc) {
    if (UpdatesNow()) {
        Next();
        Show(dc);
    }
}

void TTranMovie::RestorePart(TDC& dc, const TRect part) const {
    picture.Draw(dc, TPoint(0, -offset), part + TPoint(0, offset));
    AddUpdatedRect(dc, part);
}
