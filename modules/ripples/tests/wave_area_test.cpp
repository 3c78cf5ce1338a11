// The wave areas of the mechanical-waves simulation measured from their pictures: where the
// pulse and the harmonic wave stand after a known number of steps, the wavelength from the
// rope's crossings of its rest line, the exact repetition after a period, the equality of a
// running picture with a full repaint, and the strips the areas render.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/msgbox_script.h"
#include "ripples1_host.h"
#include "ripples_fixture.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/floating_band.h"

namespace {

using namespace ripples_testing;

constexpr unsigned magenta = 0xFF00FF;
constexpr unsigned black = 0x000000;
// The areas are 390 x 81: the rope's source origin is (40, 40), its visible width 348.
constexpr int originX = 40;
constexpr int lastX = originX + 348;
constexpr int runX = 362, runY = 218, initX = 362, initY = 247;

class WaveArea : public TRipplesTest {
  protected:
    void SetUp() override { Open<TRipples1Host>(); }

    // The rope's height in column x (mean of its rows), none where it is not drawn.
    std::optional<double> RopeY(const TWindow* w, int x) const {
        const auto rows = RowsOf(w, x, 3, 78, magenta);
        if (rows.empty()) {
            return std::nullopt;
        }
        double sum = 0;
        for (const int y : rows) {
            sum += y;
        }
        return sum / double(rows.size());
    }
    // The rope's displacement below its rest level, column by column from the source origin.
    std::vector<double> Displacements(const TWindow* w) const {
        std::vector<double> d;
        for (int x = originX + 1; x < lastX; ++x) {
            d.push_back(RopeY(w, x).value_or(rest) - rest);
        }
        return d;
    }
    // Columns where the rope passes its rest line going down (displacement growing).
    std::vector<int> DownCrossings(const TWindow* w) const {
        const auto d = Displacements(w);
        std::vector<int> xs;
        for (std::size_t i = 1; i < d.size(); ++i) {
            if (d[i - 1] < 0 && d[i] >= 0) {
                xs.push_back(originX + 1 + int(i));
            }
        }
        return xs;
    }
    // Runs and steps until the phase is the given number of steps past 0.
    void RunFor(int steps) {
        Click(runX, runY);
        Step(1 + steps);
    }

    double rest = 0;
};

TEST_F(WaveArea, OpensAtRestWithTheRopeStraight) {
    const TWindow* lower = Window(ID_ROPEHARMONIC);
    const auto y = RopeY(lower, 200);
    ASSERT_TRUE(y.has_value());
    for (const int x : {originX + 2, 100, 300, lastX - 2}) {
        EXPECT_EQ(RopeY(lower, x), y) << x;
        EXPECT_EQ(RopeY(Window(ID_ROPEPULSE), x), y) << x;
    }
    EXPECT_EQ(Area(ID_ROPEHARMONIC)->IsStopped(), 1);
    EXPECT_EQ(Area(ID_ROPEPULSE)->IsStopped(), 1);
}

TEST_F(WaveArea, RunRendersOneCycleOfEachWave) {
    Click(runX, runY);
    const TWaveArea* harmonic = Area(ID_ROPEHARMONIC);
    const TWaveArea* pulse = Area(ID_ROPEPULSE);
    EXPECT_EQ(harmonic->IsStopped(), 0);
    EXPECT_EQ(harmonic->GetStripLength(), 480);
    EXPECT_DOUBLE_EQ(harmonic->GetCycle(), 3.0);
    EXPECT_EQ(pulse->GetStripLength(), 508);
    EXPECT_DOUBLE_EQ(pulse->GetCycle(), 3.175);
    EXPECT_EQ(Window(ID_ROPEHARMONIC)->GetStrip()->Width(), 480);
    EXPECT_EQ(Window(ID_ROPEHARMONIC)->GetStrip()->Height(), 43);
    // The first step shows phase 0, every further one 50 ms more.
    Step(1);
    EXPECT_EQ(harmonic->GetPhase(), 0.0);
    Step(7);
    EXPECT_NEAR(harmonic->GetPhase(), 0.35, 1e-9);
    EXPECT_EQ(host->GetCurrentMode(), ripples1::modeRunning | ripples1::modeRope);
}

TEST_F(WaveArea, TheHarmonicWaveStandsWhereItsSpeedPutsIt) {
    rest = *RopeY(Window(ID_ROPEHARMONIC), 200);
    // After 0.25 s the medium d pixels out shows A sin 2 pi (0.25 - d / 160) = A cos (2 pi d /
    // 160): it passes its rest line going down at d = 120 and 280.
    RunFor(5);
    const auto xs = DownCrossings(Window(ID_ROPEHARMONIC));
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], originX + 120, 2);
    EXPECT_NEAR(xs[1], originX + 280, 2);
}

TEST_F(WaveArea, TheWavelengthMeasuredOnTheRopeIsVOverF) {
    struct TCase {
        double f;
        int lambda;
    };
    for (const TCase c : {TCase{1.0, 160}, TCase{2.0, 80}, TCase{1.5, 106}}) {
        SCOPED_TRACE(c.f);
        rest = *RopeY(Window(ID_ROPEHARMONIC), 200);
        Control<TFloatingBand>(ID_FREQUENCY)->Set(c.f);
        RunFor(13);
        const auto xs = DownCrossings(Window(ID_ROPEHARMONIC));
        ASSERT_GE(xs.size(), 2u);
        for (std::size_t i = 1; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i] - xs[i - 1], c.lambda, 2) << i;
        }
        Click(initX, initY);
        Step(1);
    }
}

TEST_F(WaveArea, ThePulseAndItsArrowTravelAtTheSpeed) {
    const TWindow* upper = Window(ID_ROPEPULSE);
    rest = *RopeY(upper, 200);
    // 1.5 s after the start the crest (T/4 of the source) is 40 v (1.5 - 0.25) = 200 pixels
    // out, the trough 120, the middle 160 with the arrow starting there, 32 pixels long.
    RunFor(30);
    const auto d = Displacements(upper);
    // The middles of the columns where the rope is lowest and highest.
    const auto middle = [&](double extreme) {
        double sum = 0;
        int n = 0;
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (d[i] == extreme) {
                sum += double(i);
                ++n;
            }
        }
        return sum / n + originX + 1;
    };
    const double crest = middle(*std::max_element(d.begin(), d.end()));
    const double trough = middle(*std::min_element(d.begin(), d.end()));
    EXPECT_NEAR(crest, originX + 200, 2);
    EXPECT_NEAR(trough, originX + 120, 2);
    EXPECT_NEAR(*std::max_element(d.begin(), d.end()), 16, 1.5);
    EXPECT_NEAR(*std::min_element(d.begin(), d.end()), -16, 1.5);
    // At rest ahead of the pulse and behind it.
    for (const int x : {originX + 30, originX + 300}) {
        EXPECT_EQ(d[std::size_t(x - originX - 1)], 0.0) << x;
    }
    // The arrow, 10 pixels below the strip's top (the strip is 43 high around row 40).
    const int arrowY = 40 - 21 + 10;
    int shaft = 0;
    for (int x = originX + 160; x < originX + 192; ++x) {
        shaft += Pixel(upper, x, arrowY) == black;
    }
    EXPECT_GE(shaft, 28);
    EXPECT_NE(Pixel(upper, originX + 120, arrowY), black);
    EXPECT_NE(Pixel(upper, originX + 230, arrowY), black);
}

TEST_F(WaveArea, TheHarmonicPictureRepeatsAfterEveryPeriod) {
    RunFor(7);
    const auto first = Pixels(Window(ID_ROPEHARMONIC));
    Step(10);
    EXPECT_NE(Pixels(Window(ID_ROPEHARMONIC)), first);
    // One period of the source (1 s, 20 steps) and one cycle of the strip (3 s).
    Step(10);
    EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), first);
    Step(40);
    EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), first);
}

// After any number of running steps both pictures of every medium equal a full repaint of the
// same state.
TEST_F(WaveArea, ARunningPictureEqualsAFullRepaint) {
    const struct {
        int radioY;
        int pulse, harmonic;
    } media[] = {
        {222, ID_ROPEPULSE, ID_ROPEHARMONIC},
        {243, ID_GASPULSE, ID_GASHARMONIC},
        {263, ID_WATERPULSE, ID_WATERHARMONIC},
    };
    for (const auto& m : media) {
        SCOPED_TRACE(m.pulse);
        Click(176, m.radioY);
        Step(1);
        ASSERT_TRUE(Area(m.pulse)->WorksNow());
        RunFor(0);
        for (const int k : {1, 7, 23, 64}) {
            Step(k);
            for (const int id : {m.pulse, m.harmonic}) {
                TBufWaveArea* w = Window(id);
                const auto stepped = Pixels(w);
                w->ShowAll();
                platform::harness::PumpUntilIdle();
                EXPECT_EQ(Pixels(w), stepped) << "area " << id << " after " << k;
            }
        }
        Click(initX, initY);
        Step(1);
    }
}

// While running the greyed band takes no value, so the picture repeats its cycle unchanged;
// a value set afterwards shows from the next run.
TEST_F(WaveArea, TheAmplitudeChangesOnlyBetweenRuns) {
    RunFor(3);
    auto* band = Control<TFloatingBand>(ID_AMPLITUDE);
    const auto before = Pixels(Window(ID_ROPEHARMONIC));
    band->Set(0.2);
    platform::harness::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(Area(ID_ROPEHARMONIC)->GetAmplitude(), 0.4);
    Step(60);
    EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), before);

    Click(initX, initY);
    Step(1);
    band->Set(0.2);
    EXPECT_DOUBLE_EQ(Area(ID_ROPEHARMONIC)->GetAmplitude(), 0.2);
    rest = *RopeY(Window(ID_ROPEHARMONIC), 200);
    RunFor(5);
    const auto d = Displacements(Window(ID_ROPEHARMONIC));
    EXPECT_NEAR(*std::max_element(d.begin(), d.end()), 8, 1);
    EXPECT_NEAR(*std::min_element(d.begin(), d.end()), -8, 1);
}

// Every band change reaches all six areas, whatever medium they show.
TEST_F(WaveArea, TheBandsReachEveryArea) {
    Control<TFloatingBand>(ID_AMPLITUDE)->Set(0.25);
    Control<TFloatingBand>(ID_FREQUENCY)->Set(1.5);
    for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC, ID_GASPULSE, ID_GASHARMONIC, ID_WATERPULSE,
                         ID_WATERHARMONIC}) {
        EXPECT_DOUBLE_EQ(Area(id)->GetAmplitude(), 0.25) << id;
        EXPECT_DOUBLE_EQ(Area(id)->GetFrequency(), 1.5) << id;
    }
}

// A strip is rendered only for a positive frequency and speed and a wavelength of at least
// one pixel; otherwise the area stays at rest.
TEST_F(WaveArea, NoRenderingWithoutAWavelength) {
    struct TCase {
        const char* what;
        double v, f;
    };
    const TCase cases[] = {
        {"no speed", 0.0, 1.0},
        {"negative speed", -3.0, 1.0},
        {"no frequency", 4.0, 0.0},
        {"a wavelength below a pixel", 0.01, 1.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC}) {
            TWaveArea* area = Area(id);
            Raise(&TWaveArea::RfSetVelocity, area, c.v);
            Raise(&TWaveArea::RfSetFrequency, area, c.f);
        }
        const auto before = Pixels(Window(ID_ROPEHARMONIC));
        Click(runX, runY);
        Step(5);
        EXPECT_EQ(Area(ID_ROPEPULSE)->IsStopped(), 1);
        EXPECT_EQ(Area(ID_ROPEHARMONIC)->IsStopped(), 1);
        EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), before);
        Click(initX, initY);
        Step(1);
    }
}

TEST_F(WaveArea, AWrongPayloadIsReportedAndLeavesTheAreaUnchanged) {
    TWaveArea* area = Area(ID_ROPEHARMONIC);
    platform::msgbox::ClearShown();
    platform::msgbox::QueueAnswers({IDNO, IDNO, IDNO, IDNO});
    Raise(&TWaveArea::RfSetAmplitude, area, 3);
    Raise(&TWaveArea::RfSetFrequency, area, 3);
    Raise(&TWaveArea::RfSetVelocity, area, 3);
    Raise(&TWaveArea::RfSetStopped, area, 0.0);
    EXPECT_DOUBLE_EQ(area->GetAmplitude(), 0.4);
    EXPECT_DOUBLE_EQ(area->GetFrequency(), 1.0);
    EXPECT_DOUBLE_EQ(area->GetVelocity(), 4.0);
    EXPECT_EQ(area->IsStopped(), 1);
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    const char* lines[] = {"134", "138", "142", "147"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes[i].text,
                  std::string("Response function gets wrong event info in ripples ") + lines[i] +
                      "\nTerminate ?");
    }
}

}  // namespace
