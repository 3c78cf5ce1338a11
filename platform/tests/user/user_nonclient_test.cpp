// The non-client area: client rectangles by style, hit testing, the Windows 3.1 frame colours,
// caption and border drags, caption buttons, system commands, and windows that draw and hit-test
// their own caption.
#include "user_fixture.h"

namespace {

using platform::input::KeyEvent;
using platform::input::MouseButton;
using platform::input::MouseButtonEvent;
using platform::input::MouseMove;
using usertest::Log;
using usertest::Px;
using usertest::ScreenPixel;
using usertest::TheHook;
using usertest::UserTest;

using NonClient = UserTest;

TEST_F(NonClient, ClientRectangleByStyle) {
    struct Case {
        const char* name;
        DWORD style, ex;
        RECT client;  // window coordinates, window 200 x 150
    };
    // A thick or dialog frame takes 4 pixels on each side, a thin border 1, a caption 19 more at
    // the top: 4 + 19 = 23 and 1 + 19 = 20. The vertical scroll bar takes 16 from the right: 199 -
    // 16 = 183.
    const Case cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0, {4, 23, 196, 146}},
        {"popup", WS_POPUP, 0, {0, 0, 200, 150}},
        {"border", WS_POPUP | WS_BORDER, 0, {1, 1, 199, 149}},
        {"caption", WS_POPUP | WS_CAPTION, 0, {1, 20, 199, 149}},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, 0, {4, 4, 196, 146}},
        {"modal frame", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, {4, 23, 196, 146}},
        {"vertical scroll bar", WS_POPUP | WS_BORDER | WS_VSCROLL, 0, {1, 1, 183, 149}},
        {"child with thick frame", WS_CHILD | WS_THICKFRAME, 0, {4, 4, 196, 146}},
    };
    HWND parent = Top(0, 0, 600, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = CreateWindowEx(c.ex, usertest::kPlain, "", c.style | WS_VISIBLE, 100, 50, 200, 150,
                                (c.style & WS_CHILD) ? parent : nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        RECT wr, cr;
        GetWindowRect(w, &wr);
        GetClientRect(w, &cr);
        POINT o{0, 0};
        ClientToScreen(w, &o);
        // The client origin in screen coordinates minus the window's corner gives the client area
        // in window coordinates, the form used in the table.
        RECT got{o.x - wr.left, o.y - wr.top, o.x - wr.left + cr.right, o.y - wr.top + cr.bottom};
        EXPECT_TRUE(EqualRect(&got, &c.client))
            << got.left << "," << got.top << "," << got.right << "," << got.bottom;
        // AdjustWindowRectEx makes no allowance for scroll bars, so that style is left out. For
        // the others, growing the client size must give back the 200 x 150 of the window.
        if (!(c.style & (WS_VSCROLL | WS_CHILD))) {
            RECT adj{0, 0, cr.right, cr.bottom};
            AdjustWindowRectEx(&adj, c.style, FALSE, c.ex);
            EXPECT_EQ(adj.right - adj.left, 200);
            EXPECT_EQ(adj.bottom - adj.top, 150);
        }
        DestroyWindow(w);
    }
}

TEST_F(NonClient, HitTestOfTheStandardFrame) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    struct Case {
        int x, y;
        LRESULT hit;
    };
    // Five pixels into the caption, below the frame of 4: y = 109.
    const int capY = 100 + 4 + 5;
    // The window covers 100 to 399 across and 100 to 299 down, so x = 400 is already outside. The
    // corner grip reaches along the side: (101, 115) is still the top left corner, while (101,
    // 200) is the plain left edge.
    const Case cases[] = {
        {101, 101, HTTOPLEFT},  {250, 101, HTTOP},         {398, 101, HTTOPRIGHT},
        {101, 200, HTLEFT},     {398, 200, HTRIGHT},       {101, 298, HTBOTTOMLEFT},
        {250, 298, HTBOTTOM},   {398, 298, HTBOTTOMRIGHT}, {101, 115, HTTOPLEFT},
        {110, capY, HTSYSMENU}, {390, capY, HTMAXBUTTON},  {371, capY, HTMINBUTTON},
        {250, capY, HTCAPTION}, {250, 200, HTCLIENT},      {50, 50, HTNOWHERE},
        {400, 200, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit);
    }
    HWND dlg = Top(500, 100, 100, 100, WS_POPUP | WS_DLGFRAME | WS_VISIBLE);
    // A dialog frame cannot be sized, so its edge answers HTBORDER and not a sizing code.
    EXPECT_EQ(SendMessage(dlg, WM_NCHITTEST, 0, MAKELPARAM(501, 150)), HTBORDER);
}

TEST_F(NonClient, CaptionColoursFollowActivation) {
    Top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    const int x = 30, cy = 4 + 2;  // inside the caption, away from the title text
    EXPECT_EQ(ScreenPixel(x, cy), Px(GetSysColor(COLOR_ACTIVECAPTION)));
    // Column 0 is the outer line and column 2 the fill of the border, so the two pixels must
    // differ in role across the 4-pixel frame.
    EXPECT_EQ(ScreenPixel(0, 50), Px(GetSysColor(COLOR_WINDOWFRAME)));  // outer border line
    EXPECT_EQ(ScreenPixel(2, 50), Px(GetSysColor(COLOR_ACTIVEBORDER)));
    // The second window lies clear of the first, so the caption pixel read below can change only
    // through the loss of activation.
    HWND b = Top(300, 300, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(ScreenPixel(x, cy), Px(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(NonClient, CaptionDragMovesTheWindow) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    Log().clear();
    // All four mouse events are queued before Pump runs; the drag that the press starts has to
    // read the others from the queue.
    MouseButtonEvent(MouseButton::Left, true, 250, 110);
    MouseMove(270, 120);
    MouseMove(280, 140);
    MouseButtonEvent(MouseButton::Left, false, 280, 140);
    Pump();
    RECT wr;
    GetWindowRect(w, &wr);
    // The pointer goes from (250, 110) to (280, 140), so the window moves by 30 both ways, from
    // 100 to 130.
    EXPECT_EQ(wr.left, 130);
    EXPECT_EQ(wr.top, 130);
    EXPECT_EQ(wr.right - wr.left, 300);
    // Two mouse moves but a single WM_MOVE: the window takes its new place once, at the end of the
    // drag.
    EXPECT_EQ(Count(w, WM_MOVE), 1);
    EXPECT_EQ(Count(w, WM_SIZE), 0);
    auto sc = Last(w, WM_SYSCOMMAND);
    ASSERT_TRUE(sc);
    // The press on the caption turns into a system command; its low four bits are masked off
    // before comparing.
    EXPECT_EQ(sc->wp & 0xFFF0, WPARAM(SC_MOVE));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClient, EscapeCancelsTheDrag) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    MouseButtonEvent(MouseButton::Left, true, 250, 110);
    MouseMove(300, 200);
    // Without Escape the window would end at (150, 190). The button release that follows must not
    // bring the move back.
    KeyEvent(VK_ESCAPE, true);
    KeyEvent(VK_ESCAPE, false);
    MouseButtonEvent(MouseButton::Left, false, 300, 200);
    Pump();
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.left, 100);
    EXPECT_EQ(wr.top, 100);
}

TEST_F(NonClient, BorderDragSizesWithinMinMaxInfo) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (h == w && m == WM_GETMINMAXINFO) {
            auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
            // Limits on the whole window, not the client area: 150 x 80 at least and 350 x 400 at
            // most.
            mmi->ptMinTrackSize = POINT{150, 80};
            mmi->ptMaxTrackSize = POINT{350, 400};
            return 0;
        }
        return std::nullopt;
    };
    Pump();
    struct Case {
        int fromX, fromY, toX, toY;
        RECT want;
    };
    // The cases build on each other, each starting from the rectangle the one before left. First
    // the edge moves by -250, and the width of 50 is raised to 150. Then 222 is added to the
    // height, and 422 is cut to 400. Last the left edge moves by -11 to 89, a width of 161 within
    // the limits.
    const Case cases[] = {
        {398, 200, 148, 200, {100, 100, 250, 300}},  // right edge far left: minimum width
        {249, 298, 249, 520, {100, 100, 250, 500}},  // bottom edge far down: maximum height
        {101, 200, 90, 200, {89, 100, 250, 500}},    // left edge: the right edge stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        Log().clear();
        MouseButtonEvent(MouseButton::Left, true, c.fromX, c.fromY);
        MouseMove(c.toX, c.toY);
        MouseButtonEvent(MouseButton::Left, false, c.toX, c.toY);
        Pump();
        RECT wr;
        GetWindowRect(w, &wr);
        EXPECT_TRUE(EqualRect(&wr, &c.want))
            << wr.left << "," << wr.top << "," << wr.right << "," << wr.bottom;
        EXPECT_EQ(Count(w, WM_SIZE), 1);
    }
}

TEST_F(NonClient, KeyboardMoveAndSizeCommands) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetFocus(w);
    Pump();
    auto press = [](UINT vk) {
        KeyEvent(vk, true);
        KeyEvent(vk, false);
    };
    struct Case {
        const char* name;
        WPARAM cmd;
        std::vector<UINT> keys;
        RECT want;
        int moves, sizes;
    };
    // Each arrow press counts for 8 pixels: two to the right take 100 to 116, one down takes 100
    // to 108. The cancelled move leaves that rectangle, and sizing then adds 8 to the right edge
    // and 16 to the bottom.
    const Case cases[] = {
        {"move right and down",
         SC_MOVE,
         {VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN},
         {116, 108, 416, 308},
         1,
         0},
        {"move cancelled", SC_MOVE, {VK_LEFT, VK_ESCAPE}, {116, 108, 416, 308}, 0, 0},
        {"size the corner",
         SC_SIZE,
         {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN},
         {116, 108, 424, 324},
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys are queued before the command is sent, because SendMessage returns only when
        // the move or size loop has ended, and the loop reads its keys from this queue.
        for (UINT vk : c.keys) {
            press(vk);
        }
        Log().clear();
        SendMessage(w, WM_SYSCOMMAND, c.cmd, 0);
        RECT wr;
        GetWindowRect(w, &wr);
        EXPECT_TRUE(EqualRect(&wr, &c.want))
            << wr.left << "," << wr.top << "," << wr.right << "," << wr.bottom;
        EXPECT_EQ(Count(w, WM_MOVE), c.moves);
        EXPECT_EQ(Count(w, WM_SIZE), c.sizes);
        EXPECT_EQ(Count(w, WM_KEYDOWN), 0);  // the loop takes the keys
        EXPECT_EQ(GetCapture(), nullptr);
        // Takes whatever the loop left queued, so that it cannot reach the next case.
        Pump();
    }
}

TEST_F(NonClient, CaptionButtonsAndDoubleClick) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);  // no CS_DBLCLKS
    Pump();
    Click(390, 109);  // maximise box
    Pump();
    EXPECT_TRUE(IsZoomed(w));
    RECT wr;
    // The maximised window has a new rectangle, so the caption is found from it and not from the
    // old coordinates.
    GetWindowRect(w, &wr);
    // The clock stands still between the two clicks, so they count as a double click. The class
    // lacks CS_DBLCLKS, which matters only for the client area.
    Click(wr.left + 150, wr.top + 10);  // double click on the caption restores
    Click(wr.left + 150, wr.top + 10);
    Pump();
    EXPECT_FALSE(IsZoomed(w));
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.left, 100);
    // Pressing the minimise box and releasing elsewhere does nothing.
    MouseButtonEvent(MouseButton::Left, true, 371, 109);
    MouseButtonEvent(MouseButton::Left, false, 250, 200);
    Pump();
    EXPECT_FALSE(IsIconic(w));
    // Moves the clock on, so that the next press cannot pair with the earlier one at the same
    // point as a double click.
    platform::AdvanceTestClock(1000);
    Click(371, 109);
    Pump();
    EXPECT_TRUE(IsIconic(w));
}

TEST_F(NonClient, SystemCommands) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    bool keepOpen = true;
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // keepOpen is captured by reference, so clearing it later changes the hook's answer
        // without installing a new one.
        if (h == w && m == WM_CLOSE && keepOpen) {
            return 0;  // a window that cannot be closed swallows WM_CLOSE
        }
        return std::nullopt;
    };
    SendMessage(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(w));
    SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(w));
    SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(w));
    // SC_RESTORE is tried from both states: above it undoes maximising, here minimising.
    SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(w));
    Log().clear();
    SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    // SC_CLOSE only asks: it sends WM_CLOSE, and the window goes away only if that message is left
    // to the default handling.
    EXPECT_EQ(Count(w, WM_CLOSE), 1);
    EXPECT_TRUE(IsWindow(w));
    keepOpen = false;
    SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(NonClient, OwnCaptionReplacesTheStandardFrame) {
    // A popup with a frame of its own: a 10-pixel caption drawn and hit-tested by the window.
    HWND w = nullptr;
    TheHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        // w is captured by reference and is null until the window exists, so messages of other
        // windows pass through untouched.
        if (h != w) {
            return std::nullopt;
        }
        switch (m) {
            case WM_NCCALCSIZE: {
                // With a nonzero wParam, lParam points to NCCALCSIZE_PARAMS, whose first rectangle
                // is the one to change; otherwise it points to a plain RECT.
                RECT* r = wp ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0]
                             : reinterpret_cast<RECT*>(lp);
                r->top += 10;
                return 0;
            }
            case WM_NCHITTEST: {
                RECT wr;
                GetWindowRect(h, &wr);
                // WM_NCHITTEST carries screen coordinates, so the point is compared with the
                // window rectangle. Answering HTCAPTION is what lets the standard drag work on
                // this strip.
                return usertest::Y(lp) < wr.top + 10 ? HTCAPTION : HTCLIENT;
            }
            case WM_NCPAINT: {
                // The window DC starts at the window's corner and reaches the non-client area,
                // where a client DC could not draw.
                HDC dc = GetWindowDC(h);
                RECT cap{0, 0, 100, 10};
                FillRect(dc, &cap, GetSysColorBrush(COLOR_HIGHLIGHT));
                ReleaseDC(h, dc);
                return 0;
            }
            default:
                return std::nullopt;
        }
    };
    // The hook must see the window from its first message.
    TheHook() = [inner = TheHook(), &w](HWND h, UINT m, WPARAM wp,
                                        LPARAM lp) -> std::optional<LRESULT> {
        // WM_NCCREATE arrives while Top is still creating the window. Storing the handle here lets
        // the inner hook answer the WM_NCCALCSIZE of creation, which it would otherwise pass over.
        if (!w && m == WM_NCCREATE) {
            w = h;
        }
        return inner(h, m, wp, lp);
    };
    HWND made = Top(200, 200, 100, 60, WS_POPUP | WS_BORDER | WS_VISIBLE);
    // Confirms that the handle caught during creation is the window that Top returned.
    ASSERT_EQ(made, w);
    Pump();
    RECT cr;
    GetClientRect(w, &cr);
    // Only the top was moved: 60 - 10 = 50.
    EXPECT_EQ(cr.bottom, 50);
    EXPECT_EQ(cr.right, 100);  // its own calculation: the border is not taken off
    EXPECT_EQ(ScreenPixel(250, 205), Px(GetSysColor(COLOR_HIGHLIGHT)));
    // The press is 5 pixels below the window's top, inside its own caption, and the pointer then
    // moves by 10 both ways, so 200 becomes 210.
    MouseButtonEvent(MouseButton::Left, true, 250, 205);
    MouseMove(260, 215);
    MouseButtonEvent(MouseButton::Left, false, 260, 215);
    Pump();
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.left, 210);
    EXPECT_EQ(wr.top, 210);
}

}  // namespace
