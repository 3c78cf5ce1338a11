#include "movie_descriptor.h"

#include <cstdio>
#include <vector>

#include "animat_fault.h"
#include "hostlink/invalid_struct.h"
#include "owl/module.h"
#include "scenekit/rgn.h"
#include "win/windows.h"

namespace scenekit::detail {

TAnimationDescriptor LoadAnimationDescriptor(int id, TModule* module) {
    constexpr std::size_t kSize = 8;
    HINSTANCE instance = module ? module->GetInstance() : nullptr;
    HRSRC res = (id >= 0 && id <= 0xFFFF) ? ::FindResource(instance, MAKEINTRESOURCE(id),
                                                           MAKEINTRESOURCE(kAnimationResourceType))
                                          : nullptr;
    if (!res) {
        throw TXInvalidStruct(TXInvalidStruct::kCantFind, id, kAnimationResourceType);
    }
    const DWORD size = ::SizeofResource(instance, res);
    HGLOBAL handle = ::LoadResource(instance, res);
    const auto* data = static_cast<const unsigned char*>(handle ? ::LockResource(handle) : nullptr);
    std::vector<unsigned char> bytes;
    if (data && size >= kSize) {
        bytes.assign(data, data + kSize);
    }
    if (handle) {
        ::FreeResource(handle);
    }
    if (!data) {
        throw TXInvalidStruct(TXInvalidStruct::kCantFind, id, kAnimationResourceType);
    }
    if (bytes.size() < kSize) {
        throw TXInvalidStruct(TXInvalidStruct::kWrongSize, id, kAnimationResourceType);
    }
    const auto word = [&](std::size_t at) {
        return std::int16_t(std::uint16_t(bytes[at] | (bytes[at + 1] << 8)));
    };
    TAnimationDescriptor d;
    d.type = word(0);
    d.frames = word(6);
    return d;
}

TAnimationDescriptor LoadMovieDescriptor(const TRgn& movie, int resId, TModule* module,
                                         TAnimationType required, const char* typeMessage) {
    const TAnimationDescriptor d =
        LoadAnimationDescriptor(resId ? resId : movie.GetId(), PictureModule(movie, module));
    if (d.type != required) {
        AnimationFault(movie, typeMessage);
    }
    return d;
}

void CheckFrameStrip(const TRgn& movie, int width, int height, int frames, int pictureWidth,
                     int pictureHeight) {
    if (width != pictureWidth) {
        AnimationFault(movie, "Given width is not the same as bitmap's");
    }
    // The full product: a wrapped one could pass with a strip that is too short.
    if (long(height) * frames != pictureHeight) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "These parameters do not match each other:\nRgn Height = %d \nBitmap "
                      "Height = %d\nFrames = %d",
                      height, pictureHeight, frames);
        AnimationFault(movie, text);
    }
}

}  // namespace scenekit::detail
