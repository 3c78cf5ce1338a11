// The node kinds: what each one shows by default and what its activation does, with and without
// the files, modules and windows it needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data_files_list.h"
#include "explain_node.h"
#include "help/help_viewer.h"
#include "hostlink/string_helpers.h"
#include "labdesk_state.h"
#include "movie_node.h"
#include "movie_toolbox.h"
#include "my_wwm.h"
#include "navigator_test_data.h"
#include "new_sound.h"
#include "node_reference.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/mdi.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "platform/msgbox_script.h"
#include "problem/value_problem.h"
#include "problem_node.h"
#include "qt_decorated_fww.h"
#include "section_node.h"
#include "sim_decorated_fww.h"
#include "simcontrol/simulations_list.h"
#include "simulation_node.h"
#include "sound_node.h"
#include "tree_of_nodes.h"

namespace {

namespace h = platform::harness;
using navtest::Bytes;
using navtest::DataFileBuilder;
using navtest::DataListBuilder;

class NodeKinds : public ::testing::Test {
  protected:
    void SetUp() override { platform::msgbox::Reset(); }
    void TearDown() override {
        desk_.reset();
        ManagerClient = nullptr;
        QuickTimeReady = false;
    }

    // The data list of the start directory, made current.
    void UseDataList(const DataListBuilder& list) {
        dir_.Write("labdesk.dfl", list.Build());
        ReplaceDataFiles(std::make_unique<TDataFilesList>(dir_.Path("labdesk.dfl").c_str()));
    }

    // A desktop whose client is the manager's; its set-up opens a navigator on the (missing)
    // files of the start directory.
    void OpenDesk() {
        auto* client = new TMyWWM;
        desk_ = h::OpenTestDesktop("Lumetra", TResId(0), *client, 900, 700);
        ManagerClient = client;
        platform::msgbox::ClearShown();
    }
    // The MDI children of the desktop's client that are problem windows.
    int ProblemWindows() const {
        int count = 0;
        for (HWND w = ::GetWindow(ManagerClient->GetHandle(), GW_CHILD); w;
             w = ::GetWindow(w, GW_HWNDNEXT)) {
            if (dynamic_cast<TValueProblem*>(TWindow::GetWindowPtr(w))) {
                ++count;
            }
        }
        return count;
    }

    h::Session session_;
    navtest::TempStartDir dir_;
    std::unique_ptr<TMDIFrame> desk_;
};

TEST_F(NodeKinds, OnlySectionsAskToBeToggled) {
    UseDataList(DataListBuilder());
    TSectionNode section;
    TProblemNode problem(1, 1);
    TExplainNode explanation(1, 1);
    TMovieNode movie(1);
    TSoundNode sound(1, 1);
    TNodeReference place(nullptr, nullptr, 0, 0);
    EXPECT_EQ(section.Activate(&place), 1);
    EXPECT_EQ(movie.Activate(&place), 0);
    EXPECT_EQ(sound.Activate(&place), 0);
    EXPECT_EQ(explanation.Activate(&place), 0);
    platform::msgbox::ClearShown();
    EXPECT_EQ(problem.Activate(&place), 0);  // the list is empty: no file
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "Can not find file with data");
}

TEST_F(NodeKinds, FilesComeFromTheDataListInTheStartDirectory) {
    UseDataList(DataListBuilder().Add(1, "intro.avi").Add(2, "topics.hlp").Add(3, "../up.hlp"));
    TMovieNode movie(1);
    TExplainNode explanation(2, 77);
    TExplainNode refused(3, 1);
    TExplainNode fallback(9, 1);  // an unknown key: the first file
    EXPECT_EQ(movie.GetPath(), TEnvironment::startPath + "intro.avi");
    EXPECT_EQ(explanation.GetPath(), TEnvironment::startPath + "topics.hlp");
    EXPECT_EQ(explanation.GetContext(), 77);
    EXPECT_EQ(refused.GetPath(), "");
    EXPECT_EQ(fallback.GetPath(), TEnvironment::startPath + "intro.avi");
    // Default names: the movie's path, the kinds' strings.
    movie.SetDefaultName();
    explanation.SetDefaultName();
    EXPECT_EQ(movie.GetName(), movie.GetPath());
    EXPECT_EQ(explanation.GetName(), platform::Utf8ToCp1251("Объяснение"));
}

TEST_F(NodeKinds, AnExplanationOpensItsHelpAtTheContextAndClosesItWhenDestroyed) {
    const std::string help = platform::Utf8ToCp1251(
        ".title Lumetra\n.topic 20 Навигатор\nДерево тем.\n.topic 21 Другая\nТекст.\n");
    dir_.Write("topics.hlp", Bytes(help.begin(), help.end()));
    UseDataList(DataListBuilder().Add(2, "topics.hlp"));
    auto node = std::make_unique<TExplainNode>(2, 20);
    TNodeReference place(nullptr, nullptr, 5, 0);
    EXPECT_EQ(node->Activate(&place), 0);
    h::PumpUntilIdle();
    ASSERT_TRUE(platform::help::ViewerWindow());
    EXPECT_FALSE(platform::help::ShownPage().message);
    EXPECT_EQ(platform::help::ShownPage().title, platform::Utf8ToCp1251("Навигатор"));
    node.reset();
    h::PumpUntilIdle();
    EXPECT_FALSE(platform::help::ViewerWindow());
}

TEST_F(NodeKinds, AMovieWithoutPosterShowsTheMovieIconAndWithoutQuickTimeOpensNothing) {
    dir_.Write("broken.avi", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'v', 'i', 'e'});
    UseDataList(DataListBuilder().Add(1, "broken.avi"));
    TMovieNode movie(1);
    movie.SetDefaultIcon();
    EXPECT_EQ(movie.GetPoster(), nullptr);
    EXPECT_NE(movie.GetIcon(), nullptr);
    OpenDesk();
    QuickTimeReady = false;
    TNodeReference place(nullptr, nullptr, 2, 0);
    const HWND before = ::GetWindow(ManagerClient->GetHandle(), GW_CHILD);
    EXPECT_EQ(movie.Activate(&place), 0);
    h::PumpUntilIdle();
    EXPECT_EQ(::GetWindow(ManagerClient->GetHandle(), GW_CHILD), before);
}

TEST_F(NodeKinds, AMoviesPosterShrunkToThePictureAndAFrameWithQuickTime) {
    const char* out = std::getenv("LAB_OUTPUT_DIR");
    if (!out || !std::filesystem::exists(std::string(out) + "/movies/FALL.MOV")) {
        GTEST_SKIP() << "the sample movie is not built";
    }
    TEnvironment::startPath = std::string(out) + "/";
    ASSERT_TRUE(StartMovieToolbox());
    ReplaceDataFiles(std::make_unique<TDataFilesList>(TDataFilesList::FromBytes(
        DataListBuilder().Add(4, "movies\\FALL.MOV").Build().data(), TDataFilesList::kRecordSize)));
    {
        TMovieNode movie(4);
        movie.SetDefaultIcon();
        ASSERT_NE(movie.GetPoster(), nullptr);
        EXPECT_EQ(movie.GetPoster()->Size(), TSize(32, 32));
        // Drawn centred in the 34-pixel picture column.
        TScreenDC screen;
        TMemoryDC dc(screen);
        TBitmap bitmap(screen, 40, 40);
        dc.SelectObject(bitmap);
        dc.PatBlt(0, 0, 40, 40, BLACKNESS);
        movie.Draw(dc, TRect(0, 0, 40, 34));
        int drawn = 0;
        for (int y = 1; y < 33; ++y) {
            for (int x = 1; x < 33; ++x) {
                drawn += dc.GetPixel(x, y) == movie.GetPoster()->GetPixel(x - 1, y - 1);
            }
        }
        EXPECT_EQ(drawn, 32 * 32);
        dc.RestoreBitmap();

        OpenDesk();
        QuickTimeReady = true;
        TNodeReference place(nullptr, nullptr, 2, 0);
        const HWND before = ::GetWindow(ManagerClient->GetHandle(), GW_CHILD);
        EXPECT_EQ(movie.Activate(&place), 0);
        h::PumpUntilIdle();
        const HWND after = ::GetWindow(ManagerClient->GetHandle(), GW_CHILD);
        EXPECT_NE(after, before);
        EXPECT_NE(dynamic_cast<TQTDecoratedFWW*>(TWindow::GetWindowPtr(after)), nullptr);
        desk_.reset();
    }
    EndMovieToolbox();
}

TEST_F(NodeKinds, ASoundWhoseModuleCannotBeLoadedIsSilent) {
    dir_.Write("sounds.dll", Bytes{'t', 'e', 'x', 't'});
    UseDataList(DataListBuilder().Add(1, "sounds.dll").Add(2, "missing.dll"));
    for (std::int32_t key : {1, 2}) {
        TSoundNode sound(key, 5);
        EXPECT_EQ(sound.GetModule(), nullptr);
        TNodeReference place(nullptr, nullptr, 3, 0);
        EXPECT_EQ(sound.Activate(&place), 0);
        EXPECT_EQ(CurrentSound, nullptr);
    }
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(NodeKinds, DestroyingASoundNodeEndsTheCurrentSound) {
    UseDataList(DataListBuilder());
    auto sound = std::make_unique<TSoundNode>(1, 5);
    ReplaceCurrentSound(std::make_unique<TNewSound>("EMPTY_FOREGROUND"));
    ASSERT_NE(CurrentSound, nullptr);
    sound.reset();
    EXPECT_EQ(CurrentSound, nullptr);
}

TEST_F(NodeKinds, AProblemOpensAWindowOnlyForAValueProblemBlock) {
    Bytes shortBlock = navtest::ProblemBlock(0, 1, 2, 3, 9.81, 0.02, 1);
    shortBlock.pop_back();
    dir_.Write("problems.dat", DataFileBuilder()
                                   .Block(1, navtest::ProblemBlock(0, 1, 2, 3, 9.81, 0.02, 1))
                                   .Block(2, navtest::ProblemBlock(1, 1, 2, 3, 9.81, 0.02, 1))
                                   .Block(3, shortBlock)
                                   .Build());
    UseDataList(DataListBuilder().Add(1, "problems.dat").Add(2, "absent.dat"));
    OpenDesk();
    struct Case {
        const char* what;
        std::int32_t key, block;
        int windows;
        std::size_t boxes;
    } cases[] = {
        {"a block of another kind", 1, 2, 0, 0}, {"a block shorter than a problem", 1, 3, 0, 0},
        {"no such block", 1, 9, 0, 0},           {"no data file", 2, 1, 0, 1},
        {"a value problem", 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        platform::msgbox::ClearShown();
        const int before = ProblemWindows();
        TProblemNode node(c.key, c.block);
        TNodeReference place(nullptr, nullptr, 4, 0);
        EXPECT_EQ(node.Activate(&place), 0) << c.what;
        h::PumpUntilIdle();
        EXPECT_EQ(ProblemWindows() - before, c.windows) << c.what;
        EXPECT_EQ(platform::msgbox::ShownBoxes().size(), c.boxes) << c.what;
    }
}

TEST_F(NodeKinds, ASimulationWithAnEntryTakesItsTitleAndIcon) {
#ifdef TESTSIMS_MODULE
    const std::filesystem::path module(TESTSIMS_MODULE);
#else
    const std::filesystem::path module;
#endif
    if (module.empty() || !std::filesystem::exists(module)) {
        GTEST_SKIP() << "the test simulation module is not built";
    }
    // The list of the module's directory.
    TEnvironment::startPath = module.parent_path().string() + "/";
    ReplaceSimulations(std::make_unique<TSimulationsList>(1));
    const TSimulationsList::TItem* item = FindSimulation(Simulations, "ph.test.field");
    ASSERT_NE(item, nullptr);
    TSimulationNode node("ph.test.field");
    EXPECT_EQ(node.GetEntry(), item);
    node.SetDefaultName();
    node.SetDefaultIcon();
    EXPECT_EQ(node.GetName(), item->title);
    ASSERT_NE(node.GetIcon(), nullptr);
    EXPECT_NE(node.GetIcon()->GetHandle(), item->icon->GetHandle());  // a copy of its own

    // Activation opens the simulation's frame in the desktop.
    OpenDesk();
    auto frames = [] {
        int count = 0;
        for (HWND w = ::GetWindow(ManagerClient->GetHandle(), GW_CHILD); w;
             w = ::GetWindow(w, GW_HWNDNEXT)) {
            count += dynamic_cast<TSimDecoratedFWW*>(TWindow::GetWindowPtr(w)) != nullptr;
        }
        return count;
    };
    TNodeReference place(nullptr, nullptr, 1, 0);
    EXPECT_EQ(node.Activate(&place), 0);
    h::PumpUntilIdle();
    EXPECT_EQ(frames(), 1);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

}  // namespace
