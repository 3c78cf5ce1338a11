// Frame animations: the frame counter's timing, movies stepping through their strips only in
// their update modes, hits on the frame shown, and the checks of descriptors and strips.
#include <gtest/gtest.h>

#include <string>

#include "animat_test_resources.h"
#include "decoration_test_canvas.h"
#include "hostlink/invalid_struct.h"
#include "scenekit/motion_base.h"
#include "scenekit/movie.h"
#include "scenekit/movie_transparent.h"

namespace {

using animtest::Descriptor;
using animtest::TResources;
using animtest::TRows;
using decotest::kWhite;
using decotest::TCanvas;

// ---- Frame counter ----------------------------------------------------------------------

TEST(MotionBase, FifteenFramesCycleBackToTheFirst) {
    TMotionBase m;
    // The second argument is the offset between frames, so frame 14 lies at 14 * 7 = 98 and the
    // fifteenth call brings both the frame and the offset back to 0.
    m.Init(15, 7);
    EXPECT_EQ(m.GetCurrent(), 0);
    EXPECT_EQ(m.GetDelay(), 0);
    for (int step = 1; step <= 15; ++step) {
        m.Next();
        EXPECT_EQ(m.GetCurrent(), step % 15) << "step " << step;
        EXPECT_EQ(m.GetOffset(), (step % 15) * 7);
    }
    m.Next();  // the 16th
    EXPECT_EQ(m.GetCurrent(), 1);
}

TEST(MotionBase, ADelayHoldsEachFrameForExtraCalls) {
    TMotionBase m;
    m.Init(3, 10);
    // A delay of 2 means three calls per frame. Frame 0 already stood before the first call, so
    // only two calls still report it, while frames 1 and 2 fill three each: 00 111 222, then 0
    // again.
    m.SetDelay(2);
    std::string shown;
    for (int call = 0; call < 10; ++call) {
        m.Next();
        shown += char('0' + m.GetCurrent());
    }
    // Each frame for three calls.
    EXPECT_EQ(shown, "0011122200");
    m.SetFrame(2);
    EXPECT_EQ(m.GetCurrent(), 2);
    EXPECT_EQ(m.GetOffset(), 20);
    // A negative frame is ignored rather than clamped to 0, so frame 2 stays.
    m.SetFrame(-1);
    EXPECT_EQ(m.GetCurrent(), 2);
}

TEST(MotionBase, ACounterWithoutFramesStaysOnTheFirst) {
    TMotionBase m;
    // With no frames there is nothing to wrap around, so Next must leave the counter at 0 instead
    // of stepping to offset 5.
    m.Init(0, 5);
    for (int i = 0; i < 5; ++i) {
        m.Next();
        EXPECT_EQ(m.GetCurrent(), 0);
        EXPECT_EQ(m.GetOffset(), 0);
    }
}

// ---- Opaque movie -----------------------------------------------------------------------

// 15 frames of 2 x 1 pixels, each of one colour.
const std::string kColours = "RGBMYgmdWRGBMYg";

// One row per letter puts the frames below each other in a picture 2 wide and 15 high, which
// matches fifteen frames of height 1.
TRows Strip15() {
    TRows rows;
    for (char ch : kColours) {
        rows.push_back(std::string(2, ch));
    }
    return rows;
}

// Two equal strips with their own descriptors let a test place two movies side by side. Movies are
// made as children of the canvas window and the tests never delete them.
class Movie : public ::testing::Test {
  protected:
    Movie()
        : res({{90, Strip15(), false}, {91, Strip15(), false}},
              {{90, Descriptor(0, 15)}, {91, Descriptor(0, 15)}}) {}

    // Neighbouring frames differ in colour, the last and the first included, but colours recur:
    // frames 0 and 9 are both R. A pixel alone therefore doesn't identify the frame, and the tests
    // also ask GetCurrent. The frame must be 0 to 14, as the index into kColours is unchecked.
    TColor Colour(int frame) const { return bmptest::Palette().at(kColours[frame]); }

    // Declared before the canvas, so the resources are there first and outlive it.
    TResources res;
    TCanvas c;
};

TEST_F(Movie, EveryStepShowsTheNextFrameAndTheSixteenthTheFirst) {
    auto* movie = new TMovie(c.window, 90, TRect(10, 10, 12, 11), TMode(1));
    c.host->SetMode(TMode(1));
    c.Open();
    EXPECT_EQ(movie->GetFrames(), 15);
    EXPECT_EQ(movie->GetFrameHeight(), 1);
    c.Show(movie);
    EXPECT_EQ(c.Pixel(10, 10), Colour(0));
    // Sixteen steps pass the wrap: step 15 gives frame 0 and step 16 frame 1.
    for (int step = 1; step <= 16; ++step) {
        c.host->DoStep(1);
        EXPECT_EQ(movie->GetCurrent(), step % 15) << "step " << step;
        EXPECT_EQ(c.Pixel(11, 10), Colour(step % 15)) << "step " << step;
    }
    // One step draws one rectangle, the movie's own.
    const decotest::TDrawn step = c.Run(movie, [&](TDC& dc) { movie->DoStep(dc); });
    ASSERT_EQ(step.reported.size(), 1u);
    EXPECT_EQ(step.reported[0], TRect(10, 10, 12, 11));
    // The loop ended on frame 1, and the single step inside Run made it 2.
    EXPECT_EQ(movie->GetCurrent(), 2);
    // The frame reached the screen as well.
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(c.window->GetHandle(), 10, 10)), Colour(2));
}

TEST_F(Movie, ADelayShowsAFrameForSeveralSteps) {
    auto* movie = new TMovie(c.window, 90, TRect(10, 10, 12, 11), TMode(1));
    movie->SetDelay(2);
    c.host->SetMode(TMode(1));
    c.Open();
    std::string frames;
    for (int step = 0; step < 9; ++step) {
        c.host->DoStep(1);
        frames += char('a' + movie->GetCurrent());
    }
    // The first frame was current before any step, so it fills two steps and the later ones three.
    // The ninth step is the first of frame d.
    EXPECT_EQ(frames, "aabbbcccd");
}

TEST_F(Movie, StandsStillOutsideItsUpdateModesButIsStillDrawn) {
    // The two movies differ in their update modes, and the host is set to the mode of the first
    // only. The same three steps thus reach frame 3 in one and leave the other on frame 0.
    auto* running = new TMovie(c.window, 90, TRect(10, 10, 12, 11), TMode(1));
    auto* still = new TMovie(c.window, 91, TRect(20, 10, 22, 11), TMode(2));
    c.host->SetMode(TMode(1));
    c.Open();
    for (int i = 0; i < 3; ++i) {
        c.host->DoStep(1);
    }
    EXPECT_EQ(running->GetCurrent(), 3);
    EXPECT_EQ(still->GetCurrent(), 0);
    c.Clear();
    c.window->ShowAll();
    EXPECT_EQ(c.Pixel(20, 10), Colour(0));
    EXPECT_EQ(c.Pixel(10, 10), Colour(3));
}

TEST_F(Movie, RestorePartRepairsTheCurrentFrame) {
    auto* movie = new TMovie(c.window, 90, TRect(10, 10, 12, 11), TMode(1), nullptr, 0);
    c.host->SetMode(TMode(1));
    c.Open();
    c.host->DoStep(1);
    c.host->DoStep(1);
    // Wiping the canvas makes the repair visible: only the restored part can get its colour back.
    c.Clear();
    const decotest::TDrawn d =
        c.Run(movie, [&](TDC& dc) { movie->RestorePart(dc, TRect(1, 0, 2, 1)); });
    // The part is given relative to the movie, so its column 1 becomes window column 10 + 1 = 11.
    // The left pixel stays white because it lies outside that part.
    EXPECT_EQ(d.reported.at(0), TRect(11, 10, 12, 11));
    EXPECT_EQ(d.changed, TRect(11, 10, 12, 11));
    EXPECT_EQ(c.Pixel(11, 10), Colour(2));
    EXPECT_EQ(c.Pixel(10, 10), kWhite);
}

TEST_F(Movie, TheDescriptorCanComeFromAnotherIdAndModule) {
    auto* movie =
        new TMovie(c.window, 300, TRect(10, 10, 12, 11), TMode(1), objtest::ProgramModule(), 91);
    // The fixture holds nothing under id 300, so the fifteen frames and the first colour must come
    // from the trailing 91.
    c.Open();
    EXPECT_EQ(movie->GetFrames(), 15);
    c.Show(movie);
    EXPECT_EQ(c.Pixel(10, 10), Colour(0));
}

TEST(MovieDescriptor, AMissingOrShortDescriptorIsRefused) {
    // Both strips exist, so only the descriptors can be at fault: 92 has one of the wrong size and
    // 93 has none.
    TResources res({{92, Strip15(), false}, {93, Strip15(), false}}, {{92, Descriptor(0, 15, 7)}});
    TCanvas c;
    // Returns the text of the refusal, or "made" if the constructor went through, which neither
    // check below accepts.
    const auto reason = [&](int id) -> std::string {
        try {
            new TMovie(c.window, id, TRect(10, 10, 12, 11), TMode(1));
        } catch (const TXInvalidStruct& x) {
            return x.why();
        }
        return "made";
    };
    EXPECT_NE(reason(92).find("Has wrong size."), std::string::npos);
    EXPECT_NE(reason(93).find("Can't find."), std::string::npos);
    // Nothing was left in the tree.
    EXPECT_TRUE(c.window->GetChildren().empty());
    c.Open();
}

TEST(MovieDeath, AStripOfTheWrongHeightNamesTheThreeNumbers) {
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork, so the resources and the canvas are built anew there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TResources res({{94, {"RR", "GG", "BB", "MM", "YY"}, false}}, {{94, Descriptor(0, 3)}});
    TCanvas c;
    // Three frames of height 2 need 6 rows, but the strip has 5. The dots in the pattern stand for
    // whatever character separates the parts of the message.
    EXPECT_DEATH(new TMovie(c.window, 94, TRect(0, 0, 2, 2), TMode(1)),
                 "These parameters do not match each other:.Rgn Height = 2 .Bitmap Height = "
                 "5.Frames = 3");
    c.Open();
}

TEST(MovieDeath, WrongTypeOrWidthEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each case breaks one rule only. Strip 95 has type 1, which the opaque movie refuses; 96 has
    // type 0, which fits the opaque movie but not the transparent one. Picture 97 is the mask that
    // goes with 96, as 101 goes with 100 below.
    TResources res({{95, {"RR", "GG"}, false}, {96, {"RR", "GG"}, false}, {97, {"..", ".."}, true}},
                   {{95, Descriptor(1, 2)}, {96, Descriptor(0, 2)}});
    TCanvas c;
    EXPECT_DEATH(new TMovie(c.window, 95, TRect(0, 0, 2, 1), TMode(1)),
                 "EXCEPTION: Specify AN_BACKGROUND for animation type");
    EXPECT_DEATH(new TMovie(c.window, 96, TRect(0, 0, 3, 1), TMode(1)),
                 "EXCEPTION: Given width is not the same as bitmap's");
    EXPECT_DEATH(new TTranMovie(c.window, 96, TRect(0, 0, 2, 1), TMode(1)),
                 "EXCEPTION: Specify AN_TRANSPARENT for animation type");
    c.Open();
}

// ---- Transparent movie ------------------------------------------------------------------

// Two frames of 4 x 2: the first opaque on its left half, the second on its right half.
const TRows kTranStrip = {"RR..", "RR..", "..GG", "..GG"};
// W marks the pixels that let the background through and a dot those that are drawn and hit, so
// each row is the reverse of its row in kTranStrip.
const TRows kTranMask = {"..WW", "..WW", "WW..", "WW.."};

TEST(TranMovie, HitsOnlyTheOpaquePixelsOfTheFrameShown) {
    TResources res({{100, kTranStrip, false}, {101, kTranMask, true}}, {{100, Descriptor(1, 2)}});
    TCanvas c;
    auto* movie = new TTranMovie(c.window, 100, TRect(30, 30, 34, 32), TMode(1));
    c.host->SetMode(TMode(1));
    c.Open();
    // Points are relative to the movie. Its place at (30, 30) doesn't enter into them.
    EXPECT_TRUE(movie->Contains(TPoint(0, 1)));
    EXPECT_FALSE(movie->Contains(TPoint(3, 1)));
    EXPECT_FALSE(movie->Contains(TPoint(0, 2)));  // the next frame's rows are outside

    // Removes what the first frame painted, so the pixel checks see the second frame alone.
    c.Clear();
    c.host->DoStep(1);
    EXPECT_EQ(movie->GetCurrent(), 1);
    // The second frame starts at mask row 2, so point (0, 1) now looks at row 3, "WW..", and
    // misses, while (3, 1) hits.
    EXPECT_FALSE(movie->Contains(TPoint(0, 1)));
    EXPECT_TRUE(movie->Contains(TPoint(3, 1)));
    // Drawn through the mask of the second frame.
    EXPECT_EQ(c.Pixel(33, 31), TColor(0, 255, 0));
    EXPECT_EQ(c.Pixel(30, 31), kWhite);

    c.host->DoStep(1);
    // Two frames wrap after two steps. Point (1, 0) is opaque in the first frame only, so a hit
    // proves the return.
    EXPECT_TRUE(movie->Contains(TPoint(1, 0)));
}

}  // namespace
