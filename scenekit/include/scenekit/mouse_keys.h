// TMouseKeys: the key-state flags (MK_*) of the latest mouse message an object window received,
// shared by all simulation windows of the process. 0 until the first mouse message.
#pragma once

#include <cstdint>

struct TMouseKeys {
    static std::uint16_t mask;
};
