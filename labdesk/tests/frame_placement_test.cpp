// Saved frame placements that would not show are brought onto the screen; those that show stay.
#include "frame_placement.h"

#include <gtest/gtest.h>

namespace {

// An empty fitted stands for a placement that cannot be used at all.
struct TCase {
    const char* name;
    TRect saved;
    std::optional<TRect> fitted;
};

TEST(FramePlacement, PlacementsThatWouldNotShowComeOntoTheScreen) {
    const TSize screen(1024, 768);
    // The least size itself is still accepted: 110 - 10 = 100 wide and 37 - 10 = 27 high. One row
    // less, 36 - 10 = 26, is refused.
    const TSize minimum(100, 27);
    const int caption = 24;
    // A placement that is moved keeps its size where the screen allows. Below the screen, a height
    // of 400 gives top 768 - 400 = 368. Near the bottom the caption decides: 700 + 24 = 724 is
    // inside 768 and stays, 750 + 24 = 774 is not and moves. At the right, 124 visible columns are
    // enough and 64 are not.
    const TCase cases[] = {
        {"on the screen", TRect(40, 30, 660, 500), TRect(40, 30, 660, 500)},
        {"the whole screen", TRect(0, 0, 1024, 768), TRect(0, 0, 1024, 768)},
        {"the least size", TRect(10, 10, 110, 37), TRect(10, 10, 110, 37)},
        {"partly past the right edge, caption in reach", TRect(900, 100, 1500, 500),
         TRect(900, 100, 1500, 500)},
        {"partly past the bottom, caption in reach", TRect(100, 700, 600, 1100),
         TRect(100, 700, 600, 1100)},
        {"far left and above (99999 read as 16 bits)", TRect(-5000, -31073, -4400, -30673),
         TRect(0, 0, 600, 400)},
        {"left of the screen", TRect(-5000, 100, -4400, 500), TRect(0, 100, 600, 500)},
        {"below the screen", TRect(100, 2000, 700, 2400), TRect(100, 368, 700, 768)},
        {"caption above the top", TRect(100, -10, 700, 390), TRect(100, 0, 700, 400)},
        {"caption just below the bottom", TRect(100, 750, 700, 1150), TRect(100, 368, 700, 768)},
        {"too little caption inside on the left", TRect(-550, 100, 50, 500),
         TRect(0, 100, 600, 500)},
        {"too little caption inside on the right", TRect(960, 100, 1560, 500),
         TRect(424, 100, 1024, 500)},
        {"larger than the screen", TRect(-100, -100, 3000, 2000), TRect(0, 0, 1024, 768)},
        {"no size", TRect(-5000, 99999, -5000, 99989), std::nullopt},
        {"negative size", TRect(10, 10, 0, 0), std::nullopt},
        {"narrower than a frame can be", TRect(10, 10, 99, 400), std::nullopt},
        {"lower than a frame can be", TRect(10, 10, 400, 36), std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TRect> fitted = FitFramePlacement(c.saved, screen, minimum, caption);
        // Ends the test on a mismatch, before *c.fitted could be read from an empty optional.
        ASSERT_EQ(fitted.has_value(), c.fitted.has_value());
        if (fitted) {
            EXPECT_EQ(*fitted, *c.fitted);
        }
    }
}

}  // namespace
