// DrawRelief: every style as a table of pixels, the fills, and the DC's pen afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/bitmaps.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "platform/harness.h"
#include "scenekit/relief.h"

namespace {

// These three must differ from each other and from the black, greys and white that Letter knows,
// or an untouched pixel or a fill could pass for part of a frame.
constexpr TColor kUntouched(10, 20, 30);
constexpr TColor kHost(0, 0, 255);
constexpr TColor kBkg(0, 255, 0);

// A colour outside the known set becomes '?', which no expected table contains, so a wrong shade
// fails the comparison instead of being taken for a near one.
char Letter(TColor c) {
    if (c == kUntouched)
        return '.';
    if (c == TColor(0, 0, 0))
        return 'K';
    if (c == TColor(192, 192, 192))
        return 'L';
    if (c == TColor(128, 128, 128))
        return 'D';
    if (c == TColor(255, 255, 255))
        return 'W';
    if (c == kHost)
        return 'H';
    if (c == kBkg)
        return 'G';
    return '?';
}

class Relief : public ::testing::Test {
  protected:
    // TColour::host and TColour::bkg are shared by the whole program, so they are saved before
    // being replaced and put back in TearDown; otherwise the test colours would leak into later
    // tests.
    void SetUp() override {
        savedHost = TColour::host;
        savedBkg = TColour::bkg;
        TColour::host = kHost;
        TColour::bkg = kBkg;
    }
    void TearDown() override {
        TColour::host = savedHost;
        TColour::bkg = savedBkg;
    }

    // The picture of one call on a canvas of the untouched colour, one string per row.
    std::vector<std::string> Draw(const TSize& canvas, const TRect& rect, int style, int fill) {
        auto bitmap = MakeBitmap(canvas, 0);
        TMemoryDC dc;
        dc.SelectObject(*bitmap);
        // The whole canvas gets the marker colour first, so '.' in a row means that DrawRelief
        // left the pixel alone.
        dc.FillRect(TRect(0, 0, canvas.cx, canvas.cy), TBrush(kUntouched));
        // The style arrives as an int and is cast here, which lets tests pass values that have no
        // frame, such as -1, 8 or 9.
        DrawRelief(dc, rect, TReliefStyle(style), fill);
        std::vector<std::string> rows;
        for (int y = 0; y < canvas.cy; ++y) {
            std::string row;
            for (int x = 0; x < canvas.cx; ++x) {
                row += Letter(dc.GetPixel(x, y));
            }
            rows.push_back(row);
        }
        return rows;
    }

    platform::harness::Session session;
    TColor savedHost, savedBkg;
};

// White runs along the top and left, dark grey along the right and bottom. The top right and
// bottom left corners belong to neither and stay untouched.
TEST_F(Relief, RaisedOnTenByTenLeavesTheOpenCorners) {
    const std::vector<std::string> expected = {
        "WWWWWWWWW.", "W........D", "W........D", "W........D", "W........D",
        "W........D", "W........D", "W........D", "W........D", ".DDDDDDDDD",
    };
    EXPECT_EQ(Draw(TSize(10, 10), TRect(0, 0, 10, 10), rsRaised, 0), expected);
}

// Unlike the raised frame this one has no right or bottom side, and its two strokes run the full
// 10 pixels, into the corners that the raised one leaves open.
TEST_F(Relief, PressedOnTenByTenPaintsTheWholeUpperLeft) {
    const std::vector<std::string> expected = {
        "DDDDDDDDDD", "D.........", "D.........", "D.........", "D.........",
        "D.........", "D.........", "D.........", "D.........", "D.........",
    };
    EXPECT_EQ(Draw(TSize(10, 10), TRect(0, 0, 10, 10), rsPressed, 0), expected);
}

TEST_F(Relief, OutlineOfThreeByThree) {
    const std::vector<std::string> expected = {"KKK", "K.K", "KKK"};
    EXPECT_EQ(Draw(TSize(3, 3), TRect(0, 0, 3, 3), rsOutline, 0), expected);
}

// Every style on (1, 1, 7, 6), a rectangle 6 wide and 5 high away from the canvas edges.
struct StyleCase {
    int style;
    std::vector<std::string> rows;
};

// The right and bottom edges are exclusive, so the rectangle covers columns 1 to 6 and rows 1 to
// 5, and the ring of dots around it catches anything painted outside. Styles 2 and 5 are styles 1
// and 4 with white and dark grey swapped; 8 and -1 paint nothing.
TEST_F(Relief, EveryStyleOnAnOffsetRectangle) {
    const StyleCase cases[] = {
        {0,
         {".........", ".KKKKKK..", ".K....K..", ".K....K..", ".K....K..", ".KKKKKK..",
          "........."}},
        {1,
         {".........", ".WWWWW...", ".W....D..", ".W....D..", ".W....D..", "..DDDDD..",
          "........."}},
        {2,
         {".........", ".DDDDD...", ".D....W..", ".D....W..", ".D....W..", "..WWWWW..",
          "........."}},
        {3,
         {".........", ".DDDDDW..", ".DKKKLW..", ".DK..LW..", ".DLLLLW..", ".WWWWWW..",
          "........."}},
        {4,
         {".........", ".WWWWW...", ".WDDDDD..", ".WD..WD..", ".WDWWWD..", "..DDDDD..",
          "........."}},
        {5,
         {".........", ".DDDDD...", ".DWWWWW..", ".DW..DW..", ".DWDDDW..", "..WWWWW..",
          "........."}},
        {6,
         {".........", ".WWWWW...", ".WWWW.D..", ".WW..DD..", ".W.DDDD..", "..DDDDD..",
          "........."}},
        {7,
         {".........", ".DDDDDD..", ".D.......", ".D.......", ".D.......", ".D.......",
          "........."}},
        {8,
         {".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
        {-1,
         {".........", ".........", ".........", ".........", ".........", ".........",
          "........."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(Draw(TSize(9, 7), TRect(1, 1, 7, 6), c.style, 0), c.rows);
    }
}

// The fill covers the full rectangle and the frame goes over it. That shows in the raised case,
// where the two open corners turn to 'H'. In the field the double frame hides all but the 2 x 1
// pixels in the middle.
TEST_F(Relief, FillComesFirstInTheStylesColour) {
    // The sunken field fills with TColour::bkg, the others with TColour::host.
    EXPECT_EQ(Draw(TSize(9, 7), TRect(1, 1, 7, 6), rsField, 1),
              (std::vector<std::string>{".........", ".DDDDDW..", ".DKKKLW..", ".DKGGLW..",
                                        ".DLLLLW..", ".WWWWWW..", "........."}));
    EXPECT_EQ(Draw(TSize(9, 7), TRect(1, 1, 7, 6), rsRaised, 1),
              (std::vector<std::string>{".........", ".WWWWWH..", ".WHHHHD..", ".WHHHHD..",
                                        ".WHHHHD..", ".HDDDDD..", "........."}));
    // A style without a frame still fills.
    EXPECT_EQ(Draw(TSize(9, 7), TRect(1, 1, 7, 6), 9, 1),
              (std::vector<std::string>{".........", ".HHHHHH..", ".HHHHHH..", ".HHHHHH..",
                                        ".HHHHHH..", ".HHHHHH..", "........."}));
}

// The styles are drawn over each other on one DC, with the fill on for odd ones, and the pen is
// compared after every call, so a style that leaves its own pen selected is named in the failure.
TEST_F(Relief, TheDcKeepsItsPenAndOrigin) {
    auto bitmap = MakeBitmap(TSize(20, 20), 0);
    TMemoryDC dc;
    dc.SelectObject(*bitmap);
    dc.SetViewportOrg(TPoint(5, 5));
    const TPen red(TColor(255, 0, 0));
    dc.SelectObject(red);
    for (int style = 0; style <= 8; ++style) {
        DrawRelief(dc, TRect(0, 0, 6, 6), TReliefStyle(style), style % 2);
        EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), HGDIOBJ(HPEN(red))) << style;
    }
    // Logical coordinates: the frame lands at the viewport origin.
    EXPECT_EQ(dc.GetPixel(0, 0), TColor(128, 128, 128));  // last style 7 at logical (0, 0)
    ::SetViewportOrgEx(dc, 0, 0, nullptr);
    // With the origin back at zero the same pixel is found at device (5, 5).
    EXPECT_EQ(dc.GetPixel(5, 5), TColor(128, 128, 128));
    // A line drawn now has to come out red, which checks the pen by its effect and not only by its
    // handle. It lies left of the frames, which start at device x 5.
    dc.MoveTo(0, 10);
    dc.LineTo(3, 10);
    EXPECT_EQ(dc.GetPixel(1, 10), TColor(255, 0, 0));
}

}  // namespace
