// The list of installed simulations: which files of the start directory it reads, in what
// order, what it reads of each simulation, and the two look-ups beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hostlink/environment.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "simcontrol/simulations_list.h"
#include "simcontrol_fixture.h"
#include "stepsims_ids.h"
#include "testsims_ids.h"

namespace simcontrol_test {
namespace {

std::string Cp(const char* utf8) {
    return platform::Utf8ToCp1251(utf8);
}

// Width of an icon's picture.
int IconWidth(const TIcon* icon) {
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon->GetHandle(), &info)) {
        return 0;
    }
    BITMAP bm{};
    ::GetObject(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    if (info.hbmColor) {
        ::DeleteObject(info.hbmColor);
    }
    if (info.hbmMask) {
        ::DeleteObject(info.hbmMask);
    }
    return bm.bmWidth;
}

class SimulationsList : public StartDirTest {
  protected:
    void SetUp() override {
        StartDirTest::SetUp();
        Install(TESTSIMS_MODULE, "testsims.SIM");
        Install(STEPSIMS_MODULE, "stepsims.SIM");
    }
    platform::harness::Session session;
};

TEST_F(SimulationsList, ReadsEverySimulationOfEveryModuleInFileNameOrder) {
    TSimulationsList list(1);
    const auto& items = list.Items();
    ASSERT_EQ(items.size(), 7u);

    struct TExpected {
        const char* module;
        int number;
        int resId;
        const char* identifier;
        const char* title;
    };
    const TExpected expected[] = {
        {"stepsims.SIM", 0, IDSIM_COUNTER, "ph.test.counter", "Счётчик шагов"},
        {"stepsims.SIM", 1, IDSIM_PLAIN, "ph.test.plain", "Простой счётчик"},
        {"stepsims.SIM", 2, IDSIM_BROKEN, "ph.test.broken", "Модель без окна"},
        {"stepsims.SIM", 3, IDSIM_THROWING, "ph.test.throwing", "Модель с ошибкой"},
        {"stepsims.SIM", 4, IDSIM_PANELS, "ph.test.panels", "Счётчик с панелью"},
        {"testsims.SIM", 0, IDSIM_FIELD, "ph.test.field", "Проверочная модель: поле шариков"},
        {"testsims.SIM", 1, IDSIM_SMALL, "ph.test.small", "Проверочная модель: малое поле"},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->moduleName, expected[i].module);
        EXPECT_EQ(items[i]->simNumber, expected[i].number);
        EXPECT_EQ(items[i]->resId, expected[i].resId);
        EXPECT_EQ(items[i]->identifier, expected[i].identifier);
        EXPECT_EQ(items[i]->title, Cp(expected[i].title));
        ASSERT_NE(items[i]->icon, nullptr);
    }
    EXPECT_TRUE(list.Skipped().empty());
}

TEST_F(SimulationsList, IconsAreTheModulesOwnOrTheDefaultAndOutliveTheModule) {
    TSimulationsList list(1);
    const auto& items = list.Items();
    ASSERT_EQ(items.size(), 7u);
    // Every icon is 32 x 32: the counter's own (a green square at its top-left corner), the default
    // one of the others.
    for (std::size_t i : {0u, 1u, 5u}) {
        EXPECT_EQ(IconWidth(items[i]->icon), 32);
    }
    // Every item owns a handle of its own, drawable after the modules were freed.
    EXPECT_NE(items[1]->icon->GetHandle(), items[5]->icon->GetHandle());
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateCompatibleBitmap(screen, 32, 32);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bmp);
    EXPECT_TRUE(::DrawIcon(dc, 0, 0, items[0]->icon->GetHandle()));
    EXPECT_EQ(::GetPixel(dc, 4, 4), RGB(0, 255, 0));
    EXPECT_TRUE(::DrawIcon(dc, 0, 0, items[1]->icon->GetHandle()));
    EXPECT_NE(::GetPixel(dc, 4, 4), RGB(0, 255, 0));
    ::SelectObject(dc, old);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
}

TEST_F(SimulationsList, SkipsFilesThatAreNoSimulationModules) {
    WriteFile("junk.SIM", "this is no module at all");
    WriteFile("empty.sim", "");
    WriteFile("readme.txt", "not even named like one");
    // A copy cut well inside the part the loader maps (a broken copy of an installation).
    std::ifstream module(STEPSIMS_MODULE, std::ios::binary);
    std::string cut(12 * 1024, '\0');
    module.read(cut.data(), std::streamsize(cut.size()));
    WriteFile("cut.SIM", cut);
    std::filesystem::create_directory(dir / "folder.SIM");
    // The extension is matched in any letter case.
    Install(STEPSIMS_MODULE, "lower.sim");

    TSimulationsList list(1);
    std::vector<std::string> modules;
    for (const auto& item : list.Items()) {
        modules.push_back(item->moduleName);
    }
    std::vector<std::string> expected(5, "lower.sim");
    expected.insert(expected.end(), 5, "stepsims.SIM");
    expected.insert(expected.end(), 2, "testsims.SIM");
    EXPECT_EQ(modules, expected);
    EXPECT_EQ(list.Skipped(), (std::vector<std::string>{"cut.SIM", "empty.sim", "junk.SIM"}));
}

TEST_F(SimulationsList, NoStartDirectoryNeverListsTheCurrentDirectory) {
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    TEnvironment::startPath.clear();
    TSimulationsList list(1);
    std::filesystem::current_path(old);
    for (const auto& item : list.Items()) {
        EXPECT_NE(item->moduleName, "stepsims.SIM");
        EXPECT_NE(item->moduleName, "testsims.SIM");
    }
    for (const auto& name : list.Skipped()) {
        EXPECT_NE(name, "stepsims.SIM");
    }
}

TEST_F(SimulationsList, ZeroListsNothingAndAMissingDirectoryGivesAnEmptyList) {
    EXPECT_TRUE(TSimulationsList(0).Items().empty());
    TEnvironment::startPath = (dir / "nowhere").string() + "/";
    TSimulationsList list(1);
    EXPECT_TRUE(list.Items().empty());
    EXPECT_TRUE(list.Skipped().empty());
}

TEST_F(SimulationsList, FindSimulationMatchesTheWholeIdentifierAndTheFirstWins) {
    Install(STEPSIMS_MODULE, "a_copy.SIM");
    TSimulationsList list(1);
    struct TCase {
        const char* identifier;
        const char* module;  // null: not found
        int number;
    };
    const TCase cases[] = {
        {"ph.test.counter", "a_copy.SIM", 0},  // in two modules: the first file's
        {"ph.test.small", "testsims.SIM", 1},
        {"ph.test.broken", "a_copy.SIM", 2},
        {"ph.test", nullptr, 0},
        {"ph.test.counter ", nullptr, 0},
        {"PH.TEST.COUNTER", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.identifier);
        const TSimulationsList::TItem* item = FindSimulation(&list, c.identifier);
        if (!c.module) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->moduleName, c.module);
        EXPECT_EQ(item->simNumber, c.number);
    }
    EXPECT_EQ(FindSimulation(nullptr, "ph.test.counter"), nullptr);
    EXPECT_EQ(FindSimulation(&list, nullptr), nullptr);
}

TEST_F(SimulationsList, SimulationResIdAsksTheModule) {
    WriteFile("junk.SIM", "junk");
    struct TCase {
        const char* module;
        int number;
        int resId;
    };
    const TCase cases[] = {
        {"stepsims.SIM", 0, IDSIM_COUNTER},
        {"stepsims.SIM", 2, IDSIM_BROKEN},
        {"STEPSIMS.sim", 1, IDSIM_PLAIN},   // a name in another letter case is found
        {TESTSIMS_MODULE, 1, IDSIM_SMALL},  // an absolute path is taken as it is
        {"stepsims.SIM", 3, IDSIM_THROWING},
        {"stepsims.SIM", 4, IDSIM_PANELS},
        {"stepsims.SIM", 5, -1},
        {"stepsims.SIM", -1, -1},
        {"junk.SIM", 0, -1},
        {"missing.SIM", 0, -1},
        {"", 0, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.number));
        EXPECT_EQ(GetSimulationResId(c.module, std::int16_t(c.number)), c.resId);
    }
    EXPECT_EQ(GetSimulationResId(static_cast<const char*>(nullptr), 0), -1);
    EXPECT_EQ(GetSimulationResId(static_cast<const TModule*>(nullptr), 0), -1);
}

}  // namespace
}  // namespace simcontrol_test
