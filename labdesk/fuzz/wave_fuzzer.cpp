// Feeds arbitrary bytes to the wave player's play request with playing disabled: parsing and
// measuring must never read outside the bytes, and a parsed image has a duration.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "wave_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 20) {
        return 0;
    }
    // An exact-size copy, so that a read past the end is caught.
    std::vector<std::uint8_t> image(data, data + size);
    TWavePlayer& player = TWavePlayer::Instance();
    player.EnablePlaying(false);
    // The last two bytes also give a start offset in milliseconds.
    std::int32_t startMs = size >= 2 ? (data[size - 1] << 8 | data[size - 2]) : 0;
    for (std::int32_t start : {std::int32_t(0), startMs}) {
        const int result =
            player.Play(image.empty() ? nullptr : image.data(), start, std::int32_t(size), false);
        if (result == 0 && player.GetDuration() < 0) {
            std::abort();
        }
        if (player.GetDevice() != nullptr) {
            std::abort();  // nothing may play while playing is disabled
        }
        player.Stop();
    }
    return 0;
}
