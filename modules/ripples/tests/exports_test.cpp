// The hosting program's view of ripples.SIM: its two simulations through the exports, the
// controls found by their names, the opening modes and sizes, and the icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "platform/harness.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/host_window.h"
#include "win/windows.h"

namespace {

class RipplesExports : public ::testing::Test {
  protected:
    void SetUp() override {
        module = LoadLibrary(RIPPLES_MODULE);
        ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
        getNum = reinterpret_cast<lab::simulation_exports::TGetNum>(
            GetProcAddress(module, lab::simulation_exports::getNum));
        getResId = reinterpret_cast<lab::simulation_exports::TGetResId>(
            GetProcAddress(module, lab::simulation_exports::getResId));
        create = reinterpret_cast<lab::simulation_exports::TCreateWindow>(
            GetProcAddress(module, lab::simulation_exports::createWindow));
        ASSERT_TRUE(getNum && getResId && create);
    }
    void TearDown() override {
        window.reset();
        if (reinterpret_cast<std::uintptr_t>(module) >= 32u) {
            FreeLibrary(module);
        }
    }

    template <class TRegistrar>
    int IdOf(const TRegistrar& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        if (i == TControlRegistrarImpl::kNotFound) {
            return 0;
        }
        return registrar[i]->GetId();
    }

    platform::harness::Session session;
    HINSTANCE module = nullptr;
    lab::simulation_exports::TGetNum getNum = nullptr;
    lab::simulation_exports::TGetResId getResId = nullptr;
    lab::simulation_exports::TCreateWindow create = nullptr;
    std::unique_ptr<TSimulationWindow> window;
};

TEST_F(RipplesExports, TwoSimulationsInTheirStatedOrder) {
    ASSERT_EQ(getNum(), 2);
    EXPECT_EQ(getResId(0), IDSIM_RIPPLES1);
    EXPECT_EQ(getResId(1), IDSIM_RIPPLES2);
}

TEST_F(RipplesExports, TheMechanicalWavesOpenChoosingWithTheRope) {
    window.reset(create(0));
    ASSERT_NE(window, nullptr);
    TSimulationWindow& w = *window;
    EXPECT_EQ(IdOf(w.fcRegistrar, "amplitude"), ID_AMPLITUDE);
    EXPECT_EQ(IdOf(w.fcRegistrar, "frequency"), ID_FREQUENCY);
    EXPECT_EQ(IdOf(w.icRegistrar, "medium"), ID_MEDIUM1);
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), ripples1::modeChoosing | ripples1::modeRope);
    EXPECT_EQ(window->Size(), TSize(400, 280));
}

TEST_F(RipplesExports, TheWaveSpeedsOpenChoosingWithTheSolid) {
    window.reset(create(1));
    ASSERT_NE(window, nullptr);
    TSimulationWindow& w = *window;
    const struct {
        const char* name;
        int id;
    } bands[] = {
        {"string_tension", ID_ROPETENSION},      {"string_mass", ID_ROPEMASS},
        {"bar_youngs_modulus", ID_SOLIDMODULUS}, {"bar_density", ID_SOLIDDENSITY},
        {"gas_bulk_modulus", ID_GASMODULUS},     {"gas_density", ID_GASDENSITY},
    };
    for (const auto& b : bands) {
        EXPECT_EQ(IdOf(w.fcRegistrar, b.name), b.id) << b.name;
    }
    EXPECT_EQ(IdOf(w.icRegistrar, "medium"), ID_MEDIUM2);
    auto* host = dynamic_cast<THostWindow*>(window.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetCurrentMode(), ripples2::modeChoosing | ripples2::modeSolidSpeed);
    EXPECT_EQ(window->Size(), TSize(400, 300));
}

// The icons the navigator and a minimised frame show fill a 32 x 32 cell.
TEST_F(RipplesExports, EachSimulationsIconIs32By32) {
    for (const int id : {IDSIM_RIPPLES1, IDSIM_RIPPLES2}) {
        SCOPED_TRACE(id);
        HICON icon = ::LoadIcon(module, MAKEINTRESOURCE(id));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP bm{};
        ::GetObject(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 32);
        EXPECT_EQ(bm.bmHeight, 32);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
}

}  // namespace
