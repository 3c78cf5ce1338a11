// The controller in a window: it stands still until played, plays on its timer, stops at the
// end, pauses and plays from its button, seeks from its position bar and answers keys.
#include <gtest/gtest.h>

#include <cstdlib>

#include "movie_fixture.h"

namespace movietest {
namespace {

using platform::harness::AdvanceTime;
using platform::harness::PumpUntilIdle;

// Input, then the queue pumped so that the window has had it.
void Click(HWND hwnd, POINT p) {
    platform::harness::Click(hwnd, p);
    PumpUntilIdle();
}
void MouseDown(HWND hwnd, POINT p) {
    platform::harness::MouseDown(hwnd, p);
    PumpUntilIdle();
}
void MouseMove(HWND hwnd, POINT p) {
    platform::harness::MouseMove(hwnd, p);
    PumpUntilIdle();
}
void MouseUp(HWND hwnd, POINT p) {
    platform::harness::MouseUp(hwnd, p);
    PumpUntilIdle();
}

// The ball's centre at the first frame; it falls from there.
constexpr POINT kBallAtStart{80, 20};

// Every test here starts with the built movie shown at time 0, active and not playing. The strip's
// geometry is worked out from the bounds the controller reports and the header's constants, so the
// tests can aim at the button and the bar without fixed coordinates.
class MovieControllerTest : public MovieFixture {
  protected:
    void SetUp() override {
        MovieFixture::SetUp();
        movie_ = OpenBuiltMovie();
        ASSERT_NE(movie_, nullptr);
        controller_ = ShowMovie(movie_);
        ASSERT_NE(controller_, nullptr);
        RECT bounds;
        ASSERT_EQ(mtGetControllerBounds(controller_, &bounds), mtNoErr);
        stripTop_ = bounds.bottom - mtStripHeight;
        trackLeft_ = mtStripButtonWidth + mtBarMargin;
        trackRight_ = bounds.right - mtBarMargin;
    }

    POINT BarPoint(double fraction) const {
        // Rounds to the nearest pixel between trackLeft_ and trackRight_ - 1, since the right edge
        // is exclusive. With a track from 30 to 151, a fraction of 0.5 gives 30 + 60 = 90 and 1.0
        // gives 150.
        return POINT{trackLeft_ + LONG(fraction * (trackRight_ - 1 - trackLeft_) + 0.5),
                     stripTop_ + mtStripHeight / 2};
    }
    POINT ButtonPoint() const { return POINT{mtStripButtonWidth / 2, stripTop_ + 8}; }

    // A row of the movie's pixels across the ball's column, and the frame counter.
    std::vector<COLORREF> Sample() const {
        // Sixty points down x = 80 follow the falling ball and 28 points along y = 9 cross the
        // counter. Comparing two samples tells whether the shown frame changed without reading the
        // whole picture.
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 120; y += 2) {
            pixels.push_back(Pixel(80, y));
        }
        for (int x = 2; x < 30; ++x) {
            pixels.push_back(Pixel(x, 9));
        }
        return pixels;
    }

    MTMovie movie_ = nullptr;
    MTController controller_ = nullptr;
    LONG stripTop_ = 0;
    LONG trackLeft_ = 0;
    LONG trackRight_ = 0;
};

TEST_F(MovieControllerTest, BoundsAreTheMovieAndTheStripBelowIt) {
    RECT bounds;
    ASSERT_EQ(mtGetControllerBounds(controller_, &bounds), mtNoErr);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.right, 160);
    EXPECT_EQ(bounds.bottom, 120 + mtStripHeight);
    // The strip is drawn in the button face colour, the play button raised with a white edge.
    EXPECT_EQ(Pixel(100, stripTop_ + 2), GetSysColor(COLOR_BTNFACE));
    // Five rows down is clear of the strip's black top line, which the next check reads at
    // stripTop_ itself.
    EXPECT_EQ(Pixel(0, stripTop_ + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Pixel(0, stripTop_), RGB(0, 0, 0));
}

TEST_F(MovieControllerTest, StandsStillUntilPlayedThenPlaysOnItsTimerAndStopsAtTheEnd) {
    EXPECT_TRUE(IsBallRed(Pixel(kBallAtStart.x, kBallAtStart.y)));
    const auto still = Sample();
    // Time passes with no play action, so neither the picture nor the movie's time may move.
    AdvanceTime(500);
    EXPECT_EQ(Sample(), still);
    EXPECT_EQ(mtGetMovieTime(movie_), 0);

    Play(controller_, 1.0);
    AdvanceTime(500);
    // The movie advances in timer steps, so its time is compared with a tolerance and not exactly.
    EXPECT_NEAR(mtGetMovieTime(movie_), 500, 50);
    EXPECT_NE(Sample(), still);
    EXPECT_FALSE(IsBallRed(Pixel(kBallAtStart.x, kBallAtStart.y)));  // the ball has fallen
    const auto half = Sample();
    AdvanceTime(200);
    EXPECT_NE(Sample(), half);

    // With the 700 ms already played this runs well past the 3000 ms length. The time must stop
    // exactly at the duration, and the rate must fall to zero by itself.
    AdvanceTime(3000);
    EXPECT_EQ(mtGetMovieTime(movie_), 3000);
    EXPECT_EQ(mtGetControllerRate(controller_), 0.0);
    // The thumb stands at the end of the bar.
    EXPECT_EQ(Pixel(BarPoint(1.0).x - 1, stripTop_ + 6), GetSysColor(COLOR_BTNFACE));
    const auto end = Sample();
    AdvanceTime(500);
    EXPECT_EQ(Sample(), end);

    // Playing again from the end starts from the beginning.
    Play(controller_, 1.0);
    // One millisecond is enough to tell the cases apart: a movie that had stayed at its end would
    // still read 3000.
    AdvanceTime(1);
    EXPECT_LT(mtGetMovieTime(movie_), 100);
}

TEST_F(MovieControllerTest, InactiveMovieDoesNotAdvance) {
    mtSetMovieActive(movie_, FALSE);
    Play(controller_, 1.0);
    AdvanceTime(400);
    EXPECT_EQ(mtGetMovieTime(movie_), 0);
    mtSetMovieActive(movie_, TRUE);
    // The 400 ms spent inactive are not made up. The time now reads about 400, where a movie that
    // caught up would read about 800.
    AdvanceTime(400);
    EXPECT_NEAR(mtGetMovieTime(movie_), 400, 50);
}

TEST_F(MovieControllerTest, ButtonPausesAndPlays) {
    Click(hwnd_, ButtonPoint());
    EXPECT_EQ(mtGetControllerRate(controller_), 1.0);
    AdvanceTime(300);
    Click(hwnd_, ButtonPoint());
    EXPECT_EQ(mtGetControllerRate(controller_), 0.0);
    const long paused = mtGetMovieTime(movie_);
    EXPECT_NEAR(paused, 300, 50);
    const auto still = Sample();
    AdvanceTime(600);
    // Compared exactly, since a paused movie must not drift at all.
    EXPECT_EQ(mtGetMovieTime(movie_), paused);
    EXPECT_EQ(Sample(), still);
    Click(hwnd_, ButtonPoint());
    AdvanceTime(300);
    // Playing resumes from the paused time; the 600 ms that passed during the pause do not count.
    EXPECT_NEAR(mtGetMovieTime(movie_), paused + 300, 50);
}

TEST_F(MovieControllerTest, ClickInThePositionBarSeeksAndDraggingFollows) {
    Click(hwnd_, BarPoint(0.5));
    // Half of 3000 ms is 1500. The bar is narrower than the 160-pixel movie, so one pixel is worth
    // more than 18 ms, and the tolerance of 30 allows for rounding to a pixel.
    EXPECT_NEAR(mtGetMovieTime(movie_), 1500, 30);
    EXPECT_FALSE(IsBallRed(Pixel(kBallAtStart.x, kBallAtStart.y)));
    const auto middle = Sample();

    MouseDown(hwnd_, BarPoint(0.25));
    EXPECT_NEAR(mtGetMovieTime(movie_), 750, 30);
    // While the button is held, only the horizontal position counts, and it is clamped to the bar:
    // far right gives the end even 50 rows above the strip, and x = -30 below gives the start.
    MouseMove(hwnd_, POINT{trackRight_ + 40, stripTop_ - 50});  // captured: beyond the bar
    EXPECT_EQ(mtGetMovieTime(movie_), 3000);
    MouseMove(hwnd_, POINT{-30, stripTop_ + 4});
    EXPECT_EQ(mtGetMovieTime(movie_), 0);
    EXPECT_TRUE(IsBallRed(Pixel(kBallAtStart.x, kBallAtStart.y)));
    MouseUp(hwnd_, BarPoint(0.5));
    EXPECT_NEAR(mtGetMovieTime(movie_), 1500, 30);
    // The release point is also sought, and it is the point of the first click, so the same frame
    // must be back.
    EXPECT_EQ(Sample(), middle);
    EXPECT_EQ(GetCapture(), nullptr);
    // Seeking does not start playing.
    AdvanceTime(300);
    EXPECT_NEAR(mtGetMovieTime(movie_), 1500, 30);
}

TEST_F(MovieControllerTest, KeysAndMouseReachTheControllerOnlyWhenMeantForIt) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool consumed;
    };
    // The cases run in order on one controller, so what one leaves behind carries into the next.
    // The mouse move is no drag because the click before it missed the strip.
    const Case cases[] = {
        {"space", WM_KEYDOWN, VK_SPACE, 0, true},
        {"space again", WM_KEYDOWN, VK_SPACE, 0, true},
        {"a letter key", WM_KEYDOWN, 'A', 0, false},
        {"right", WM_KEYDOWN, VK_RIGHT, 0, true},
        {"end", WM_KEYDOWN, VK_END, 0, true},
        {"home", WM_KEYDOWN, VK_HOME, 0, true},
        {"click below the strip", WM_LBUTTONDOWN, 0, MAKELPARAM(10, 150), false},
        {"move without a drag", WM_MOUSEMOVE, 0, MAKELPARAM(10, 10), false},
        {"another timer", WM_TIMER, 7, 0, false},
        {"a paint", WM_PAINT, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mtIsPlayerMessage(controller_, hwnd_, c.message, c.wParam, c.lParam) != 0,
                  c.consumed);
    }
    // Another window's messages are not the controller's.
    EXPECT_EQ(mtIsPlayerMessage(controller_, GetDesktopWindow(), WM_KEYDOWN, VK_SPACE, 0), 0);
}

TEST_F(MovieControllerTest, KeysStepAndJump) {
    SendMessage(hwnd_, WM_KEYDOWN, VK_RIGHT, 0);
    // One step is one frame of 40 ms, so two steps reach 80.
    EXPECT_EQ(mtGetMovieTime(movie_), 40);
    SendMessage(hwnd_, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(mtGetMovieTime(movie_), 80);
    SendMessage(hwnd_, WM_KEYDOWN, VK_LEFT, 0);
    // Dividing by 40 checks the frame and not the exact time: anything from 40 to 79 is frame 1.
    EXPECT_EQ(mtGetMovieTime(movie_) / 40, 1);
    SendMessage(hwnd_, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(mtGetMovieTime(movie_), 3000);
    SendMessage(hwnd_, WM_KEYDOWN, VK_SPACE, 0);  // from the end: again from the start
    EXPECT_EQ(mtGetControllerRate(controller_), 1.0);
    AdvanceTime(100);
    // The tolerance is a little more than one 40 ms frame.
    EXPECT_NEAR(mtGetMovieTime(movie_), 100, 45);
}

TEST_F(MovieControllerTest, PaintRestoresTheFrame) {
    Click(hwnd_, BarPoint(0.3));
    const auto shown = Sample();
    HDC dc = GetDC(hwnd_);
    RECT all{0, 0, 200, 160};
    // Drawing straight into the window spoils the picture without the controller knowing. The
    // sample must differ first, or the match after the repaint would prove nothing.
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(hwnd_, dc);
    EXPECT_NE(Sample(), shown);
    InvalidateRect(hwnd_, nullptr, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(Sample(), shown);
    EXPECT_EQ(Pixel(100, stripTop_ + 2), GetSysColor(COLOR_BTNFACE));
}

TEST_F(MovieControllerTest, DisposingStopsTheTimer) {
    Play(controller_, 1.0);
    AdvanceTime(100);
    mtDisposeMovieController(controller_);
    // The window procedure must stop offering messages to the disposed handle.
    WindowController() = nullptr;
    const long time = mtGetMovieTime(movie_);
    AdvanceTime(300);
    // The movie outlives its controller, but nothing advances it any more.
    EXPECT_EQ(mtGetMovieTime(movie_), time);
    // The movie takes a new controller.
    RECT box{0, 0, 160, 120};
    // mtNewMovieController refuses a movie that has a controller, so success shows that disposal
    // cleared the movie's link to the old one.
    EXPECT_NE(mtNewMovieController(movie_, &box, 3, hwnd_), nullptr);
}

}  // namespace
}  // namespace movietest
