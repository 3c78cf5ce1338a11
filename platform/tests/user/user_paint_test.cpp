// Painting: WM_PAINT only for invalid regions and clipped to them, erasing with the class brush,
// clipping of overlapping siblings, children and top-level windows, repainting what a move
// uncovers, synchronous updates and the changed screen area reported to the back end.
#include "user_fixture.h"

namespace {

using usertest::Log;
using usertest::Px;
using usertest::ScreenPixel;
using usertest::TheHook;
using usertest::UserTest;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class Painting : public UserTest {
  protected:
    // Every window paints its whole client area in its colour (or leaves it alone).
    std::map<HWND, COLORREF> colour;
    std::map<HWND, RECT> lastPaint;

    void SetUp() override {
        UserTest::SetUp();
        TheHook() = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT || !colour.count(h)) {
                return std::nullopt;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            lastPaint[h] = ps.rcPaint;
            RECT rc;
            GetClientRect(h, &rc);
            HBRUSH b = CreateSolidBrush(colour[h]);
            FillRect(dc, &rc, b);
            DeleteObject(b);
            EndPaint(h, &ps);
            return 0;
        };
    }
    HWND Painted(HWND h, COLORREF c) {
        colour[h] = c;
        return h;
    }
};

TEST_F(Painting, OnlyInvalidWindowsGetPaintClippedToTheRegion) {
    HWND w = Painted(Top(100, 100, 200, 100), kRed);
    Pump();
    EXPECT_EQ(ScreenPixel(150, 150), Px(kRed));
    Log().clear();
    EXPECT_EQ(Pump(), 0);  // nothing invalid: no WM_PAINT
    EXPECT_EQ(Count(w, WM_PAINT), 0);

    colour[w] = kBlue;
    RECT part{10, 20, 30, 40};
    InvalidateRect(w, &part, FALSE);
    Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 1);
    EXPECT_TRUE(EqualRect(&lastPaint[w], &part));
    EXPECT_EQ(ScreenPixel(100 + 10, 100 + 20), Px(kBlue));
    EXPECT_EQ(ScreenPixel(100 + 29, 100 + 39), Px(kBlue));
    EXPECT_EQ(ScreenPixel(100 + 30, 100 + 20), Px(kRed));  // outside the update region
    EXPECT_EQ(ScreenPixel(100 + 9, 100 + 20), Px(kRed));

    InvalidateRect(w, &part, FALSE);
    ValidateRect(w, nullptr);
    Log().clear();
    Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 0);
}

TEST_F(Painting, UpdateRegionAccumulatesAndReports) {
    HWND w = Painted(Top(0, 0, 100, 100), kRed);
    Pump();
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 70};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(w, &u, FALSE));
    EXPECT_EQ(u.right, 60);
    EXPECT_EQ(u.bottom, 70);
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(w, rgn, FALSE), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(rgn, 30, 30));
    EXPECT_TRUE(PtInRegion(rgn, 55, 55));
    DeleteObject(rgn);
    Log().clear();
    Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 1);  // one message for both areas
    EXPECT_FALSE(GetUpdateRect(w, &u, FALSE));

    // Regions in client coordinates: an elliptic area, part of it validated again.
    HRGN ell = CreateEllipticRgn(20, 20, 60, 60);
    HRGN cut = CreateRectRgn(20, 20, 60, 40);
    ASSERT_TRUE(InvalidateRgn(w, ell, FALSE));
    ASSERT_TRUE(ValidateRgn(w, cut));
    ASSERT_TRUE(GetUpdateRect(w, &u, FALSE));
    EXPECT_EQ(u.top, 40);
    EXPECT_EQ(u.bottom, 60);
    colour[w] = kBlue;
    Pump();
    EXPECT_EQ(ScreenPixel(40, 50), Px(kBlue));  // inside the ellipse, below the cut
    EXPECT_EQ(ScreenPixel(40, 30), Px(kRed));   // validated
    EXPECT_EQ(ScreenPixel(21, 58), Px(kRed));   // outside the ellipse
    EXPECT_FALSE(InvalidateRgn(w, reinterpret_cast<HRGN>(0x7777), FALSE));  // not a region
    DeleteObject(ell);
    DeleteObject(cut);
}

TEST_F(Painting, EraseUsesTheClassBrushOnlyWhenAsked) {
    // The class brush is COLOR_WINDOW + 1: white. A window that paints nothing shows it.
    HWND w = Top(0, 0, 100, 100);
    Pump();
    HDC dc = GetDC(w);
    HBRUSH b = CreateSolidBrush(kGreen);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, b);
    DeleteObject(b);
    ReleaseDC(w, dc);
    EXPECT_EQ(ScreenPixel(5, 5), Px(kGreen));
    RECT part{0, 0, 10, 10};
    InvalidateRect(w, &part, FALSE);
    Log().clear();
    Pump();
    EXPECT_EQ(Count(w, WM_ERASEBKGND), 0);
    EXPECT_EQ(ScreenPixel(5, 5), Px(kGreen));
    InvalidateRect(w, &part, TRUE);
    Pump();
    EXPECT_EQ(Count(w, WM_ERASEBKGND), 1);
    EXPECT_EQ(ScreenPixel(5, 5), Px(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(ScreenPixel(15, 5), Px(kGreen));  // erased only inside the update region
}

TEST_F(Painting, SiblingsClipWithClipSiblings) {
    HWND p = Painted(Top(0, 0, 300, 300, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN), kGreen);
    // The first child is on top.
    HWND upper = Painted(Child(p, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS), kRed);
    HWND lower =
        Painted(Child(p, 50, 50, 100, 100, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS), kBlue);
    Pump();
    EXPECT_EQ(ScreenPixel(75, 75), Px(kRed));  // overlap: the upper child
    EXPECT_EQ(ScreenPixel(125, 125), Px(kBlue));
    EXPECT_EQ(ScreenPixel(200, 200), Px(kGreen));  // the parent around them
    // Repainting the lower child never reaches the upper one.
    InvalidateRect(lower, nullptr, TRUE);
    Pump();
    EXPECT_EQ(ScreenPixel(75, 75), Px(kRed));
    EXPECT_EQ(ScreenPixel(60, 60), Px(kRed));
    // The parent clips its children.
    InvalidateRect(p, nullptr, TRUE);
    Log().clear();
    Pump();
    EXPECT_EQ(Count(upper, WM_PAINT), 0);  // WS_CLIPCHILDREN: children are not invalidated
    EXPECT_EQ(ScreenPixel(10, 10), Px(kRed));
    EXPECT_EQ(ScreenPixel(125, 125), Px(kBlue));
}

TEST_F(Painting, ParentWithoutClipChildrenRepaintsChildrenAfterIt) {
    HWND p = Painted(Top(0, 0, 300, 300), kGreen);
    HWND c = Painted(Child(p, 10, 10, 50, 50), kRed);
    Pump();
    InvalidateRect(p, nullptr, TRUE);
    Log().clear();
    Pump();
    auto seq = Sequence({WM_PAINT});
    ASSERT_EQ(seq.size(), 2u);
    EXPECT_EQ(Log().front().hwnd == p || Count(p, WM_PAINT) == 1, true);
    EXPECT_EQ(Count(c, WM_PAINT), 1);
    EXPECT_EQ(ScreenPixel(20, 20), Px(kRed));  // the child painted last
}

TEST_F(Painting, TopLevelWindowsClipEachOtherAndMovesUncover) {
    HWND below = Painted(Top(0, 0, 200, 200), kBlue);
    HWND above = Painted(Top(50, 50, 100, 100), kRed);
    Pump();
    EXPECT_EQ(ScreenPixel(60, 60), Px(kRed));
    InvalidateRect(below, nullptr, TRUE);
    Pump();
    EXPECT_EQ(ScreenPixel(60, 60), Px(kRed));  // the lower window cannot draw over it
    EXPECT_EQ(ScreenPixel(10, 10), Px(kBlue));

    Log().clear();
    MoveWindow(above, 300, 300, 100, 100, TRUE);
    Pump();
    EXPECT_EQ(Count(below, WM_PAINT), 1);
    // Only the uncovered part was invalid in the lower window.
    RECT want{50, 50, 150, 150};
    EXPECT_TRUE(EqualRect(&lastPaint[below], &want));
    EXPECT_EQ(ScreenPixel(60, 60), Px(kBlue));
    EXPECT_EQ(ScreenPixel(310, 310), Px(kRed));
    // The part of the old place outside the lower window belongs to the desktop.
    MoveWindow(above, 150, 150, 100, 100, TRUE);
    Pump();
    Log().clear();
    MoveWindow(above, 500, 500, 100, 100, TRUE);
    Pump();
    EXPECT_EQ(Count(GetDesktopWindow(), WM_PAINT), 0);  // the desktop is not a logging window
    EXPECT_EQ(ScreenPixel(220, 220), Px(GetSysColor(COLOR_BACKGROUND)));
    EXPECT_EQ(ScreenPixel(160, 160), Px(kBlue));
}

TEST_F(Painting, HidingAndDestroyingUncover) {
    HWND below = Painted(Top(0, 0, 200, 200), kBlue);
    HWND above = Painted(Top(20, 20, 50, 50), kRed);
    Pump();
    struct Case {
        const char* name;
        void (*act)(HWND);
    };
    const Case cases[] = {
        {"hide", [](HWND h) { ShowWindow(h, SW_HIDE); }},
        {"destroy", [](HWND h) { DestroyWindow(h); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!IsWindow(above)) {
            above = Painted(Top(20, 20, 50, 50), kRed);
        }
        ShowWindow(above, SW_SHOW);  // activated: back on top of the other window
        Pump();
        ASSERT_EQ(ScreenPixel(30, 30), Px(kRed));
        Log().clear();
        c.act(above);
        Pump();
        EXPECT_EQ(Count(below, WM_PAINT), 1);
        EXPECT_EQ(ScreenPixel(30, 30), Px(kBlue));
    }
}

TEST_F(Painting, UpdateWindowPaintsSynchronously) {
    HWND w = Painted(Top(0, 0, 50, 50), kRed);
    HWND c = Painted(Child(w, 0, 0, 10, 10), kBlue);
    Pump();
    InvalidateRect(w, nullptr, TRUE);
    Log().clear();
    UpdateWindow(w);
    EXPECT_EQ(Count(w, WM_PAINT), 1);
    EXPECT_EQ(Count(c, WM_PAINT), 1);
    Log().clear();
    UpdateWindow(w);  // nothing left to paint
    EXPECT_EQ(Count(w, WM_PAINT), 0);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(Painting, ChangedAreaIsPresented) {
    auto* headless = platform::display::CurrentHeadless();
    ASSERT_NE(headless, nullptr);
    HWND w = Painted(Top(300, 200, 40, 30), kRed);
    Pump();
    headless->ResetPresented();
    RECT part{5, 5, 10, 10};
    InvalidateRect(w, &part, FALSE);
    Pump();
    RECT got = headless->PresentedArea();
    RECT want{305, 205, 310, 210};
    EXPECT_TRUE(EqualRect(&got, &want));
}

TEST_F(Painting, ScrollWindowMovesPixelsAndInvalidatesTheRest) {
    HWND w = Top(0, 0, 100, 100);
    Pump();
    HDC dc = GetDC(w);
    SetPixel(dc, 10, 10, kRed);
    ReleaseDC(w, dc);
    Log().clear();
    ScrollWindow(w, 5, 3, nullptr, nullptr);
    EXPECT_EQ(ScreenPixel(15, 13), Px(kRed));
    RECT u;
    ASSERT_TRUE(GetUpdateRect(w, &u, FALSE));
    RECT want{0, 0, 100, 100};  // the strips left and top are exposed: their bounds
    EXPECT_TRUE(EqualRect(&u, &want));
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(w, rgn, FALSE);
    EXPECT_TRUE(PtInRegion(rgn, 2, 50));
    EXPECT_TRUE(PtInRegion(rgn, 50, 1));
    EXPECT_FALSE(PtInRegion(rgn, 50, 50));
    DeleteObject(rgn);
}

}  // namespace

namespace {

using usertest::Log;

using Redraw = Painting;

TEST_F(Redraw, RedrawWindowFlags) {
    HWND w = Painted(Top(0, 0, 100, 100, WS_POPUP | WS_BORDER | WS_VISIBLE), kRed);
    HWND c = Painted(Child(w, 10, 10, 20, 20), kBlue);
    Pump();
    struct Case {
        const char* name;
        UINT flags;
        int parentPaints, childPaints, ncPaints;
    };
    const Case cases[] = {
        {"update now", RDW_INVALIDATE | RDW_UPDATENOW, 1, 1, 0},
        {"no children", RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN, 1, 0, 0},
        {"frame", RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN, 1, 0, 1},
        {"internal paint", RDW_INTERNALPAINT | RDW_UPDATENOW | RDW_NOCHILDREN, 1, 0, 0},
        {"validate", RDW_INVALIDATE | RDW_VALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Log().clear();
        RedrawWindow(w, nullptr, nullptr, k.flags);  // synchronous: nothing is left queued
        EXPECT_EQ(Count(w, WM_PAINT), k.parentPaints);
        EXPECT_EQ(Count(c, WM_PAINT), k.childPaints);
        EXPECT_EQ(Count(w, WM_NCPAINT), k.ncPaints);
        Pump();
    }
}

TEST_F(Redraw, NoRedrawMoveLeavesTheScreenAlone) {
    HWND below = Painted(Top(0, 0, 200, 200), kBlue);
    HWND above = Painted(Top(20, 20, 50, 50), kRed);
    Pump();
    Log().clear();
    SetWindowPos(above, nullptr, 100, 100, 50, 50, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(Count(below, WM_PAINT), 0);
    EXPECT_EQ(Count(above, WM_PAINT), 0);
    EXPECT_EQ(ScreenPixel(30, 30), Px(kRed));  // stale until someone repaints
}

TEST_F(Redraw, SizingWithoutRedrawStylesPaintsOnlyTheNewPart) {
    HWND w = Painted(Top(0, 0, 100, 100), kRed);
    Pump();
    Log().clear();
    SetWindowPos(w, nullptr, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    ASSERT_EQ(Count(w, WM_PAINT), 1);
    RECT want{100, 0, 150, 100};
    EXPECT_TRUE(EqualRect(&lastPaint[w], &want));
}

}  // namespace
