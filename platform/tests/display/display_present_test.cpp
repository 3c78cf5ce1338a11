// What the desktop window is shown again: the changed rectangles kept apart or merged, and the
// part of a rectangle whose pixels differ from the shown picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "display/changed_part.h"
#include "display/dirty_rects.h"

static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

namespace d = platform::display;

TEST(DisplayDirtyRects, RectanglesAreKeptApartOrMerged) {
    struct Case {
        const char* what;
        std::vector<RECT> added;
        std::vector<RECT> kept;
    };
    const Case cases[] = {
        {"empty ones are ignored", {{5, 5, 5, 9}, {3, 3, 1, 8}}, {}},
        {"far apart stay apart",
         {{0, 0, 10, 10}, {500, 400, 510, 420}},
         {{0, 0, 10, 10}, {500, 400, 510, 420}}},
        {"overlapping ones merge", {{0, 0, 10, 10}, {5, 5, 20, 12}}, {{0, 0, 20, 12}}},
        {"touching ones stay apart",
         {{0, 0, 10, 10}, {10, 0, 20, 10}},
         {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        {"a contained one adds nothing", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        {"a union that reaches a third takes it in",
         {{0, 0, 10, 10}, {30, 0, 40, 10}, {5, 0, 35, 5}},
         {{0, 0, 40, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d::DirtyRects dirty;
        for (const RECT& r : c.added) {
            dirty.Add(r);
        }
        EXPECT_EQ(dirty.Rects(), c.kept);
        EXPECT_EQ(dirty.Empty(), c.kept.empty());
    }
}

TEST(DisplayDirtyRects, ManyRectanglesAreMergedWhereTheyGrowLeast) {
    d::DirtyRects dirty;
    for (int i = 0; i < int(d::DirtyRects::kMaxRects); ++i) {
        dirty.Add(RECT{i * 100, 0, i * 100 + 10, 10});
    }
    ASSERT_EQ(dirty.Rects().size(), d::DirtyRects::kMaxRects);
    // One more beside the third joins the third.
    dirty.Add(RECT{212, 0, 220, 10});
    EXPECT_EQ(dirty.Rects().size(), d::DirtyRects::kMaxRects);
    std::int64_t area = 0;
    for (const RECT& r : dirty.Rects()) {
        area += std::int64_t(r.right - r.left) * (r.bottom - r.top);
    }
    EXPECT_EQ(area, (d::DirtyRects::kMaxRects - 1) * 100 + 200);
    dirty.Clear();
    EXPECT_TRUE(dirty.Empty());
}

TEST(DisplayChangedPart, OnlyThePixelsThatDifferAreShown) {
    constexpr int kW = 16, kH = 12;
    struct Case {
        const char* what;
        int zoom;
        std::vector<POINT> changed;  // screen pixels that differ from the shown picture
        RECT asked;
        std::optional<RECT> part;
    };
    const Case cases[] = {
        {"nothing differs", 1, {}, {0, 0, kW, kH}, std::nullopt},
        {"one pixel", 1, {{5, 7}}, {0, 0, kW, kH}, RECT{5, 7, 6, 8}},
        {"two pixels give their box", 1, {{2, 3}, {9, 5}}, {0, 0, kW, kH}, RECT{2, 3, 10, 6}},
        {"changes outside the asked part are not looked at",
         1,
         {{1, 1}, {12, 10}},
         {4, 4, 10, 9},
         std::nullopt},
        {"the asked part cuts the box", 1, {{1, 1}, {12, 10}}, {0, 0, 8, 8}, RECT{1, 1, 2, 2}},
        {"zoomed", 3, {{4, 2}, {6, 9}}, {0, 0, kW, kH}, RECT{4, 2, 7, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> screen(kW * kH);
        for (int i = 0; i < kW * kH; ++i) {
            screen[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
        }
        // The shown picture: the screen enlarged `zoom` times, with the changes undone.
        const int sw = kW * c.zoom, sh = kH * c.zoom;
        std::vector<std::uint32_t> shown(sw * sh);
        for (int y = 0; y < sh; ++y) {
            for (int x = 0; x < sw; ++x) {
                shown[y * sw + x] = screen[(y / c.zoom) * kW + x / c.zoom];
            }
        }
        for (POINT p : c.changed) {
            screen[p.y * kW + p.x] ^= 0x010101;
        }
        const auto part = d::ChangedPart({screen.data(), kW}, {shown.data(), sw}, c.zoom, c.asked);
        ASSERT_EQ(part.has_value(), c.part.has_value());
        if (part) {
            EXPECT_EQ(*part, *c.part);
        }
    }
}

}  // namespace
