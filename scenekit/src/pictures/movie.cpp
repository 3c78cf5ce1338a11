#include "scenekit/movie.h"

#include "movie_descriptor.h"
#include "owl/dc.h"

using namespace scenekit::detail;

TMovie::TMovie(TObj* parent, int id, const TRect& r, TMode updateModes, TModule* module, int resId)
    : TOpaqueObj(parent, id, r, updateModes, module, resId, TAsIs{}) {
    const TAnimationDescriptor d = LoadMovieDescriptor(*this, resId, module, AN_BACKGROUND,
                                                       "Specify AN_BACKGROUND for animation type");
    Init(d.frames, rect.Height());
    CheckFrameStrip(*this, rect.Width(), rect.Height(), d.frames, picture.Width(),
                    picture.Height());
}

void TMovie::DoStep(TDC& dc) {
    if (UpdatesNow()) {
        Next();
        Show(dc);
    }
}

void TMovie::RestorePart(TDC& dc, const TRect part) const {
    picture.Draw(dc, TPoint(0, -offset), part + TPoint(0, offset));
    AddUpdatedRect(dc, part);
}
