// The nine lines of the read-out from the carts' states: the system's numbers and a zero that is
// never shown as "-0.00".
#include <gtest/gtest.h>

#include "cart_values.h"

namespace {

const TCartValues::TLines formats{
    "v1=%1.2lf", "m1=%2.1lf", "P1=%4.2lf", "E1=%4.2lf", "v2=%1.2lf",
    "m2=%2.1lf", "P2=%4.2lf", "E2=%4.2lf", "dE=%4.2lf",
};

TEST(CartValuesTexts, TheOpeningAndTheInelasticCollisionOfTheStartConfiguration) {
    const auto opening = TCartValues::Texts(formats, {1, 3, 1}, {-1, 4, -1});
    EXPECT_EQ(opening, (TCartValues::TLines{"v1=1.00", "m1=3.0", "P1=3.00", "E1=1.50", "v2=-1.00",
                                            "m2=4.0", "P2=-4.00", "E2=2.00", "dE=0.00"}));
    const auto coupled = TCartValues::Texts(formats, {-1.0 / 7, 3, 1}, {-1.0 / 7, 4, -1});
    EXPECT_EQ(coupled[0], "v1=-0.14");
    EXPECT_EQ(coupled[2], "P1=-0.43");
    EXPECT_EQ(coupled[6], "P2=-0.57");
    EXPECT_EQ(coupled[8], "dE=-3.43");
}

// An elastic collision keeps the energy up to rounding, which may leave it a hair below the
// start: shown as 0.00. A value that rounds away from zero keeps its sign.
TEST(CartValuesTexts, AZeroIsNeverShownNegative) {
    struct TCase {
        double v1;
        const char* v1Text;
    };
    const TCase cases[] = {
        {-1e-15, "v1=0.00"}, {-0.004999, "v1=0.00"}, {-0.0051, "v1=-0.01"},
        {0.004, "v1=0.00"},  {-9.0 / 7, "v1=-1.29"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TCartValues::Texts(formats, {c.v1, 3, c.v1}, {0, 4, 0})[0], c.v1Text);
    }
    // After the elastic collision of the start configuration.
    const auto elastic = TCartValues::Texts(formats, {-9.0 / 7, 3, 1}, {5.0 / 7, 4, -1});
    EXPECT_EQ(elastic[8], "dE=0.00");
    // Energies whose difference is a rounding error below zero.
    const auto hair = TCartValues::Texts(formats, {1, 3, 1 + 1e-15}, {-1, 4, -1});
    EXPECT_EQ(hair[8], "dE=0.00");
}

}  // namespace
