// Rulers: coordinates, origin position and grays, the labels' texts and decimals, and the
// pictures of horizontal, vertical and round rulers (dash lengths, label places, gray parts).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostlink/bitmaps.h"
#include "hostlink/colour.h"
#include "hostlink/text_subsystem.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/harness.h"
#include "scenekit/ruler_horizontal.h"
#include "scenekit/ruler_round.h"
#include "scenekit/ruler_vertical.h"

namespace {

constexpr TColor kBack(10, 20, 30);
constexpr TColor kBlack(255, 0, 0);
constexpr TColor kGray(0, 0, 255);

// The labelled positions of the grays and their texts, as "text text ...".
std::string Labels(const TRuler& r) {
    std::string s;
    for (int p = r.GetGrays().Lower(); p <= r.GetGrays().Upper(); ++p) {
        if (r.ShouldDrawValue(p)) {
            s += (s.empty() ? "" : " ") + r.GetValueText(p);
        }
    }
    return s;
}

class Canvas {
  public:
    explicit Canvas(const TSize& size) : bitmap(MakeBitmap(size, 0)), size(size) {
        dc.SelectObject(*bitmap);
        dc.FillRect(TRect(0, 0, size.cx, size.cy), TBrush(kBack));
    }
    TColor At(int x, int y) const { return dc.GetPixel(x, y); }
    // Painted pixels from (x, y) on in the direction (dx, dy).
    int Run(int x, int y, int dx, int dy) const {
        int n = 0;
        while (x >= 0 && y >= 0 && x < size.cx && y < size.cy && At(x, y) != kBack) {
            ++n;
            x += dx;
            y += dy;
        }
        return n;
    }
    // Whether a pixel of the colour lies in the rectangle; and whether any is painted there.
    bool Has(const TRect& r, TColor c) const {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (At(x, y) == c)
                    return true;
            }
        }
        return false;
    }
    bool Painted(const TRect& r) const {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (At(x, y) != kBack)
                    return true;
            }
        }
        return false;
    }
    bool operator==(const Canvas& o) const {
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                if (At(x, y) != o.At(x, y))
                    return false;
            }
        }
        return true;
    }

    TMemoryDC dc;

  private:
    std::unique_ptr<TBitmap> bitmap;
    TSize size;
};

class Ruler : public ::testing::Test {
  protected:
    platform::harness::Session session;
    TFont font{"Arial", -11};
};

TEST_F(Ruler, DefaultsComeFromTheProgramWideSettings) {
    const TColor frg = TColour::frg, bkGray = TColour::bkGray;
    TFont* const scaleFont = TTextSubsystem::scaleFont;
    TColour::frg = TColor(1, 2, 3);
    TColour::bkGray = TColor(4, 5, 6);
    TTextSubsystem::scaleFont = &font;
    THRuler r(0, 10, 1, TFraction(1, 1), 0);
    TColour::frg = frg;
    TColour::bkGray = bkGray;
    TTextSubsystem::scaleFont = scaleFont;

    EXPECT_EQ(r.GetBlackColor(), TColor(1, 2, 3));
    EXPECT_EQ(r.GetGrayColor(), TColor(4, 5, 6));
    EXPECT_EQ(r.GetFont(), &font);
    EXPECT_EQ(r.GetDashLen(TScale::dsShort), 2);
    EXPECT_EQ(r.GetDashLen(TScale::dsMiddle), 4);
    EXPECT_EQ(r.GetDashLen(TScale::dsLong), 6);
    EXPECT_EQ(r.GetFactorOrder(), 0);
    EXPECT_DOUBLE_EQ(r.GetFactor(), 1.0);
    EXPECT_EQ(r.GetSkipZero(), 0);
    EXPECT_EQ(r.GetFlags(), 0u);
    // Without the shared fonts the ruler draws with the DC's font.
    TTextSubsystem::scaleFont = nullptr;
    const THRuler bare(0, 10, 1, TFraction(1, 1), 0);
    TTextSubsystem::scaleFont = scaleFont;
    EXPECT_EQ(bare.GetFont(), nullptr);
    Canvas drawn(TSize(30, 30));
    bare.Draw(drawn.dc, TPoint(5, 2));
    EXPECT_TRUE(drawn.Painted(TRect(0, 9, 30, 30)));
}

TEST_F(Ruler, CoordinatesTruncateAndPositionsRound) {
    const THRuler r(0, 10, 1, TFraction(3, 2), 0);
    EXPECT_EQ(r.GetOriginPos(), 0);
    EXPECT_EQ(r.CoordFromPos(7), 10);
    EXPECT_EQ(r.CoordFromPos(-7), -10);
    EXPECT_EQ(r.PosFromCoord(10), 7);
    EXPECT_EQ(r.PosFromCoord(9), 6);
    EXPECT_EQ(r.GetBlacksLen(), 16);
    EXPECT_EQ(r.GetGraysLen(), 16);
    EXPECT_EQ(r.GetSize(), TSize(16, 14));

    const TVRuler v(0, 10, 1, TFraction(3, 2), 0);
    EXPECT_EQ(v.GetSize(), TSize(0, 16));
    EXPECT_EQ(v.PointFromCoord(5), TPoint(0, 5));
}

TEST_F(Ruler, ReversedCoordinatesAreNotUndoneByPosFromCoord) {
    const THRuler r(0, 10, 1, TFraction(10, 1), TRuler::rfReversed);
    EXPECT_EQ(r.CoordFromPos(3), -30);
    EXPECT_EQ(r.PosFromCoord(30), 3);
    EXPECT_EQ(r.CoordFromPos(r.PosFromCoord(30)), -30);
    EXPECT_EQ(r.GetBlacksLen(), 101);
}

TEST_F(Ruler, OriginPositionAtZeroWhenTheScaleCrossesIt) {
    const THRuler across(-1, 1, 0.1, TFraction(10, 1), 0);
    EXPECT_EQ(across.GetPosRange(), TRange<int>(-10, 10));
    EXPECT_EQ(across.GetOriginPos(), 0);
    EXPECT_EQ(across.CoordFromPos(-10), -100);
    // A step that is not round counts from the minimum: value 0 is position 3.
    const THRuler odd(-0.9, 0.6, 0.3, TFraction(10, 1), 0);
    EXPECT_EQ(odd.GetPosRange(), TRange<int>(0, 5));
    EXPECT_EQ(odd.GetOriginPos(), 3);
    EXPECT_EQ(odd.CoordFromPos(0), -30);
    const THRuler positive(2, 5, 1, TFraction(10, 1), 0);
    EXPECT_EQ(positive.GetOriginPos(), 2);
    EXPECT_EQ(positive.CoordFromPos(2), 0);
    // A scale ending at 0 does not cross it.
    const THRuler toZero(-5, 0, 1, TFraction(1, 1), 0);
    EXPECT_EQ(toZero.GetOriginPos(), -5);
}

TEST_F(Ruler, GraysAlwaysCoverThePositions) {
    THRuler r(0, 10, 1, TFraction(1, 1), 0);
    EXPECT_EQ(r.GetGrays(), TRange<int>(0, 10));
    r.SetRange(TRange<int>(2, 5));
    EXPECT_EQ(r.GetPosRange(), TRange<int>(2, 5));
    EXPECT_EQ(r.GetGrays(), TRange<int>(0, 10));
    r.SetRange(TRange<int>(-3, 12));
    EXPECT_EQ(r.GetGrays(), TRange<int>(-3, 12));
    r.SetGrays(TRange<int>(0, 1));
    EXPECT_EQ(r.GetGrays(), TRange<int>(-3, 12));
    r.SetGrays(TRange<int>(-20, 1));
    EXPECT_EQ(r.GetGrays(), TRange<int>(-20, 12));
    // The ruler's range of two values has no precondition on their order.
    r.SetRange(5.0, 2.0);
    EXPECT_EQ(r.GetPosRange(), TRange<int>(5, 2));

    // Automatic grays round out to whole blocks, toward minus and plus infinity.
    THRuler autoGrays(0, 1, TRange<int>(-13, 7), TFraction(2, 1), TRuler::rfAutoGrays);
    EXPECT_EQ(autoGrays.GetGrays(), TRange<int>(-13, 7));  // block1
    autoGrays.SetBlock(&TScale::block5);
    EXPECT_EQ(autoGrays.GetGrays(), TRange<int>(-15, 10));
    THRuler plain(0, 1, TRange<int>(-13, 7), TFraction(2, 1), 0);
    plain.SetBlock(&TScale::block5);
    EXPECT_EQ(plain.GetGrays(), TRange<int>(-13, 7));
}

struct DecimalsCase {
    double step;
    int factorOrder;
    int decimals;
};

TEST_F(Ruler, DecimalsFollowTheStepAfterTheFactor) {
    const DecimalsCase cases[] = {
        {1, 0, 0},     {2, 0, 0},     {10, 0, 0},    {0.5, 0, 1},   {0.1, 0, 1},
        {0.05, 0, 1},  {0.01, 0, 1},  {0.005, 0, 2}, {0.001, 0, 2}, {0.0001, 0, 3},
        {0.002, 3, 0}, {0.002, 1, 1}, {1, -1, 1},    {1, -3, 2},    {1e-9, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " order " + std::to_string(c.factorOrder));
        THRuler r(0, c.step * 10, c.step, TFraction(1, 1), 0);
        r.SetFactorOrder(c.factorOrder);
        EXPECT_EQ(r.GetDecimals(), c.decimals);
    }
}

struct LabelCase {
    double min, max, step;
    int factorOrder;
    int skipZero;
    const char* labels;
};

TEST_F(Ruler, LabelsStandAtTheBlocksAndShowTheScaledValue) {
    const LabelCase cases[] = {
        {0, 10, 1, 0, 0, "0 10"},
        {-1, 1, 0.1, 0, 0, "-1.0 0.0 1.0"},
        {-1, 1, 0.1, 0, 1, "-1.0 1.0"},
        {0, 0.05, 0.002, 3, 0, "0 10 20 30 40 50"},
        {0.1, 2, 0.25, 0, 0, "0.0 1.0 2.0"},
        {1, 2.5, 0.3, 0, 0, "1.0 1.3 1.6 1.9 2.2 2.5"},
        {0, 0.04, 0.005, 0, 0, "0.00 0.01 0.02 0.03 0.04"},
        {0, 1000, 100, 0, 0, "0 1000"},
        {0, 10, 1, -1, 0, "0.0 1.0"},
        {0, 200, 10, -2, 0, "0.0 1.0 2.0"},
        // The value 0 of a scale counted from -0.9 is -5.6e-17: no "-0.0", and skip-zero
        // still drops it.
        {-0.9, 0.6, 0.3, 0, 0, "-0.9 -0.6 -0.3 0.0 0.3 0.6"},
        {-0.9, 0.6, 0.3, 0, 1, "-0.9 -0.6 -0.3 0.3 0.6"},
        // Decimals beyond 7 are printed with 7.
        {0, 1e-9, 1e-10, 0, 0, "0.0000000 0.0000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " by " +
                     std::to_string(c.step));
        THRuler r(c.min, c.max, c.step, TFraction(1, 1), 0);
        r.SetFactorOrder(c.factorOrder);
        r.SetSkipZero(c.skipZero);
        EXPECT_EQ(Labels(r), c.labels);
    }
}

TEST_F(Ruler, LabelsTooLongForNineteenCharactersAreShortened) {
    const THRuler huge(1e30, 1.0, TRange<int>(0, 2), TFraction(1, 1), 0);
    EXPECT_EQ(huge.GetValueText(0), "1e+30");
    THRuler fine(1e12, 1.0, TRange<int>(0, 2), TFraction(1, 1), 0);
    fine.SetDecimals(7);
    EXPECT_EQ(fine.GetValueText(1), "1e+12");  // "1000000000001.0000000" is 21 long
    fine.SetDecimals(5);
    EXPECT_EQ(fine.GetValueText(1), "1000000000001.00000");  // 19 fit
}

TEST_F(Ruler, HorizontalDashesAndLabelsBelow) {
    THRuler r(0, 10, 1, TFraction(10, 1), 0);
    r.SetColors(kBlack, kGray);
    r.SetFont(&font);

    // Dash lengths along the ruler: long at the block's start, middle at its half.
    r.SetFlags(TRuler::rfNoValues);
    Canvas dashes(TSize(130, 32));
    r.Draw(dashes.dc, TPoint(10, 5));
    std::string lengths;
    for (int p = 0; p <= 10; ++p) {
        lengths += char('0' + dashes.Run(10 + 10 * p, 5, 0, 1));
        EXPECT_EQ(dashes.At(10 + 10 * p, 5), kBlack);
    }
    EXPECT_EQ(lengths, "62222422226");
    EXPECT_FALSE(dashes.Painted(TRect(11, 5, 20, 12)));

    r.SetFlags(0);
    Canvas drawn(TSize(130, 32));
    r.Draw(drawn.dc, TPoint(10, 5));

    // The same picture made by hand: labels centred on their dash, base line len + 8 below.
    Canvas expected(TSize(130, 32));
    const TPen pen(kBlack);
    expected.dc.SelectObject(pen);
    const int len[] = {6, 2, 2, 2, 2, 4, 2, 2, 2, 2, 6};
    for (int p = 0; p <= 10; ++p) {
        expected.dc.MoveTo(10 + 10 * p, 5);
        expected.dc.LineTo(10 + 10 * p, 5 + len[p]);
    }
    expected.dc.SelectObject(font);
    expected.dc.SetBkMode(TRANSPARENT);
    expected.dc.SetTextColor(kBlack);
    expected.dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    expected.dc.TextOut(10, 19, "0");
    expected.dc.TextOut(110, 19, "10");
    EXPECT_TRUE(expected.Painted(TRect(0, 12, 130, 20)));
    EXPECT_TRUE(drawn == expected);
}

// A band's ruler of 50..200 by 2 at 3 pixels a step labels every 10 at 15 pixels: "100" is
// wider than that, and the labels ran together ("80 90100110120"). Labels are thinned out to
// whole multiples of the block until the widest has its room; where they fit, all stay.
TEST_F(Ruler, HorizontalLabelsNeverRunTogether) {
    struct Case {
        double min, max, step;
        int pixels;
        int stride;
        int labels;  // label groups on the canvas
    };
    const Case cases[] = {
        {50, 200, 2, 3, 2, 8},       // 60, 80, ... 200 (and 50 is no multiple)
        {0, 10, 1, 10, 1, 2},        // 0 and 10, far apart
        {0.2, 0.4, 0.05, 10, 1, 3},  // 0.2, 0.3, 0.4 at 20 pixels: they fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        THRuler r(c.min, c.max, c.step, TFraction(c.pixels, 1), 0);
        r.SetColors(kBlack, kGray);
        r.SetFont(&font);
        Canvas drawn(TSize(300, 32));
        drawn.dc.SelectObject(font);
        EXPECT_EQ(r.LabelStride(drawn.dc), c.stride);
        r.Draw(drawn.dc, TPoint(20, 2));
        // Columns with label ink, grouped: each label stands 3 blank columns or more apart from
        // the next (the gaps inside a label are narrower).
        int groups = 0, blank = 100;
        for (int x = 0; x < 300; ++x) {
            if (drawn.Painted(TRect(x, 10, x + 1, 22))) {
                groups += blank >= 3 ? 1 : 0;
                blank = 0;
            } else {
                ++blank;
            }
        }
        EXPECT_EQ(groups, c.labels);
    }
}

TEST_F(Ruler, OtherSideDrawsUpwardWithLabelsAbove) {
    // Bit 1 alone: the side rule is false.
    THRuler r(0, 10, 1, TFraction(10, 1), TRuler::rfOtherSide | TRuler::rfNoValues);
    r.SetColors(kBlack, kGray);
    Canvas drawn(TSize(130, 20));
    r.Draw(drawn.dc, TPoint(10, 12));
    EXPECT_EQ(drawn.Run(10, 12, 0, -1), 6);
    EXPECT_EQ(drawn.Run(60, 12, 0, -1), 4);
    EXPECT_EQ(drawn.Run(20, 12, 0, -1), 2);
    EXPECT_EQ(drawn.At(10, 13), kBack);
    EXPECT_EQ(r.ValuePlace(0, TScale::dsLong), TPoint(0, -6));
    // Both bits: the usual side again, with the coordinates reversed.
    const THRuler both(0, 10, 1, TFraction(10, 1), TRuler::rfOtherSide | TRuler::rfReversed);
    EXPECT_EQ(both.ValuePlace(0, TScale::dsLong), TPoint(0, 14));
    EXPECT_EQ(both.GetTextAlign(), unsigned(TA_BASELINE | TA_CENTER));
}

TEST_F(Ruler, VerticalReversedRulerGrowsUpwardWithLabelsOnTheRight) {
    // Bit 0 alone: dashes to the right, labels left-aligned after them.
    TVRuler r(0, 20, 1, TFraction(2, 1), TRuler::rfReversed);
    r.SetColors(kBlack, kGray);
    r.SetFont(&font);
    EXPECT_EQ(r.GetTextAlign(), unsigned(TA_BASELINE | TA_LEFT));
    Canvas drawn(TSize(40, 70));
    r.Draw(drawn.dc, TPoint(5, 60));
    EXPECT_EQ(drawn.Run(5, 60, 1, 0), 6);  // position 0 at the origin
    EXPECT_EQ(drawn.Run(5, 50, 1, 0), 4);  // position 5 ten pixels up
    EXPECT_EQ(drawn.Run(5, 20, 1, 0), 6);  // position 20 forty pixels up
    EXPECT_EQ(drawn.Run(5, 58, 1, 0), 2);

    Canvas expected(TSize(40, 70));
    const TPen pen(kBlack);
    expected.dc.SelectObject(pen);
    for (int p = 0; p <= 20; ++p) {
        const int len = p % 10 == 0 ? 6 : p % 5 == 0 ? 4 : 2;
        expected.dc.MoveTo(5, 60 - 2 * p);
        expected.dc.LineTo(5 + len, 60 - 2 * p);
    }
    expected.dc.SelectObject(font);
    expected.dc.SetBkMode(TRANSPARENT);
    expected.dc.SetTextColor(kBlack);
    expected.dc.SetTextAlign(TA_BASELINE | TA_LEFT);
    expected.dc.TextOut(12, 60, "0");
    expected.dc.TextOut(12, 40, "10");
    expected.dc.TextOut(12, 20, "20");
    EXPECT_TRUE(drawn == expected);

    // The usual side: dashes to the left, labels right-aligned one pixel before them.
    const TVRuler usual(0, 20, 1, TFraction(2, 1), 0);
    EXPECT_EQ(usual.GetTextAlign(), unsigned(TA_BASELINE | TA_RIGHT));
    EXPECT_EQ(usual.ValuePlace(0, TScale::dsMiddle), TPoint(-5, 0));
}

TEST_F(Ruler, PositionsOutsideTheScaleAreGray) {
    THRuler r(0.0, 1.0, TRange<int>(3, 17), TFraction(4, 1), TRuler::rfAutoGrays);
    r.SetBlock(&TScale::block10);
    EXPECT_EQ(r.GetGrays(), TRange<int>(0, 20));
    EXPECT_EQ(r.GetOriginPos(), 3);
    EXPECT_EQ(r.GetGraysLen(), 81);
    EXPECT_EQ(r.GetBlacksLen(), 57);
    r.SetColors(kBlack, kGray);
    r.SetFont(&font);
    Canvas drawn(TSize(100, 30));
    r.Draw(drawn.dc, TPoint(20, 2));
    // Position p at x = 8 + 4p.
    EXPECT_EQ(drawn.At(8, 2), kGray);
    EXPECT_EQ(drawn.At(8, 7), kGray);
    EXPECT_EQ(drawn.Run(12, 2, 0, 1), 2);
    EXPECT_EQ(drawn.At(16, 2), kGray);
    EXPECT_EQ(drawn.At(20, 2), kBlack);
    EXPECT_EQ(drawn.At(76, 2), kBlack);
    EXPECT_EQ(drawn.At(80, 2), kGray);
    EXPECT_EQ(drawn.At(88, 7), kGray);
    EXPECT_EQ(drawn.At(88, 2), kGray);
    EXPECT_GE(drawn.Run(48, 2, 0, 1), 6);  // long dash, then its label
    EXPECT_EQ(drawn.Run(68, 2, 0, 1), 4);
    // Labels take the colour of their position.
    const TRect label0(0, 10, 16, 30), label10(38, 10, 58, 30), label20(78, 10, 100, 30);
    EXPECT_TRUE(drawn.Has(label0, kGray));
    EXPECT_FALSE(drawn.Has(label0, kBlack));
    EXPECT_TRUE(drawn.Has(label10, kBlack));
    EXPECT_FALSE(drawn.Has(label10, kGray));
    EXPECT_TRUE(drawn.Has(label20, kGray));
    EXPECT_FALSE(drawn.Has(label20, kBlack));
}

TEST_F(Ruler, BlockIndexStartsAtTheFirstGrayPosition) {
    THRuler r(0.0, 1.0, TRange<int>(-13, 7), TFraction(2, 1), TRuler::rfNoValues);
    r.SetBlock(&TScale::block5);
    EXPECT_EQ(r.GetOriginPos(), 0);
    r.SetColors(kBlack, kGray);
    Canvas drawn(TSize(70, 10));
    r.Draw(drawn.dc, TPoint(40, 1));
    std::string lengths;
    for (int p = -13; p <= 7; ++p) {
        lengths += char('0' + drawn.Run(40 + 2 * p, 1, 0, 1));
    }
    EXPECT_EQ(lengths, "222622226222262222622");
}

TEST_F(Ruler, NoDashesNoValuesAndTheDcAfterwards) {
    THRuler r(0, 10, 1, TFraction(10, 1), TRuler::rfNoDashes | TRuler::rfNoValues);
    r.SetColors(kBlack, kGray);
    r.SetFont(&font);
    Canvas drawn(TSize(130, 32));
    const TPen pen(TColor(1, 2, 3));
    drawn.dc.SelectObject(pen);
    const HGDIOBJ fontBefore = drawn.dc.GetCurrentObject(OBJ_FONT);
    r.Draw(drawn.dc, TPoint(10, 5));
    EXPECT_FALSE(drawn.Painted(TRect(0, 0, 130, 32)));
    EXPECT_EQ(drawn.dc.GetCurrentObject(OBJ_PEN), HGDIOBJ(HPEN(pen)));
    EXPECT_EQ(drawn.dc.GetCurrentObject(OBJ_FONT), fontBefore);
    EXPECT_EQ(drawn.dc.GetBkMode(), TRANSPARENT);

    // Labels without dashes.
    r.SetFlags(TRuler::rfNoDashes);
    r.Draw(drawn.dc, TPoint(10, 5));
    EXPECT_FALSE(drawn.Painted(TRect(0, 0, 130, 9)));
    EXPECT_TRUE(drawn.Painted(TRect(0, 9, 130, 22)));
}

TEST_F(Ruler, DialMarksStandOnTheCircle) {
    const TRRuler big(0, 360, 30, TFraction(30, 1), 0, 50);
    EXPECT_EQ(big.PointFromCoord(0), TPoint(0, -50));
    EXPECT_EQ(big.PointFromCoord(90), TPoint(50, 0));
    EXPECT_EQ(big.PointFromCoord(180), TPoint(0, 50));
    EXPECT_EQ(big.PointFromCoord(270), TPoint(-50, 0));
    EXPECT_EQ(big.ValuePlace(90, TScale::dsLong), TPoint(14, 3));
    EXPECT_EQ(big.ValuePlace(0, TScale::dsLong), TPoint(0, -11));
    EXPECT_EQ(big.GetSize(), TSize(0, 0));
    EXPECT_EQ(big.GetTextAlign(), unsigned(TA_BASELINE | TA_CENTER));
    const TRRuler inward(0, 360, 30, TFraction(30, 1), TRuler::rfReversed, 50);
    EXPECT_EQ(inward.ValuePlace(90, TScale::dsLong), TPoint(-14, 3));

    // The light clock's dial: twelve marks without numbers, radius 11, middle dashes outward.
    TRRuler dial(0, 360, 30, TFraction(30, 1), TRuler::rfNoValues, 11);
    EXPECT_EQ(dial.GetPosRange(), TRange<int>(0, 12));
    dial.SetColors(kBlack, kGray);
    Canvas drawn(TSize(40, 40));
    dial.Draw(drawn.dc, TPoint(20, 20));
    EXPECT_EQ(drawn.Run(20, 9, 0, -1), 4);  // 0 degrees: up from (20, 9)
    EXPECT_EQ(drawn.At(20, 5), kBack);
    EXPECT_EQ(drawn.Run(31, 20, 1, 0), 4);  // 90 degrees: right from (31, 20)
    EXPECT_EQ(drawn.Run(20, 31, 0, 1), 4);  // 180 degrees
    EXPECT_EQ(drawn.Run(9, 20, -1, 0), 4);  // 270 degrees
    EXPECT_EQ(drawn.At(20, 20), kBack);
    EXPECT_TRUE(drawn.Has(TRect(25, 8, 34, 16), kBlack));  // 30 and 60 degrees
}

}  // namespace
