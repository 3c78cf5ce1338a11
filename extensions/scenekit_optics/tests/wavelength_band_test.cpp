// The wavelength band: the box and both sliders agree; drags, buttons and keys are reported to
// the host and raised as evChoice / evSet; the program's Set, SetPosition and RfSetPosition.
#include "scenekit_optics/wavelength_band.h"

#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "scenekit/input_box.h"
#include "scenekit_optics/spectrum.h"

namespace {

using btntest::TLog;
namespace h = platform::harness;

const std::string choice = "ev " + std::to_string(TEvent::evChoice.Bits());
const std::string set = "ev " + std::to_string(TEvent::evSet.Bits());
const std::string both = "ev " + std::to_string((TEvent::evChoice | TEvent::evSet).Bits());

constexpr int bandId = 7;

class WavelengthBand : public ::testing::Test, public btntest::TControlsFixture {
  protected:
    void Make(int nm = 540) {
        band = new TWavelengthBand(host, bandId, TRect(0, 10, 290, 42), 100, nm);
        Listen(bandId);
    }
    void Open() {
        OpenHost();
        log.clear();
    }
    // Both sliders and the box at nm.
    void ExpectAt(int nm) {
        EXPECT_EQ(band->Get(), nm);
        EXPECT_EQ(band->GetSpectrumSlider()->GetPos(), nm);
        EXPECT_EQ(band->GetSlider()->GetPos(), nm);
        EXPECT_EQ(band->GetBox()->GetValue(), nm);
    }

    TWavelengthBand* band = nullptr;
};

TEST_F(WavelengthBand, OpensWithTheValueInTheBoxAndBothSliders) {
    Make(540);
    Open();
    ExpectAt(540);
    EXPECT_EQ(band->GetClientRect().Height(), 32);
    // "{S}l{N} = %d нм" in code page 1251.
    EXPECT_EQ(band->GetFormat(), "{S}l{N} = %d \xED\xEC");
    EXPECT_EQ(band->GetValueString(540.7), "{S}l{N} = 540 \xED\xEC");
    EXPECT_EQ(band->TWLBandImpl::GetValueString(451.2), "{S}l{N} = 451 nm");
    EXPECT_EQ(band->Min(), 380);
    EXPECT_EQ(band->Max(), 760);
    EXPECT_TRUE(band->IsCorrect(380));
    EXPECT_TRUE(band->IsCorrect(760));
    EXPECT_FALSE(band->IsCorrect(379));
    EXPECT_FALSE(band->IsCorrect(761));
    // The spectrum slider: 18 high at the right of the box, its coordinates 17 pixels in.
    const TWLEqualizer* eq = band->GetSpectrumSlider();
    EXPECT_EQ(eq->GetClientRect(), TRect(0, 0, 188, 18));
    EXPECT_EQ(eq->GetCoordRange().Lower(), 17);
    EXPECT_EQ(eq->GetCoordRange().Upper(), 188 - 18);
    EXPECT_EQ(band->GetSlider()->Attr.Y + band->GetSlider()->Attr.H, 32);
}

TEST_F(WavelengthBand, DraggingTheSpectrumThumbReportsEveryChangeAndTheRelease) {
    Make(540);
    Open();
    TWLEqualizer* eq = band->GetSpectrumSlider();
    HWND strip = eq->HWindow;
    const int x = eq->GetCoord();
    h::MouseDown(strip, {x, 10});
    h::PumpUntilIdle();
    EXPECT_TRUE(log.empty());  // a press on the thumb's own coordinate moves nothing
    h::MouseMove(strip, {x + 10, 10});
    h::PumpUntilIdle();
    const int nm = band->Get();
    ASSERT_GT(nm, 540);
    ExpectAt(nm);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "ic 7 " + std::to_string(nm) + " 0");
    EXPECT_EQ(log[1], choice + " = " + std::to_string(nm));
    h::MouseMove(strip, {x + 20, 10});
    h::PumpUntilIdle();
    const int nm2 = band->Get();
    ASSERT_GT(nm2, nm);
    ExpectAt(nm2);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "ic 7 " + std::to_string(nm2) + " 0");
    log.clear();
    h::MouseUp(strip, {x + 20, 10});
    h::PumpUntilIdle();
    EXPECT_EQ(log, (TLog{"ic 7 " + std::to_string(nm2) + " 1", set + " = " + std::to_string(nm2)}));
    // Dragging beyond the strip stops at its end.
    log.clear();
    h::MouseDown(strip, {eq->GetCoord(), 10});
    h::MouseMove(strip, {500, 10});
    h::MouseUp(strip, {500, 10});
    h::PumpUntilIdle();
    ExpectAt(760);
    EXPECT_EQ(log.back(), set + " = 760");
}

TEST_F(WavelengthBand, ThePlusButtonAndTheKeysMoveBothSlidersByOne) {
    Make(540);
    Open();
    HWND inc = band->GetSlider()->GetIncButton()->HWindow;
    h::MouseDown(inc, {5, 5});
    h::PumpUntilIdle();
    h::MouseUp(inc, {5, 5});
    h::PumpUntilIdle();
    ExpectAt(541);
    EXPECT_EQ(log, (TLog{"ic 7 541 0", choice + " = 541", "ic 7 541 1", set + " = 541"}));
    log.clear();

    ::SetFocus(band->HWindow);
    h::PumpUntilIdle();
    h::KeyDown(VK_LEFT);
    h::PumpUntilIdle();
    h::KeyUp(VK_LEFT);
    h::PumpUntilIdle();
    ExpectAt(540);
    EXPECT_EQ(log, (TLog{"ic 7 540 0", choice + " = 540", "ic 7 540 1", set + " = 540"}));
    log.clear();
    h::KeyDown(VK_HOME);
    h::PumpUntilIdle();
    ExpectAt(380);
    h::KeyUp(VK_HOME);
    h::PumpUntilIdle();
    EXPECT_EQ(log.back(), set + " = 380");
}

// The program's moves raise the given event with the band's position but report nothing.
TEST_F(WavelengthBand, SetClampsAndSetPositionRaisesEvenWithoutAMove) {
    Make(540);
    Open();
    ASSERT_TRUE(band->CanSet());
    band->Set(900);
    ExpectAt(760);
    EXPECT_EQ(log, (TLog{both + " = 760"}));
    log.clear();
    band->Set(100);
    ExpectAt(380);
    EXPECT_EQ(log, (TLog{both + " = 380"}));
    log.clear();

    band->SetPosition(380, TEvent::evSet);
    EXPECT_EQ(log, (TLog{set + " = 380"}));
    log.clear();
    band->SetPosition(600, TEvent::evNothing);
    ExpectAt(600);
    EXPECT_TRUE(log.empty());
}

TEST_F(WavelengthBand, RfSetPositionMovesTheBandAndReRaisesTheEvent) {
    Make(540);
    // A region of the host raises int payloads that the band follows.
    auto* source = new btntest::TEventProbe(host, &log);
    new TEvHandler<TWavelengthBand>(host, source->GetId(), TEvent::evDefault, band,
                                    &TWavelengthBand::RfSetPosition);
    Open();
    const int nm = 450;
    source->RaiseEvent(TEvent::evSet, TEvInfo<int>(&nm));
    ExpectAt(450);
    // Raised again by the band, with nothing reported to the host.
    EXPECT_EQ(log, (TLog{set + " = 450"}));
}

TEST_F(WavelengthBand, TheHostingProgramFindsItAsAnIntegerControl) {
    Make(500);
    Open();
    TSimulationWindow* w = host;
    const int i = w->icRegistrar.Find("ic0");
    ASSERT_NE(i, TControlRegistrarImpl::kNotFound);
    EXPECT_EQ(w->icRegistrar[i], static_cast<TIntegerControlBase*>(band));
    EXPECT_EQ(w->icRegistrar[i]->GetId(), bandId);
}

}  // namespace
