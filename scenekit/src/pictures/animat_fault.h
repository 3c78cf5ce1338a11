// The fatal faults of the picture objects: a box captioned "EXCEPTION" owned by the host
// window, then the program ends at once.
#pragma once

#include <string>

class TRgn;
class TModule;

namespace scenekit::detail {

[[noreturn]] void AnimationFault(const TRgn& rgn, const std::string& text, unsigned icon = 0);

// The module that the picture objects load from: the given one, else the host's.
TModule* PictureModule(const TRgn& rgn, TModule* module);

}  // namespace scenekit::detail
