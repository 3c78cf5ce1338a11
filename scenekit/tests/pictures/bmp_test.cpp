// Pictures: placing by the hot spot, drawing into a picture, snapshots, resources, transparency
// through the mask, greying and the scrolled view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_test_support.h"
#include "classlib/checks.h"
#include "owl/dc.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/bmp_scroll.h"
#include "scenekit/bmp_transparent.h"

namespace {

using bmptest::MakePicture;
using bmptest::ReadPicture;
using bmptest::TRows;

class Pictures : public ::testing::Test {
  protected:
    // A test may install a handler that refers to its own local variables, so it must be gone
    // before the next test runs.
    void TearDown() override { platform::owl::SetMessageBoxHandler(nullptr); }

    // A canvas of the rows to draw on.
    struct TCanvas {
        // The DC is made from the bitmap, so bitmap has to stay declared before dc: members are
        // initialised in that order and destroyed in reverse, which frees the DC while its bitmap
        // still exists.
        explicit TCanvas(const TRows& rows) : bitmap(MakePicture(rows)), dc(bitmap.get(), {}) {}
        TRows Read() const { return ReadPicture(*bitmap); }
        std::unique_ptr<TBitmap> bitmap;
        TMemoryDCx dc;
    };

    platform::harness::Session session;
};

const TRows picture3x2 = {"RGB",  //
                          "YWm"};

TEST_F(Pictures, DrawPlacesTheHotSpotOnThePointAndCopiesTheGivenPart) {
    TBmp bmp(*MakePicture(picture3x2));
    EXPECT_EQ(bmp.GetSize(), TSize(3, 2));
    EXPECT_EQ(bmp.GetHotSpot(), TPoint(0, 0));
    bmp.SetHotSpot(TPoint(1, 1));
    // The bounds are the point less the hot spot, (1, 1), extended by the size 3 x 2 to (4, 3).
    EXPECT_EQ(bmp.GetBounds(TPoint(2, 2)), TRect(1, 1, 4, 3));

    TCanvas whole(TRows(4, "...."));
    bmp.DrawWhole(whole.dc, TPoint(2, 2));
    EXPECT_EQ(whole.Read(), (TRows{"....",  //
                                   ".RGB",  //
                                   ".YWm",  //
                                   "...."}));

    // The right column of the picture: picture coordinates (1, -1)-(2, 1) around the hot spot.
    TCanvas part(TRows(3, "...."));
    // Adding the hot spot (1, 1) to the part gives column 2, rows 0 and 1 of the picture. The part
    // keeps its place relative to the hot spot, so it lands in column 2 of the canvas and not at
    // the point itself.
    bmp.Draw(part.dc, TPoint(1, 1), TRect(1, -1, 2, 1));
    EXPECT_EQ(part.Read(), (TRows{"..B.",  //
                                  "..m.",  //
                                  "...."}));
}

TEST_F(Pictures, CapturedDCDrawsAroundTheHotSpotAndStaysValidAcrossSet) {
    TBmp bmp(TSize(4, 3));
    bmp.SetHotSpot(TPoint(2, 1));
    {
        // Holds the picture's DC for this block; once the block ends, GetDC answers null again.
        TBmp::TBmpDCPtr dc(bmp);
        EXPECT_EQ(bmp.GetDC(), &*dc);
        dc->SetPixel(0, 0, TColor(255, 0, 0));    // the hot spot
        // The DC's origin is the hot spot (2, 1), so (-2, -1) addresses the bitmap's pixel (0, 0).
        dc->SetPixel(-2, -1, TColor(0, 255, 0));  // the top-left corner
        // Drawing the picture while its DC is held.
        TCanvas canvas(TRows(3, "...."));
        bmp.DrawWhole(canvas.dc, TPoint(2, 1));
        EXPECT_EQ(canvas.Read(), (TRows{"G...",  //
                                        "..R.",  //
                                        "...."}));
        // A new bitmap is selected into the same DC.
        bmp.Set(MakePicture(picture3x2));
        EXPECT_EQ(bmp.GetSize(), TSize(3, 2));
        // The hot spot survives Set, so the same coordinates still reach the top-left pixel, now
        // in the new bitmap: its first row RGB turns into BGB.
        dc->SetPixel(-2, -1, TColor(0, 0, 255));
    }
    EXPECT_EQ(bmp.GetDC(), nullptr);
    EXPECT_EQ(ReadPicture(bmp.GetBitmap()), (TRows{"BGB",  //
                                                   "YWm"}));
}

TEST_F(Pictures, CopyOwnsItsOwnPixelsAndHasNoDC) {
    TBmp original(*MakePicture(picture3x2));
    original.SetHotSpot(TPoint(1, 0));
    // The copy is made while the original holds a DC, to show that neither the DC nor the bitmap
    // selected into it is shared.
    original.CaptureDC();
    const TBmp copy(original);
    EXPECT_EQ(copy.GetDC(), nullptr);
    EXPECT_EQ(copy.GetHotSpot(), TPoint(1, 0));
    // With the hot spot at (1, 0) this blackens column 1 of the first row, so RGB becomes R.B in
    // the original and stays RGB in the copy.
    original.GetDC()->SetPixel(0, 0, TColor(0, 0, 0));
    EXPECT_EQ(ReadPicture(copy.GetBitmap()), picture3x2);
    EXPECT_EQ(ReadPicture(original.GetBitmap())[0], "R.B");
}

TEST_F(Pictures, GetImageTakesWhatLiesUnderThePicture) {
    TCanvas screen({"RGBYW",  //
                    "mdgMR",  //
                    "WWWWW"});
    TBmp bmp(TSize(2, 2));
    bmp.SetHotSpot(TPoint(1, 1));
    // The hot spot is laid on (3, 1), so the 2 x 2 picture takes the canvas from (2, 0): BY from
    // the first row and gM from the second.
    bmp.GetImage(screen.dc, TPoint(3, 1));
    EXPECT_EQ(bmp.GetSize(), TSize(2, 2));
    EXPECT_EQ(ReadPicture(bmp.GetBitmap()), (TRows{"BY",  //
                                                   "gM"}));
}

TEST_F(Pictures, ResourcePicturesAndAMissingOne) {
    const bmptest::TTestBitmaps resources({{31001, picture3x2, false}});
    TBmp bmp(31001, resources.Instance());
    EXPECT_EQ(ReadPicture(bmp.GetBitmap()), picture3x2);

    std::vector<std::string> texts;
    platform::owl::SetMessageBoxHandler([&](HWND, const char* text, const char*, uint) {
        texts.push_back(text);
        return IDOK;
    });
    TBmp missing(31077, resources.Instance());
    // A failed load still leaves a usable picture of one pixel, after a single message.
    EXPECT_EQ(missing.GetSize(), TSize(1, 1));
    ASSERT_EQ(texts.size(), 1u);
    // Compares the beginning of the text alone, because the module name that follows depends on
    // where the test runs.
    EXPECT_EQ(texts[0].rfind("Can't load a bitmap from resource #31077\nat module ", 0), 0u);
}

// ---- Transparency ----------------------------------------------------------------------

const TRows sprite4x3 = {"MRRM",  //
                         "R..R",  // black is an opaque colour like any other
                         "MRRM"};

TEST_F(Pictures, TransparentPictureLeavesThePatternVisibleExactlyOnItsTransparentColour) {
    // The colour given, red and blue at full strength, is the M of the rows; those pixels become
    // the transparent ones.
    TTranBmp bmp(*MakePicture(sprite4x3), TColor(255, 0, 255));
    TCanvas canvas({"GBGBGB",  //
                    "BGBGBG",  //
                    "GBGBGB",  //
                    "BGBGBG"});
    // A monochrome mask is turned into colours with the DC's text and background colours. Setting
    // unusual ones shows that drawing does not depend on them and that it restores them
    // afterwards.
    canvas.dc.SetTextColor(TColor(0, 255, 0));
    canvas.dc.SetBkColor(TColor(0, 0, 255));
    bmp.DrawWhole(canvas.dc, TPoint(1, 1));
    EXPECT_EQ(canvas.Read(), (TRows{"GBGBGB",  //
                                    "BGRRBG",  //
                                    "GR..RB",  //
                                    "BGRRBG"}));
    // The DC's colours are given back.
    EXPECT_EQ(canvas.dc.GetTextColor(), TColor(0, 255, 0));
    EXPECT_EQ(canvas.dc.GetBkColor(), TColor(0, 0, 255));
}

TEST_F(Pictures, MaskMarksTransparentPixelsWhiteAndThePictureTurnsThemBlack) {
    TTranBmp bmp(*MakePicture(sprite4x3), TColor(255, 0, 255));
    EXPECT_EQ(ReadPicture(bmp.GetMask()), (TRows{"W..W",  //
                                                 "....",  //
                                                 "W..W"}));
    // The transparent pixels are blackened in the picture itself, so the bitmap no longer tells
    // them from the black pixels in the middle row; only the mask does.
    EXPECT_EQ(ReadPicture(bmp.GetBitmap()), (TRows{".RR.",  //
                                                   "R..R",  //
                                                   ".RR."}));
}

TEST_F(Pictures, IsOpaqueFollowsTheMaskAroundTheHotSpot) {
    TTranBmp bmp(*MakePicture(sprite4x3), TColor(255, 0, 255));
    bmp.SetHotSpot(TPoint(1, 1));
    struct TCase {
        TPoint q;
        bool opaque;
    };
    // The points are relative to the hot spot (1, 1): (-1, -1) is the transparent corner (0, 0),
    // while (0, 0) is the black pixel (1, 1), which is opaque. The last three, such as (-2, 0) at
    // column -1, fall outside the picture and count as not opaque.
    const std::vector<TCase> cases = {{{-1, -1}, false}, {{0, -1}, true}, {{2, 1}, false},
                                      {{1, 0}, true},    {{0, 0}, true},  {{-2, 0}, false},
                                      {{3, 0}, false},   {{0, 2}, false}};
    for (const TCase& c : cases) {
        EXPECT_EQ(bmp.IsOpaque(c.q), c.opaque) << c.q.x << "," << c.q.y;
    }
}

TEST_F(Pictures, PictureWithAMaskResourceAndAMaskOfTheWrongSize) {
    const bmptest::TTestBitmaps resources({{31010, {".RR.", "R..R"}, false},
                                           {31011, {"W..W", "...."}, true},
                                           {31012, {"W..", "..."}, true}});
    // The mask alone decides: its second row has no white, so the black pixels there cover the
    // yellow, while those in the first row let it through.
    const TTranBmp bmp(31010, 31011, resources.Instance());
    TCanvas canvas(TRows(2, "YYYY"));
    bmp.DrawWhole(canvas.dc, TPoint(0, 0));
    EXPECT_EQ(canvas.Read(), (TRows{"YRRY",  //
                                    "R..R"}));
    // The same resource made transparent by its colour black.
    const TTranBmp byColour(31010, TColor::Black, resources.Instance());
    // Taken by colour, every black pixel is transparent, so the middle of the second row turns
    // white as well, unlike in the mask resource.
    EXPECT_EQ(ReadPicture(byColour.GetMask()), (TRows{"W..W",  //
                                                      ".WW."}));
    try {
        // The picture is 4 wide and this mask 3, so the constructor has to throw. The text of the
        // condition is compared in full, so rewording the check breaks this test.
        const TTranBmp wrong(31010, 31012, resources.Instance());
        ADD_FAILURE() << "a mask of another size was accepted";
    } catch (const xprecondition& e) {
        EXPECT_EQ(
            e.Condition(),
            "mask->Width () == TBmp::GetSize ().cx && mask->Height () == TBmp::GetSize ().cy");
    }
}

TEST_F(Pictures, TransparentPartDrawsOnlyThatPart) {
    TTranBmp bmp(*MakePicture(sprite4x3), TColor(255, 0, 255));
    TCanvas canvas(TRows(3, "gggg"));
    // The left half of the two lower rows.
    bmp.Draw(canvas.dc, TPoint(0, 0), TRect(0, 1, 2, 3));
    EXPECT_EQ(canvas.Read(), (TRows{"gggg",  //
                                    "R.gg",  //
                                    "gRgg"}));
}

// ---- Greying and scrolling -------------------------------------------------------------

TEST_F(Pictures, GreyingLaysARegularStippleAndASecondPassChangesNothing) {
    TGrayBmp bmp(*MakePicture({"RRRRR", "BBBBB", "....."}));
    bmp.GraySelf();
    const TRows once = ReadPicture(bmp.GetBitmap());
    // Pixels whose column and row add up to an odd number turn grey, whatever they were before.
    // The choice depends on position alone, so a second pass hits the same pixels.
    EXPECT_EQ(once, (TRows{"RgRgR",  //
                           "gBgBg",  //
                           ".g.g."}));
    bmp.GraySelf();
    EXPECT_EQ(ReadPicture(bmp.GetBitmap()), once);
}

TEST_F(Pictures, ScrollOriginStaysInsideThePictureMovingBothCoordinatesTogether) {
    TScrollBmp bmp(TSize(10, 8), TSize(4, 3));
    struct TCase {
        TPoint asked;
        TPoint got;
    };
    // The largest origin is the picture less the view, (10 - 4, 8 - 3) = (6, 5). One coordinate
    // beyond it sends both to the limit, so (7, 1) gives (6, 5), and a negative one sends both to
    // 0. When both happen at once the negative one wins: (-1, 99) gives (0, 0).
    const std::vector<TCase> cases = {
        {{2, 3}, {2, 3}}, {{6, 5}, {6, 5}},  {{0, 0}, {0, 0}},  {{7, 1}, {6, 5}},
        {{1, 9}, {6, 5}}, {{-1, 4}, {0, 0}}, {{5, -3}, {0, 0}}, {{-1, 99}, {0, 0}},
    };
    for (const TCase& c : cases) {
        bmp.SetZoomOrg(c.asked.x, c.asked.y);
        EXPECT_EQ(bmp.GetZoomOrg(), c.got) << c.asked.x << "," << c.asked.y;
    }
    // A view wider than the picture keeps that coordinate at 0.
    TScrollBmp narrow(TSize(3, 3), TSize(5, 2));
    // The limit is 0 across, as the view is wider than the picture, and 3 - 2 = 1 down. Asking for
    // x = 2 goes beyond it, so y moves to its limit 1 too although 0 was asked for.
    narrow.SetZoomOrg(2, 0);
    EXPECT_EQ(narrow.GetZoomOrg(), TPoint(0, 1));
}

TEST_F(Pictures, ScrolledViewShowsThePictureFromTheZoomOrigin) {
    TScrollBmp bmp(*MakePicture({"RGBYW",  //
                                 "mdgMR",  //
                                 "WBGR."}),
                   TSize(2, 2));
    bmp.SetHotSpot(TPoint(1, 0));
    bmp.SetZoomOrg(2, 1);
    // The bounds take the size of the view, 2 x 2, and not that of the picture; the hot spot
    // shifts them left by 1.
    EXPECT_EQ(bmp.GetBounds(TPoint(3, 1)), TRect(2, 1, 4, 3));
    TCanvas canvas(TRows(4, "...."));
    bmp.DrawWhole(canvas.dc, TPoint(3, 1));
    // The view shows columns 2 and 3 of rows 1 and 2, gM and GR, drawn from the top-left corner of
    // the bounds, (2, 1).
    EXPECT_EQ(canvas.Read(), (TRows{"....",  //
                                    "..gM",  //
                                    "..GR",  //
                                    "...."}));
    // Without a view it is a plain picture.
    TScrollBmp plain(*MakePicture({"RG", "BY"}));
    EXPECT_EQ(plain.GetBounds(TPoint(0, 0)), TRect(0, 0, 2, 2));
    TCanvas whole(TRows(2, "..."));
    plain.DrawWhole(whole.dc, TPoint(1, 0));
    EXPECT_EQ(whole.Read(), (TRows{".RG", ".BY"}));
}

}  // namespace
