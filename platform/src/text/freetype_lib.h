// The process's FreeType library (use under TextMutex()).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::text {

FT_Library Library();

}  // namespace platform::text
