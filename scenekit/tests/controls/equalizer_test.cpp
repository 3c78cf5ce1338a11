// The library's slider: the position / coordinate mappings, ranges, clicks and drags, and the
// thumb drawn over its background.
#include <gtest/gtest.h>

#include "ctl_base_test_support.h"
#include "hostlink/colour.h"
#include "scenekit/equalizer.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

// Logs the slider's own hooks with the position they see. The rectangle is 30 high on purpose: the
// mapping test expects the control to cut it to 12.
class TProbeEq : public TEqualizer {
  public:
    TProbeEq(TWindow* parent, TExternalCtlsContainer* ecc, int pos, const TRange<int>& r, TLog& log)
        : TEqualizer(parent, ecc, TRect(0, 0, 100, 30), pos, r), log(log) {}
    void EventMove() override { log.push_back("move " + std::to_string(position)); }
    void EventStop() override { log.push_back("stop " + std::to_string(position)); }
    TLog& log;
};

class Equalizer : public ::testing::Test {
  protected:
    // The colours are shared statics, so they are saved first and put back in the destructor,
    // which runs even when a test fails. Fixed values let the drawing test compare exact pixels.
    Equalizer() : savedHost(TColour::host), savedBkg(TColour::bkg) {
        TColour::host = TColor(0, 128, 128);
        TColour::bkg = TColor(255, 255, 255);
    }
    ~Equalizer() override {
        TColour::host = savedHost;
        TColour::bkg = savedBkg;
    }
    // Builds a slider with a real window and returns it with an empty log. Tests that need a
    // slider without a window construct one on the stack instead.
    TProbeEq* Open(int pos, const TRange<int>& r) {
        group = new ctltest::TProbeGroup(fx.frame.get(), TRect(10, 10, 110, 40));
        eq = new TProbeEq(group, group, pos, r, fx.log);
        group->pending.push_back(eq);
        group->Create();
        h::PumpUntilIdle();
        fx.log.clear();
        return eq;
    }
    COLORREF Pixel(int x, int y) { return h::GetWindowPixel(eq->HWindow, x, y); }

    TColor savedHost, savedBkg;
    ctltest::TCtlFixture fx;
    ctltest::TProbeGroup* group = nullptr;
    TProbeEq* eq = nullptr;
};

TEST_F(Equalizer, MapsPositionsLinearlyOntoTheThumbsCoordinates) {
    TLog log;
    ctltest::TProbeGroup g(fx.frame.get(), TRect(0, 0, 100, 20));
    TProbeEq e(&g, &g, 5, TRange<int>(0, 10), log);
    // The thumb is 7 wide, so its centre stays 3 pixels from either edge: 3 to 96 in a width of
    // 100, a span of 93.
    EXPECT_EQ(e.GetCoordRange(), TRange<int>(3, 96));
    EXPECT_EQ(e.Attr.H, 12);
    EXPECT_EQ(e.GetCoord(), 50);
    struct Case {
        int coord, pos;
    };
    // Coordinate 60 gives (60 - 3) * 10 / 93 = 6.1, hence 6. Coordinates beyond the ends, such as
    // -40 and 500, are clamped to the range first.
    for (Case c : {Case{60, 6}, Case{3, 0}, Case{96, 10}, Case{-40, 0}, Case{500, 10}}) {
        EXPECT_EQ(e.PosFromCoord(c.coord), c.pos) << c.coord;
    }
    // Position 5 gives 3 + 5 * 93 / 10 = 49.5, rounded up to 50. Positions outside the range land
    // on the nearer end.
    for (Case c : {Case{50, 5}, Case{3, 0}, Case{96, 10}, Case{3, -7}, Case{96, 99}}) {
        EXPECT_EQ(e.CoordFromPos(c.pos), c.coord) << c.pos;
    }
}

TEST_F(Equalizer, AnEmptyRangeMakesPositionsPixelsAndAnOutsidePositionIsKept) {
    TLog log;
    ctltest::TProbeGroup g(fx.frame.get(), TRect(0, 0, 100, 20));
    TProbeEq pixels(&g, &g, 0, TRange<int>(0, 0), log);
    // With an empty range the span of 93 pixels becomes the range, so a position is the coordinate
    // less 3, as in 40 to 43.
    EXPECT_EQ(pixels.GetPosRange(), TRange<int>(0, 93));
    EXPECT_EQ(pixels.CoordFromPos(40), 43);
    TProbeEq outside(&g, &g, 25, TRange<int>(0, 10), log);
    // The constructor keeps 25 although the range ends at 10; just the thumb's coordinate is
    // clamped. SetRange, in the next test, does clamp the position.
    EXPECT_EQ(outside.GetPos(), 25);
    EXPECT_EQ(outside.GetCoord(), 96);
}

TEST_F(Equalizer, SetRangeClampsThePositionWithAnEventOnlyOnceTheWindowExists) {
    TLog log;
    ctltest::TProbeGroup g(fx.frame.get(), TRect(0, 0, 100, 20));
    TProbeEq silent(&g, &g, 5, TRange<int>(0, 10), log);
    // 5 is below the new minimum of 7 and is raised to it, which puts the thumb at the left end,
    // 3. Without a window this stays silent.
    silent.SetRange(TRange<int>(7, 20));
    EXPECT_EQ(silent.GetPos(), 7);
    EXPECT_EQ(silent.GetCoord(), 3);
    EXPECT_TRUE(log.empty());

    Open(5, TRange<int>(0, 10));
    eq->SetRange(TRange<int>(7, 20));
    EXPECT_EQ(eq->GetPos(), 7);
    EXPECT_EQ(eq->GetCoord(), 3);
    EXPECT_EQ(fx.log, (TLog{"move 7"}));
    fx.log.clear();
    eq->SetRange(TRange<int>(0, 20));  // the position fits: only the mapping changes
    EXPECT_EQ(eq->GetPos(), 7);
    // 7 * 93 / 20 = 32.55, rounded to 33.
    EXPECT_EQ(eq->GetCoord(), 3 + 33);
    EXPECT_TRUE(fx.log.empty());
}

TEST_F(Equalizer, AClickJumpsTheThumbAndADragReportsOnlyPositionChanges) {
    Open(5, TRange<int>(0, 10));
    h::MouseDown(eq->HWindow, {0, 5});  // left of the groove
    h::PumpUntilIdle();
    EXPECT_EQ(eq->GetCoord(), 3);
    EXPECT_EQ(eq->GetPos(), 0);
    EXPECT_EQ(fx.log, (TLog{"move 0"}));
    fx.log.clear();
    h::MouseMove(eq->HWindow, {5, 5});  // still position 0
    // While dragging, the thumb follows the pointer exactly, so the coordinate is 60 although
    // position 6 belongs at 59.
    h::MouseMove(eq->HWindow, {60, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(eq->GetCoord(), 60);
    EXPECT_EQ(fx.log, (TLog{"move 6"}));
    fx.log.clear();
    h::MouseUp(eq->HWindow, {60, 5});
    h::PumpUntilIdle();
    // 6 * 93 / 10 = 55.8 rounds to 56, so the release moves the thumb from 60 back to 59 without
    // another move event.
    EXPECT_EQ(eq->GetCoord(), 3 + 56);  // snapped to the coordinate of position 6
    EXPECT_EQ(fx.log, (TLog{"stop 6"}));
}

TEST_F(Equalizer, TheThumbIsDrawnCentredOnItsCoordinateOverTheGroove) {
    Open(5, TRange<int>(0, 10));
    const COLORREF grey = RGB(192, 192, 192);
    // Centred on 50, the thumb covers x = 47 to 53: its outline is at 47, the highlight at 48 and
    // the grey face in the middle.
    EXPECT_EQ(Pixel(50, 5), grey);
    EXPECT_EQ(Pixel(47, 5), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(48, 5), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(47, 0), RGB(0, 128, 128));  // a transparent corner shows the face
    EXPECT_EQ(Pixel(20, 0), RGB(0, 128, 128));
    eq->SetPos(10);
    EXPECT_EQ(Pixel(96, 5), grey);
    // x = 30 lies under neither thumb place, 47 to 53 or 93 to 99, so it serves as the reference
    // for bare groove.
    EXPECT_EQ(Pixel(50, 5), Pixel(30, 5));  // the old place shows the groove again
    EXPECT_EQ(Pixel(50, 0), RGB(0, 128, 128));
    eq->SetState(0);
    h::PumpUntilIdle();
    // Hidden: the groove only, the same all along.
    EXPECT_EQ(Pixel(96, 5), Pixel(30, 5));
    EXPECT_EQ(Pixel(93, 5), Pixel(30, 5));
    EXPECT_EQ(Pixel(93, 0), RGB(0, 128, 128));
}

}  // namespace
