// The animation descriptor: custom resource type RT_ANIMATION, little-endian int16 fields.
#pragma once

#include <cstdint>

#include "hostlink/resource_ids.h"

class TModule;
class TRgn;

namespace scenekit::detail {

inline constexpr int kAnimationResourceType = RT_ANIMATION;

enum TAnimationType : std::int16_t { AN_BACKGROUND = 0, AN_TRANSPARENT = 1 };

struct TAnimationDescriptor {
    std::int16_t type = 0;
    std::int16_t frames = 0;
};

// Descriptor id of the module; TXInvalidStruct when it is missing or shorter than 8 bytes.
TAnimationDescriptor LoadAnimationDescriptor(int id, TModule* module);

// The descriptor of a movie (id 0: the object's id; module null: the host's module) of the
// type required, else the program ends with typeMessage.
TAnimationDescriptor LoadMovieDescriptor(const TRgn& movie, int resId, TModule* module,
                                         TAnimationType required, const char* typeMessage);

// A strip as wide as the frames and frames times as high; else the program ends.
void CheckFrameStrip(const TRgn& movie, int width, int height, int frames, int pictureWidth,
                     int pictureHeight);

}  // namespace scenekit::detail
