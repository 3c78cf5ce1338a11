// The media of the wave areas: each one's source geometry, how its source moves, the gas shade,
// and what the pictures show of them: the medium at rest, the piston head clear of the guide's
// end mark over the whole stroke, the bar's first band at the struck end.
#include "gas_area.h"
#include "ripples1_host.h"
#include "ripples2_host.h"
#include "ripples_fixture.h"
#include "ripples_ids.h"
#include "solid_harmonic.h"

namespace {

using namespace ripples_testing;

constexpr unsigned white = 0xFFFFFF;
constexpr unsigned green = 0x00FF00;
constexpr unsigned blue = 0x0000FF;
constexpr unsigned grey = 0x808080;
constexpr unsigned lightGrey = 0xC0C0C0;
constexpr unsigned black = 0x000000;
// Every area is 390 x 81; its middle row is 40.
constexpr int midY = 40;

struct TGeometry {
    int id;
    TPoint origin, hotSpot;
    TRect clear;
    int stripHeight;
    TSize picture;
    int arrowHeight;
};

void ExpectGeometry(const TWaveArea* a, const TGeometry& g) {
    SCOPED_TRACE(g.id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetSourceOrigin(), g.origin);
    EXPECT_EQ(a->GetHotSpot(), g.hotSpot);
    EXPECT_EQ(a->GetSourcePicture().GetHotSpot(), g.hotSpot);
    EXPECT_EQ(a->GetClearRect(), g.clear);
    EXPECT_EQ(a->GetStripHeight(), g.stripHeight);
    EXPECT_EQ(a->GetSourcePicture().GetSize(), g.picture);
    EXPECT_EQ(a->GetVisibleWidth(), 390 - g.origin.x - 2);
}

class WaveMedia : public TRipplesTest {};

TEST_F(WaveMedia, TheSourcesOfTheMechanicalWaves) {
    Open<TRipples1Host>();
    const TGeometry rope{0, {40, midY}, {32, 7}, {8, 3, 40, 78}, 43, {32, 25}, 10};
    const TGeometry piston{0, {113, midY}, {90, 24}, {3, 16, 43, 64}, 49, {90, 49}, 10};
    for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC}) {
        TGeometry g = rope;
        g.id = id;
        ExpectGeometry(Area(id), g);
    }
    for (const int id : {ID_GASPULSE, ID_GASHARMONIC, ID_WATERPULSE, ID_WATERHARMONIC}) {
        TGeometry g = piston;
        g.id = id;
        ExpectGeometry(Area(id), g);
    }
    // The hand moves up and down, the piston along the medium, which it carries with it.
    const TWaveArea* hand = Area(ID_ROPEHARMONIC);
    const TWaveArea* gas = Area(ID_GASHARMONIC);
    EXPECT_EQ(hand->SourceOffset(16), TPoint(0, -16));
    EXPECT_EQ(gas->SourceOffset(16), TPoint(16, 0));
    EXPECT_EQ(hand->StripRect(16), TRect(40, midY - 21, 388, midY + 22));
    EXPECT_EQ(gas->StripRect(16), TRect(97, midY - 24, 388, midY + 25));
    EXPECT_EQ(gas->StripRect(-16), TRect(129, midY - 24, 388, midY + 25));
}

TEST_F(WaveMedia, TheHammerStrikesTheBarWhichStaysInPlace) {
    Open<TRipples2Host>();
    ExpectGeometry(Area(ID_SOLIDWAVE),
                   {ID_SOLIDWAVE, {50, midY}, {17, 2}, {13, 38, 50, 63}, 21, {17, 25}, 10});
    ExpectGeometry(Area(ID_GASWAVE),
                   {ID_GASWAVE, {113, midY}, {90, 24}, {3, 16, 43, 64}, 49, {90, 49}, 24});
    const TWaveArea* bar = Area(ID_SOLIDWAVE);
    EXPECT_EQ(bar->SourceOffset(16), TPoint(16, 0));
    EXPECT_EQ(bar->StripRect(16), bar->StripRect(0));
    // The hammer only moves away from the bar.
    for (int i = 0; i < 40; ++i) {
        EXPECT_GE(bar->Profile(i * 0.025), 0.0) << i;
    }
    EXPECT_NEAR(bar->Profile(0.75), 0.4, 1e-12);
}

// The shade keeps every component a byte, also beyond the amplitudes the bands allow.
TEST_F(WaveMedia, TheGasShadeStaysInTheColourRange) {
    struct TCase {
        double y;
        TColor colour;
    };
    const TCase cases[] = {
        {0.0, TColor(0, 255, 0)},      {0.4, TColor(120, 255, 120)}, {-0.4, TColor(0, 135, 0)},
        {0.85, TColor(255, 255, 255)}, {1.0, TColor(255, 255, 255)}, {-1.0, TColor(0, 0, 0)},
        {-5.0, TColor(0, 0, 0)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TGasArea::Shade(c.y), c.colour) << c.y;
    }
}

TEST_F(WaveMedia, EachMediumAtRest) {
    Open<TRipples1Host>();
    const TWindow* lower = Window(ID_ROPEHARMONIC);
    // The rope: one straight line from the hand to the right end.
    EXPECT_EQ(RowsOf(lower, 100, 3, 78, 0xFF00FF), RowsOf(lower, 380, 3, 78, 0xFF00FF));
    // The gas: one green block from the piston face to the right end, between its walls.
    Click(176, 243);
    Step(1);
    for (const int x : {114, 200, 387}) {
        for (const int y : {midY - 24, midY, midY + 24}) {
            EXPECT_EQ(Pixel(lower, x, y), green) << x << " " << y;
        }
        EXPECT_EQ(Pixel(lower, x, midY - 25), black) << x;
        EXPECT_EQ(Pixel(lower, x, midY + 25), black) << x;
    }
    // Water: blue below the rest level, white above, the lower wall only.
    Click(176, 263);
    Step(1);
    for (const int x : {114, 200, 387}) {
        EXPECT_EQ(Pixel(lower, x, midY), blue) << x;
        EXPECT_EQ(Pixel(lower, x, midY + 24), blue) << x;
        EXPECT_EQ(Pixel(lower, x, midY - 1), white) << x;
        EXPECT_EQ(Pixel(lower, x, midY - 25), white) << x;
        EXPECT_EQ(Pixel(lower, x, midY + 25), black) << x;
    }
}

// Over a whole stroke of the piston (a pulse and a harmonic period), the guide's end mark
// stays whole and white gas-free space stays between it and the piston's head.
TEST_F(WaveMedia, ThePistonHeadsStayClearOfTheEndMark) {
    Open<TRipples1Host>();
    for (const int radioY : {243, 263}) {
        Click(176, radioY);
        Step(1);
        Click(362, 218);
        Step(1);
        for (int k = 0; k < 24; ++k) {
            for (const int id : {radioY == 243 ? ID_GASPULSE : ID_WATERPULSE,
                                 radioY == 243 ? ID_GASHARMONIC : ID_WATERHARMONIC}) {
                const TWindow* w = Window(id);
                for (int y = midY - 25; y <= midY + 25; ++y) {
                    ASSERT_EQ(Pixel(w, 78, y), black) << "step " << k << " row " << y;
                }
                for (const int y : {midY - 20, midY - 10, midY + 10, midY + 20}) {
                    for (int x = 79; x <= 84; ++x) {
                        ASSERT_EQ(Pixel(w, x, y), white)
                            << "area " << id << " step " << k << " at " << x << " " << y;
                    }
                }
            }
            Step(1);
        }
        Click(362, 247);
        Step(1);
    }
}

TEST_F(WaveMedia, TheBarsFirstBandStartsAtTheStruckEnd) {
    Open<TRipples2Host>();
    Click(53, 279);
    Step(1);
    // Phase 0: 9 grey columns (20 A + 1 at A = 0.4 m) from the struck end.
    const TWindow* w = Window(ID_SOLIDWAVE);
    for (int x = 51; x < 59; ++x) {
        EXPECT_EQ(Pixel(w, x, midY), grey) << x;
    }
    EXPECT_EQ(Pixel(w, 59, midY), lightGrey);
    EXPECT_EQ(Pixel(w, 50, midY), black);
}

}  // namespace
