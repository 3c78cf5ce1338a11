// The lens: its surfaces row by row (flat, biconvex, concave, mixed), the pixels each row fills
// and the rough rectangle that covers them.
#include "scenekit_optics/opt_lens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "decoration_test_canvas.h"

namespace {

constexpr TColor cyan(0, 255, 255);
// The lens centre in the canvas.
const TPoint centre(100, 75);

struct TLensCase {
    const char* name;
    double left, right;  // curvatures, 1/pixels
    int h, t;
    // Spans of row 0 and of the rim rows.
    int row0Left, row0Right, rimLeft, rimRight;
};

// The spans from the shapes' own definitions: convex surfaces reach +-t at the rim and lie
// h^2/R beyond on the axis; concave ones lie at +-t on the axis and i^2/|R| beyond elsewhere.
const TLensCase lensCases[] = {
    {"flat plate", 0, 0, 5, 1, -1, 1, -1, 1},
    {"biconvex R 100", 0.01, 0.01, 20, 2, -6, 6, -2, 2},
    {"biconcave R -100", -0.01, -0.01, 20, 2, -2, 2, -6, 6},
    {"plano-convex", 0, 0.01, 20, 2, -2, 6, -2, 2},
    {"bench lens of 20 dioptres", 0.0007, 0.0007, 60, 1, -3, 3, -1, 1},
    {"bench lens of -30 dioptres", -0.00105, -0.00105, 60, 1, -1, 1, -5, 5},
};

class OptLensShape : public ::testing::TestWithParam<TLensCase> {};

TEST_P(OptLensShape, FillsEachRowBetweenItsSurfaces) {
    const TLensCase& c = GetParam();
    decotest::TCanvas canvas;
    auto* lens = new TOptLens(canvas.window, 40, centre, c.left, c.right, c.h, c.t, cyan);
    canvas.Open();
    EXPECT_EQ(lens->GetLeftX(0), c.row0Left);
    EXPECT_EQ(lens->GetRightX(0), c.row0Right);
    EXPECT_EQ(lens->GetLeftX(c.h), c.rimLeft);
    EXPECT_EQ(lens->GetRightX(c.h), c.rimRight);

    const decotest::TDrawn drawn = canvas.Show(lens);
    // Each row is filled exactly from the left to the right surface, symmetric about the axis.
    for (int i = -c.h; i <= c.h; ++i) {
        SCOPED_TRACE(i);
        const int l = lens->GetLeftX(i), r = lens->GetRightX(i);
        EXPECT_EQ(lens->GetLeftX(-i), l);
        EXPECT_EQ(lens->GetRightX(-i), r);
        const int y = centre.y + i;
        EXPECT_EQ(canvas.Pixel(centre.x + l - 1, y), decotest::kWhite);
        EXPECT_EQ(canvas.Pixel(centre.x + l, y), cyan);
        EXPECT_EQ(canvas.Pixel(centre.x + r, y), cyan);
        EXPECT_EQ(canvas.Pixel(centre.x + r + 1, y), decotest::kWhite);
    }
    // Nothing above or below the rims.
    EXPECT_EQ(canvas.Pixel(centre.x, centre.y - c.h - 1), decotest::kWhite);
    EXPECT_EQ(canvas.Pixel(centre.x, centre.y + c.h + 1), decotest::kWhite);
    // The rough rectangle is the box of what was drawn, and it was reported.
    const TRect rough = lens->GetRoughRect();
    EXPECT_EQ(drawn.changed, rough.OffsetBy(centre.x, centre.y));
    EXPECT_EQ(decotest::Joined(drawn.reported), drawn.changed);
    EXPECT_TRUE(lens->Contains(TPoint(rough.left, rough.top)));
    EXPECT_FALSE(lens->Contains(TPoint(rough.right, 0)));
    EXPECT_FALSE(lens->Contains(TPoint(0, rough.bottom)));
}

INSTANTIATE_TEST_SUITE_P(Lenses, OptLensShape, ::testing::ValuesIn(lensCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return n;
                         });

TEST(OptLens, AFlatLensIsARectangleOfTwoTPlusOneColumns) {
    decotest::TCanvas canvas;
    auto* lens = new TOptLens(canvas.window, 40, TPoint(5, 4), 0, 0, 3, 1, cyan);
    canvas.Open();
    canvas.Show(lens);
    EXPECT_EQ(lens->GetRoughRect(), TRect(-1, -3, 2, 4));
    EXPECT_EQ(canvas.Picture(TRect(3, 0, 8, 9)),
              ".....\n"
              ".###.\n"
              ".###.\n"
              ".###.\n"
              ".###.\n"
              ".###.\n"
              ".###.\n"
              ".###.\n"
              ".....\n");
}

// Rows are squared in 16 bits: a half height whose square would wrap is held at 181, and the
// convex surfaces still close at the rim.
TEST(OptLens, AHalfHeightBeyond181IsHeldThere) {
    decotest::TCanvas canvas;
    auto* lens = new TOptLens(canvas.window, 40, TPoint(100, 75), 0.001, 0.001, 300, 1, cyan);
    auto* negative = new TOptLens(canvas.window, 41, TPoint(100, 75), 0.001, 0.001, -5, 1, cyan);
    canvas.Open();
    EXPECT_EQ(lens->GetHalfHeight(), TOptLens::maxHalfHeight);
    EXPECT_EQ(negative->GetHalfHeight(), 0);
    EXPECT_EQ(lens->GetLeftX(181), -1);
    EXPECT_EQ(lens->GetRightX(181), 1);
    // h^2 / R = 32761 / 1000: the axis row is the thickest.
    EXPECT_EQ(lens->GetLeftX(0), -33);
    EXPECT_EQ(lens->GetRightX(0), 33);
    for (int i = 1; i <= 181; ++i) {
        ASSERT_GE(lens->GetLeftX(i), lens->GetLeftX(i - 1)) << i;
    }
    EXPECT_EQ(lens->GetRoughRect(), TRect(-33, -181, 34, 182));
}

}  // namespace
