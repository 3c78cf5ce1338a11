// The decorated frames: a simulation of the test module and a movie frame, each with the bar
// of node buttons, a fixed size and the line between bar and client.
#include <filesystem>
#include <memory>
#include <string>

#include "app_test_support.h"
#include "decorated_fww.h"
#include "labdesk_ids.h"
#include "node_description.h"
#include "node_reference.h"
#include "owl/buttonga.h"
#include "owl/mdi.h"
#include "qt_client_window.h"
#include "qt_decorated_fww.h"
#include "sim_decorated_fww.h"
#include "simcontrol/mdi_simulation_manager.h"
#include "movie_toolbox.h"
#include "ww_control_bar.h"
#include "platform/test_desktop.h"

namespace {

using labdesk_test::TEnvironmentTest;
namespace harness = platform::harness;

// A node that only counts its activations.
class TCountingNode : public TNodeDescription {
  public:
    // Keeps the reference beside the count, so that a test can compare it by address with the
    // child the frame reports.
    int Activate(TNodeReference* reference) override {
        ++calls;
        last = reference;
        return 0;
    }
    void SetDefaultIcon() override {}
    void SetDefaultName() override {}
    int calls = 0;
    TNodeReference* last = nullptr;
};

// Fixture with a desk window and a small tree: root holds node, and node is what a frame is opened
// for. Tests give node its children first and create the frame afterwards.
class DecoratedFrameTest : public TEnvironmentTest {
  protected:
    void SetUp() override {
        TEnvironmentTest::SetUp();
        // Passed to the desk on the next line, which owns it from then on; the fixture keeps only
        // a plain pointer and must not delete it.
        client = new TMDISimulationManager;
        desk = platform::harness::OpenTestDesktop("Desk", IDM_MAIN, *client, 1000, 740);
        ASSERT_TRUE(desk->GetHandle());
        root = std::make_unique<TNodeReference>(nullptr, nullptr, 0, 1);
        node = root->AddChild(
            std::make_unique<TNodeReference>(std::make_shared<TCountingNode>(), root.get(), 1, 1));
    }
    void TearDown() override {
        // The desk goes before the tree: its frames were given node, and destroying root first
        // would leave them with a pointer to freed memory while they close.
        desk.reset();
        root.reset();
        TEnvironmentTest::TearDown();
    }
    // A child of the node of that kind, answering its description.
    TCountingNode& AddChild(std::int16_t kind) {
        // The child shares ownership of the description, so the returned reference outlives this
        // function and is good until root is reset.
        auto description = std::make_shared<TCountingNode>();
        node->AddChild(std::make_unique<TNodeReference>(description, node, kind, 1));
        return *description;
    }
    static bool ButtonEnabled(TDecoratedFWW& frame, int id) {
        return frame.GetBar()->GadgetWithId(id)->GetEnabled();
    }
    // Clicks the middle of the button, in the bar's own coordinates: bounds from 10 to 34 give x =
    // 22. Pumping the messages lets the click take effect before the caller checks.
    static void ClickButton(TDecoratedFWW& frame, int id) {
        const TRect b = frame.GetBar()->GadgetWithId(id)->GetBounds();
        harness::Click(frame.GetBar()->HWindow,
                       POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        harness::PumpUntilIdle();
    }
    // Position of a child window in its parent's client area.
    static TRect InParent(HWND child) {
        // The child's rectangle and the parent's client origin are both taken in screen
        // coordinates, and their difference is the position wanted. A child at 110, 150 under an
        // origin at 100, 120 gives left 10 and top 30.
        RECT r;
        ::GetWindowRect(child, &r);
        POINT o{0, 0};
        ::ClientToScreen(::GetParent(child), &o);
        return TRect(r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y);
    }
    // Outer size of a window with that client size and no menu. The rectangle grows outwards from
    // 0, 0, so left and top may turn negative and Size() has to be used.
    static TSize Adjusted(TSize client, DWORD style, DWORD exStyle) {
        TRect r(0, 0, client.cx, client.cy);
        ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
        return r.Size();
    }
    // Checks the layout every decorated frame shares.
    static void ExpectLayout(TDecoratedFWW& frame, TWindow& clientWindow) {
        // Everything below is measured from the bar's height. With a height of 30 and a client of
        // 300 by 200, the bar covers rows 0 to 29, the line is row 30, and the client runs from 31
        // to 231, the last exclusive.
        const int barHeight = frame.GetBar()->height;
        EXPECT_GT(barHeight, 0);
        EXPECT_EQ(frame.GetWindowRect().Size(), frame.GetFrameSize());
        const TSize client = frame.GetClientSize();
        EXPECT_EQ(InParent(frame.GetBar()->HWindow), TRect(0, 0, client.cx, barHeight));
        EXPECT_EQ(InParent(clientWindow.HWindow),
                  TRect(0, barHeight + 1, client.cx, barHeight + 1 + client.cy));
        // The line between them, across the frame's client area, in the window-frame colour.
        const COLORREF line = ::GetSysColor(COLOR_WINDOWFRAME);
        // Left end, middle and right end: a client 300 wide is probed at 0, 150 and 299.
        for (int x : {0, client.cx / 2, client.cx - 1}) {
            EXPECT_EQ(harness::GetWindowPixel(frame.HWindow, x, barHeight), line) << x;
        }
    }

    TMDISimulationManager* client = nullptr;  // the desk's client, owned by it
    std::unique_ptr<TMDIFrame> desk;
    std::unique_ptr<TNodeReference> root;
    TNodeReference* node = nullptr;
};

#ifdef TESTSIMS_MODULE

// Tests that need a loadable simulation; they are built only when TESTSIMS_MODULE gives the
// module's path.
class SimFrameTest : public DecoratedFrameTest {
  protected:
    void SetUp() override {
        DecoratedFrameTest::SetUp();
        // The module and the library it links, found beside it as in an installation.
        const std::filesystem::path module = TESTSIMS_MODULE;
        std::filesystem::copy_file(module, dir.Path() / "testsims.SIM");
        std::filesystem::copy_file(module.parent_path() / "libscenekit.so",
                                   dir.Path() / "libscenekit.so");
    }
    // The frame is a child of client and is not deleted here. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    TSimDecoratedFWW& Open() {
        auto* frame = new TSimDecoratedFWW(*client, "testsims.SIM", 0, node);
        EXPECT_TRUE(frame->Create());
        harness::PumpUntilIdle();
        return *frame;
    }
};

TEST_F(SimFrameTest, FixedSizeAroundTheSimulation) {
    TSimDecoratedFWW& frame = Open();
    ASSERT_TRUE(frame.IsValid());
    TWindow* sim = frame.GetClientWindow();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(frame.GetClientSize(), TSize(300, 200));  // the module's client size
    EXPECT_FALSE(frame.Attr.Style & WS_MAXIMIZEBOX);
    const TSize adjusted = Adjusted(TSize(300, 200), frame.Attr.Style, frame.Attr.ExStyle);
    // Adjusted() covers only borders and caption around the client, so the bar and one row for the
    // line are added to the height.
    EXPECT_EQ(frame.GetFrameSize(), TSize(adjusted.cx, adjusted.cy + frame.GetBar()->height + 1));
    ExpectLayout(frame, *sim);

    // The size request answers the frame size everywhere.
    MINMAXINFO info{};
    ::SendMessage(frame.HWindow, WM_GETMINMAXINFO, 0, LPARAM(&info));
    const TSize size = frame.GetFrameSize();
    // With the maximized size and both tracking limits equal to the present size, neither
    // maximizing nor dragging has room to change it.
    EXPECT_EQ(TSize(info.ptMaxSize.x, info.ptMaxSize.y), size);
    EXPECT_EQ(TSize(info.ptMinTrackSize.x, info.ptMinTrackSize.y), size);
    EXPECT_EQ(TSize(info.ptMaxTrackSize.x, info.ptMaxTrackSize.y), size);

    // Dragging the bottom-right corner leaves it as it was.
    const TRect before = frame.GetWindowRect();
    const POINT corner{before.right - 2, before.bottom - 2};
    harness::MouseDown(corner);
    harness::MouseMove(POINT{corner.x + 60, corner.y + 40});
    harness::MouseUp(POINT{corner.x + 60, corner.y + 40});
    harness::PumpUntilIdle();
    EXPECT_EQ(frame.GetWindowRect().Size(), size);
    ExpectLayout(frame, *sim);
}

TEST_F(SimFrameTest, MaximizingKeepsItsSize) {
    TSimDecoratedFWW& frame = Open();
    const TSize size = frame.GetFrameSize();
    const TRect before = frame.GetWindowRect();
    frame.Show(SW_SHOWMAXIMIZED);
    harness::PumpUntilIdle();
    // Only the size is compared while maximized, since the position may change; after SW_RESTORE
    // the whole rectangle must be back.
    EXPECT_EQ(frame.GetWindowRect().Size(), size);
    ExpectLayout(frame, *frame.GetClientWindow());
    frame.Show(SW_RESTORE);
    harness::PumpUntilIdle();
    EXPECT_EQ(frame.GetWindowRect(), before);
}

TEST_F(SimFrameTest, ButtonsFollowTheNodesChildren) {
    TCountingNode& sound = AddChild(TDecoratedFWW::SoundKind);
    TCountingNode& problem = AddChild(TDecoratedFWW::ProblemKind);
    TSimDecoratedFWW& frame = Open();
    EXPECT_TRUE(ButtonEnabled(frame, CM_NODESOUND));
    EXPECT_FALSE(ButtonEnabled(frame, CM_NODEEXPLANATION));
    EXPECT_TRUE(ButtonEnabled(frame, CM_NODEPROBLEM));

    ClickButton(frame, CM_NODESOUND);
    EXPECT_EQ(sound.calls, 1);
    // The activation must carry the child's own reference, not that of node, for which the frame
    // was opened.
    EXPECT_EQ(sound.last, frame.GetSoundChild());
    EXPECT_EQ(problem.calls, 0);
    ClickButton(frame, CM_NODEEXPLANATION);  // disabled: nothing
    ClickButton(frame, CM_NODEPROBLEM);
    EXPECT_EQ(problem.calls, 1);
    EXPECT_EQ(problem.last, frame.GetProblemChild());
    EXPECT_EQ(sound.calls, 1);
    // Command enabling keeps each button as it began.
    harness::PumpUntilIdle();
    EXPECT_FALSE(ButtonEnabled(frame, CM_NODEEXPLANATION));
    EXPECT_TRUE(ButtonEnabled(frame, CM_NODESOUND));
}

TEST_F(SimFrameTest, NodeWithoutChildrenOrWithoutNode) {
    AddChild(6);  // a link is none of the three
    TSimDecoratedFWW& frame = Open();
    // This frame has no node at all, whereas the first has a node with no child that suits a
    // button; both must end with three disabled buttons.
    auto* bare = new TSimDecoratedFWW(*client, "testsims.SIM", 1, nullptr);
    ASSERT_TRUE(bare->Create());
    harness::PumpUntilIdle();
    for (TDecoratedFWW* f :
         {static_cast<TDecoratedFWW*>(&frame), static_cast<TDecoratedFWW*>(bare)}) {
        for (int id : {CM_NODESOUND, CM_NODEEXPLANATION, CM_NODEPROBLEM}) {
            EXPECT_FALSE(ButtonEnabled(*f, id)) << id;
        }
        ClickButton(*f, CM_NODESOUND);
    }
}

#endif

TEST_F(DecoratedFrameTest, MovieFrameAroundAMovieThatCannotBeOpened) {
    TCountingNode& explanation = AddChild(TDecoratedFWW::ExplanationKind);
    const std::string path = (dir.Path() / "missing.mov").string();
    auto* frame = new TQTDecoratedFWW(*client, path.c_str(), "Movie", node);
    EXPECT_FALSE(frame->Attr.Style & WS_MAXIMIZEBOX);
    // Create succeeds although the movie cannot be opened: the failure shows as one message box,
    // captioned with the path, and the frame stays usable.
    ASSERT_TRUE(frame->Create());
    harness::PumpUntilIdle();
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Open movie file failure");
    EXPECT_EQ(boxes[0].caption, path);

    TQTClientWindow& movie = *frame->GetMovieWindow();
    EXPECT_EQ(frame->GetClientWindow(), &movie);
    EXPECT_EQ(movie.GetOwner(), frame);
    // Without a movie to measure, the client is 100 by 100, and the frame is built around that as
    // it would be around another size.
    EXPECT_EQ(frame->GetClientSize(), TSize(100, 100));
    const TSize adjusted = Adjusted(TSize(100, 100), frame->Attr.Style, frame->Attr.ExStyle);
    EXPECT_EQ(frame->GetFrameSize(), TSize(adjusted.cx, adjusted.cy + frame->GetBar()->height + 1));
    ExpectLayout(*frame, movie);

    EXPECT_FALSE(ButtonEnabled(*frame, CM_NODESOUND));
    EXPECT_TRUE(ButtonEnabled(*frame, CM_NODEEXPLANATION));
    ClickButton(*frame, CM_NODEEXPLANATION);
    EXPECT_EQ(explanation.calls, 1);
}

#ifdef LABDESK_PROGRAM

// A real movie in a movie frame: the frame is as big as the controller needs, and it plays.
TEST_F(DecoratedFrameTest, MovieFrameAroundThePlayingMovie) {
    const std::filesystem::path out = std::filesystem::path(LABDESK_PROGRAM).parent_path();
    const std::filesystem::path movieFile = out / "movies" / "FALL.MOV";
    if (!std::filesystem::exists(movieFile) ||
        !std::filesystem::exists(out / kMovieToolboxLibrary)) {
        GTEST_SKIP() << "no movie or no toolbox beside the program";
    }
    // The toolbox and the decoder it loads from beside itself.
    for (const char* library : {kMovieToolboxLibrary, "libmoviedecoder.so"}) {
        std::filesystem::copy_file(out / library, dir.Path() / library);
    }
    // The toolbox must be running before the frame opens its movie, and it is ended only after the
    // frame is gone.
    ASSERT_TRUE(StartMovieToolbox());
    const std::string path = movieFile.string();
    auto* frame = new TQTDecoratedFWW(*client, path.c_str(), "Movie", node);
    ASSERT_TRUE(frame->Create());
    harness::PumpUntilIdle();
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
    TQTClientWindow& movie = *frame->GetMovieWindow();
    ASSERT_NE(movie.GetController(), nullptr);
    RECT bounds;
    ASSERT_EQ(MovieToolbox::GetControllerBounds(movie.GetController(), &bounds), 0);
    // Two layers are added in turn: the controller's bounds get the movie window's own borders,
    // and the result is the client size around which the frame's borders, bar and line are
    // computed.
    const TSize controller = Adjusted(TSize(bounds.right - bounds.left, bounds.bottom - bounds.top),
                                      movie.Attr.Style, movie.Attr.ExStyle);
    EXPECT_EQ(frame->GetClientSize(), controller);
    const TSize adjusted = Adjusted(controller, frame->Attr.Style, frame->Attr.ExStyle);
    EXPECT_EQ(frame->GetFrameSize(), TSize(adjusted.cx, adjusted.cy + frame->GetBar()->height + 1));
    ExpectLayout(*frame, movie);
    EXPECT_GT(MovieToolbox::GetControllerRate(movie.GetController()), 0.0);
    // The frame is removed here, not left to TearDown, so that its movie window is gone before
    // EndMovieToolbox() ends the toolbox the window uses.
    frame->Destroy();
    delete frame;
    EndMovieToolbox();
}

#endif

}  // namespace
