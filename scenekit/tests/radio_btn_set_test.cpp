/*
 * Drives groups of radio buttons, plain and with pictures, through simulated mouse input and
 * direct calls, and checks their layout, selection and reports. A click lands on an item, the set
 * moves the check mark and the change appears in the fixture's log, which the tests compare as a
 * whole so that an extra report fails too. Listening starts before the host window opens, and the
 * log is emptied afterwards to leave only what the test itself causes. Input is followed by
 * pumping messages until idle, since its effects are checked only once they have been delivered.
 */
#include "scenekit/radio_btn_set.h"

#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "hostlink/display_settings.h"
#include "bmp_test_support.h"
#include "scenekit/radio_item.h"
#include "scenekit/tool_btn_set.h"
#include "scenekit/tool_btn_set_item.h"

namespace {

using btntest::TLog;

constexpr int setId = 300;
// A user's choice is reported with these bits and a selection by Set with 1, so the log tells the
// two apart.
const std::string allBits = std::to_string(TEvent::evDefault.Bits());

class RadioBtnSet : public ::testing::Test {
  protected:
    // The style is shared by all buttons of the program, so a test that changes it must not pass
    // it on to the next.
    ~RadioBtnSet() override { TButtonStyle::style = savedStyle; }

    // Builds a set in a fresh fixture. The old fixture is destroyed first, because assigning the
    // new one directly would have both alive for a moment. A pointer from an earlier call must not
    // be used after the next one. With open false the host stays closed, for tests that only read
    // the layout or still have to set something up.
    TRadioBtnSet* Make(int count, int selected, int cols, const int* sizes = nullptr,
                       bool open = true) {
        fx.reset();
        fx = std::make_unique<btntest::TControlsFixture>();
        auto* set =
            new TRadioBtnSet(fx->host, setId, TRect(20, 10, 220, 30), count, selected, cols, sizes);
        fx->Listen(setId);
        if (open) {
            fx->OpenHost();
            fx->log.clear();
        }
        return set;
    }
    // Item i's window position relative to the group's.
    TPoint Offset(TRadioBtnSet* set, int i) {
        // Both positions are measured in the same window, so their difference is the place inside
        // the group: an item at X 26 in a group at 20 gives 6.
        const TWindowAttr& a = set->GetItems()[std::size_t(i)]->Attr;
        return TPoint(a.X - set->Attr.X, a.Y - set->Attr.Y);
    }
    void ClickItem(TRadioBtnSet* set, int i) {
        // The clock moves on a second so that this click isn't paired with an earlier one into a
        // double click.
        platform::harness::AdvanceTime(1000);
        platform::harness::Click(set->GetItems()[std::size_t(i)]->GetHandle(), {4, 8});
        platform::harness::PumpUntilIdle();
    }

    // The string after the set's own id is the caption, and item i takes the string and the id
    // setId + 2 + i. "Sine" is therefore item 0.
    objtest::TTestStrings strings{{{setId + 1, "Wave"},
                                   {setId + 2, "Sine"},
                                   {setId + 3, "Square"},
                                   {setId + 4, "Saw"},
                                   {setId + 5, "Pulse"},
                                   {setId + 6, "Noise"}}};
    std::int16_t savedStyle = TButtonStyle::style;
    std::unique_ptr<btntest::TControlsFixture> fx;
};

TEST_F(RadioBtnSet, ItemsFillTheColumnsInIndexOrder) {
    // Inner (2, 14, 198, ...); margins 4 and 4: columns 94 wide from x = 6.
    const int sizes[] = {1, 4};
    // Without sizes, five items in two columns split into 3 and 2, the first column taking the odd
    // one; with {1, 4} the second column is the longer. The inner width of 196 less two margins of
    // 4 leaves 188, or 94 per column, so the second starts at 6 + 94 = 100.
    const struct {
        const int* sizes;
        std::vector<TPoint> offsets;
        int height;
    } cases[] = {
        {nullptr, {{6, 14}, {6, 34}, {6, 54}, {100, 14}, {100, 34}}, 14 + 60 + 2},
        {sizes, {{6, 14}, {100, 14}, {100, 34}, {100, 54}, {100, 74}}, 14 + 80 + 2},
    };
    for (const auto& c : cases) {
        TRadioBtnSet* set = Make(5, 0, 2, c.sizes, false);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Offset(set, i), c.offsets[std::size_t(i)]) << i;
            EXPECT_EQ(set->GetItems()[std::size_t(i)]->Attr.W, 94);
        }
        // The height of 20 passed in is replaced: the longest column counts, at 20 per item, plus
        // 14 above and 2 below.
        EXPECT_EQ(set->Attr.H, c.height);
        EXPECT_EQ(set->GetFrameRect().bottom, c.height);
    }
}

TEST_F(RadioBtnSet, CaptionedSingleColumnHeightAndFrame) {
    TRadioBtnSet* set = Make(3, 1, 1);
    EXPECT_EQ(set->GetClientRect().Height(), 14 + 3 * 20 + 2);
    EXPECT_EQ(set->GetFrameRect().top, TObjGroupBox::captionFrameTop);
    EXPECT_EQ(set->GetInnerRect().top, 14);
    EXPECT_GT(set->GetCaptionRect().right, TObjGroupBox::captionLeft);
    EXPECT_EQ(set->GetItems()[1]->GetWindowText(), "Square");
    EXPECT_EQ(set->GetItems()[0]->Attr.Id, setId + 2);
    // The selection is an index from 0, not an item's id.
    EXPECT_EQ(set->Get(), 1);
    EXPECT_EQ(set->GetItems()[1]->GetCheck(), 1u);
    EXPECT_EQ(set->GetItems()[0]->GetCheck(), 0u);
}

TEST_F(RadioBtnSet, OnlyAUserChangeOfTheSelectionIsReported) {
    TRadioBtnSet* set = Make(3, 0, 1);
    // Item 0 is already selected, so clicking it changes nothing and must stay silent.
    ClickItem(set, 0);
    EXPECT_TRUE(fx->log.empty());
    ClickItem(set, 2);
    EXPECT_EQ(set->Get(), 2);
    EXPECT_EQ(set->GetItems()[0]->GetCheck(), 0u);
    // Item 0 loses its check without a report of its own; only the new index is announced.
    EXPECT_EQ(fx->log, (TLog{"ic 300 2 1", "ev " + allBits + " = 2"}));
}

TEST_F(RadioBtnSet, ADoubleClickOrTwoQuickClicksSelectOnceAndReportOnce) {
    // Each item ends its click with default processing: that goes to the set, never back
    // into the item's double click (which made the item click itself without end).
    TRadioBtnSet* set = Make(3, 0, 1);
    // Time advances before the pair but not between its two clicks, so they count as quick ones
    // and don't join with the pair before.
    const auto twice = [&](int item, bool asDoubleClick) {
        platform::harness::AdvanceTime(1000);
        const HWND h = set->GetItems()[std::size_t(item)]->GetHandle();
        if (asDoubleClick) {
            platform::harness::DoubleClick(h, {4, 8});
        } else {
            platform::harness::Click(h, {4, 8});
            platform::harness::Click(h, {4, 8});
        }
        platform::harness::PumpUntilIdle();
    };
    twice(2, true);
    EXPECT_EQ(set->Get(), 2);
    EXPECT_EQ(fx->log, (TLog{"ic 300 2 1", "ev " + allBits + " = 2"}));
    fx->log.clear();
    twice(1, false);
    EXPECT_EQ(set->Get(), 1);
    EXPECT_EQ(set->GetItems()[2]->GetCheck(), 0u);
    EXPECT_EQ(fx->log, (TLog{"ic 300 1 1", "ev " + allBits + " = 1"}));
    fx->log.clear();
    twice(1, true);  // the selected one: nothing changes
    EXPECT_TRUE(fx->log.empty());
}

TEST_F(RadioBtnSet, ProgramSelectionReportsOnceAndIgnoresTheSameOrAnOutOfRangeIndex) {
    TRadioBtnSet* set = Make(3, 0, 1);
    set->Set(0);
    EXPECT_TRUE(fx->log.empty());
    set->Set(2);
    EXPECT_EQ(fx->log, (TLog{"ic 300 2 1", "ev 1 = 2"}));
    EXPECT_EQ(set->GetItems()[2]->GetCheck(), 1u);
    EXPECT_EQ(set->GetItems()[0]->GetCheck(), 0u);
    fx->log.clear();
    for (int bad : {-1, 3, 1000}) {
        const int value = bad;
        // The event carries a pointer to the value, not the value itself. Both the event object
        // and its address are good only until the end of this statement. The index is tried by
        // this route and by Set, as each must refuse it.
        set->RfSetState(&static_cast<const TEvInfoBase&>(TEvInfo<int>(&value)));
        set->Set(short(bad));
    }
    EXPECT_EQ(set->Get(), 2);
    EXPECT_TRUE(fx->log.empty());
    EXPECT_TRUE(set->IsCorrect(2));
    EXPECT_FALSE(set->IsCorrect(3));
    EXPECT_FALSE(set->IsCorrect(-1));
}

TEST_F(RadioBtnSet, DisablingGreysAndHidingStopsTheItems) {
    TRadioBtnSet* set = Make(2, 0, 1);
    set->EnableWindow(false);
    platform::harness::PumpUntilIdle();
    // The items are checked one by one because the set has to hand its state on to them.
    for (auto* item : set->GetItems()) {
        EXPECT_FALSE(item->IsWindowEnabled());
    }
    set->EnableWindow(true);
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(set->GetItems()[0]->IsWindowEnabled());
    set->Show(SW_HIDE);
    platform::harness::PumpUntilIdle();
    for (auto* item : set->GetItems()) {
        EXPECT_FALSE(item->WorksNow());
    }
}

TEST_F(RadioBtnSet, AnItemShowsTheHintOfItsSet) {
    objtest::TTestStrings hints{{{setId + 50, "Choose the wave"}}};
    TRadioBtnSet* set = Make(2, 0, 1, nullptr, false);
    // The hint is given to the set alone, yet the mouse rests on an item, so the text must have
    // been looked up through the set.
    set->SetHint(setId + 50);
    fx->OpenHost();
    platform::harness::MouseMove(set->GetItems()[1]->GetHandle(), {5, 5});
    platform::harness::PumpUntilIdle();
    ASSERT_FALSE(fx->hintLog.hints.empty());
    EXPECT_EQ(fx->hintLog.hints.back(), "Choose the wave");
}

TEST_F(RadioBtnSet, FrameStyleFollowsTheButtonStyle) {
    const struct {
        int style;
        TReliefStyle relief;
    } cases[] = {{1, rsOutline}, {0, rsEtchedSunken}, {2, rsEtchedSunken}};
    // Each case sets the style first and then builds a new set, whose frame is read without
    // opening the host.
    for (const auto& c : cases) {
        TButtonStyle::style = std::int16_t(c.style);
        EXPECT_EQ(Make(2, 0, 1, nullptr, false)->GetReliefStyle(), c.relief) << c.style;
    }
}

TEST_F(RadioBtnSet, BadSelectionOrTooManyColumnsBreakThePreconditions) {
    fx = std::make_unique<btntest::TControlsFixture>();
    // Gives the text of the failed condition, or an empty string if the set was built, in which
    // case the searches below find nothing and the test fails.
    auto make = [&](int selected, int cols) {
        try {
            new TRadioBtnSet(fx->host, setId, TRect(20, 10, 220, 30), 3, selected, cols, nullptr);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_NE(make(3, 1).find("btnSelected >= 0 && btnSelected < btnQuantity"), std::string::npos);
    EXPECT_NE(make(-1, 1).find("btnSelected >= 0"), std::string::npos);
    // Four columns for three buttons would leave one empty.
    EXPECT_NE(make(0, 4).find("numOfCols <= btnQuantity"), std::string::npos);
}

}  // namespace

namespace {

constexpr int toolId = 400;

// Tool items: 6 x 4 pictures 402 and 403 of the test program.
class ToolBtnSet : public ::testing::Test {
  protected:
    // Item i shows picture toolId + 2 + i, the same numbering as the radio items' strings. No
    // string is supplied for toolId + 1, and the set is laid out without a caption.
    bmptest::TTestBitmaps bitmaps{{{toolId + 2, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}, false},
                                   {toolId + 3, {"BBBBBB", "BBBBBB", "BBBBBB", "BBBBBB"}, false}}};
    btntest::TControlsFixture fx;
};

TEST_F(ToolBtnSet, ItemsAreTheirBitmapsHeightPlusEightAndTheCheckedOneSinks) {
    auto* set = new TToolBtnSet(fx.host, toolId, TRect(20, 10, 60, 20), 2, 1, 1);
    fx.Listen(toolId);
    // No caption: inner (2, 2, 38, ...), margins 3: items 30 wide at y 5 and 17.
    ASSERT_EQ(set->GetItems().size(), 2u);
    const TWindowAttr& first = set->GetItems()[0]->Attr;
    const TWindowAttr& second = set->GetItems()[1]->Attr;
    // The picture's 4 rows plus 8 make 12, so the second item starts at 5 + 12 = 17. The width is
    // the inner 36 less two margins of 3.
    EXPECT_EQ(first.H, 12);
    EXPECT_EQ(TPoint(first.X - 20, first.Y - 10), TPoint(5, 5));
    EXPECT_EQ(TPoint(second.X - 20, second.Y - 10), TPoint(5, 17));
    EXPECT_EQ(first.W, 30);
    // Top inset and margin make 5, two items 24, then the lower margin 3 and the inset 2: 34 in
    // all.
    EXPECT_EQ(set->Attr.H, 5 + 24 + 3 + 2);
    fx.OpenHost();
    // The cast is unchecked and holds only because a tool set makes its items of this type.
    auto* up = static_cast<TBmpRBImpl*>(set->GetItems()[0]);
    auto* down = static_cast<TBmpRBImpl*>(set->GetItems()[1]);
    up->Invalidate(true);
    down->Invalidate(true);
    platform::harness::PumpUntilIdle();
    // 30 x 12: the picture at (12, 4), one pixel further when pressed.
    EXPECT_EQ(up->GetFocusRect(), TRect(11, 3, 19, 9));
    EXPECT_EQ(down->GetFocusRect(), TRect(12, 4, 20, 10));
    EXPECT_EQ(platform::harness::GetWindowPixel(up->GetHandle(), 12, 4), RGB(255, 0, 0));
    EXPECT_EQ(platform::harness::GetWindowPixel(down->GetHandle(), 13, 5), RGB(0, 0, 255));
    fx.log.clear();
    set->Set(0);
    EXPECT_EQ(fx.log, (TLog{"ic 400 0 1", "ev 1 = 0"}));
}

TEST_F(ToolBtnSet, ADoubleClickOnAToolSelectsItOnce) {
    auto* set = new TToolBtnSet(fx.host, toolId, TRect(20, 10, 60, 20), 2, 1, 1);
    fx.Listen(toolId);
    fx.OpenHost();
    fx.log.clear();
    // Item 1 starts out selected, so the first press changes the selection and the second finds it
    // already made.
    platform::harness::DoubleClick(set->GetItems()[0]->GetHandle(), {12, 5});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(set->Get(), 0);
    EXPECT_EQ(fx.log, (TLog{"ic 400 0 1", "ev " + allBits + " = 0"}));
}

}  // namespace
