// Menu-select hints of TDecoratedFrame: the string with the item's id, for a popup the string one
// below its first item's id, nothing for separators and the system menu, the text again when
// the menu closes; driven by WM_MENUSELECT itself and by the real menu loop.
#include <gtest/gtest.h>

#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

const char* const kCyrillic = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0";  // "Привет, мир"

class MenuHintTest : public owltest::OwlTest {
  protected:
    void SetUp() override {
        status = new TRecordingStatusBar(&frame);
        status->SetText("ready");
        frame.Insert(*status, TDecoratedFrame::Bottom);
        frame.Create();
        // "&File": the first item is 2, so the popup's hint is string 1.
        popup = ::CreatePopupMenu();
        ::AppendMenu(popup, MF_STRING, kCmCyrillic, "&Open");
        ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
        ::AppendMenu(popup, MF_STRING, kCmSeventeen, "&Save");
        ::AppendMenu(popup, MF_STRING, kCmNoString, "&Quiet");
        menu = ::CreateMenu();
        ::AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&File");
        ::AppendMenu(menu, MF_STRING, kCmQuotes, "&Quotes");
        ASSERT_TRUE(::SetMenu(frame.GetHandle(), menu));
        h::PumpUntilIdle();
    }

    LRESULT Select(WPARAM item, UINT flags, HMENU in) {
        return frame.HandleMessage(WM_MENUSELECT, item, MenuSelectLParam(flags, in));
    }

    TCommandFrame frame;
    TRecordingStatusBar* status = nullptr;
    HMENU menu = nullptr;
    HMENU popup = nullptr;
};

TEST_F(MenuHintTest, EachKindOfSelectionShowsItsHint) {
    struct Case {
        const char* name;
        WPARAM item;
        UINT flags;
        bool inPopup;
        const char* shown;
        const char* hint;  // null: no hint
    } cases[] = {
        {"an item", kCmSeventeen, MF_STRING, true, "Seventeen", "Seventeen"},
        {"a highlighted item", kCmQuotes, MF_HILITE, false, "say \"hi\"", "say \"hi\""},
        {"a popup", 0, MF_POPUP | MF_HILITE, false, "Hello", "Hello"},
        {"a separator", 0, MF_SEPARATOR, true, "", ""},
        {"a command without a string", kCmNoString, 0, true, "", ""},
        {"the system menu", SC_MOVE, MF_SYSMENU, false, "", ""},
        {"the menu closes", 0, 0xFFFF, false, "ready", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WPARAM item = (c.flags & MF_POPUP) ? reinterpret_cast<WPARAM>(popup) : c.item;
        HMENU in = c.flags == 0xFFFF ? nullptr : c.inPopup ? popup : menu;
        Select(item, c.flags, in);
        EXPECT_STREQ(status->GetShownText(), c.shown);
        if (c.hint) {
            EXPECT_STREQ(status->GetHintText(), c.hint);
        } else {
            EXPECT_EQ(status->GetHintText(), nullptr);
        }
    }
}

TEST_F(MenuHintTest, WithoutTrackingTheStatusBarKeepsItsText) {
    frame.SetTrackMenuSelection(false);
    Select(kCmSeventeen, 0, popup);
    EXPECT_STREQ(status->GetShownText(), "ready");
    EXPECT_TRUE(status->Hints.empty());
}

TEST_F(MenuHintTest, TheMenuLoopDrivesTheHints) {
    // Alt selects "&File", Down opens it on its first item, Down twice more passes the
    // separator, Escape twice leaves the menu.
    for (UINT vk : {VK_MENU, VK_DOWN, VK_DOWN, VK_DOWN, VK_ESCAPE, VK_ESCAPE}) {
        h::KeyPress(vk);
    }
    h::PumpUntilIdle();
    const std::vector<std::string> expected = {"Hello", kCyrillic, "Seventeen", "", "<none>"};
    std::size_t next = 0;
    for (const std::string& hint : status->Hints) {
        if (next < expected.size() && hint == expected[next]) {
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << ::testing::PrintToString(status->Hints);
    ASSERT_FALSE(status->Hints.empty());
    EXPECT_EQ(status->Hints.back(), "<none>");
    EXPECT_STREQ(status->GetShownText(), "ready");
}

TEST_F(MenuHintTest, AChosenItemReachesTheFrameAndTheHintGoes) {
    for (UINT vk : {VK_MENU, VK_DOWN, VK_DOWN, VK_RETURN}) {
        h::KeyPress(vk);
    }
    h::PumpUntilIdle();
    EXPECT_EQ(frame.Commands, std::vector<int>{kCmSeventeen});
    EXPECT_EQ(status->GetHintText(), nullptr);
}

}  // namespace
