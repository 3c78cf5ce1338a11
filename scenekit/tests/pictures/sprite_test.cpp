// Sprites: showing, hiding and moving over a background without painting the screen twice.
#include <gtest/gtest.h>

#include <vector>

#include "bmp_test_support.h"
#include "owl/dc.h"
#include "platform/harness.h"
#include "scenekit/sprite.h"
#include "scenekit/sprite_backgrounds.h"

namespace {

using bmptest::MakePicture;
using bmptest::ReadPicture;
using bmptest::TRows;

const TRows plus = {"MRM",  //
                    "RRR",  //
                    "MRM"};
const TColor magenta(255, 0, 255);

const TRows pattern = {"GBGBGBGBGB",  //
                       "BGBGBGBGBG",  //
                       "GBGBGBGBGB",  //
                       "BGBGBGBGBG",  //
                       "GBGBGBGBGB",  //
                       "BGBGBGBGBG",  //
                       "GBGBGBGBGB",  //
                       "BGBGBGBGBG"};

// A sprite over the pattern that records where its background and picture were painted and
// what the screen held when the background was asked for.
class TRecordingSprite : public TExSpriteOnBitmap {
  public:
    struct TCall {
        HDC dc;
        TRect rect;
        TRows screenThen;
    };
    TRecordingSprite(const TBitmap* background, const TBitmap* screen)
        : TExSpriteOnBitmap(*MakePicture(plus), magenta, background), screen_(screen) {}

    void RestoreBackground(TDC& dc, const TRect& rect) override {
        restores.push_back({dc.GetHDC(), rect, ReadPicture(*screen_)});
        TExSpriteOnBitmap::RestoreBackground(dc, rect);
    }
    void Draw(TDC& dc, const TPoint at, const TRect part) const override {
        draws.push_back({dc.GetHDC(), part + at, {}});
        TExSpriteOnBitmap::Draw(dc, at, part);
    }

    std::vector<TCall> restores;
    mutable std::vector<TCall> draws;

  private:
    const TBitmap* screen_;
};

class Sprites : public ::testing::Test {
  protected:
    Sprites()
        : background(MakePicture(pattern)),
          screen(MakePicture(pattern)),
          dc(screen.get(), TPoint(0, 0)),
          sprite(background.get(), screen.get()) {}

    TRows Screen() const { return ReadPicture(*screen); }
    // The pattern with the sprite's picture at device point p.
    static TRows Expected(const TPoint& p) {
        TRows rows = pattern;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (plus[y][x] != 'M') {
                    rows[p.y - 1 + y][p.x - 1 + x] = plus[y][x];
                }
            }
        }
        return rows;
    }

    platform::harness::Session session;
    std::unique_ptr<TBitmap> background;
    std::unique_ptr<TBitmap> screen;
    TMemoryDCx dc;
    TRecordingSprite sprite;
};

TEST_F(Sprites, HiddenUntilShownAndHidingTwiceIsHarmless) {
    sprite.SetHotSpot(TPoint(1, 1));
    EXPECT_TRUE(sprite.IsHidden());
    sprite.Hide(dc);
    EXPECT_TRUE(sprite.restores.empty());

    sprite.Show(dc, TPoint(3, 3));
    EXPECT_FALSE(sprite.IsHidden());
    EXPECT_EQ(Screen(), Expected(TPoint(3, 3)));

    sprite.Hide(dc);
    sprite.Hide(dc);
    ASSERT_EQ(sprite.restores.size(), 1u);
    EXPECT_EQ(sprite.restores[0].rect, TRect(2, 2, 5, 5));
    EXPECT_EQ(Screen(), pattern);

    // A move of a hidden sprite shows it.
    sprite.Move(dc, TPoint(6, 4));
    EXPECT_EQ(sprite.restores.size(), 1u);
    EXPECT_EQ(Screen(), Expected(TPoint(6, 4)));
}

TEST_F(Sprites, MoveByLessThanTheSizeComposesOffScreenAndCopiesOnce) {
    sprite.SetHotSpot(TPoint(1, 1));
    sprite.Show(dc, TPoint(3, 3));
    const TRows before = Screen();
    sprite.draws.clear();

    struct TCase {
        TPoint to;
        TRect area;
    };
    // Each move starts from the previous place.
    const std::vector<TCase> cases = {{{5, 4}, {2, 2, 7, 6}},
                                      {{4, 2}, {3, 1, 7, 6}},
                                      {{4, 2}, {3, 1, 6, 4}},
                                      {{6, 4}, {3, 1, 8, 6}}};
    TRows shown = before;
    for (const TCase& c : cases) {
        sprite.restores.clear();
        sprite.draws.clear();
        sprite.Move(dc, c.to);
        // One background and one picture, both into the same off-screen DC, covering the
        // union of the two places; the screen was untouched until the composed copy.
        ASSERT_EQ(sprite.restores.size(), 1u);
        ASSERT_EQ(sprite.draws.size(), 1u);
        EXPECT_NE(sprite.restores[0].dc, dc.GetHDC());
        EXPECT_EQ(sprite.draws[0].dc, sprite.restores[0].dc);
        EXPECT_EQ(sprite.restores[0].rect, c.area);
        EXPECT_EQ(sprite.restores[0].screenThen, shown);
        EXPECT_EQ(sprite.GetPosition(), c.to);
        shown = Expected(c.to);
        EXPECT_EQ(Screen(), shown);
    }
}

TEST_F(Sprites, MoveByTheSizeOrMoreRestoresTheOldPlaceAndDrawsTheNewOne) {
    sprite.SetHotSpot(TPoint(1, 1));
    for (const TPoint to : {TPoint(4, 1), TPoint(4, 4), TPoint(8, 6)}) {
        sprite.Show(dc, TPoint(1, 1));
        sprite.restores.clear();
        sprite.draws.clear();
        sprite.Move(dc, to);
        ASSERT_EQ(sprite.restores.size(), 1u) << to.x << "," << to.y;
        EXPECT_EQ(sprite.restores[0].dc, dc.GetHDC());
        EXPECT_EQ(sprite.restores[0].rect, TRect(0, 0, 3, 3));
        ASSERT_EQ(sprite.draws.size(), 1u);
        EXPECT_EQ(sprite.draws[0].dc, dc.GetHDC());
        EXPECT_EQ(sprite.draws[0].rect, TRect(to.x - 1, to.y - 1, to.x + 2, to.y + 2));
        EXPECT_EQ(Screen(), Expected(to));
        sprite.Hide(dc);
    }
}

TEST_F(Sprites, MoveKeepsTheOldPlaceWhenTheDCOriginMoved) {
    sprite.SetHotSpot(TPoint(1, 1));
    sprite.Show(dc, TPoint(5, 4));
    // Logical (4, 3) is device (6, 4) now: one pixel to the right of the old place.
    dc.SetViewportOrg(TPoint(2, 1));
    sprite.restores.clear();
    sprite.Move(dc, TPoint(4, 3));
    ASSERT_EQ(sprite.restores.size(), 1u);
    EXPECT_EQ(sprite.restores[0].rect, TRect(2, 2, 6, 5));
    EXPECT_EQ(Screen(), Expected(TPoint(6, 4)));
    // A far move in the moved origin restores the old place where it is on the device.
    sprite.Move(dc, TPoint(0, 4));
    EXPECT_EQ(Screen(), Expected(TPoint(2, 5)));
}

TEST_F(Sprites, SpriteOnPaperFillsItsOldPlaceWithTheColour) {
    TExSpriteOnPaper paper(*MakePicture(plus), magenta, TColor(255, 255, 0));
    paper.Show(dc, TPoint(0, 0));
    paper.Move(dc, TPoint(1, 0));
    const TRows top = ReadPicture(*screen, TRect(0, 0, 5, 4));
    EXPECT_EQ(top, (TRows{"YYRYG",  //
                          "YRRRB",  //
                          "YYRYG",  //
                          "BGBGB"}));
}

}  // namespace
