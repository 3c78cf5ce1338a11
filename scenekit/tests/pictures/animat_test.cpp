// Picture objects: an opaque picture stretched to its rectangle or required to fit it, a
// transparent one hit only on its opaque pixels, and the parts they repair on request.
#include <gtest/gtest.h>

#include "animat_test_resources.h"
#include "decoration_test_canvas.h"
#include "scenekit/animat_opaque.h"
#include "scenekit/animat_transparent.h"

namespace {

using animtest::TResources;
using decotest::kWhite;
using decotest::TCanvas;

const TColor kRed(255, 0, 0);
const TColor kGreen(0, 255, 0);
const TColor kBlue(0, 0, 255);
const TColor kBlack(0, 0, 0);

// A 4 x 2 picture: red and green on top, blue and black below.
const animtest::TRows kQuad = {"RRGG", "BB.."};

TEST(OpaqueObj, DrawsItsBitmapAtTheRectangleAndRepairsParts) {
    TResources res({{60, kQuad, false}}, {});
    TCanvas c;
    // The rectangle is split into a reference point (10, 20) and a rectangle of the object's own
    // starting at (0, 0). The last argument, 1, demands that the bitmap has exactly the
    // rectangle's size.
    auto* pic = new TOpaqueObj(c.window, 60, TRect(10, 20, 14, 22), TMode::modeNothing, 1);
    c.Open();
    EXPECT_EQ(pic->GetRefPoint(), TPoint(10, 20));
    EXPECT_EQ(pic->GetRect(), TRect(0, 0, 4, 2));
    // The own rectangle is half-open: with a width of 4 the last column is x = 3.
    EXPECT_TRUE(pic->Contains(TPoint(3, 1)));
    EXPECT_FALSE(pic->Contains(TPoint(4, 1)));

    decotest::TDrawn d = c.Show(pic);
    EXPECT_EQ(d.reported.at(0), TRect(10, 20, 14, 22));
    EXPECT_EQ(c.Pixel(10, 20), kRed);
    EXPECT_EQ(c.Pixel(13, 20), kGreen);
    EXPECT_EQ(c.Pixel(11, 21), kBlue);

    // Only the part asked for comes back, reported as it is.
    c.Clear();
    // RestorePart takes the part in the object's own coordinates. Adding the reference point, (2,
    // 0)-(4, 1) becomes (12, 20)-(14, 21) in the window, which is both what is reported and what
    // changes.
    d = c.Run(pic, [&](TDC& dc) { pic->RestorePart(dc, TRect(2, 0, 4, 1)); });
    ASSERT_EQ(d.reported.size(), 1u);
    EXPECT_EQ(d.reported[0], TRect(12, 20, 14, 21));
    EXPECT_EQ(d.changed, TRect(12, 20, 14, 21));
    EXPECT_EQ(c.Pixel(12, 20), kGreen);
}

TEST(OpaqueObj, FitZeroStretchesThePictureOnce) {
    TResources res({{61, kQuad, false}}, {});
    TCanvas c;
    // Twice as wide and twice as high.
    auto* pic = new TOpaqueObj(c.window, 61, TRect(0, 0, 8, 4), TMode::modeNothing, 0);
    c.Open();
    // The stored bitmap itself already has the size of the rectangle, so drawing it needs no
    // further stretching.
    EXPECT_EQ(pic->GetBmp().GetSize(), TSize(8, 4));
    c.Show(pic);
    // Each pixel of the picture covers a 2 x 2 square: red fills columns 0 to 3 of the upper two
    // rows, green starts at column 4 and blue at row 2.
    EXPECT_EQ(c.Pixel(3, 1), kRed);
    EXPECT_EQ(c.Pixel(4, 1), kGreen);
    EXPECT_EQ(c.Pixel(3, 2), kBlue);
    EXPECT_EQ(c.Pixel(7, 3), kBlack);
}

TEST(OpaqueObj, ModuleAndBitmapIdDefaultAndCanBeGiven) {
    TResources res({{62, kQuad, false}}, {});
    TCanvas c;
    // The object's id 70 has no bitmap of its own here, so red can appear only if the separately
    // given bitmap id 62 is used. Without the last two arguments the object's id names the bitmap,
    // as in the tests above.
    auto* byId = new TOpaqueObj(c.window, 70, TRect(0, 0, 4, 2), TMode::modeNothing, 1,
                                objtest::ProgramModule(), 62);
    c.Open();
    EXPECT_EQ(byId->GetId(), 70);
    c.Show(byId);
    EXPECT_EQ(c.Pixel(0, 0), kRed);
}

TEST(OpaqueObj, UpdatesOnlyInItsUpdateModes) {
    TResources res({{63, kQuad, false}}, {});
    TCanvas c;
    auto* still = new TOpaqueObj(c.window, 63, TRect(0, 0, 4, 2), TMode(3), 1);
    c.host->SetMode(TMode(2));
    c.Open();
    EXPECT_EQ(still->GetUpdateModes(), TMode(3));
    c.Clear();
    c.host->DoStep(1);
    // White means that the step drew nothing: the host runs in mode 2 and the picture updates in
    // mode 3. The two are compared as modes and not as bits, since 3 would otherwise include 2.
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
}

TEST(OpaqueObjDeath, APictureOfAnotherSizeEndsTheProgram) {
    // In this style the child process runs the test again from its start up to the expected death,
    // so it builds its own resources and canvas.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TResources res({{64, kQuad, false}}, {});
    TCanvas c;
    EXPECT_DEATH(new TOpaqueObj(c.window, 64, TRect(0, 0, 5, 2), TMode::modeNothing, 1),
                 "EXCEPTION: The size of bitmap and _r should be the same");
    // The failing constructor ran in the child alone, so the canvas opened here holds no picture.
    c.Open();
}

// ---- Transparent pictures ---------------------------------------------------------------

// Red on the left, transparent (black in the picture, white in the mask) on the right.
const animtest::TRows kHalfPicture = {"RR..", "RR.."};
const animtest::TRows kHalfMask = {"..WW", "..WW"};

TEST(TransparentObj, HitsAndDrawsOnlyTheOpaquePixels) {
    TResources res({{80, kHalfPicture, false}, {81, kHalfMask, true}}, {});
    TCanvas c;
    // Only the picture's id is passed; the mask comes from the resource with the next id, 81.
    auto* pic = new TTransparentObj(c.window, 80, TRect(20, 20, 24, 22), TMode::modeNothing, 1);
    c.Open();
    const struct {
        TPoint p;
        // The first two points lie on red, the next two on the transparent half and the last two
        // outside the rectangle; a transparent pixel counts as a miss just like one outside.
        bool hit;
    } cases[] = {{{0, 0}, true},  {{1, 1}, true},   {{2, 0}, false},
                 {{3, 1}, false}, {{-1, 0}, false}, {{0, 2}, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(pic->Contains(k.p), k.hit) << k.p.x << "," << k.p.y;
    }
    const decotest::TDrawn d = c.Show(pic);
    EXPECT_EQ(d.reported.at(0), TRect(20, 20, 24, 22));
    EXPECT_EQ(c.Pixel(21, 21), kRed);
    EXPECT_EQ(c.Pixel(22, 21), kWhite);  // the background shows through
    // The report names the whole rectangle up to x = 24, but the pixels that really change end at
    // x = 22, where the transparent half begins.
    EXPECT_EQ(d.changed, TRect(20, 20, 22, 22));
}

TEST(TransparentObjDeath, APictureOfAnotherSizeEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TResources res({{82, kHalfPicture, false}, {83, kHalfMask, true}}, {});
    TCanvas c;
    // The rectangle is 3 high and the picture 2, so a transparent picture refuses a size mismatch
    // too.
    EXPECT_DEATH(new TTransparentObj(c.window, 82, TRect(0, 0, 4, 3), TMode::modeNothing, 1),
                 "EXCEPTION: Rgn & Bmp sizes are not equal");
    c.Open();
}

}  // namespace
