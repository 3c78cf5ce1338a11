// The carts window as the hosting program and the user see it: the module's exports, the
// opening mode, the controls by kind and id, the modes the buttons lead to, the greyed controls,
// the read-out following the carts, the velocity handles that work only while the parameters
// are chosen, and the scene's picture after a run equal to a full repaint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "carts_fixture.h"
#include "hostlink/simulation_exports.h"
#include "scenekit/radio_btn_set.h"
#include "win/windows.h"

namespace {

TEST(CartsModule, ExportsOneSimulationUnderItsResourceId) {
    platform::harness::Session session;
    HINSTANCE module = LoadLibrary(CARTS_MODULE);
    ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
    namespace exports = lab::simulation_exports;
    auto getNum = reinterpret_cast<exports::TGetNum>(GetProcAddress(module, exports::getNum));
    auto getResId = reinterpret_cast<exports::TGetResId>(GetProcAddress(module, exports::getResId));
    auto create =
        reinterpret_cast<exports::TCreateWindow>(GetProcAddress(module, exports::createWindow));
    ASSERT_TRUE(getNum && getResId && create);
    EXPECT_EQ(getNum(), 1);
    EXPECT_EQ(getResId(0), IDSIM_CARTS);
    std::unique_ptr<TSimulationWindow> window(create(0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Size().cx, 400);
    EXPECT_EQ(window->Size().cy, 245);
    window.reset();
    FreeLibrary(module);
}

using CartsHost = TCartsFixture;

TEST_F(CartsHost, OpensInTheInitialModeWithEveryControl) {
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
    EXPECT_EQ(host->GetCurrentMode().Bits(), 2u);
    auto has = [](const auto& registrar, int id) {
        for (int i = 0; i < registrar.GetControlsNum(); ++i) {
            if (registrar[i]->GetId() == id) {
                return true;
            }
        }
        return false;
    };
    for (int id : {ID_V1BAND, ID_V2BAND, ID_M1BAND, ID_M2BAND}) {
        EXPECT_TRUE(has(host->fcRegistrar, id)) << id;
    }
    for (int id : {ID_RUN, ID_STOP, ID_RESET}) {
        EXPECT_TRUE(has(host->bcRegistrar, id)) << id;
    }
    EXPECT_TRUE(has(host->icRegistrar, ID_KIND));
    EXPECT_TRUE(has(host->shRegistrar, ID_VALUES));
    EXPECT_TRUE(has(host->pcRegistrar, ID_CART1HANDLE));
    EXPECT_TRUE(has(host->pcRegistrar, ID_CART2HANDLE));
    EXPECT_EQ(Band(ID_V1BAND)->Get(), 1.0);
    EXPECT_EQ(Band(ID_V2BAND)->Get(), -1.0);
    EXPECT_EQ(Band(ID_M1BAND)->Get(), 3.0);
    EXPECT_EQ(Band(ID_M2BAND)->Get(), 4.0);
    EXPECT_EQ(area->IsElastic(), 1);
    EXPECT_EQ(cart1->GetX(), 30.0);
    EXPECT_EQ(cart2->GetX(), 300.0);
    EXPECT_EQ(cart1->GetLoad(), TRect(25, -14, 54, 1));
    EXPECT_EQ(cart2->GetLoad(), TRect(23, -16, 56, 1));
}

// Each button leads to its mode; the parameters are greyed in a run and a pause, the reset
// button while they are chosen.
TEST_F(CartsHost, TheButtonsLeadThroughTheModesAndGreyTheParameters) {
    auto obj = [&](int id) { return Window<TObjWindowBase>(id); };
    auto parametersGreyed = [&](bool greyed) {
        for (int id : {ID_V1BAND, ID_V2BAND, ID_M1BAND, ID_M2BAND, ID_KIND}) {
            EXPECT_EQ(obj(id)->IsGrayed(), greyed) << id;
        }
        EXPECT_EQ(obj(ID_RESET)->IsGrayed(), !greyed);
    };
    parametersGreyed(false);
    ClickControl(ID_RUN);
    EXPECT_EQ(host->GetCurrentMode(), modeRun);
    parametersGreyed(true);
    Step(9);
    EXPECT_EQ(cart1->GetX(), 40.0);
    ClickControl(ID_STOP);
    EXPECT_EQ(host->GetCurrentMode(), modeStop);
    parametersGreyed(true);
    Step(5);
    EXPECT_EQ(cart1->GetX(), 40.0);
    // The run goes on from where it stopped.
    ClickControl(ID_RUN);
    EXPECT_EQ(host->GetCurrentMode(), modeRun);
    EXPECT_EQ(cart1->GetX(), 41.0);
    ClickControl(ID_RESET);
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
    parametersGreyed(false);
    EXPECT_EQ(cart1->GetX(), 30.0);
    EXPECT_EQ(cart2->GetX(), 300.0);
    EXPECT_EQ(cart1->GetV(), 1.0);
    EXPECT_EQ(cart2->GetV(), -1.0);
    // A tick in the initial mode moves nothing.
    Step(3);
    EXPECT_EQ(cart1->GetX(), 30.0);
}

TEST_F(CartsHost, TheKindSelectorChoosesTheCollisionRule) {
    auto* kind = Window<TGroupBoxWithItems>(ID_KIND);
    ASSERT_NE(kind, nullptr);
    kind->Set(1);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(area->IsElastic(), 0);
    ClickControl(ID_RUN);
    Step(95);
    EXPECT_EQ(area->IsCoupled(), 1);
    EXPECT_NEAR(cart1->GetV(), -1.0 / 7, 1e-12);
    EXPECT_EQ(cart2->GetX(), 126.0 + 79);
    ClickControl(ID_RESET);
    EXPECT_EQ(area->IsCoupled(), 0);
    kind->Set(0);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(area->IsElastic(), 1);
}

TEST_F(CartsHost, TheReadOutFollowsTheBandsAndTheCollision) {
    auto texts = [&] {
        TCartValues::TLines formats;
        for (int i = 0; i < TCartValues::lineCount; ++i) {
            formats[std::size_t(i)] = host->GetModule()->LoadString(IDS_VALUESFIRST + i);
        }
        return TCartValues::Texts(formats, values->GetState1(), values->GetState2());
    };
    auto number = [](const std::string& line) { return line.substr(line.find('=') + 1); };
    std::vector<std::string> opening;
    for (const std::string& line : texts()) {
        opening.push_back(number(line));
    }
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "1.00 \xEC/\xF1", "3.0 \xEA\xE3", "3.00 \xEA\xE3*\xEC/\xF1",
                           "1.50 \xC4\xE6", "-1.00 \xEC/\xF1", "4.0 \xEA\xE3",
                           "-4.00 \xEA\xE3*\xEC/\xF1", "2.00 \xC4\xE6", "0.00 \xC4\xE6"}));

    // A new velocity is also the new start: the energy change stays 0.
    Band(ID_V1BAND)->SetPosition(1.5, TEvent::evSet);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(cart1->GetV(), 1.5);
    EXPECT_EQ(cart1->GetVStart(), 1.5);
    EXPECT_EQ(number(texts()[0]), "1.50 \xEC/\xF1");
    EXPECT_EQ(number(texts()[8]), "0.00 \xC4\xE6");
    Band(ID_M2BAND)->SetPosition(6.0, TEvent::evSet);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(number(texts()[5]), "6.0 \xEA\xE3");
    EXPECT_EQ(number(texts()[8]), "0.00 \xC4\xE6");
    EXPECT_EQ(cart2->GetLoad(), TCart::LoadBox(6.0, 39));

    // Back to the start values, then the first elastic collision.
    Band(ID_V1BAND)->SetPosition(1.0, TEvent::evSet);
    Band(ID_M2BAND)->SetPosition(4.0, TEvent::evSet);
    ClickControl(ID_RUN);
    Step(95);
    const auto after = texts();
    EXPECT_EQ(number(after[0]), "-1.29 \xEC/\xF1");
    EXPECT_EQ(number(after[4]), "0.71 \xEC/\xF1");
    EXPECT_EQ(number(after[2]), "-3.86 \xEA\xE3*\xEC/\xF1");
    EXPECT_EQ(number(after[6]), "2.86 \xEA\xE3*\xEC/\xF1");
    EXPECT_EQ(number(after[8]), "0.00 \xC4\xE6");
    EXPECT_EQ(values->GetState1().vStart, 1.0);
}

// A drag where a velocity handle stands changes the velocity while the parameters are chosen,
// and nothing in a run or a pause: neither the moving cart, nor its start value, nor its band.
TEST_F(CartsHost, TheVelocityHandlesWorkOnlyWhileTheParametersAreChosen) {
    auto drag = [&](const TCart* cart, int dx) {
        const POINT from = HandleAt(cart);
        platform::harness::MouseMove(Handle(), from);
        platform::harness::MouseDown(Handle(), from);
        platform::harness::MouseMove(Handle(), POINT{from.x + dx / 2, from.y});
        platform::harness::MouseMove(Handle(), POINT{from.x + dx, from.y});
        platform::harness::MouseUp(Handle(), POINT{from.x + dx, from.y});
        platform::harness::PumpUntilIdle();
    };
    // Chosen: 15 pixels to the left is half a metre a second less.
    drag(cart1, -15);
    EXPECT_DOUBLE_EQ(cart1->GetV(), 0.5);
    EXPECT_DOUBLE_EQ(cart1->GetVStart(), 0.5);
    EXPECT_DOUBLE_EQ(Band(ID_V1BAND)->Get(), 0.5);
    Band(ID_V1BAND)->SetPosition(1.0, TEvent::evSet);

    struct TCase {
        const char* name;
        std::vector<int> buttons;  // pressed before the drag
        bool tickFirst;            // a tick after the last press, before the drag
    };
    const TCase cases[] = {
        {"run", {ID_RUN}, true},
        {"pause", {ID_RUN, ID_STOP}, true},
        {"run, before its first tick", {ID_RUN}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            if (c.tickFirst || i + 1 < c.buttons.size()) {
                ClickControl(c.buttons[i]);
                Step(2);
            } else {
                const TRect r = LoadRect(ID_RUN, host->GetModule());
                platform::harness::Click(Handle(),
                                         POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                platform::harness::PumpUntilIdle();
            }
        }
        const double v = cart2->GetV(), x = cart2->GetX();
        drag(cart2, 20);
        EXPECT_EQ(cart2->GetV(), v);
        EXPECT_EQ(cart2->GetVStart(), -1.0);
        EXPECT_EQ(cart2->GetX(), x);
        EXPECT_EQ(Band(ID_V2BAND)->Get(), -1.0);
        EXPECT_EQ(values->GetState2().vStart, -1.0);
        EXPECT_EQ(cart2->GetHandle()->refPoint, TPoint(39 - 30, -6));
        Step();
        EXPECT_EQ(cart2->GetV(), v);
        ClickControl(ID_RESET);
        EXPECT_EQ(host->GetCurrentMode(), modeInit);
        EXPECT_EQ(cart2->GetV(), -1.0);
    }
}

// After a run the scene on the screen equals, pixel for pixel, a full repaint of the same state.
TEST_F(CartsHost, ARunLeavesNoTrailsOnTheScreen) {
    const TRect scene = LoadRect(ID_AREA, host->GetModule());
    auto pixels = [&] {
        std::vector<COLORREF> p;
        for (int y = scene.top; y < scene.bottom; ++y) {
            for (int x = scene.left; x < scene.right; ++x) {
                p.push_back(platform::harness::GetWindowPixel(Handle(), x, y));
            }
        }
        return p;
    };
    struct TCase {
        const char* name;
        int kind;
        int steps;
    };
    for (const TCase& c : {TCase{"elastic", 0, 350}, TCase{"inelastic", 1, 260}}) {
        SCOPED_TRACE(c.name);
        Window<TGroupBoxWithItems>(ID_KIND)->Set(c.kind);
        platform::harness::PumpUntilIdle();
        ClickControl(ID_RUN);
        for (int k : {5, 96, c.steps}) {
            SCOPED_TRACE(k);
            Step(k);
            const auto stepped = pixels();
            area->ShowAll();
            platform::harness::PumpUntilIdle();
            EXPECT_EQ(stepped, pixels());
        }
        ClickControl(ID_RESET);
    }
}

}  // namespace
