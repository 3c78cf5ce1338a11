// Text decorations: markup at a point, aligned by TA_ flags only when asked to, measured the way
// it is drawn.
#include <gtest/gtest.h>

#include <memory>

#include "decoration_test_canvas.h"
#include "metatext_test_env.h"
#include "scenekit/decoration_text.h"
#include "scenekit/metatext_draw.h"

namespace {

using decotest::TCanvas;

class TextDecoration : public ::testing::Test {
  protected:
    TMetaTextTestEnvironment env;
    TCanvas c;
};

TEST_F(TextDecoration, WithoutAlignedTheAlignmentIsIgnored) {
    auto* plain = new TTextDecoration(c.window, TPoint(60, 60), "Text", 0, TA_RIGHT | TA_BOTTOM);
    auto* base = new TTextDecoration(c.window, TPoint(60, 60), "Text", 0, 0);
    auto* aligned = new TTextDecoration(c.window, TPoint(60, 60), "Text", 1, TA_RIGHT | TA_BOTTOM);
    c.Open();
    EXPECT_FALSE(plain->IsAligned());
    EXPECT_EQ(plain->GetRoughRect(), base->GetRoughRect());
    // The unaligned text starts its base line at the point: the box straddles it.
    const TRect box = base->GetRoughRect();
    EXPECT_EQ(box.left, 0);
    EXPECT_LT(box.top, 0);
    EXPECT_GE(box.bottom, 0);
    // Aligned right and bottom, the box ends at the point.
    const TRect right = aligned->GetRoughRect();
    EXPECT_EQ(right.right, 0);
    EXPECT_EQ(right.bottom, 0);
    EXPECT_EQ(right.Size(), box.Size());
}

TEST_F(TextDecoration, DrawsInsideTheBoxItReports) {
    auto* text = new TTextDecoration(c.window, TPoint(40, 50), "Abc", 1, TA_CENTER | TA_TOP);
    c.Open();
    const decotest::TDrawn d = c.Show(text);
    ASSERT_EQ(d.reported.size(), 1u);
    EXPECT_EQ(d.reported[0], text->GetRoughRect() + TPoint(40, 50));
    EXPECT_GT(d.changedCount, 0);
    EXPECT_TRUE(d.reported[0].Contains(d.changed));
}

TEST_F(TextDecoration, SetTextChangesWhatIsMeasuredNotWhatIsShown) {
    auto* text = new TTextDecoration(c.window, TPoint(40, 50), "A", 0, 0);
    c.Open();
    const TRect one = text->GetRoughRect();
    c.Clear();
    const char* longer = "A longer text";
    const decotest::TDrawn none = c.Run(text, [&](TDC&) {
        text->RfSetText(std::make_unique<TEvInfo<const char*>>(&longer).get());
    });
    EXPECT_EQ(none.changedCount, 0);
    EXPECT_EQ(text->GetText(), "A longer text");
    EXPECT_GT(text->GetRoughRect().Width(), one.Width());
    const char* null = nullptr;
    text->RfSetText(std::make_unique<TEvInfo<const char*>>(&null).get());
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
