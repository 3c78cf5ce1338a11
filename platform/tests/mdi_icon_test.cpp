// Minimised children: an icon shows itself and its title under it, never its own children, and
// takes the clicks: a click opens its system menu, a double click restores it, a drag moves it.
#include "mdi/mdi_state.h"
#include "mdi_fixture.h"

namespace {

using namespace mditest;
namespace h = platform::harness;

constexpr COLORREF kInk = RGB(255, 0, 0);
constexpr const char* kInnerClass = "MdiIconTestInner";

// A red child filling the MDI child, as a navigator's list box does.
HWND MakeInner(HWND parent) {
    WNDCLASS wc{};
    if (!GetClassInfo(nullptr, kInnerClass, &wc)) {
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = CreateSolidBrush(kInk);
        wc.lpszClassName = kInnerClass;
        RegisterClass(&wc);
    }
    return CreateWindow(kInnerClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent, nullptr,
                        nullptr, nullptr);
}

int CountPixels(const RECT& r, COLORREF colour, bool equal) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            n += (h::GetScreenPixel(x, y) == colour) == equal;
        }
    }
    return n;
}

RECT ScreenRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The title's place on the screen.
RECT TitleOnScreen(HWND child) {
    RECT r = platform::mdi::IconTitleRect(child);
    MapWindowPoints(GetParent(child), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class MdiIconTest : public MdiTest {
  protected:
    void SetUp() override {
        MdiTest::SetUp();
        child_ = NewChild("Navigator", 10, 10, 300, 200);
        inner_ = MakeInner(child_);
        SetFocus(inner_);
        Pump();
    }
    void Minimise() {
        h::AdvanceTime(1000);
        ShowWindow(child_, SW_MINIMIZE);
        Pump();
        ASSERT_TRUE(IsIconic(child_));
    }
    HWND child_ = nullptr;
    HWND inner_ = nullptr;
};

TEST_F(MdiIconTest, AnIconShowsItsTitleAndHidesItsChildren) {
    Minimise();
    const RECT icon = ScreenRect(child_);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(CountPixels(icon, kInk, true), 0);
    // The child keeps its own visibility but is neither shown nor hit, nor has the focus.
    EXPECT_TRUE(IsWindowVisible(inner_));
    EXPECT_EQ(WindowFromPoint(Centre(icon)), child_);
    EXPECT_EQ(GetFocus(), child_);

    // The title: small text centred under the icon, highlighted while the child is active.
    const RECT title = TitleOnScreen(child_);
    ASSERT_FALSE(IsRectEmpty(&title));
    EXPECT_GT(title.top, icon.bottom);
    EXPECT_LT(title.bottom - title.top, 18);
    EXPECT_NEAR(Centre(title).x, Centre(icon).x, 1);
    ASSERT_EQ(Active(), child_);
    EXPECT_GT(CountPixels(title, GetSysColor(COLOR_ACTIVECAPTION), true), 0);
    EXPECT_GT(CountPixels(title, GetSysColor(COLOR_CAPTIONTEXT), true), 0);

    // Restored: the title is gone and the child shows again.
    ShowWindow(child_, SW_RESTORE);
    Pump();
    EXPECT_EQ(CountPixels(title, GetSysColor(COLOR_APPWORKSPACE), false), 0);
    RECT inner = ScreenRect(inner_);
    EXPECT_EQ(h::GetScreenPixel(inner.left + 5, inner.top + 5), kInk);
    const RECT gone = platform::mdi::IconTitleRect(child_);
    EXPECT_TRUE(IsRectEmpty(&gone));
}

TEST_F(MdiIconTest, TheTitleFollowsTheTextAndTheIcon) {
    Minimise();
    const RECT before = TitleOnScreen(child_);
    SetWindowText(child_, "N");
    Pump();
    const RECT narrow = TitleOnScreen(child_);
    EXPECT_LT(narrow.right - narrow.left, before.right - before.left);
    // Where the wider title was is workspace again.
    EXPECT_EQ(CountPixels(RECT{before.left, before.top, narrow.left, before.bottom},
                          GetSysColor(COLOR_APPWORKSPACE), false),
              0);
    SetWindowPos(child_, nullptr, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(CountPixels(narrow, GetSysColor(COLOR_APPWORKSPACE), false), 0);
    EXPECT_GT(CountPixels(TitleOnScreen(child_), GetSysColor(COLOR_ACTIVECAPTION), true), 0);
}

TEST_F(MdiIconTest, AnActiveIconShowsItsLongTitleWholeTheOthersKeepToTheirSpacing) {
    SetWindowText(child_, "A title much longer than any icon spacing");
    Minimise();
    ASSERT_EQ(Active(), child_);
    RECT whole = platform::mdi::IconTitleRect(child_);
    EXPECT_GT(whole.right - whole.left, GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_GE(whole.left, 0);  // kept inside the client
    HWND other = NewChild("Other", 300, 10, 200, 100);
    ASSERT_EQ(Active(), other);
    RECT kept = platform::mdi::IconTitleRect(child_);
    EXPECT_LE(kept.right - kept.left, GetSystemMetrics(SM_CXICONSPACING));
    // The part of the whole title beyond the kept one is workspace again.
    MapWindowPoints(client_, nullptr, reinterpret_cast<POINT*>(&whole), 2);
    MapWindowPoints(client_, nullptr, reinterpret_cast<POINT*>(&kept), 2);
    EXPECT_EQ(CountPixels(RECT{kept.right, whole.top, whole.right, whole.bottom},
                          GetSysColor(COLOR_APPWORKSPACE), false),
              0);
}

TEST_F(MdiIconTest, AClickOpensTheSystemMenuADoubleClickRestoresADragMoves) {
    Minimise();
    const POINT at = Centre(ScreenRect(child_));
    HWND menu = nullptr;
    IdleActions().push_back([&] {
        menu = OpenPopup();
        h::KeyPress(VK_ESCAPE);  // one Escape closes an icon's menu
    });
    h::Click(at);
    Pump();
    EXPECT_NE(menu, nullptr);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(IsIconic(child_));
    EXPECT_TRUE(IdleActions().empty());

    // A double click restores it, and nothing reaches the hidden child.
    Log().clear();
    h::AdvanceTime(1000);
    h::DoubleClick(at);
    Pump();
    EXPECT_FALSE(IsIconic(child_));
    EXPECT_EQ(OpenPopup(), nullptr);

    // A drag moves the icon and opens no menu.
    Minimise();
    const RECT icon = ScreenRect(child_);
    IdleActions().push_back([] { h::KeyPress(VK_ESCAPE); });
    h::MouseDown(at);
    h::MouseMove(POINT{at.x + 100, at.y - 120});
    h::MouseUp(POINT{at.x + 100, at.y - 120});
    Pump();
    EXPECT_TRUE(IsIconic(child_));
    const RECT moved = ScreenRect(child_);
    EXPECT_EQ(moved.left - icon.left, 100);
    EXPECT_EQ(moved.top - icon.top, -120);
    EXPECT_EQ(IdleActions().size(), 1u);  // no menu loop ran
}

}  // namespace
