#include "scenekit/mouse_keys.h"

std::uint16_t TMouseKeys::mask = 0;
