// simshot pictures of the controls test module: the band with its read-out, the check box, the
// radio set and the standard buttons as they open; the user's changes reported to the host and
// shown; the program's reset; the focused band blinking on the steps of the test clock.
#include <cstdint>
#include <string>

#include "ctlsims_ids.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t face = 0xC0C0C0;
constexpr std::uint32_t darkGreen = 0x008000;
constexpr std::uint32_t darkRed = 0x800000;
constexpr std::uint32_t navy = 0x000080;

// Client rectangles of the resource script, and what lies in them.
using TArea = TShotArea;
constexpr TArea band{10, 10, 350, 42};
constexpr TArea valueBox{10, 10, 80, 42};
constexpr TArea tapeAndSlider{80, 10, 350, 42};
constexpr TArea output{10, 56, 170, 86};
constexpr TArea start{10, 176, 110, 206};
constexpr TArea stop{125, 176, 225, 206};
constexpr TArea reset{240, 176, 340, 206};
// The check box's 13-pixel square and its centre.
constexpr TArea checkSquare{10, 103, 23, 116};
constexpr int checkX = 16, checkY = 109;
// The centres of the three radio items.
constexpr int radioX = 202;
constexpr int radioY[3] = {75, 95, 115};
// Points to click: the band's increment arrow, its tape, the check box, the third radio item.
const std::string clickIncrement = "click 342 35";
const std::string clickTape = "click 250 18";
const std::string clickCheckBox = "click 15 110";
const std::string clickThirdSpeed = "click 201 115";
const std::string clickReset = "click 290 191";

// The checked radio item, or -1 when none or several show a dot.
int CheckedRadio(const TShotPicture& p) {
    int found = -1;
    for (int i = 0; i < 3; ++i) {
        if (p.DarkNear(radioX, radioY[i], 1)) {
            if (found != -1) {
                return -1;
            }
            found = i;
        }
    }
    return found;
}

class CtlSimsShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Shoot(const std::string& options, TRun& r) {
        return TShotTest::Shoot(CTLSIMS_MODULE, options, r);
    }
    std::optional<TShotPicture> Script(const std::string& script, TRun& r) {
        return Shoot("--steps 2 --script '" + script + "'", r);
    }
};

TEST_F(CtlSimsShot, OpensWithTheBandReadoutCheckBoxRadioSetAndStandardButtons) {
    TRun r;
    const auto p = Script("move 5 150", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 7400 ph.test.controls"), std::string::npos) << r.out;

    // The grey face between the controls.
    EXPECT_EQ(p->At(5, 150), face);
    EXPECT_EQ(p->At(180, 140), face);
    // The band: a white value field with its text, the tape's labels and the slider.
    EXPECT_GT(p->Count(valueBox, white), 800);
    EXPECT_GT(p->CountDark(20, 18, 70, 34), 20);
    EXPECT_GT(p->Count(tapeAndSlider, white), 3000);
    EXPECT_GT(p->CountDark(100, 14, 330, 26), 40);
    // The read-out: a sunken white field with the value centred, nothing at its ends.
    EXPECT_GT(p->Count(output, white), 3000);
    EXPECT_GT(p->CountDark(50, 62, 130, 80), 20);
    EXPECT_EQ(p->CountDark(14, 62, 40, 80), 0);
    EXPECT_EQ(p->CountDark(140, 62, 166, 80), 0);
    // The check box, checked: the square's frame and its cross.
    EXPECT_GT(p->CountDark(checkSquare), 60);
    EXPECT_TRUE(p->DarkNear(checkX, checkY, 0));
    EXPECT_EQ(p->At(checkX + 3, checkY), white);
    // The radio set with its second item selected.
    EXPECT_EQ(CheckedRadio(*p), 1);
    EXPECT_EQ(p->At(radioX, radioY[0]), white);
    // The standard buttons: their coloured faces on the grey button, captions beside them.
    EXPECT_GT(p->Count(start, darkGreen), 20);
    EXPECT_GT(p->Count(stop, darkRed), 50);
    EXPECT_GT(p->Count(reset, navy), 20);
    for (const TArea& b : {start, stop, reset}) {
        EXPECT_GT(p->Count(b, face), 1500);
        EXPECT_GT(p->CountDark(b.left + 40, b.top + 6, b.right - 8, b.bottom - 6), 30);
    }
}

TEST_F(CtlSimsShot, UserChangesAreReportedToTheHostAndShown) {
    TRun r0;
    const auto before = Script("move 5 150", r0);
    ASSERT_TRUE(before.has_value()) << r0.out;
    TRun r;
    const auto p = Script(clickIncrement + "; " + clickCheckBox + "; " + clickThirdSpeed, r);
    ASSERT_TRUE(p.has_value()) << r.out;

    const auto fcInterim = r.out.find("FCChanged 7410 3 0");
    const auto fcFinal = r.out.find("FCChanged 7410 3 1");
    ASSERT_NE(fcInterim, std::string::npos) << r.out;
    ASSERT_NE(fcFinal, std::string::npos) << r.out;
    EXPECT_LT(fcInterim, fcFinal);
    EXPECT_NE(r.out.find("BCChanged 7413 0 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ICChanged 7420 2 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hint: Передвиньте движок"), std::string::npos) << r.out;

    // The value box and the read-out show the new value; the check box is empty and the third
    // speed is selected.
    EXPECT_FALSE(before->SameArea(*p, valueBox));
    EXPECT_FALSE(before->SameArea(*p, output));
    EXPECT_FALSE(p->DarkNear(checkX, checkY, 2));
    EXPECT_EQ(CheckedRadio(*p), 2);
}

TEST_F(CtlSimsShot, TheResetButtonPutsTheBandBackByProgram) {
    // Five increments take the band from 2.5 to 5; reset sets 5 directly.
    std::string five;
    for (int i = 0; i < 5; ++i) {
        five += clickIncrement + "; wait 600; ";
    }
    TRun r1;
    const auto stepped = Script(five + "move 5 150", r1);
    ASSERT_TRUE(stepped.has_value()) << r1.out;
    ASSERT_NE(r1.out.find("FCChanged 7410 5 1"), std::string::npos) << r1.out;

    TRun r2;
    const auto afterReset = Script(clickIncrement + "; " + clickReset + "; move 5 150", r2);
    ASSERT_TRUE(afterReset.has_value()) << r2.out;
    EXPECT_NE(r2.out.find("BCChanged 7417"), std::string::npos) << r2.out;
    EXPECT_TRUE(stepped->SameArea(*afterReset, output));
    EXPECT_TRUE(stepped->SameArea(*afterReset, valueBox));
}

TEST_F(CtlSimsShot, TheFocusedBandBlinksOnlyWhileStepped) {
    // One blink period (the caret rate, 530 ms) a step: the look changes at every step once
    // the phase has settled.
    const std::string options = "--steps 0 --tick 530 --script '";
    TRun r;
    const auto unfocused = Shoot(options + "move 5 150'", r);
    ASSERT_TRUE(unfocused.has_value()) << r.out;
    const auto focused = Shoot(options + clickTape + "; move 5 150'", r);
    ASSERT_TRUE(focused.has_value()) << r.out;
    const auto waited = Shoot(options + clickTape + "; move 5 150; wait 1590'", r);
    ASSERT_TRUE(waited.has_value()) << r.out;
    const auto third = Shoot(options + clickTape + "; move 5 150; step 3'", r);
    ASSERT_TRUE(third.has_value()) << r.out;
    const auto fourth = Shoot(options + clickTape + "; move 5 150; step 4'", r);
    ASSERT_TRUE(fourth.has_value()) << r.out;

    // Taking the focus shows the focused look at once; time alone does not blink it.
    EXPECT_FALSE(unfocused->SameArea(*focused, tapeAndSlider));
    EXPECT_TRUE(focused->SameArea(*waited, tapeAndSlider));
    // Steps alternate between the focused and the plain look.
    EXPECT_FALSE(third->SameArea(*fourth, tapeAndSlider));
    const bool thirdFocused = third->SameArea(*focused, tapeAndSlider);
    EXPECT_TRUE(thirdFocused || third->SameArea(*unfocused, tapeAndSlider));
    EXPECT_TRUE(fourth->SameArea(thirdFocused ? *unfocused : *focused, tapeAndSlider));
    // Only the band blinks.
    EXPECT_TRUE(third->SameArea(*fourth, output));
    EXPECT_TRUE(third->SameArea(*fourth, start));
}

}  // namespace
