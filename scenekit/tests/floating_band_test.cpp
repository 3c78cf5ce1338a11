// The value band: the user's drags, arrow buttons and keys reported to the host and raised as
// evChoice / evSet; the program's SetPosition / SetRange; the range checks of the control.
#include "scenekit/floating_band.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "classlib/checks.h"
#include "controls_test_support.h"
#include "scenekit/fraction.h"
#include "scenekit/input_box.h"
#include "scenekit/ruler_horizontal.h"

namespace {

using btntest::TLog;
namespace h = platform::harness;

// Drives a value control made of tape, slider and input box with simulated input and direct calls,
// and compares what it reports, in order. One shared log collects both channels: the host's change
// listener writes "fc" lines, and a probe attached to the band's id through an event handler
// writes "ev" lines. Tests that read the log call Make, then Open, which clears it. After
// simulated input, messages must be pumped until idle before the log or the value is read.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// "fc <id> <value> <final>" for every floating-point report of the host.
class TFcLog : public btntest::TChangeLog {
  public:
    explicit TFcLog(TLog* log) : TChangeLog(log), log(log) {}
    void FCChanged(TSimulationWindow*, int id, double value, int final) override {
        log->push_back("fc " + std::to_string(id) + " " + Num(value) + " " + std::to_string(final));
    }
    TLog* log;
};

// "ev <bits> = <value>" for every event of the band.
class TBandProbe : public TRectRgn {
  public:
    TBandProbe(TObj* parent, TLog* log, int id = 998)
        : TRectRgn(parent, id, TRect(0, 0, 1, 1)), log(log) {}
    void Show(TDC&) const override {}
    void RfLog(const TEvInfoBase* info) {
        std::string text = "ev " + std::to_string(info->GetEvent().Bits());
        // The payload type must be checked before the cast; an event with another payload is
        // logged by its bits alone.
        if (info->PayloadType() == typeid(double)) {
            text += " = " + Num(*static_cast<const TEvInfo<double>*>(info)->GetData());
        }
        // Dereferences the log unconditionally, so a probe built with a null log may raise events
        // but must not be the target of a handler.
        log->push_back(text);
    }
    TLog* log;
};

const std::string choice = "ev " + std::to_string(TEvent::evChoice.Bits());
const std::string set = "ev " + std::to_string(TEvent::evSet.Bits());

class FloatingBand : public ::testing::Test, public btntest::TControlsFixture {
  protected:
    // The log belongs to the fixture base, so it already exists when its address is taken here.
    FloatingBand() : fc(&log) {
        host->controlChangeListener = &fc;
        bandProbe = new TBandProbe(host, &log);
    }
    // A band from 0 to 10 in steps of 0.5 at 4 pixels, id 7.
    TFloatingBand* Make(double value = 2.5, double min = 0.0) {
        band = new TFloatingBand(host, 7, TRect(0, 10, 300, 20), 0, 60, value, min, 10.0, 0.5, 4);
        new TEvHandler<TBandProbe>(host, 7, TEvent::evDefault, bandProbe, &TBandProbe::RfLog);
        return band;
    }
    void Open() {
        OpenHost();
        // Drops whatever opening the host has logged, so that tests compare only the records they
        // cause themselves.
        log.clear();
    }

    TFcLog fc;
    TBandProbe* bandProbe = nullptr;
    TFloatingBand* band = nullptr;
};

TEST_F(FloatingBand, DraggingTheSliderReportsInterimMovesAndAFinalRelease) {
    Make();
    Open();
    // The rectangle passed by Make is only 10 pixels high: the control sets its own height.
    EXPECT_EQ(band->GetClientRect().Height(), 32);
    HWND thumb = band->GetSlider()->GetEq()->HWindow;
    const int x = band->GetSlider()->GetEq()->GetCoord();
    h::MouseDown(thumb, {x, 5});
    h::MouseMove(thumb, {x + 16, 5});
    h::PumpUntilIdle();
    ASSERT_GT(band->Get(), 2.5);
    // Read while the button is still down: the release must report this same value, not a new one.
    const double v = band->Get();
    h::MouseUp(thumb, {x + 16, 5});
    h::PumpUntilIdle();
    // At least one interim pair of "fc" and "ev" lines, plus the final pair.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 2], "fc 7 " + Num(v) + " 1");
    EXPECT_EQ(log.back(), set + " = " + Num(v));
    // Lines come in pairs, host report first. The bound leaves out the final pair: with six lines,
    // i takes 0 and 2. Writing i + 2 avoids the wrap of an unsigned size minus 2.
    for (std::size_t i = 0; i + 2 < log.size(); i += 2) {
        EXPECT_EQ(log[i].substr(0, 5), "fc 7 ");
        EXPECT_EQ(log[i].back(), '0');
        EXPECT_EQ(log[i + 1].substr(0, choice.size()), choice);
    }
}

TEST_F(FloatingBand, ArrowButtonAndKeysReportChoiceThenSet) {
    Make();
    Open();
    HWND inc = band->GetSlider()->GetIncButton()->HWindow;
    h::MouseDown(inc, {5, 5});
    h::PumpUntilIdle();
    h::MouseUp(inc, {5, 5});
    h::PumpUntilIdle();
    // One press steps by 0.5, from 2.5 to 3. The interim pair comes with flag 0 and evChoice, the
    // final pair with flag 1 and evSet.
    EXPECT_EQ(log, (TLog{"fc 7 3 0", choice + " = 3", "fc 7 3 1", set + " = 3"}));
    EXPECT_DOUBLE_EQ(band->GetBox()->GetValue(), 3.0);
    log.clear();

    ::SetFocus(band->HWindow);
    h::PumpUntilIdle();
    h::KeyDown(VK_RIGHT);
    h::PumpUntilIdle();
    // A key held down gives only the interim pair; the final one waits for the key to be released.
    EXPECT_EQ(log, (TLog{"fc 7 3.5 0", choice + " = 3.5"}));
    log.clear();
    h::KeyUp(VK_RIGHT);
    h::PumpUntilIdle();
    EXPECT_EQ(log, (TLog{"fc 7 3.5 1", set + " = 3.5"}));
    log.clear();

    HWND tape = band->GetTape()->HWindow;
    h::MouseDown(tape, {100, 5});
    // Four pixels to the left are one step at 4 pixels per 0.5, so the value rises from 3.5 to 4.
    h::MouseMove(tape, {96, 5});
    h::PumpUntilIdle();
    h::MouseUp(tape, {96, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(log, (TLog{"fc 7 4 0", choice + " = 4", "fc 7 4 1", set + " = 4"}));
}

TEST_F(FloatingBand, DoubleClicksOnTheArrowTheThumbAndTheTapeStepAsTwoPresses) {
    Make();
    Open();
    HWND inc = band->GetSlider()->GetIncButton()->HWindow;
    h::DoubleClick(inc, {5, 5});
    h::PumpUntilIdle();
    // Both presses count: 2.5 + 2 * 0.5 = 3.5.
    EXPECT_DOUBLE_EQ(band->Get(), 3.5);
    EXPECT_EQ(log.back(), set + " = 3.5");
    HWND thumb = band->GetSlider()->GetEq()->HWindow;
    const int x = band->GetSlider()->GetEq()->GetCoord();
    h::AdvanceTime(1000);
    h::DoubleClick(thumb, {x, 5});
    h::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(band->Get(), 3.5);
    h::AdvanceTime(1000);
    h::DoubleClick(band->GetTape()->HWindow, {100, 5});
    h::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(band->Get(), 3.5);
    // The log was not cleared after the arrow, so this shows only that no record with another
    // value came last.
    EXPECT_EQ(log.back(), set + " = 3.5");
}

TEST_F(FloatingBand, RangeChecksAndTheirTolerance) {
    Make();
    // A lower bound of 1 instead of 0, to probe the tolerance just below a bound that is not zero.
    TFloatingBand* other =
        new TFloatingBand(host, 8, TRect(0, 50, 300, 60), 0, 60, 2.0, 1.0, 10.0, 0.5, 4);
    Open();
    EXPECT_DOUBLE_EQ(band->Min(), 0.0);
    EXPECT_DOUBLE_EQ(band->Max(), 10.0);
    EXPECT_TRUE(band->IsCorrect(10));
    EXPECT_FALSE(band->IsCorrect(10.000001));
    EXPECT_TRUE(band->IsCorrect(0));
    EXPECT_FALSE(band->IsCorrect(-0.1));
    EXPECT_TRUE(other->IsCorrect(0.9999995));
    // A shortfall of 5e-7 below 1 is accepted and one of 2e-6 is refused, so the lower tolerance
    // lies between them.
    EXPECT_FALSE(other->IsCorrect(0.999998));
}

TEST_F(FloatingBand, SetPositionKeepsTheValueShowsTheGridAndAlwaysRaises) {
    Make();
    Open();
    // A difference of 1e-6 does not replace the stored 2.5, yet the event is still raised, with
    // the stored value.
    band->SetPosition(2.500001, TEvent::evSet);
    EXPECT_EQ(band->Get(), 2.5);
    EXPECT_EQ(log, (TLog{set + " = 2.5"}));
    log.clear();
    band->SetPosition(2.7, TEvent::evSet);
    EXPECT_EQ(band->Get(), 2.7);
    // Positions count steps from the minimum: 2.7 / 0.5 = 5.4 shows as 5, and the box shows 5 *
    // 0.5 = 2.5, while Get keeps 2.7.
    EXPECT_EQ(band->GetSlider()->GetPos(), 5);
    EXPECT_EQ(band->GetTape()->GetPos(), 5);
    EXPECT_DOUBLE_EQ(band->GetBox()->GetValue(), 2.5);
    EXPECT_EQ(log, (TLog{set + " = 2.7"}));  // no FCChanged
    log.clear();
    // Without an event argument, Set raises a single event that carries both bits, not two events.
    band->Set(3);
    EXPECT_EQ(log,
              (TLog{"ev " + std::to_string((TEvent::evChoice | TEvent::evSet).Bits()) + " = 3"}));
    log.clear();
    band->EnableWindow(false);
    // A disabled band ignores Set: the value stays 3 and nothing is raised.
    band->Set(4);
    EXPECT_EQ(band->Get(), 3);
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(band->SetPosition(11, TEvent::evSet), xprecondition);
}

TEST_F(FloatingBand, SetRangeMovesSilentlyAndRaisesOnlyWhenTheValueLeft) {
    Make();
    Open();
    // The value 2.5 no longer fits and is clamped to 2, which gives an interim host report and
    // then the requested event.
    band->SetRange(0, 2, TEvent::evSet);
    EXPECT_EQ(band->Get(), 2.0);
    EXPECT_EQ(log, (TLog{"fc 7 2 0", set + " = 2"}));
    log.clear();
    band->SetRange(0, 10, TEvent::evSet);
    band->SetPosition(1.5, TEvent::evChoice);
    // Clears the records of the setup above, so the next check sees SetRange alone.
    log.clear();
    // 1.5 lies inside the new range, so neither the host nor the handlers hear of the change.
    band->SetRange(0, 2, TEvent::evSet);
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(band->SetRange(3, 2, TEvent::evSet), xprecondition);
}

TEST_F(FloatingBand, InitialValueOutsideTheRangeIsRefusedByTheScaleConstructorOnly) {
    EXPECT_THROW(Make(11.0), xprecondition);
    auto* ruler = new THRuler(0.0, 10.0, 0.5, TFraction(4, 1), 16);
    // The constructor that takes a ruler accepts 11 although the ruler ends at 10.
    auto* b = new TFloatingBand(host, 9, TRect(0, 100, 300, 150), 0, 60, 11.0, ruler);
    EXPECT_EQ(b->Get(), 11.0);
    EXPECT_EQ(b->GetClientRect().Height(), 0);  // not created yet
    EXPECT_EQ(b->Attr.H, 32);
}

TEST_F(FloatingBand, ResponseFunctionsReRaiseTheEventTheyReceive) {
    Make();
    auto* source = new TBandProbe(host, nullptr, 998);  // raise only
    auto* rangeSource = new TBandProbe(host, nullptr, 997);
    new TEvHandler<TFloatingBand>(host, 998, TEvent::evDefault, band,
                                  &TFloatingBand::RfSetPosition);
    new TEvHandler<TFloatingBand>(host, 997, TEvent::evDefault, band, &TFloatingBand::RfSetRange);
    Open();
    // The event info is given the address of this variable, so it has to live until RaiseEvent
    // returns.
    const double v = 4.0;
    source->RaiseEvent(TEvent::evChoice, TEvInfo<double>(&v));
    EXPECT_EQ(band->Get(), 4.0);
    // Position 8 is 4.0 / 0.5. The band moves and passes on the evChoice it received.
    EXPECT_EQ(band->GetSlider()->GetPos(), 8);
    EXPECT_EQ(log, (TLog{choice + " = 4"}));
    log.clear();
    const TFloatingBand::TSetRangeStruct r{0.0, 3.0};
    rangeSource->RaiseEvent(TEvent::evChoice, TEvInfo<TFloatingBand::TSetRangeStruct>(&r));
    EXPECT_EQ(band->Get(), 3.0);
    // The new range 0 to 3 clamps 4 to 3. The source raised evChoice, but the band announces this
    // move as evSet, unlike the position change above.
    EXPECT_EQ(log, (TLog{"fc 7 3 0", set + " = 3"}));
}

TEST_F(FloatingBand, ShowHideStateOfTheControlReachesAllThreeControls) {
    Make();
    Open();
    // The qualified call selects the state of the show/hide base; 0 hides the three parts and 1
    // shows them again.
    band->TShowHideBase::SetState(0);
    EXPECT_TRUE(band->GetTape()->IsHidden());
    EXPECT_TRUE(band->GetSlider()->GetEq()->IsHidden());
    EXPECT_TRUE(band->GetBox()->IsHidden());
    band->TShowHideBase::SetState(1);
    EXPECT_FALSE(band->GetTape()->IsHidden());
    EXPECT_FALSE(band->GetBox()->IsHidden());
}

TEST_F(FloatingBand, ValueTextsAreBoundedWhateverTheValue) {
    Make();
    EXPECT_EQ(band->GetFormat(), "%g");
    for (double v : {1e300, -1e300, 2.5}) {
        EXPECT_LE(band->GetValueString(v).size(), 255u);
    }
    // Only a format of one double is used: anything else would read a missing argument.
    struct Case {
        const char* format;
        bool ok;
    };
    // A doubled percent sign is literal text and does not count as a conversion, so "%% only"
    // fails for having none. "%*.1f" would take an extra int for the width, and "%n" expects a
    // pointer.
    const Case cases[] = {
        {"%g", true},    {"v = %6.2f m/s", true}, {"%-+08.3lE %%", true}, {"", false},
        {"%s", false},   {"%d", false},           {"%f %f", false},       {"%*.1f", false},
        {"100%", false}, {"%% only", false},      {"%n%f", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TFloatingBand::IsValueFormat(c.format), c.ok) << c.format;
    }
    // The explicit length keeps the embedded zero in the string; built from the literal alone it
    // would end after the percent sign.
    EXPECT_FALSE(TFloatingBand::IsValueFormat(std::string("%\0f", 3)));
}

}  // namespace
