/*
 * Checks the value types for points, sizes, rectangles and colours. A rectangle includes its left
 * and top edges and excludes its right and bottom ones, and the expected values for intersection,
 * touching and containment follow from that. Pairs of rectangles run through one table-driven test
 * in both orders; the other tests compare the copying forms with those that change the object in
 * place.
 */
#include <gtest/gtest.h>

#include "owl/color.h"
#include "owl/geometry.h"

namespace {

// One pair of rectangles with the results expected for it. The label in what also becomes the
// test's name, so two rows must not share one.
struct BinaryCase {
    const char* what;
    TRect a;
    TRect b;
    TRect intersection;
    TRect unionRect;
    bool touches;
};

class RectBinaryTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(RectBinaryTest, IntersectionUnionAndTouches) {
    const BinaryCase& c = GetParam();
    EXPECT_EQ(c.a & c.b, c.intersection);
    EXPECT_EQ(c.b & c.a, c.intersection);
    EXPECT_EQ(c.a | c.b, c.unionRect);
    EXPECT_EQ(c.a.Touches(c.b), c.touches);
    EXPECT_EQ(c.b.Touches(c.a), c.touches);
    // The assigning operators work on a copy, because the case is const and the second operator
    // needs the original value again.
    TRect r = c.a;
    r &= c.b;
    EXPECT_EQ(r, c.intersection);
    r = c.a;
    r |= c.b;
    EXPECT_EQ(r, c.unionRect);
}

// An intersection without area is expected as the all-zero rectangle: for the shared edge that is
// {0, 0, 0, 0}, not {10, 0, 10, 10}. A rectangle without area adds nothing to a union. The row
// "empty across other" keeps Touches apart from the intersection: a line at x = 4 crosses the
// range 0 to 8, so it touches although the common area is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, RectBinaryTest,
    ::testing::Values(
        BinaryCase{"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, {0, 0, 20, 20}, true},
        BinaryCase{"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}, true},
        BinaryCase{"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, {}, {0, 0, 30, 30}, false},
        // Right and bottom are exclusive: a shared edge is no common point.
        BinaryCase{"shared edge", {0, 0, 10, 10}, {10, 0, 20, 10}, {}, {0, 0, 20, 10}, false},
        BinaryCase{"shared corner", {0, 0, 10, 10}, {10, 10, 20, 20}, {}, {0, 0, 20, 20}, false},
        BinaryCase{"one pixel overlap",
                   {0, 0, 10, 10},
                   {9, 9, 20, 20},
                   {9, 9, 10, 10},
                   {0, 0, 20, 20},
                   true},
        BinaryCase{
            "empty gives other in union", {3, 3, 3, 8}, {5, 5, 9, 9}, {}, {5, 5, 9, 9}, false},
        BinaryCase{"null gives other in union", {}, {5, 5, 9, 9}, {}, {5, 5, 9, 9}, false},
        BinaryCase{"empty across other", {4, 0, 4, 10}, {0, 0, 8, 8}, {}, {0, 0, 8, 8}, true},
        BinaryCase{"negative coordinates",
                   {-10, -10, 0, 0},
                   {-5, -20, 5, -5},
                   {-5, -10, 0, -5},
                   {-10, -20, 5, 0},
                   true}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n) {
            // Test names may hold letters, digits and underscores, so "shared edge" becomes
            // "shared_edge".
            if (!isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST(RectTest, ContainsExcludesRightAndBottom) {
    const TRect r(10, 20, 30, 40);
    struct {
        TPoint p;
        bool inside;
    } cases[] = {
        {{10, 20}, true}, {{29, 39}, true},  {{30, 20}, false}, {{10, 40}, false},
        {{9, 25}, false}, {{15, 19}, false}, {{29, 40}, false}, {{20, 30}, true},
    };
    // With x from 10 to 30 and y from 20 to 40, the last point inside is (29, 39); x = 30 or y =
    // 40 is already outside.
    for (const auto& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // For a rectangle inside another, equal right and bottom edges are allowed, since both are
    // exclusive. A rectangle therefore contains itself, while a right edge of 31 goes past 30.
    EXPECT_TRUE(r.Contains(TRect(10, 20, 30, 40)));
    EXPECT_TRUE(r.Contains(TRect(15, 25, 16, 26)));
    EXPECT_FALSE(r.Contains(TRect(15, 25, 31, 26)));
    EXPECT_FALSE(r.Contains(TRect(9, 25, 16, 26)));
}

TEST(RectTest, EmptyAndNull) {
    struct {
        TRect r;
        bool empty;
        bool null;
    } cases[] = {
        {{0, 0, 0, 0}, true, true},  {{1, 1, 1, 5}, true, false},  {{1, 1, 5, 1}, true, false},
        {{5, 5, 1, 9}, true, false}, {{0, 0, 1, 1}, false, false}, {{-3, -3, -2, -2}, false, false},
    };
    // Null means that all four values are zero. Empty is wider: no width, no height, or edges in
    // the wrong order, as in {5, 5, 1, 9}.
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.IsEmpty(), c.empty);
        EXPECT_EQ(c.r.IsNull(), c.null);
    }
}

TEST(RectTest, ConstructorsAndCorners) {
    const TRect a(TPoint(1, 2), TPoint(11, 22));
    const TRect b(TPoint(1, 2), TSize(10, 20));
    // Corner plus size gives the same rectangle as two corners: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Width(), 10);
    EXPECT_EQ(a.Height(), 20);
    EXPECT_EQ(a.Size(), TSize(10, 20));
    EXPECT_EQ(a.TopLeft(), TPoint(1, 2));
    EXPECT_EQ(a.BottomRight(), TPoint(11, 22));
    EXPECT_EQ(a.TopRight(), TPoint(11, 2));
    EXPECT_EQ(a.BottomLeft(), TPoint(1, 22));
}

TEST(RectTest, NormalizeInflateOffsetMove) {
    TRect r(10, 40, 0, 20);
    EXPECT_EQ(r.Normalized(), TRect(0, 20, 10, 40));
    EXPECT_EQ(r, TRect(10, 40, 0, 20)) << "Normalized leaves the original";
    r.Normalize();
    EXPECT_EQ(r, TRect(0, 20, 10, 40));

    EXPECT_EQ(r.InflatedBy(2, 3), TRect(-2, 17, 12, 43));
    // Negative amounts shrink from both sides: 0 + 5 and 10 - 5 meet at 5, and 20 + 10 and 40 - 10
    // meet at 30, which leaves an empty rectangle.
    EXPECT_EQ(r.InflatedBy(-5, -10), TRect(5, 30, 5, 30));
    EXPECT_EQ(r.OffsetBy(5, -5), TRect(5, 15, 15, 35));
    // Moving sets the top left corner and keeps the size of 10 by 20.
    EXPECT_EQ(r.MovedTo(100, 200), TRect(100, 200, 110, 220));
    EXPECT_EQ(r + TSize(1, 2), TRect(1, 22, 11, 42));
    EXPECT_EQ(r - TSize(1, 2), TRect(-1, 18, 9, 38));
    EXPECT_EQ(r + TPoint(3, 4), TRect(3, 24, 13, 44));
    EXPECT_EQ(r - TPoint(3, 4), TRect(-3, 16, 7, 36));
    EXPECT_EQ(r, TRect(0, 20, 10, 40)) << "the copying forms leave the original";

    // Both calls change r itself, so they can be chained: inflating gives {-1, 19, 11, 41}, and
    // the offset then adds 10 to each edge.
    r.Inflate(1, 1).Offset(10, 10);
    EXPECT_EQ(r, TRect(9, 29, 21, 51));
    r += TSize(1, 1);
    EXPECT_EQ(r, TRect(10, 30, 22, 52));
    r -= TPoint(10, 30);
    EXPECT_EQ(r, TRect(0, 0, 12, 22));
    r.SetEmpty();
    EXPECT_TRUE(r.IsNull());
    r.Set(1, 2, 3, 4);
    EXPECT_EQ(r, TRect(1, 2, 3, 4));
    EXPECT_NE(r, TRect(1, 2, 3, 5));
}

TEST(PointSizeTest, Arithmetic) {
    TPoint p(3, 4);
    EXPECT_EQ(p + TSize(1, 1), TPoint(4, 5));
    EXPECT_EQ(p + TPoint(1, 2), TPoint(4, 6));
    // The difference of two points is a size, while a point less a size is again a point.
    EXPECT_EQ(p - TPoint(1, 2), TSize(2, 2));
    EXPECT_EQ(p - TSize(3, 3), TPoint(0, 1));
    EXPECT_EQ(-p, TPoint(-3, -4));
    EXPECT_EQ(p.OffsetBy(-3, 6), TPoint(0, 10));
    p += TSize(10, 20);
    EXPECT_EQ(p, TPoint(13, 24));
    p -= TPoint(3, 4);
    EXPECT_EQ(p, TPoint(10, 20));
    p.Offset(1, -1);
    EXPECT_EQ(p, TPoint(11, 19));
    EXPECT_NE(p, TPoint(11, 20));
    EXPECT_EQ(TSize(1, 2) + TSize(3, 4), TSize(4, 6));
    EXPECT_EQ(TSize(1, 2) - TSize(3, 4), TSize(-2, -2));
}

TEST(ColorTest, ChannelsAndStockColours) {
    const TColor c(10, 20, 30);
    // Red sits in the lowest byte: 10 is 0x0A, 20 is 0x14 and 30 is 0x1E, read from right to left.
    EXPECT_EQ(static_cast<COLORREF>(c), 0x001E140Au);
    EXPECT_EQ(c.Red(), 10);
    EXPECT_EQ(c.Green(), 20);
    EXPECT_EQ(c.Blue(), 30);
    EXPECT_EQ(TColor(RGB(10, 20, 30)), c);
    EXPECT_NE(TColor(RGB(10, 20, 31)), c);
    struct {
        TColor stock;
        COLORREF value;
    } stock[] = {
        {TColor::Black, RGB(0, 0, 0)},      {TColor::LtGray, RGB(192, 192, 192)},
        {TColor::Gray, RGB(128, 128, 128)}, {TColor::LtRed, RGB(255, 0, 0)},
        {TColor::LtGreen, RGB(0, 255, 0)},  {TColor::LtYellow, RGB(255, 255, 0)},
        {TColor::LtBlue, RGB(0, 0, 255)},   {TColor::LtMagenta, RGB(255, 0, 255)},
        {TColor::LtCyan, RGB(0, 255, 255)}, {TColor::White, RGB(255, 255, 255)},
    };
    for (const auto& s : stock) {
        EXPECT_EQ(static_cast<COLORREF>(s.stock), s.value);
    }
}

}  // namespace
