// TGrayBmp: a picture that can turn itself into its greyed (disabled) form.
#pragma once

#include "scenekit/bmp.h"

class TGrayBmp : public TBmp {
  public:
    using TBmp::TBmp;

    // Lays a regular light-grey one-pixel stipple over the whole picture; doing it again
    // changes nothing.
    void GraySelf();
};

// A new greyed copy of the picture; the caller owns it.
TGrayBmp* GrayCopyOf(const TBmp& face);
