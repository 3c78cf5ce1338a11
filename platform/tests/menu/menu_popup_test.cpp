// TrackPopupMenu: a popup opened from a mouse press answering a click, alignment and staying on
// the screen, cascading popups by keyboard, and the calls it refuses.
#include "menu_fixture.h"

namespace {

using menutest::MenuTest;
using menutest::Select;
using usertest::Log;

// A popup: 10 "&One", 11 "&Two", separator, "&More" {20 "&Deep", 21 "D&eeper"}.
HMENU MakePopup(HMENU* more = nullptr) {
    // The positions used by the tests are 0 One, 1 Two, 2 the separator and 3 More. The submenu
    // belongs to the popup once it is attached, so callers destroy just the handle returned.
    HMENU p = CreatePopupMenu();
    AppendMenu(p, MF_STRING, 10, "&One");
    AppendMenu(p, MF_STRING, 11, "&Two");
    AppendMenu(p, MF_SEPARATOR, 0, nullptr);
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 20, "&Deep");
    AppendMenu(sub, MF_STRING, 21, "D&eeper");
    AppendMenu(p, MF_POPUP, UINT_PTR(sub), "&More");
    if (more) {
        *more = sub;
    }
    return p;
}

TEST_F(MenuTest, APopupOpenedByARightPressAnswersAClickOnAnItem) {
    HWND w = Top(100, 100, 300, 200, WS_POPUP | WS_VISIBLE);
    HMENU p = MakePopup();
    BOOL tracked = FALSE;
    POINT opened{0, 0};
    // TrackPopupMenu runs its own message loop inside this handler. It returns when the menu has
    // closed, so `tracked` is set after the item has been clicked.
    extra_ = [&](HWND h, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (h == w && m == WM_RBUTTONDOWN) {
            POINT pt{usertest::X(lp), usertest::Y(lp)};
            ClientToScreen(w, &pt);
            opened = pt;
            tracked = TrackPopupMenu(p, TPM_RIGHTBUTTON, pt.x, pt.y, 0, w, nullptr);
            return 0;
        }
        return std::nullopt;
    };
    platform::harness::Click(w, POINT{50, 40}, platform::harness::Button::Right);
    RECT where{0, 0, 0, 0};
    // Registered before Pump, because the popup exists only while TrackPopupMenu is running inside
    // it. The action runs from there and ends the tracking with its click.
    OnIdle([&] {
        auto shown = Popups();
        ASSERT_EQ(shown.size(), 1u);
        GetWindowRect(shown[0], &where);
        // Position 1 is "&Two", id 11. The right button can choose it because the popup was opened
        // with TPM_RIGHTBUTTON.
        platform::harness::Click(PopupItemCenter(shown[0], p, 1), platform::harness::Button::Right);
    });
    Pump();
    EXPECT_TRUE(tracked);
    // With no alignment flag the popup's top left corner lies at the given point.
    EXPECT_EQ(where.left, opened.x);
    EXPECT_EQ(where.top, opened.y);
    // The high word 0 tells a menu choice from an accelerator, which sends 1.
    EXPECT_EQ(Params(w, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(11, 0)});
    EXPECT_EQ(Params(w, WM_INITMENUPOPUP), std::vector<WPARAM>{WPARAM(p)});
    EXPECT_TRUE(Popups().empty());
    DestroyMenu(p);
}

TEST_F(MenuTest, APopupTrackedWithTheLeftButtonIgnoresTheRightOne) {
    HWND w = Top(100, 100, 300, 200, WS_POPUP | WS_VISIBLE);
    HMENU p = MakePopup();
    OnIdle([&] {
        auto shown = Popups();
        ASSERT_EQ(shown.size(), 1u);
        platform::harness::Click(PopupItemCenter(shown[0], p, 0), platform::harness::Button::Right);
    });
    // A second action, for when the right click has been dealt with. Had the click chosen an item,
    // a WM_COMMAND would be in the log; as it is, Escape has to end the menu.
    OnIdle([&] { Press(VK_ESCAPE); });
    // The answer tells that the menu was tracked, not that an item was chosen, so it is TRUE after
    // an Escape as well.
    EXPECT_TRUE(TrackPopupMenu(p, TPM_LEFTBUTTON, 150, 150, 0, w, nullptr));
    Pump();
    EXPECT_TRUE(Params(w, WM_COMMAND).empty());
    DestroyMenu(p);
}

struct PlaceCase {
    const char* what;
    UINT flags;
    POINT at;
    // Expected left and top, from the popup's size.
    std::function<POINT(SIZE, SIZE)> expect;
};

TEST_F(MenuTest, APopupIsAlignedToItsPointAndKeptOnTheScreen) {
    HWND w = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE);
    HMENU p = MakePopup();
    // Passed to each expectation as its second argument, since the lambdas capture nothing.
    SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const std::vector<PlaceCase> cases = {
        {"left",
         TPM_LEFTALIGN,
         {300, 200},
         [](SIZE, SIZE) {
             return POINT{300, 200};
         }},
        {"right",
         TPM_RIGHTALIGN,
         {300, 200},
         [](SIZE sz, SIZE) {
             // The right edge lies at the point: a popup 80 wide would start at 220.
             return POINT{300 - sz.cx, 200};
         }},
        {"centre",
         TPM_CENTERALIGN,
         {300, 200},
         [](SIZE sz, SIZE) {
             // Half the width lies on either side of the point: a popup 80 wide would start at
             // 260.
             return POINT{300 - sz.cx / 2, 200};
         }},
        {"bottom right corner",
         TPM_LEFTALIGN,
         {screen.cx - 2, screen.cy - 2},
         [](SIZE sz, SIZE sc) {
             // Two pixels from the corner nothing fits, so the popup is pushed left and up until
             // its far edges meet the screen's.
             return POINT{sc.cx - sz.cx, sc.cy - sz.cy};
         }},
        {"left of the screen",
         TPM_RIGHTALIGN,
         {5, 5},
         [](SIZE, SIZE) {
             // Right aligned at x = 5, the left edge would be 5 minus the width, below zero, so it
             // is moved to 0. The top already fits and stays at 5.
             return POINT{0, 5};
         }},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        RECT where{0, 0, 0, 0};
        // Measures the popup while it is open and then closes it. Without the Escape,
        // TrackPopupMenu below would not return.
        OnIdle([&] {
            auto shown = Popups();
            ASSERT_EQ(shown.size(), 1u);
            GetWindowRect(shown[0], &where);
            Press(VK_ESCAPE);
        });
        TrackPopupMenu(p, c.flags, c.at.x, c.at.y, 0, w, nullptr);
        SIZE sz{where.right - where.left, where.bottom - where.top};
        POINT want = c.expect(sz, screen);
        EXPECT_EQ(where.left, want.x);
        EXPECT_EQ(where.top, want.y);
    }
    DestroyMenu(p);
}

TEST_F(MenuTest, CascadingPopupsByKeyboard) {
    HWND w = Top(100, 100, 300, 200, WS_POPUP | WS_VISIBLE);
    HMENU more = nullptr;
    HMENU p = MakePopup(&more);
    // The keys are queued before the menu opens, and the loop inside TrackPopupMenu then reads
    // them in this order.
    Press(VK_UP);     // last item: "&More"
    Press(VK_RIGHT);  // opens it on "&Deep"
    Press(VK_DOWN);   // "D&eeper"
    Press(VK_LEFT);   // closes it, "&More" stays selected
    Char('M', 'm');   // the mnemonic opens it again on "&Deep"
    Char('E', 0x65);  // 'e' chooses "D&eeper"
    EXPECT_TRUE(TrackPopupMenu(p, 0, 200, 200, 0, w, nullptr));
    Pump();
    EXPECT_EQ(Params(w, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(21, 0)});
    const UINT h = MF_HILITE;
    // One entry for each change of selection. Left closes the submenu without a new message,
    // because "&More" was still selected in the parent, so the second 20 follows straight after
    // 21. The last entry, 0xFFFF with no menu, reports that the menu has closed.
    std::vector<Select> want = {
        {WPARAM(more), h | MF_POPUP, p},
        {20, h, more},
        {21, h, more},
        {20, h, more},
        {21, h, more},
        {0, 0xFFFF, nullptr},
    };
    EXPECT_EQ(Selects(w), want);
    // The cascade was announced with its position in the parent popup.
    auto inits = Sequence({WM_INITMENUPOPUP}, w);
    // One for the popup itself and two for the submenu, which is opened by Right and again by its
    // mnemonic.
    ASSERT_EQ(inits.size(), 3u);
    for (const auto& l : Log()) {
        if (l.msg == WM_INITMENUPOPUP && l.wp == WPARAM(more)) {
            // "&More" is at position 3, counting the separator. The high word is 0 because it is
            // not a system menu.
            EXPECT_EQ(LOWORD(DWORD(l.lp)), 3);
            EXPECT_EQ(HIWORD(DWORD(l.lp)), 0);
        }
    }
    DestroyMenu(p);
}

TEST_F(MenuTest, TrackPopupMenuRefusesBadCallsAndNesting) {
    HWND w = Top(100, 100, 300, 200, WS_POPUP | WS_VISIBLE);
    HMENU p = MakePopup();
    HMENU empty = CreatePopupMenu();
    EXPECT_FALSE(TrackPopupMenu(nullptr, 0, 0, 0, 0, w, nullptr));
    EXPECT_FALSE(TrackPopupMenu(p, 0, 0, 0, 0, nullptr, nullptr));
    EXPECT_FALSE(TrackPopupMenu(empty, 0, 0, 0, 0, w, nullptr));
    // Starts TRUE, so the check below holds only if the nested call was made and refused.
    BOOL nested = TRUE;
    extra_ = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == w && m == WM_INITMENUPOPUP) {
            // WM_INITMENUPOPUP arrives while the outer call is at work, so this is a second menu
            // asked for during the first.
            nested = TrackPopupMenu(p, 0, 10, 10, 0, w, nullptr);
        }
        return std::nullopt;
    };
    OnIdle([] { Press(VK_ESCAPE); });
    EXPECT_TRUE(TrackPopupMenu(p, 0, 10, 10, 0, w, nullptr));
    EXPECT_FALSE(nested);
    EXPECT_TRUE(Popups().empty());
    // The refused call does not disturb the outer menu, which still ends with its closing message.
    EXPECT_EQ(Selects(w).back(), (Select{0, 0xFFFF, nullptr}));
    DestroyMenu(p);
    DestroyMenu(empty);
}

}  // namespace
