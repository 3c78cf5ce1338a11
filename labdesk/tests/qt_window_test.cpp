// TQTWindow: its set-up opens the movie, puts the controller at (0, 0) standing still and sizes
// itself after the controller; messages reach the controller first; a movie that cannot be
// opened is reported and leaves the window empty.
#include <filesystem>
#include <string>

#include "lab_testing/temp_dir.h"
#include "owl/eventhan.h"
#include "qt_test_fixture.h"
#include "qt_window.h"

namespace qt_test {
namespace {

using platform::harness::AdvanceTime;
using platform::harness::PumpUntilIdle;

// Counts the key-downs that reach the window's own handler.
class TKeyCountingQTWindow : public TQTWindow {
  public:
    using TQTWindow::TQTWindow;
    // Does not call the base handler, so a key counted here stops here. The three parameters are
    // the signature that EV_WM_KEYDOWN expects.
    void EvKeyDown(uint, uint, uint) { ++keys; }
    int keys = 0;

    DECLARE_RESPONSE_TABLE(TKeyCountingQTWindow);
};

// Naming TQTWindow as the base keeps its own message entries working; this table adds the key-down
// entry to them.
DEFINE_RESPONSE_TABLE1(TKeyCountingQTWindow, TQTWindow)
    EV_WM_KEYDOWN
END_RESPONSE_TABLE;

class QTWindowTest : public TQTFixture {
  protected:
    template <class W = TQTWindow>
    W& MakeWindow(const std::string& path, DWORD style = WS_CHILD | WS_VISIBLE) {
        // The window is given a pointer into this string, so the copy has to be made first. A
        // further call overwrites it, which is why the loops below delete one window before making
        // the next.
        path_ = path;
        // The host takes the window as its child and deletes it in TearDown, unless the test has
        // destroyed and deleted it earlier.
        auto* window = new W(host_.get(), path_.c_str());
        window->Attr.Style = style;
        EXPECT_TRUE(window->Create());
        PumpUntilIdle();
        return *window;
    }

    // TearDown deletes the host and its children before the fixture's members are destroyed, so
    // the pointer stays good for the window's whole life.
    std::string path_;  // outlives the window
};

TEST_F(QTWindowTest, StartsAtOneHundredSquare) {
    // Never created, so the set-up does not run and nothing tries to open the path; the movie and
    // controller stay null.
    TQTWindow window(nullptr, "unused.mov");
    EXPECT_EQ(window.Attr.W, 100);
    EXPECT_EQ(window.Attr.H, 100);
    EXPECT_STREQ(window.GetMoviePath(), "unused.mov");
    EXPECT_EQ(window.GetMovie(), nullptr);
    EXPECT_EQ(window.GetController(), nullptr);
}

TEST_F(QTWindowTest, SetUpSizesTheWindowAfterTheControllerForItsStyle) {
    struct Case {
        const char* name;
        DWORD style;
    };
    const Case cases[] = {
        {"plain child", WS_CHILD | WS_VISIBLE},
        {"bordered child", WS_CHILD | WS_VISIBLE | WS_BORDER},
        {"captioned child", WS_CHILD | WS_VISIBLE | WS_CAPTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQTWindow& window = MakeWindow(BuiltMovie(), c.style);
        ASSERT_NE(window.GetMovie(), nullptr);
        ASSERT_NE(window.GetController(), nullptr);
        RECT bounds;
        ASSERT_EQ(MovieToolbox::GetControllerBounds(window.GetController(), &bounds), mtNoErr);
        // The movie box moved to (0, 0) with the strip below it.
        EXPECT_EQ(bounds.left, 0);
        EXPECT_EQ(bounds.top, 0);
        EXPECT_EQ(bounds.right, 160);
        EXPECT_EQ(bounds.bottom, 120 + mtStripHeight);
        // The controller's bounds are a client area. AdjustWindowRect adds the frame of the style,
        // so a plain child keeps the width 160 and the framed ones come out wider.
        RECT adjusted = bounds;
        ::AdjustWindowRect(&adjusted, c.style, FALSE);
        EXPECT_EQ(window.Attr.W, adjusted.right - adjusted.left);
        EXPECT_EQ(window.Attr.H, adjusted.bottom - adjusted.top);
        // WS_CAPTION contains the WS_BORDER bit, so the captioned child takes this branch too.
        if (c.style & WS_BORDER) {
            EXPECT_GT(window.Attr.W, 160);
        } else {
            EXPECT_EQ(window.Attr.W, 160);
            EXPECT_EQ(window.Attr.H, 120 + mtStripHeight);
        }
        EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
        window.Destroy();
        delete &window;
    }
}

TEST_F(QTWindowTest, StandsStillUntilPlayedAndThenPlaysBecauseItIsActive) {
    TQTWindow& window = MakeWindow(BuiltMovie());
    window.MoveWindow(0, 0, window.Attr.W, window.Attr.H, true);
    PumpUntilIdle();
    EXPECT_EQ(MovieToolbox::GetControllerRate(window.GetController()), 0.0);
    EXPECT_TRUE(IsBallRed(platform::harness::GetWindowPixel(window.HWindow, 80, 20)));
    // Time passes without a play action and the movie time must stay 0: being active is not enough
    // to set the movie going.
    AdvanceTime(300);
    EXPECT_EQ(MovieToolbox::GetMovieTime(window.GetMovie()), 0);

    const double rate = MovieToolbox::GetMoviePreferredRate(window.GetMovie());
    EXPECT_EQ(rate, 1.0);
    // The test activates nothing itself. The movie moves on after this because the window's set-up
    // has already made it active.
    MovieToolbox::ControllerAction(window.GetController(), mtActionPlay, &rate);
    AdvanceTime(600);
    // At rate 1.0 the movie time follows the clock, so 600 of clock time gives about 600; the 50
    // leaves room for the steps of the timer.
    EXPECT_NEAR(MovieToolbox::GetMovieTime(window.GetMovie()), 600, 50);
    EXPECT_FALSE(IsBallRed(platform::harness::GetWindowPixel(window.HWindow, 80, 20)));
}

TEST_F(QTWindowTest, KeysReachTheControllerFirst) {
    auto& window = MakeWindow<TKeyCountingQTWindow>(BuiltMovie());
    window.SendMessage(WM_KEYDOWN, VK_SPACE);  // the controller's: play
    // The controller used the space key, so the message never came to EvKeyDown.
    EXPECT_EQ(window.keys, 0);
    EXPECT_EQ(MovieToolbox::GetControllerRate(window.GetController()), 1.0);
    window.SendMessage(WM_KEYDOWN, 'Q');  // not the controller's
    EXPECT_EQ(window.keys, 1);
    // A second space stops the movie again. The count stays at 1, from the `Q` alone.
    window.SendMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(window.keys, 1);
    EXPECT_EQ(MovieToolbox::GetControllerRate(window.GetController()), 0.0);
}

TEST_F(QTWindowTest, MouseInTheStripReachesTheController) {
    TQTWindow& window = MakeWindow(BuiltMovie());
    window.MoveWindow(0, 0, window.Attr.W, window.Attr.H, true);
    PumpUntilIdle();
    // A click in the middle of the position bar.
    const int trackLeft = mtStripButtonWidth + mtBarMargin;
    const int trackRight = 160 - mtBarMargin;
    // The horizontal position is the middle pixel of the bar, whose right end is exclusive, and
    // the vertical one is halfway down the strip that begins at 120 below the picture.
    platform::harness::Click(window.HWindow,
                             POINT{(trackLeft + trackRight - 1) / 2, 120 + mtStripHeight / 2});
    PumpUntilIdle();
    // Half of the movie's duration of 3000 is 1500. The tolerance of 30 allows for the bar having
    // far fewer pixels than the movie has time units.
    EXPECT_NEAR(MovieToolbox::GetMovieTime(window.GetMovie()), 1500, 30);
}

TEST_F(QTWindowTest, MovieThatCannotBeOpenedIsReportedWithItsPath) {
    const lab_testing::TempDir scratch("qt-window");
    const std::filesystem::path junk = scratch.Write("junk.mov", "not a movie at all");
    const std::string missing = (OutputDir() / "movies" / "NOSUCH.MOV").string();
    for (const std::string& path : {missing, junk.string()}) {
        SCOPED_TRACE(path);
        // Drops the box of the previous path, so the count of one below belongs to this path.
        platform::msgbox::ClearShown();
        TQTWindow& window = MakeWindow(path);
        const auto& boxes = platform::msgbox::ShownBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Open movie file failure");
        EXPECT_EQ(boxes[0].caption, path);
        EXPECT_EQ(boxes[0].owner, window.HWindow);
        // The low four bits hold the choice of buttons; an icon flag in the higher bits does not
        // matter here.
        EXPECT_EQ(boxes[0].type & 0xF, UINT(MB_OK));
        EXPECT_EQ(window.GetMovie(), nullptr);
        EXPECT_EQ(window.GetController(), nullptr);
        // There is no controller to size the window after, so the size from the constructor
        // remains.
        EXPECT_EQ(window.Attr.W, 100);
        EXPECT_EQ(window.Attr.H, 100);
        EXPECT_TRUE(window.IsWindow());
        // Without a controller the window's messages go to the framework.
        window.SendMessage(WM_KEYDOWN, VK_SPACE);
        window.Destroy();
        delete &window;
    }
}

TEST_F(QTWindowTest, WithoutTheToolboxEveryMovieFailsToOpen) {
    // Other tests open this same movie, so the failure reported here is due to the toolbox.
    EndMovieToolbox();
    TQTWindow& window = MakeWindow(BuiltMovie());
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "Open movie file failure");
    EXPECT_EQ(window.GetController(), nullptr);
}

TEST_F(QTWindowTest, DestroyingTheWindowDisposesOfControllerAndMovie) {
    TQTWindow& window = MakeWindow(BuiltMovie());
    // The handles are copied out now because the window that gives access to them is deleted
    // below.
    const MTController controller = window.GetController();
    const MTMovie movie = window.GetMovie();
    const double rate = 1.0;
    // Playing at the moment of destruction is the harder case, since the controller is then being
    // driven by time.
    MovieToolbox::ControllerAction(controller, mtActionPlay, &rate);
    window.Destroy();
    delete &window;
    RECT bounds;
    // The old handles must now be refused. A movie that was still alive would give its duration of
    // 3000 instead of -1.
    EXPECT_EQ(MovieToolbox::GetControllerBounds(controller, &bounds), mtErrBadArgument);
    EXPECT_EQ(MovieToolbox::GetMovieDuration(movie), -1);
    AdvanceTime(200);  // no timer is left behind
}

}  // namespace
}  // namespace qt_test
