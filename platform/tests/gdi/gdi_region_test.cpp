// Regions, clip regions, saved DC states and the rectangle fills.
#include <gtest/gtest.h>

#include <functional>

#include "gdi/dc.h"
#include "gdi_canvas.h"

namespace {

using gdi_test::Canvas;

// Checks region algebra, clipping, saved DC states and rectangle fills against simple formulas or
// hand-worked values. Regions are probed with PtInRegion and their bounding box, and drawing goes
// to a small Canvas whose pixels are read back. Rectangles are half-open throughout: the right
// column and bottom row are outside. Within a test the steps build on one another, as later checks
// rely on the pixels, clip or DC state left by earlier ones. A test that selects its own object
// takes it out of the DC again before deleting it.
TEST(GdiRegion, CombinationTable) {
    // A = [0,10) x [0,10), B = [5,15) x [5,15).
    auto inA = [](int x, int y) { return x >= 0 && x < 10 && y >= 0 && y < 10; };
    auto inB = [](int x, int y) { return x >= 5 && x < 15 && y >= 5 && y < 15; };
    struct Case {
        int mode;
        // The return value tells the shape: SIMPLEREGION for one rectangle, COMPLEXREGION for
        // more, NULLREGION for none.
        int kind;
        // The expected membership. Pixel (7, 7) lies in both squares, so AND and OR contain it
        // while XOR and DIFF do not; (12, 12) lies in B alone, so OR and XOR contain it.
        std::function<bool(int, int)> in;
        RECT box;
    };
    // The lambdas hold inA and inB by reference, which works because the table does not outlive
    // them.
    const Case cases[] = {
        {RGN_AND,
         SIMPLEREGION,
         [&](int x, int y) { return inA(x, y) && inB(x, y); },
         {5, 5, 10, 10}},
        {RGN_OR,
         COMPLEXREGION,
         [&](int x, int y) { return inA(x, y) || inB(x, y); },
         {0, 0, 15, 15}},
        {RGN_XOR,
         COMPLEXREGION,
         [&](int x, int y) { return inA(x, y) != inB(x, y); },
         {0, 0, 15, 15}},
        {RGN_DIFF,
         COMPLEXREGION,
         [&](int x, int y) { return inA(x, y) && !inB(x, y); },
         {0, 0, 10, 10}},
        {RGN_COPY, SIMPLEREGION, inA, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        HRGN a = CreateRectRgn(0, 0, 10, 10);
        HRGN b = CreateRectRgn(5, 5, 15, 15);
        // The destination has to be an existing region; its old contents are replaced.
        HRGN d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << "mode " << c.mode;
        RECT box{};
        EXPECT_EQ(GetRgnBox(d, &box), c.kind);
        // The box alone cannot tell the shapes apart: A minus B is an L, yet its box is still the
        // full 10 by 10 square. The pixel scan settles the rest and runs one pixel beyond the
        // union, which ends at 15.
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
        for (int y = -1; y < 17; ++y)
            for (int x = -1; x < 17; ++x)
                ASSERT_EQ(PtInRegion(d, x, y) != FALSE, c.in(x, y))
                    << c.mode << " " << x << "," << y;
        // The destination may be one of the operands.
        EXPECT_EQ(CombineRgn(a, a, b, c.mode), c.kind);
        // Here a was both source and destination, so the result must not be built over an operand
        // still being read.
        EXPECT_TRUE(EqualRgn(a, d));
        for (HRGN r : {a, b, d}) DeleteObject(r);
    }
}

TEST(GdiRegion, EmptyIsNullRegionAndOperationsOnIt) {
    // Left equals right, so the region has height but no width and holds no pixel.
    HRGN empty = CreateRectRgn(3, 3, 3, 9);
    // Starts with ones, so the zero checked below proves that the box was written for an empty
    // region too.
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_EQ(box.right, 0);
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    HRGN far = CreateRectRgn(10, 10, 12, 12);
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, far, RGN_AND), NULLREGION);
    // Empty regions are equal whatever coordinates they were made from.
    EXPECT_TRUE(EqualRgn(d, empty));
    EXPECT_EQ(CombineRgn(d, a, empty, RGN_OR), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(d, a, a, RGN_XOR), NULLREGION);
    // 9 is not a combine mode, so the call has to report an error.
    EXPECT_EQ(CombineRgn(d, a, far, 9), ERROR);
    // Corners in any order make the same rectangle.
    HRGN swapped = CreateRectRgn(4, 4, 0, 0);
    EXPECT_TRUE(EqualRgn(swapped, a));
    SetRectRgn(swapped, 1, 1, 2, 2);
    EXPECT_FALSE(EqualRgn(swapped, a));
    // The one-pixel square at (1, 1) moves to (11, 21), so its excluded right and bottom edges are
    // at 12 and 22.
    EXPECT_EQ(OffsetRgn(swapped, 10, 20), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(swapped, 11, 21));
    EXPECT_FALSE(PtInRegion(swapped, 12, 21));  // right edge out
    RECT probe{11, 21, 30, 30};
    EXPECT_TRUE(RectInRegion(swapped, &probe));
    // This probe starts exactly at the excluded corner, so it touches the region without sharing a
    // pixel.
    probe = RECT{12, 22, 30, 30};
    EXPECT_FALSE(RectInRegion(swapped, &probe));
    for (HRGN r : {empty, a, far, d, swapped}) DeleteObject(r);
}

TEST(GdiRegion, EllipticRegionIsSymmetricInsideItsBox) {
    HRGN e = CreateEllipticRgn(0, 0, 10, 6);
    RECT box{};
    // The rows have different widths, so one rectangle cannot describe the shape.
    EXPECT_EQ(GetRgnBox(e, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 6);
    EXPECT_TRUE(PtInRegion(e, 5, 3));
    EXPECT_FALSE(PtInRegion(e, 0, 0));
    EXPECT_FALSE(PtInRegion(e, 9, 5));
    // Half a turn about the centre maps column x to 9 - x and row y to 5 - y; the region must map
    // onto itself, so rounding may not favour one side.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(PtInRegion(e, x, y), PtInRegion(e, 9 - x, 5 - y)) << x << "," << y;
    HRGN same = CreateEllipticRgn(10, 6, 0, 0);
    EXPECT_TRUE(EqualRgn(e, same));
    DeleteObject(e);
    DeleteObject(same);
}

TEST(GdiRegion, PolygonRegionsAndFillModes) {
    const POINT square[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    HRGN sq = CreatePolygonRgn(square, 4, ALTERNATE);
    HRGN rect = CreateRectRgn(0, 0, 4, 4);
    EXPECT_TRUE(EqualRgn(sq, rect));  // pixel centres inside: right and bottom out
    // A five-pointed star: its centre is enclosed twice, filled only with WINDING.
    const POINT star[5] = {{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}};
    // ALTERNATE fills where a ray crosses an odd number of edges, WINDING where the winding number
    // is not zero. At the star's centre the number is 2, so just WINDING fills it; (10, 3) in the
    // top tip is enclosed once and belongs to both.
    HRGN alt = CreatePolygonRgn(star, 5, ALTERNATE);
    HRGN wind = CreatePolygonRgn(star, 5, WINDING);
    EXPECT_FALSE(PtInRegion(alt, 10, 11));
    EXPECT_TRUE(PtInRegion(wind, 10, 11));
    EXPECT_TRUE(PtInRegion(alt, 10, 3));
    EXPECT_TRUE(PtInRegion(wind, 10, 3));
    // Two squares, one inside the other, as one polypolygon.
    const POINT two[8] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
    // The flat point array is split by these counts: four points for the outer square, the next
    // four for the inner one. Pixel (5, 5) lies within both outlines, which is an even count, so
    // ALTERNATE leaves a hole.
    const int counts[2] = {4, 4};
    HRGN ring = CreatePolyPolygonRgn(two, counts, 2, ALTERNATE);
    EXPECT_TRUE(PtInRegion(ring, 1, 1));
    EXPECT_FALSE(PtInRegion(ring, 5, 5));
    // A polygon of a single point makes the whole call fail, although the first polygon is valid.
    // Failed calls return null, so they add nothing to delete at the end.
    const int bad[2] = {4, 1};
    EXPECT_EQ(CreatePolyPolygonRgn(two, bad, 2, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(square, 4, 7), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 4, ALTERNATE), nullptr);
    for (HRGN r : {sq, rect, alt, wind, ring}) DeleteObject(r);
}

TEST(GdiRegion, FillFrameInvertAndPaint) {
    Canvas cv(10, 10);
    cv.Fill(RGB(0, 0, 0));
    HRGN rgn = CreateRectRgn(1, 1, 7, 7);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    ASSERT_TRUE(FrameRgn(cv.dc, rgn, red, 2, 1));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            bool in = x >= 1 && x < 7 && y >= 1 && y < 7;
            // The frame is 2 pixels wide at the sides and 1 high at top and bottom, so the region
            // [1,7) by [1,7) keeps an unpainted inside of [3,5) by [2,6).
            bool inner = x >= 3 && x < 5 && y >= 2 && y < 6;
            EXPECT_EQ(cv.At(x, y), in && !inner ? RGB(255, 0, 0) : RGB(0, 0, 0)) << x << "," << y;
        }
    }
    // The whole region is inverted, not just the frame: red turns cyan and the black inside turns
    // white.
    ASSERT_TRUE(InvertRgn(cv.dc, rgn));
    EXPECT_EQ(cv.At(1, 1), RGB(0, 255, 255));
    EXPECT_EQ(cv.At(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(cv.At(0, 0), RGB(0, 0, 0));
    // Region coordinates are logical.
    SetViewportOrg(cv.dc, 2, 0);
    ASSERT_TRUE(FillRgn(cv.dc, rgn, red));
    // With the viewport at (2, 0) the region covers device columns 3 to 8, so column 8 is filled
    // and column 1 keeps its cyan.
    EXPECT_EQ(cv.At(8, 1), RGB(255, 0, 0));
    EXPECT_EQ(cv.At(1, 1), RGB(0, 255, 255));
    // PaintRgn uses the selected brush through the ROP2 mode.
    SetViewportOrg(cv.dc, 0, 0);
    // The brush must be selected first, because PaintRgn has no brush argument. The three checks
    // below depend on what the shifted fill left: cyan at (1, 1), red at (3, 3) and (7, 1).
    SelectObject(cv.dc, red);
    SetROP2(cv.dc, R2_XORPEN);
    ASSERT_TRUE(PaintRgn(cv.dc, rgn));
    EXPECT_EQ(cv.At(1, 1), RGB(255, 255, 255));  // cyan ^ red
    EXPECT_EQ(cv.At(3, 3), RGB(0, 0, 0));        // red ^ red
    EXPECT_EQ(cv.At(7, 1), RGB(255, 0, 0));      // outside the region
    SelectObject(cv.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
    DeleteObject(rgn);
}

TEST(GdiClip, SelectIntersectExcludeOffsetAndQueries) {
    Canvas cv(20, 20);
    RECT box{};
    // With no clip region selected, the box is that of the surface.
    EXPECT_EQ(GetClipBox(cv.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(IntersectClipRect(cv.dc, 2, 2, 12, 12), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(cv.dc, 4, 4, 6, 6), COMPLEXREGION);
    EXPECT_TRUE(PtVisible(cv.dc, 2, 2));
    EXPECT_FALSE(PtVisible(cv.dc, 4, 4));
    EXPECT_FALSE(PtVisible(cv.dc, 12, 2));
    // This rectangle matches the excluded hole exactly, so no pixel of it is visible. Widening it
    // to column 6 takes in visible pixels, and one would be enough.
    RECT r{4, 4, 6, 6};
    EXPECT_FALSE(RectVisible(cv.dc, &r));
    r = RECT{4, 4, 7, 6};
    EXPECT_TRUE(RectVisible(cv.dc, &r));
    // The hole moves with the rest: the clip now covers columns 7 to 16.
    EXPECT_EQ(OffsetClipRgn(cv.dc, 5, 0), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(cv.dc, 2, 2));
    EXPECT_TRUE(PtVisible(cv.dc, 7, 2));
    // Clip box in logical coordinates.
    SetWindowOrg(cv.dc, 1, 1);
    EXPECT_EQ(GetClipBox(cv.dc, &box), COMPLEXREGION);
    // Device column 7 is logical column 8 with the window origin at 1, and in the same way top 2
    // becomes 3 and right 17 becomes 18.
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 18);
    // IntersectClipRect takes logical coordinates.
    IntersectClipRect(cv.dc, 8, 3, 9, 4);
    // One pixel is left and the hole lies outside it, so the clip is a plain rectangle again.
    EXPECT_EQ(GetClipBox(cv.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.right, 9);
    // A selected region is copied: changing it later changes nothing.
    HRGN rgn = CreateRectRgn(0, 0, 3, 3);
    // Unlike IntersectClipRect, this takes device coordinates, so the window origin still in force
    // does not shift the region.
    EXPECT_EQ(SelectClipRgn(cv.dc, rgn), SIMPLEREGION);
    SetRectRgn(rgn, 0, 0, 20, 20);
    SetWindowOrg(cv.dc, 0, 0);
    EXPECT_FALSE(PtVisible(cv.dc, 5, 5));
    DeleteObject(rgn);
    EXPECT_TRUE(PtVisible(cv.dc, 2, 2));
    // A null handle removes the clip, which is not the same as an empty one: the whole surface is
    // visible here, while the fully excluded clip below shows nothing.
    EXPECT_EQ(SelectClipRgn(cv.dc, nullptr), SIMPLEREGION);
    EXPECT_TRUE(PtVisible(cv.dc, 19, 19));
    // Excluding everything leaves nothing.
    EXPECT_EQ(ExcludeClipRect(cv.dc, 0, 0, 20, 20), NULLREGION);
    EXPECT_EQ(GetClipBox(cv.dc, &box), NULLREGION);
}

TEST(GdiSaveDC, RestoresAttributesObjectsAndClip) {
    Canvas cv(8, 8);
    HBITMAP other = CreateBitmap(8, 8, 1, 32, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));

    // Levels count from 1 and the return value names the level just saved.
    int first = SaveDC(cv.dc);
    EXPECT_EQ(first, 1);
    SetTextColor(cv.dc, RGB(9, 9, 9));
    SelectObject(cv.dc, brush);
    SelectObject(cv.dc, pen);
    SetViewportOrg(cv.dc, 3, 3);
    IntersectClipRect(cv.dc, 0, 0, 2, 2);
    HGDIOBJ before = SelectObject(cv.dc, other);
    // SelectObject returns the previous object of the same kind, here the canvas's own bitmap.
    EXPECT_EQ(before, cv.bmp);
    int second = SaveDC(cv.dc);
    EXPECT_EQ(second, 2);
    SetTextColor(cv.dc, RGB(7, 7, 7));
    SetBkMode(cv.dc, TRANSPARENT);

    // A negative number counts back from the newest state, so -1 undoes the changes made since the
    // second save and keeps those made after the first. That level is then used up.
    EXPECT_TRUE(RestoreDC(cv.dc, -1));
    EXPECT_EQ(GetTextColor(cv.dc), RGB(9, 9, 9));
    EXPECT_EQ(GetBkMode(cv.dc), OPAQUE);
    EXPECT_FALSE(RestoreDC(cv.dc, 2));  // already gone

    // A positive number names a level directly. Everything changed since the first save goes back
    // to the DC defaults, which also takes the brush, the pen and the second bitmap out of the DC.
    EXPECT_TRUE(RestoreDC(cv.dc, 1));
    EXPECT_EQ(GetTextColor(cv.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetCurrentObject(cv.dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(cv.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(cv.dc, OBJ_BITMAP), cv.bmp);
    EXPECT_EQ(GetViewportOrg(cv.dc), 0u);
    EXPECT_TRUE(PtVisible(cv.dc, 7, 7));
    // The bitmap selected in between is free again.
    EXPECT_TRUE(DeleteObject(other));
    // No saved state is left, so -1 has nothing to restore, and 0 never names a level.
    EXPECT_FALSE(RestoreDC(cv.dc, -1));
    EXPECT_FALSE(RestoreDC(cv.dc, 0));

    // Restoring a level drops the ones above it.
    SaveDC(cv.dc);
    SetBkColor(cv.dc, RGB(1, 1, 1));
    SaveDC(cv.dc);
    SaveDC(cv.dc);
    // Three levels are saved at this point, so -3 reaches the first, saved before the background
    // colour changed. The two above it are dropped with it, and so level 1 no longer exists
    // either.
    EXPECT_TRUE(RestoreDC(cv.dc, -3));
    EXPECT_EQ(GetBkColor(cv.dc), RGB(255, 255, 255));
    EXPECT_FALSE(RestoreDC(cv.dc, 1));
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(GdiSaveDC, RestoredBitmapThatMovedOnIsNotStolen) {
    Canvas a(4, 4);
    HDC b = CreateCompatibleDC(nullptr);
    // The saved state refers to the canvas's bitmap, which another DC is about to take.
    SaveDC(a.dc);
    HBITMAP temp = CreateBitmap(2, 2, 1, 1, nullptr);
    SelectObject(a.dc, temp);  // a's bitmap is free now
    HGDIOBJ bDefault = SelectObject(b, a.bmp);
    ASSERT_NE(bDefault, nullptr);
    EXPECT_TRUE(RestoreDC(a.dc, 1));
    // A bitmap can be selected in one DC at a time. The restore still succeeds, but the saved
    // bitmap stays with b and this DC keeps the one it has.
    EXPECT_EQ(GetCurrentObject(a.dc, OBJ_BITMAP), temp);
    EXPECT_EQ(GetCurrentObject(b, OBJ_BITMAP), a.bmp);
    // The order matters: b must let go of the bitmap before a can select it again, and that in
    // turn frees temp for deletion.
    SelectObject(b, bDefault);
    DeleteDC(b);
    SelectObject(a.dc, a.bmp);
    EXPECT_TRUE(DeleteObject(temp));
}

TEST(GdiFill, FillRectFrameRectInvertRect) {
    Canvas cv(8, 6);
    cv.Fill(RGB(0, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SetROP2(cv.dc, R2_XORPEN);  // ignored by FillRect
    RECT rc{1, 1, 4, 3};
    EXPECT_NE(FillRect(cv.dc, &rc, blue), 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            bool in = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(cv.At(x, y), in ? RGB(0, 0, 255) : RGB(0, 0, 0)) << x << "," << y;
        }
    RECT inverted{4, 1, 2, 3};  // right <= left: nothing
    FillRect(cv.dc, &inverted, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Had the corners been swapped into order, the white brush would have covered columns 2 and 3,
    // and this pixel with them.
    EXPECT_EQ(cv.At(3, 1), RGB(0, 0, 255));

    cv.Fill(RGB(0, 0, 0));
    RECT frame{1, 1, 6, 5};
    FrameRect(cv.dc, &frame, blue);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            bool in = x >= 1 && x < 6 && y >= 1 && y < 5;
            // The frame is one pixel thick and lies inside the rectangle, so its last column is 5
            // and its last row is 4, not 6 and 5.
            bool edge = in && (x == 1 || x == 5 || y == 1 || y == 4);
            EXPECT_EQ(cv.At(x, y), edge ? RGB(0, 0, 255) : RGB(0, 0, 0)) << x << "," << y;
        }
    // Inverts the interior as well as the edge: blue becomes yellow and black becomes white, while
    // column 6 lies just outside.
    InvertRect(cv.dc, &frame);
    EXPECT_EQ(cv.At(1, 1), RGB(255, 255, 0));
    EXPECT_EQ(cv.At(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(cv.At(6, 1), RGB(0, 0, 0));
    DeleteObject(blue);
}

TEST(GdiFill, SystemColourIndexAsBrush) {
    Canvas cv(2, 1);
    RECT rc{0, 0, 1, 1};
    // Not a real handle: a system colour index plus one may be passed in place of a brush, so 6
    // means index 5. Adding one keeps index 0 distinct from a null handle.
    HBRUSH sysBrush = reinterpret_cast<HBRUSH>(std::uintptr_t(5 + 1));
    platform::gdi::SetSysColorLookup(nullptr);
    EXPECT_EQ(FillRect(cv.dc, &rc, sysBrush), 0);
    // The lookup puts the index it receives into red, so a red of 5 below shows that the one was
    // taken off again.
    platform::gdi::SetSysColorLookup([](int index) { return RGB(BYTE(index), 7, 7); });
    EXPECT_NE(FillRect(cv.dc, &rc, sysBrush), 0);
    EXPECT_EQ(cv.At(0, 0), RGB(5, 7, 7));
    EXPECT_EQ(cv.At(1, 0), RGB(0, 0, 0));
    // The lookup is shared by the whole process, so it has to be put back for the tests that
    // follow.
    platform::gdi::SetSysColorLookup(&GetSysColor);  // the windowing layer's, as loaded
}

TEST(GdiFill, DrawFocusRectIsDottedAndSelfInverse) {
    // An ordinary rectangle, a single column, a single row and the full surface. In the narrow
    // ones opposite edges coincide, and a pixel inverted once for each edge would look untouched.
    for (RECT rc : {RECT{1, 1, 7, 5}, RECT{0, 0, 1, 4}, RECT{2, 3, 8, 4}, RECT{0, 0, 9, 7}}) {
        Canvas cv(9, 7);
        cv.Paint([](int x, int y) { return RGB(BYTE(x * 20), BYTE(y * 30), 100); });
        DrawFocusRect(cv.dc, &rc);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) {
                bool inside = x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
                bool edge = inside && (x == rc.left || x == rc.right - 1 || y == rc.top ||
                                       y == rc.bottom - 1);
                // The dots are counted from the rectangle's own corner, not the surface's. For the
                // first rectangle (1, 1) gives 0 and is inverted, (2, 1) gives 1 and is skipped,
                // and (6, 4) gives 5 + 3 = 8 and is inverted.
                bool dot = edge && ((x - rc.left) + (y - rc.top)) % 2 == 0;
                COLORREF orig = RGB(BYTE(x * 20), BYTE(y * 30), 100);
                EXPECT_EQ(cv.At(x, y), dot ? (orig ^ 0xFFFFFFu) : orig) << x << "," << y;
            }
        }
        // Inverting the same dots again restores each colour, which is how a focus rectangle is
        // erased; it needs the same coordinates both times.
        DrawFocusRect(cv.dc, &rc);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(cv.At(x, y), RGB(BYTE(x * 20), BYTE(y * 30), 100)) << x << "," << y;
    }
}

}  // namespace
