// The host of the mechanical waves: the opening state, what Run, Choice and the radio set do to
// the modes, the greyed controls and the areas, the hints over the pictures, and a medium
// chosen in the same step as Run.
#include <string>

#include "platform/cp1251.h"
#include "ripples1_host.h"
#include "ripples_fixture.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/floating_band.h"
#include "scenekit/radio_btn_set.h"

namespace {

using namespace ripples_testing;
using namespace ripples1;

constexpr int runX = 362, runY = 218, initX = 362, initY = 247;
constexpr int ropeItemY = 222, gasItemY = 243, waterItemY = 263, itemX = 176;

class Ripples1Host : public TRipplesTest {
  protected:
    void SetUp() override { ripples = Open<TRipples1Host>(); }

    bool Grayed(int id) const {
        auto* w = ChildWindow(id);
        return w && w->IsGrayed() && !::IsWindowEnabled(w->GetWindowPart()->GetHandle());
    }
    bool Enabled(int id) const {
        auto* w = ChildWindow(id);
        return w && !w->IsGrayed() && ::IsWindowEnabled(w->GetWindowPart()->GetHandle());
    }
    std::string LastHint() const {
        return hintLog.hints.empty() ? std::string() : platform::Cp1251ToUtf8(hintLog.hints.back());
    }

    TRipples1Host* ripples = nullptr;
};

TEST_F(Ripples1Host, OpensChoosingWithTheRopeAndTheDefaults) {
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeRope);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 0x06u);
    EXPECT_EQ(host->Size(), TSize(400, 280));
    EXPECT_DOUBLE_EQ(Control<TFloatingBand>(ID_AMPLITUDE)->Get(), 0.4);
    EXPECT_DOUBLE_EQ(Control<TFloatingBand>(ID_FREQUENCY)->Get(), 1.0);
    EXPECT_EQ(Control<TRadioBtnSet>(ID_MEDIUM1)->Get(), 0);
    for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC}) {
        EXPECT_TRUE(Area(id)->WorksNow()) << id;
    }
    for (const int id : {ID_GASPULSE, ID_GASHARMONIC, ID_WATERPULSE, ID_WATERHARMONIC}) {
        EXPECT_FALSE(Area(id)->WorksNow()) << id;
    }
    EXPECT_TRUE(Enabled(ID_RUN1));
    EXPECT_TRUE(Grayed(ID_INIT1));
}

TEST_F(Ripples1Host, WhileRunningTheBandsTheRadioSetAndRunAreGreyed) {
    Click(runX, runY);
    // The mode changes at the end of the next step; the areas started at once.
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeRope);
    EXPECT_EQ(Area(ID_ROPEHARMONIC)->IsStopped(), 0);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeRunning | modeRope);
    for (const int id : {ID_AMPLITUDE, ID_FREQUENCY, ID_MEDIUM1, ID_RUN1}) {
        EXPECT_TRUE(Grayed(id)) << id;
    }
    EXPECT_TRUE(Enabled(ID_INIT1));
    // The gas cannot be chosen while running.
    Click(itemX, gasItemY);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeRunning | modeRope);

    Click(initX, initY);
    EXPECT_EQ(Area(ID_ROPEHARMONIC)->IsStopped(), 1);
    EXPECT_EQ(Area(ID_ROPEPULSE)->IsStopped(), 1);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeRope);
    for (const int id : {ID_AMPLITUDE, ID_FREQUENCY, ID_MEDIUM1, ID_RUN1}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Grayed(ID_INIT1));
}

TEST_F(Ripples1Host, TheRadioSetChoosesTheMediumOfBothPictures) {
    const struct {
        int y;
        TMode medium;
        int pulse, harmonic;
    } items[] = {
        {gasItemY, modeGas, ID_GASPULSE, ID_GASHARMONIC},
        {waterItemY, modeWater, ID_WATERPULSE, ID_WATERHARMONIC},
        {ropeItemY, modeRope, ID_ROPEPULSE, ID_ROPEHARMONIC},
    };
    for (const auto& item : items) {
        Click(itemX, item.y);
        Step(1);
        EXPECT_EQ(host->GetCurrentMode(), modeChoosing | item.medium);
        EXPECT_EQ(ripples->GetMediumMode(), item.medium);
        for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC, ID_GASPULSE, ID_GASHARMONIC,
                             ID_WATERPULSE, ID_WATERHARMONIC}) {
            EXPECT_EQ(Area(id)->WorksNow(), id == item.pulse || id == item.harmonic) << id;
        }
        Click(runX, runY);
        Step(3);
        EXPECT_EQ(Area(item.pulse)->IsStopped(), 0);
        EXPECT_EQ(Area(item.harmonic)->IsStopped(), 0);
        Click(initX, initY);
        Step(1);
    }
}

TEST_F(Ripples1Host, TheHintsOverThePicturesFollowTheMedium) {
    const struct {
        int y;
        const char* upper;
        const char* lower;
    } items[] = {
        {ropeItemY, "Импульс в тросе", "Гармонические колебания троса"},
        {gasItemY, "Импульс плотности в газе", "Звук в газе"},
        {waterItemY, "Импульс волны на поверхности воды", "Волны на поверхности воды"},
    };
    for (const auto& item : items) {
        Click(itemX, item.y);
        Step(1);
        MoveTo(200, 60);
        Step(1);
        EXPECT_EQ(LastHint(), item.upper);
        MoveTo(200, 160);
        Step(1);
        EXPECT_EQ(LastHint(), item.lower);
    }
    MoveTo(100, 222);
    Step(1);
    EXPECT_EQ(LastHint(), "Выбор амплитуды волны");
}

// The medium chosen in the step of Run becomes current with the choosing mode: the areas that
// had started are no longer shown, so they stop and wait for the next Run.
TEST_F(Ripples1Host, AMediumChosenInTheStepOfRunLeavesNoAreaRunning) {
    Click(runX, runY);
    ripples->SetMedium(1);
    Step(1);
    EXPECT_EQ(host->GetCurrentMode(), modeChoosing | modeGas);
    for (const int id : {ID_ROPEPULSE, ID_ROPEHARMONIC}) {
        EXPECT_EQ(Area(id)->IsStopped(), 1) << id;
    }
    // Back on the rope: at rest, and the time stands still until Run.
    ripples->SetMedium(0);
    Step(1);
    const double time = Area(ID_ROPEHARMONIC)->GetTime();
    const auto picture = Pixels(Window(ID_ROPEHARMONIC));
    Step(10);
    EXPECT_EQ(Area(ID_ROPEHARMONIC)->GetTime(), time);
    EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), picture);
    Window(ID_ROPEHARMONIC)->ShowAll();
    EXPECT_EQ(Pixels(Window(ID_ROPEHARMONIC)), picture);
}

}  // namespace
