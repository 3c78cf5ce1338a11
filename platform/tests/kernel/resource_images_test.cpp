// LoadBitmap, LoadIcon and LoadCursor from the program's resources and the standard pictures.
#include <gtest/gtest.h>

#include <set>

#include "test_ids.h"
#include "gdi/objects.h"
#include "kernel/resource_access.h"
#include "win/windows.h"

namespace {

using platform::gdi::Pixel;

HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

// Follows a 1-bit DIB from the resource to the pixels. The bitmap stays 1 bit deep for callers,
// though its pixels are read here as full colour values.
TEST(LoadBitmap, BlackAndWhiteDibGivesAMonochromeBitmap) {
    HBITMAP h = LoadBitmap(Program(), MAKEINTRESOURCE(IDB_MONO));
    ASSERT_NE(h, nullptr);
    const auto* bmp = platform::gdi::FindBitmap(h);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->width, 8);
    EXPECT_EQ(bmp->height, 4);
    EXPECT_EQ(bmp->bitsPixel, 1);
    // Rows top first: 0xAA, 0x55, 0xFF, 0x00 with 1 = white.
    const unsigned rows[] = {0xAA, 0x55, 0xFF, 0x00};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The leftmost pixel is the highest bit: in 0xAA, binary 10101010, x = 0 is white and
            // x = 1 is black.
            bool white = (rows[y] >> (7 - x)) & 1;
            EXPECT_EQ(bmp->Row(y)[x], white ? 0xFFFFFFu : 0u) << x << "," << y;
        }
    }
    BITMAP bm{};
    // GetObject returns the number of bytes it filled in, so the full structure size means
    // success.
    EXPECT_EQ(GetObject(h, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(h);
}

TEST(LoadBitmap, ColourDibKeepsItsColours) {
    HBITMAP h = LoadBitmap(Program(), MAKEINTRESOURCE(IDB_COLOR));
    ASSERT_NE(h, nullptr);
    const auto* bmp = platform::gdi::FindBitmap(h);
    ASSERT_NE(bmp, nullptr);
    ASSERT_EQ(bmp->width, 3);
    ASSERT_EQ(bmp->height, 2);
    EXPECT_EQ(bmp->bitsPixel, 32);
    // Pixels are 0xRRGGBB, listed top row first: red, green, blue, then white, black, grey.
    const Pixel expected[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x000000, 0x808080}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(bmp->Row(y)[x], expected[y][x]) << x << "," << y;
        }
    }
    // Each load is a bitmap of its own.
    HBITMAP again = LoadBitmap(Program(), MAKEINTRESOURCE(IDB_COLOR));
    EXPECT_NE(again, h);
    // Both handles are separate objects, so each needs its own DeleteObject.
    DeleteObject(again);
    DeleteObject(h);
}

TEST(LoadBitmap, MissingBitmapsGiveNull) {
    EXPECT_EQ(LoadBitmap(Program(), MAKEINTRESOURCE(999)), nullptr);
    EXPECT_EQ(LoadBitmap(Program(), "LabData"), nullptr);  // not a bitmap resource
    // Unlike FindResource, a null instance does not mean the program here: the id exists in the
    // program, yet nothing is loaded.
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(IDB_MONO)), nullptr);
}

TEST(LoadIcon, PicksThe32By32Picture) {
    HICON h = LoadIcon(Program(), MAKEINTRESOURCE(IDI_TEST));
    ASSERT_NE(h, nullptr);
    const auto* icon = platform::gdi::FindIcon(h);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_TRUE(icon->isIcon);
    // Left half red, right half green; the last two rows transparent.
    EXPECT_EQ(icon->color->Row(0)[0], 0xFF0000u);
    EXPECT_EQ(icon->color->Row(0)[20], 0x00FF00u);
    // In the mask, black means the picture covers the pixel and white means it is transparent. Row
    // 0 is drawn; row 31 is one of the two transparent ones.
    EXPECT_EQ(icon->mask->Row(0)[0], 0u);
    EXPECT_EQ(icon->mask->Row(31)[0], 0xFFFFFFu);
    // Loading an icon again returns the same handle, so unlike a bitmap it is not the caller's to
    // delete.
    EXPECT_EQ(LoadIcon(Program(), MAKEINTRESOURCE(IDI_TEST)), h);  // shared
    EXPECT_NE(LoadIcon(Program(), "NamedIcon"), nullptr);
    EXPECT_EQ(LoadIcon(Program(), MAKEINTRESOURCE(999)), nullptr);
}

TEST(LoadCursor, KeepsTheHotSpotOfTheFile) {
    HCURSOR h = LoadCursor(Program(), MAKEINTRESOURCE(IDC_TEST));
    ASSERT_NE(h, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(h, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 3u);
    EXPECT_EQ(info.yHotspot, 5u);
    // GetIconInfo hands out bitmaps that belong to the caller, so both are deleted here while the
    // cursor stays loaded.
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    // A cursor from the program's resources has no standard id, which is reported as 0.
    EXPECT_EQ(platform::kernel::StandardCursorId(h), 0);
}

TEST(StandardPictures, EveryStandardCursorAndIconExists) {
    const WORD cursors[] = {32512, 32513, 32514, 32515, 32516, 32640,
                            32641, 32642, 32643, 32644, 32645};
    // Collects the handles so that the size check after the loop proves them all different; one
    // shared fallback picture for several ids would leave fewer entries.
    std::set<HCURSOR> seen;
    for (WORD id : cursors) {
        SCOPED_TRACE(id);
        HCURSOR c = LoadCursor(nullptr, MAKEINTRESOURCE(id));
        ASSERT_NE(c, nullptr);
        // Repeated loads give the same handle, and StandardCursorId below maps it back to the id
        // it was loaded with.
        EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(id)), c);
        EXPECT_EQ(platform::kernel::StandardCursorId(c), id);
        const auto* icon = platform::gdi::FindIcon(c);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isIcon);
        // Something is drawn, and something is transparent.
        std::set<Pixel> mask(icon->mask->pixels.begin(), icon->mask->pixels.end());
        // Exactly two values, covered and transparent: an empty or completely filled picture would
        // give only one.
        EXPECT_EQ(mask.size(), 2u);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), std::size(cursors));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(LoadCursor(nullptr, IDC_ARROW), &info));
    // The arrow's active point is its top left corner.
    EXPECT_EQ(info.xHotspot, 0u);
    EXPECT_EQ(info.yHotspot, 0u);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);

    for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON i = LoadIcon(nullptr, id);
        ASSERT_NE(i, nullptr);
        EXPECT_TRUE(platform::gdi::FindIcon(i)->isIcon);
        EXPECT_EQ(LoadIcon(nullptr, id), i);
    }
    // With a null instance only the standard ids are known: a small number, an id outside the set
    // and a text name all give null.
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(5)), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(32520)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "ARROW"), nullptr);
}

TEST(StandardPictures, ADestroyedStandardCursorIsMadeAgain) {
    HCURSOR c = LoadCursor(nullptr, IDC_CROSS);
    ASSERT_NE(c, nullptr);
    // The loader shares its handles, so it must not go on handing out the destroyed one. The new
    // handle may or may not have the same value, hence the check that it leads to a live picture.
    DestroyCursor(c);
    HCURSOR again = LoadCursor(nullptr, IDC_CROSS);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(platform::gdi::FindIcon(again), nullptr);
}

}  // namespace
