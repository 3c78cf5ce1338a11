// The window list in the Window menu, minimised children as icons, and cascading, tiling and
// arranging icons, with the layout arithmetic checked on its own.
#include "mdi_fixture.h"

#include "mdi/mdi_layout.h"

namespace {

using namespace mditest;

TEST_F(MdiTest, TheWindowListFollowsTheChildren) {
    EXPECT_TRUE(WindowList().empty());
    // The three commands that SetUp appended. There is no separator yet, which is why WindowList()
    // finds nothing.
    EXPECT_EQ(GetMenuItemCount(window_), 3);
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    HWND three = NewChild("Three");
    // Three commands, a separator at position 3, then one item for each child, so position 4 below
    // is the first child.
    EXPECT_EQ(GetMenuItemCount(window_), 3 + 1 + 3);
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&1 One", "&2 Two", "*&3 Three"}));
    EXPECT_EQ(GetMenuItemID(window_, 4), kFirstChild);

    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    // Only the check mark moves. The numbers keep the creation order, although activation has
    // changed the z-order.
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"*&1 One", "&2 Two", "&3 Three"}));
    SetWindowText(three, "Drei");
    // The new title is expected in the list at once, with no Pump() between.
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"*&1 One", "&2 Two", "&3 Drei"}));

    // A child going renumbers the others.
    SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(two), 0);
    Pump();
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"*&1 One", "&2 Drei"}));
    // Ids close up together with the numbers: with "Two" gone, "Drei" moves from kFirstChild + 2
    // to kFirstChild + 1. An id kept from before a child was destroyed may therefore name another
    // child.
    EXPECT_EQ(UINT(GetWindowLong(three, GWL_ID)), kFirstChild + 1);

    // Choosing an item (its command reaches the frame) activates that child, restoring an icon.
    ShowWindow(three, SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(IsIconic(three));
    // The low word carries the item's id, here 0xFF01, as a menu choice would. FrameProc passes it
    // to DefFrameProc, which needs TheClient() to reach the children.
    SendMessage(frame_, WM_COMMAND, MAKEWPARAM(WORD(kFirstChild + 1), 0), 0);
    Pump();
    EXPECT_EQ(Active(), three);
    EXPECT_FALSE(IsIconic(three));
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&1 One", "*&2 Drei"}));
    // Ids of no child do nothing.
    SendMessage(frame_, WM_COMMAND, MAKEWPARAM(WORD(kFirstChild + 5), 0), 0);
    // Two children are left, with the ids 0xFF00 and 0xFF01, so 0xFF05 names none of them.
    EXPECT_EQ(Active(), three);
}

TEST_F(MdiTest, ChildrenMadeWhileTheFrameIsHiddenAreListed) {
    // As a program's first child made during the frame's own creation, before the frame shows.
    ShowWindow(frame_, SW_HIDE);
    Pump();
    HWND first = NewChild("First");
    // The child has its own visible style, but IsWindowVisible would say FALSE while its parent
    // frame is hidden. The list has to go by the child's own state.
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"*&1 First"}));
    ShowWindow(frame_, SW_SHOWNORMAL);
    Pump();
    // Showing the frame must neither drop the item nor add it a second time.
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"*&1 First"}));
    // A hidden child is not listed.
    ShowWindow(first, SW_HIDE);
    Pump();
    EXPECT_TRUE(WindowList().empty());
}

TEST_F(MdiTest, AtMostNineChildrenAreListed) {
    for (int i = 0; i < 11; ++i) {
        // The temporary string lives until the end of the full expression, so the title stays
        // valid through the whole NewChild call.
        NewChild(("W" + std::to_string(i)).c_str());
    }
    auto list = WindowList();
    // An ASSERT, because front() and back() below need a list that is not empty. W9 and W10 are
    // the two left out, and as W10 is the active child, "&9 W8" carries no star.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list.front(), "&1 W0");
    EXPECT_EQ(list.back(), "&9 W8");
}

TEST_F(MdiTest, MinimisedChildrenAreIconsAtTheBottomAndArrangeInARow) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    HWND three = NewChild("Three");
    RECT cr;
    GetClientRect(client_, &cr);
    // Scattered icons...
    ShowWindow(one, SW_MINIMIZE);
    ShowWindow(three, SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(IsIconic(one) && IsIconic(three));
    // With SWP_NOSIZE the two zeros are ignored. The icon only moves, keeping its z-order and
    // activation.
    SetWindowPos(one, nullptr, 300, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(three, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // ...come into the bottom row in creation order.
    SendMessage(client_, WM_MDIICONARRANGE, 0, 0);
    RECT a = Placed(one), c = Placed(three);
    EXPECT_EQ(a.right - a.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(a.bottom - a.top, GetSystemMetrics(SM_CYICON));
    // Slots count only the minimised children: "Two" is a normal window and takes none, so "Three"
    // gets slot 1 and not slot 2. IconSlot and Placed() both use the client's coordinates and can
    // be compared directly.
    RECT slot0 = platform::mdi::IconSlot(cr.right, cr.bottom, 0);
    RECT slot1 = platform::mdi::IconSlot(cr.right, cr.bottom, 1);
    EXPECT_TRUE(EqualRect(&a, &slot0));
    EXPECT_TRUE(EqualRect(&c, &slot1));
    // The icons end inside the bottom band of SM_CYICONSPACING, the same band that the cascade
    // test below leaves free.
    EXPECT_GT(a.bottom, cr.bottom - GetSystemMetrics(SM_CYICONSPACING));
    EXPECT_LE(a.bottom, cr.bottom);
    EXPECT_FALSE(IsIconic(two));
}

TEST_F(MdiTest, CascadePutsTheActiveChildInFrontAtTheLastPlace) {
    HWND one = NewChild("One", 300, 200, 100, 100);
    HWND two = NewChild("Two", 10, 300, 100, 100);
    HWND three = NewChild("Three", 200, 20, 100, 100);
    // This makes the z-order two, three, one, so the order expected below differs from the
    // creation order.
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(two), 0);
    ShowWindow(one, SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(SendMessage(client_, WM_MDICASCADE, 0, 0));
    RECT cr;
    GetClientRect(client_, &cr);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // With an icon present, the cascade keeps clear of the icon row at the bottom. Only two
    // children are not icons, hence two cells.
    RECT area{0, 0, cr.right, cr.bottom - GetSystemMetrics(SM_CYICONSPACING)};
    auto cells = platform::mdi::CascadeLayout(area, 2, step);
    RECT t = Placed(three), w = Placed(two);
    // Cells are dealt from the back to the front: "Three", the lower window, takes the first, and
    // the active "Two" the last, where it overlaps the other without hiding its caption.
    EXPECT_TRUE(EqualRect(&t, &cells[0]));
    EXPECT_TRUE(EqualRect(&w, &cells[1]));
    EXPECT_EQ(GetTopWindow(client_), two);
    EXPECT_EQ(Active(), two);
    EXPECT_TRUE(IsIconic(one));  // icons are left alone
    // Nothing to arrange: FALSE.
    ShowWindow(two, SW_MINIMIZE);
    ShowWindow(three, SW_MINIMIZE);
    // All three children are icons now, so no window is left to place.
    EXPECT_FALSE(SendMessage(client_, WM_MDICASCADE, 0, 0));
}

TEST_F(MdiTest, TileSideBySideOrOneAboveTheOther) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    HWND three = NewChild("Three");
    RECT cr;
    GetClientRect(client_, &cr);
    // Each child was activated when created, so the z-order is three, two, one, the reverse of
    // creation.
    ASSERT_TRUE(SendMessage(client_, WM_MDITILE, MDITILE_VERTICAL, 0));
    // The active one (first in z-order) takes the first cell.
    RECT a = Placed(three), b = Placed(two), c = Placed(one);
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(b.left, a.right);
    EXPECT_EQ(c.left, b.right);
    // The cells share their edges and the last one ends at the client's edge, so a width that
    // three does not divide leaves no gap.
    EXPECT_EQ(c.right, cr.right);
    for (const RECT& r : {a, b, c}) {
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.bottom, cr.bottom);
    }
    ASSERT_TRUE(SendMessage(client_, WM_MDITILE, MDITILE_HORIZONTAL, 0));
    a = Placed(three);
    b = Placed(two);
    c = Placed(one);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(b.top, a.bottom);
    EXPECT_EQ(c.top, b.bottom);
    EXPECT_EQ(c.bottom, cr.bottom);
    for (const RECT& r : {a, b, c}) {
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.right, cr.right);
    }
    // A maximised child is restored before tiling; disabled ones stay with SKIPDISABLED.
    ShowWindow(three, SW_SHOWMAXIMIZED);
    EnableWindow(one, FALSE);
    // Taken after "Three" was maximised, so that only the tiling could make a difference.
    RECT before = Placed(one);
    ASSERT_TRUE(SendMessage(client_, WM_MDITILE, MDITILE_VERTICAL | MDITILE_SKIPDISABLED, 0));
    EXPECT_FALSE(IsZoomed(three));
    RECT after = Placed(one);
    EXPECT_TRUE(EqualRect(&before, &after));
    // Only "Two" and "Three" are tiled. "Three" is first in z-order and gets the left half,
    // rounded down when the width is odd.
    EXPECT_EQ(Placed(three).right - Placed(three).left, cr.right / 2);
}

TEST(MdiLayoutTest, TilesCoverTheAreaWithoutOverlap) {
    // The origin is not zero, so a layout that forgot to add left or top would fail. The size is
    // 1000 by 700.
    const RECT area{10, 20, 1010, 720};
    for (bool horizontal : {false, true}) {
        for (int n = 1; n <= 12; ++n) {
            auto cells = platform::mdi::TileLayout(area, n, horizontal);
            // The loop below indexes up to n - 1, so a wrong count must stop the test here.
            ASSERT_EQ(int(cells.size()), n) << n;
            long covered = 0;
            for (int i = 0; i < n; ++i) {
                const RECT& r = cells[std::size_t(i)];
                EXPECT_GE(r.left, area.left);
                EXPECT_LE(r.right, area.right);
                EXPECT_GE(r.top, area.top);
                EXPECT_LE(r.bottom, area.bottom);
                covered += long(r.right - r.left) * (r.bottom - r.top);
                for (int j = 0; j < i; ++j) {
                    RECT x;
                    // Right and bottom edges are exclusive, so cells that merely touch do not
                    // intersect.
                    EXPECT_FALSE(IntersectRect(&x, &r, &cells[std::size_t(j)]))
                        << n << " " << i << " " << j;
                }
            }
            // The cells lie inside the area and do not overlap, so a sum equal to the full 700000
            // proves that they leave no hole.
            EXPECT_EQ(covered, long(area.right - area.left) * (area.bottom - area.top)) << n;
        }
    }
    // Two and three windows: side by side, or one above the other.
    auto v = platform::mdi::TileLayout(area, 3, false);
    EXPECT_EQ(v[0].bottom, area.bottom);
    EXPECT_EQ(v[1].left, v[0].right);
    auto h = platform::mdi::TileLayout(area, 2, true);
    EXPECT_EQ(h[0].right, area.right);
    EXPECT_EQ(h[1].top, h[0].bottom);
    // Five side by side: three columns, the later ones holding two.
    auto five = platform::mdi::TileLayout(area, 5, false);
    // Cell 0 has a column of the full height to itself. The numbering runs down a column before
    // going to the next: 1 and 2 share the second, 3 and 4 the third.
    EXPECT_EQ(five[0].bottom - five[0].top, 700);
    EXPECT_EQ(five[1].left, five[2].left);
    EXPECT_EQ(five[3].left, five[4].left);
}

TEST(MdiLayoutTest, CascadeStepsAndStartsAgain) {
    const RECT area{0, 0, 400, 300};
    auto cells = platform::mdi::CascadeLayout(area, 3, 24);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1].left - cells[0].left, 24);
    EXPECT_EQ(cells[2].top - cells[1].top, 24);
    // The last window of the cascade ends flush with the area's right and bottom edges, 400 and
    // 300.
    EXPECT_EQ(cells[2].right, area.right);
    EXPECT_EQ(cells[2].bottom, area.bottom);
    // Many windows: the slots repeat, and every window stays at least half the area.
    auto many = platform::mdi::CascadeLayout(area, 40, 24);
    // Forty steps without a restart would put the last window at 39 * 24 = 936, far outside the
    // area. The 150 below is half of the height of 300.
    for (const RECT& r : many) {
        EXPECT_LE(r.right, area.right);
        EXPECT_LE(r.bottom, area.bottom);
        EXPECT_GE(r.bottom - r.top, 150);
    }
    // An empty area or a count of zero gives an empty vector, so a caller must check before
    // indexing.
    EXPECT_TRUE(platform::mdi::CascadeLayout(RECT{0, 0, 0, 0}, 3, 24).empty());
    EXPECT_TRUE(platform::mdi::TileLayout(area, 0, false).empty());
}

}  // namespace
