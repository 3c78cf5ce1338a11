// The value box: the owner's factor and format, the sunken field with its background ring, the
// hidden look and clicks that only focus the group.
#include <gtest/gtest.h>

#include <cstdio>

#include "ctl_base_test_support.h"
#include "hostlink/colour.h"
#include "metatext_test_env.h"
#include "scenekit/float_ctls_container.h"
#include "scenekit/input_box.h"

namespace {

namespace h = platform::harness;

// An owner that keeps each value it is asked to format, which lets tests see both the scaled
// number and how often the box asks for it. The list is mutable because the formatting hook is
// const.
class TProbeFloatGroup : public TFloatCtlsContainer {
  public:
    TProbeFloatGroup(TWindow* parent, const TRect& rect) : TFloatCtlsContainer(parent, rect) {
        box = new TInputBox(this, TRect(0, 0, 80, 24), 0.0125);
    }
    std::string GetValueString(double v) const override {
        formatted.push_back(v);
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
    void SetupWindow() override {
        // The box joins the group ahead of the base class set-up. A group that is never created,
        // as in the factor test, does not get this far.
        AddItem(box);
        TFloatCtlsContainer::SetupWindow();
    }
    TInputBox* box;
    mutable std::vector<double> formatted;
};

class InputBox : public ::testing::Test {
  protected:
    // The order is set before Create so that the first drawing already uses the factor.
    void Open(int order) {
        group = new TProbeFloatGroup(fx.frame.get(), TRect(10, 10, 90, 34));
        group->SetFactorOrder(order);
        group->Create();
        h::PumpUntilIdle();
    }
    COLORREF Pixel(int x, int y) { return h::GetWindowPixel(group->box->HWindow, x, y); }
    static COLORREF Ref(TColor c) { return RGB(c.Red(), c.Green(), c.Blue()); }

    // Declared before fx, so the environment is there when the frame is built and goes after it.
    TMetaTextTestEnvironment env;
    ctltest::TCtlFixture fx;
    TProbeFloatGroup* group = nullptr;
};

TEST_F(InputBox, FormatsTheValueTimesTheOwnersFactor) {
    Open(3);
    ASSERT_FALSE(group->formatted.empty());
    // The box holds 0.0125 and order 3 means a factor of 1000, so the owner is asked to format
    // 12.5.
    EXPECT_DOUBLE_EQ(group->formatted.back(), 12.5);
    group->formatted.clear();
    group->box->SetValue(-0.002);
    // One change means one formatting call. The factor applies to the shown text alone: GetValue
    // still returns -0.002 while -2.0 is formatted.
    ASSERT_EQ(group->formatted.size(), 1u);
    EXPECT_DOUBLE_EQ(group->formatted.back(), -2.0);
    EXPECT_DOUBLE_EQ(group->box->GetValue(), -0.002);
}

TEST_F(InputBox, FactorOrdersArePowersOfTen) {
    TProbeFloatGroup g(fx.frame.get(), TRect(0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(g.GetFactor(), 1.0);
    g.SetFactorOrder(-2);
    EXPECT_DOUBLE_EQ(g.GetFactor(), 0.01);
    // An order replaces the one before it: 3 after -2 gives 1000, not 10.
    g.SetFactorOrder(3);
    EXPECT_DOUBLE_EQ(g.GetFactor(), 1000.0);
}

TEST_F(InputBox, ShowsTheTextInASunkenFieldAndTheHiddenLookWithoutText) {
    Open(0);
    const COLORREF bkg = Ref(TColour::bkg);
    // If both colours were the same, the checks for the hidden look below would prove nothing.
    ASSERT_NE(bkg, Ref(TColour::hidden));
    EXPECT_EQ(Pixel(2, 12), bkg);  // the ring between the relief and the text
    EXPECT_EQ(Pixel(40, 2), bkg);
    EXPECT_NE(Pixel(0, 0), bkg);  // the relief
    int ink = 0;
    // The scan starts at 3, inside the two pixels of relief and the one-pixel ring, so whatever
    // differs from the background here is text.
    for (int x = 3; x < 77; ++x) {
        for (int y = 3; y < 21; ++y) {
            ink += Pixel(x, y) != bkg;
        }
    }
    EXPECT_GT(ink, 5);  // some text was drawn

    group->box->SetState(0);
    h::PumpUntilIdle();
    const COLORREF hidden = Ref(TColour::hidden);
    // The hidden colour starts at 2 and so takes in the ring as well as the text area: x from 2 to
    // 77 and y from 2 to 21.
    for (int x = 2; x < 78; ++x) {
        for (int y = 2; y < 22; ++y) {
            ASSERT_EQ(Pixel(x, y), hidden) << x << "," << y;
        }
    }
    group->box->SetValue(5.0);  // a hidden box keeps its hidden look
    EXPECT_EQ(Pixel(40, 12), hidden);
    group->box->SetState(1);
    h::PumpUntilIdle();
    EXPECT_EQ(Pixel(2, 12), bkg);
}

TEST_F(InputBox, ADisabledBoxLooksEnabledAndAClickOnlyFocusesTheGroup) {
    Open(0);
    const COLORREF before = Pixel(40, 12);
    group->EnableWindow(false);
    h::PumpUntilIdle();
    // Forces a fresh painting in the disabled state; otherwise the comparison could be reading the
    // picture left from before.
    group->box->Invalidate(true);
    ::UpdateWindow(group->box->HWindow);
    EXPECT_EQ(Pixel(40, 12), before);
    EXPECT_EQ(Pixel(2, 12), Ref(TColour::bkg));
    group->EnableWindow(true);
    h::PumpUntilIdle();
    // Emptied after the repainting caused by enabling, so an entry found later would come from the
    // click.
    group->formatted.clear();
    h::Click(group->box->HWindow, {40, 12});
    h::PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), group->HWindow);
    EXPECT_TRUE(group->formatted.empty());
    // Keys stay enabled after the click, unlike during a drag of a line control, which turns them
    // off until the release.
    EXPECT_TRUE(group->KeysEnabled());
}

}  // namespace
