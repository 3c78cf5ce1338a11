// The thermometer on a headless screen, with the adiabatic module's ruler (50 to 300 K in steps
// of 10, 3 pixels a step): its range and tolerance, values from the program (never outside the
// range), a drag reported step by step and at the release, the buttons, and the hidden look.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/input_box.h"
#include "scenekit_thermo/thermometer.h"
#include "thermo_test_support.h"

namespace {

constexpr int kId = 1603;
constexpr unsigned white = 0xFFFFFF, lightGrey = 0xC0C0C0;

// The events the thermometer raises.
class TEventLog {
  public:
    void RfAny(const TEvInfoBase* info) {
        const auto* v = EvInfoCast<double>(info, "THERMOTEST", __LINE__);
        events.push_back({info->GetEvent().Bits(), v ? *v->GetData() : -1});
    }
    struct TEntry {
        unsigned bits;
        double value;
    };
    std::vector<TEntry> events;
};

class Thermometer : public ::testing::Test {
  protected:
    void Open(TMode works = TMode::modeAll, TMode hostMode = TMode::modeAll,
              TMode grayed = TMode::modeNothing) {
        host = new thermotest::TTestHost();
        thermo = new TThermometer(host, kId, TRect(5, 5, 59, 158), 1607, 250, 50, 300, 10, 3);
        *thermo >> works;
        thermo->grayModes |= grayed;
        host->SetMode(hostMode);
        new TEvHandler<TEventLog>(host, kId, TEvent::evDefault, &log, &TEventLog::RfAny);
        screen.Open(host);
    }
    HWND Tube() const { return thermo->GetTubeItem()->GetTube()->GetHandle(); }
    unsigned TubeAt(int x, int y) const { return thermotest::Pixel(Tube(), x, y); }
    // The mercury's top: the highest row of the column (x = 39) in light grey.
    int MercuryTop() const {
        for (int y = 10; y < 91; ++y) {
            if (TubeAt(39, y) == lightGrey) {
                return y;
            }
        }
        return -1;
    }

    thermotest::THostScreen screen;
    thermotest::TTestHost* host = nullptr;
    TThermometer* thermo = nullptr;
    TEventLog log;
};

TEST_F(Thermometer, TheRangeIsTheRulersAndItsToleranceIsOneMillionth) {
    Open();
    EXPECT_DOUBLE_EQ(thermo->Min(), 50);
    EXPECT_DOUBLE_EQ(thermo->Max(), 300);
    EXPECT_DOUBLE_EQ(thermo->Get(), 250);
    struct TCase {
        double v;
        bool correct;
    };
    const TCase cases[] = {
        {49.99999, true}, {49.9, false},  {50, true},
        {300, true},      {300.1, false}, {-5, false},
        {1e8, false},     {175, true},    {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const TCase& c : cases) {
        EXPECT_EQ(thermo->IsCorrect(c.v) != 0, c.correct) << c.v;
    }
    // The tube: the thumb's coordinate is 3 pixels a step from the bulb.
    EXPECT_EQ(thermo->GetTubeItem()->GetTube()->GetCoord(), 60);
    EXPECT_EQ(MercuryTop(), 31);
    EXPECT_EQ(TubeAt(39, 30), white);
}

TEST_F(Thermometer, SetMovesTheThumbAndIgnoresValuesOutsideTheRange) {
    Open();
    thermo->Set(100);
    platform::harness::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(thermo->Get(), 100);
    EXPECT_EQ(thermo->GetPos(), 10);
    EXPECT_EQ(MercuryTop(), 91 - 15);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].bits, (TEvent::evChoice | TEvent::evSet).Bits());
    EXPECT_DOUBLE_EQ(log.events[0].value, 100);
    // Outside the range nothing happens.
    log.events.clear();
    for (const double v : {-5.0, 1e8, 300.5, std::numeric_limits<double>::quiet_NaN()}) {
        thermo->Set(v);
    }
    EXPECT_DOUBLE_EQ(thermo->Get(), 100);
    EXPECT_TRUE(log.events.empty());
    // The program's changes are not the user's: nothing is reported to the hosting program.
    EXPECT_TRUE(screen.log.changes.empty());
}

TEST_F(Thermometer, SetPositionClampsIntoTheRangeBeforeItStoresAndRaises) {
    Open();
    struct TCase {
        double v, stored;
    };
    const TCase cases[] = {{-5, 50}, {1e8, 300}, {299.9, 299.9}, {0, 50}};
    for (const TCase& c : cases) {
        log.events.clear();
        thermo->SetPosition(c.v, TEvent::evSet);
        EXPECT_DOUBLE_EQ(thermo->Get(), c.stored) << c.v;
        ASSERT_EQ(log.events.size(), 1u);
        EXPECT_DOUBLE_EQ(log.events[0].value, c.stored) << c.v;
    }
}

TEST_F(Thermometer, AValueWithinOneHundredThousandthMovesNothingButIsRaised) {
    Open();
    thermo->SetPosition(250.001, TEvent::evSet);
    EXPECT_DOUBLE_EQ(thermo->Get(), 250);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_DOUBLE_EQ(log.events[0].value, 250);
    EXPECT_EQ(log.events[0].bits, TEvent::evSet.Bits());
}

TEST_F(Thermometer, SetDoesNothingWhereTheThermometerDoesNotWork) {
    Open(TMode::FromBits(1), TMode::FromBits(2));
    EXPECT_FALSE(thermo->CanSet());
    thermo->Set(100);
    EXPECT_DOUBLE_EQ(thermo->Get(), 250);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(Thermometer, ADragReportsEachWholeStepAndTheRelease) {
    Open();
    using namespace platform::harness;
    MouseDown(Tube(), {33, 31});
    for (const int y : {30, 28, 27, 25, 24, 22}) {
        MouseMove(Tube(), {33, y});
        PumpUntilIdle();
    }
    MouseUp(Tube(), {33, 22});
    PumpUntilIdle();
    // Coordinates 61 to 69: positions 26 (from 62.5 up), 27 and 28.
    const std::vector<thermotest::TChangeLog::TChange>& c = screen.log.changes;
    ASSERT_EQ(c.size(), 4u);
    const double values[] = {260, 270, 280, 280};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].id, kId);
        EXPECT_DOUBLE_EQ(c[i].value, values[i]) << i;
        EXPECT_EQ(c[i].final, i == 3 ? 1 : 0) << i;
        EXPECT_EQ(log.events[i].bits, (i == 3 ? TEvent::evSet : TEvent::evChoice).Bits());
        EXPECT_DOUBLE_EQ(log.events[i].value, values[i]);
    }
    EXPECT_DOUBLE_EQ(thermo->Get(), 280);
    EXPECT_EQ(MercuryTop(), 91 - 69);
}

TEST_F(Thermometer, TheButtonsStepByTenKelvin) {
    Open();
    using namespace platform::harness;
    HWND dec = thermo->GetTubeItem()->GetDecButton()->GetHandle();
    HWND inc = thermo->GetTubeItem()->GetIncButton()->GetHandle();
    Click(dec, {10, 6});
    PumpUntilIdle();
    EXPECT_DOUBLE_EQ(thermo->Get(), 240);
    Click(inc, {10, 6});
    Click(inc, {10, 6});
    PumpUntilIdle();
    EXPECT_DOUBLE_EQ(thermo->Get(), 260);
    ASSERT_FALSE(screen.log.changes.empty());
    EXPECT_EQ(screen.log.changes.back().final, 1);
    EXPECT_DOUBLE_EQ(screen.log.changes.back().value, 260);
}

TEST_F(Thermometer, HiddenItShowsAnEmptyTubeAndBulbAndShownAgainItsMercury) {
    Open();
    const int bulbX = 38 + 5, bulbY = 91 + 8;
    EXPECT_EQ(TubeAt(bulbX, bulbY), lightGrey);
    thermo->TShowHideBase::SetState(0);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(MercuryTop(), -1);
    EXPECT_EQ(TubeAt(40, 60), white);
    EXPECT_EQ(TubeAt(bulbX, bulbY), white);
    EXPECT_TRUE(thermo->GetTubeItem()->GetTube()->IsHidden());
    EXPECT_TRUE(thermo->GetValueBox()->IsHidden());
    thermo->TShowHideBase::SetState(1);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(MercuryTop(), 31);
    EXPECT_EQ(TubeAt(bulbX, bulbY), lightGrey);
}

// Greyed, the buttons keep their signs legible: every pixel of the minus and the plus is dark
// grey on the light grey face (dithered, half of them vanished into the face).
TEST_F(Thermometer, GreyedButtonsShowTheirSignsInDarkGrey) {
    Open(TMode::modeAll, TMode::FromBits(2), TMode::FromBits(2));
    constexpr unsigned darkGrey = 0x808080;
    HWND dec = thermo->GetTubeItem()->GetDecButton()->GetHandle();
    HWND inc = thermo->GetTubeItem()->GetIncButton()->GetHandle();
    ASSERT_FALSE(IsWindowEnabled(dec));
    for (int x = 7; x <= 14; ++x) {
        for (int y = 5; y <= 6; ++y) {
            EXPECT_EQ(thermotest::Pixel(dec, x, y), darkGrey) << x << ", " << y;
            EXPECT_EQ(thermotest::Pixel(inc, x, y), darkGrey) << x << ", " << y;
        }
    }
    for (int y = 2; y <= 9; ++y) {
        EXPECT_EQ(thermotest::Pixel(inc, 10, y), darkGrey) << y;
        EXPECT_EQ(thermotest::Pixel(inc, 11, y), darkGrey) << y;
    }
    EXPECT_EQ(thermotest::Pixel(dec, 10, 3), lightGrey);
}

// The tube is closed at the top: its cap (black across the glass, the corners on the face)
// stays over the walls and the glass, shown and hidden. The glass's white fill covered it.
TEST_F(Thermometer, TheTubesCapClosesItsTop) {
    Open();
    const auto capIsShown = [this] {
        for (int x = 39; x <= 42; ++x) {
            EXPECT_EQ(TubeAt(x, 10), 0x000000u) << "x " << x;
        }
        EXPECT_EQ(TubeAt(38, 10), lightGrey);
        EXPECT_EQ(TubeAt(43, 10), lightGrey);
        EXPECT_EQ(TubeAt(38, 11), 0x000000u);
        EXPECT_EQ(TubeAt(43, 11), 0x000000u);
    };
    capIsShown();
    thermo->TShowHideBase::SetState(0);
    platform::harness::PumpUntilIdle();
    capIsShown();
}

}  // namespace
