// The font faces known to the text renderer.
#pragma once

#include <string>
#include <vector>

namespace platform::fonts {

// Every face name that CreateFont matches (system faces, then those added by AddFontResource).
std::vector<std::string> RegisteredFaces();

}  // namespace platform::fonts
