// The MDI tests' fixture: a frame with a menu bar ("&File", "&Window" with the arrange
// commands) whose procedure is DefFrameProc, its MDICLIENT, children made with WM_MDICREATE,
// the logged messages, and a pump that lets TranslateMDISysAccel see the keys.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "menu/menu_bar.h"
#include "menu/menu_look.h"
#include "menu/menu_store.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace mditest {

inline constexpr const char* kFrameClass = "MdiTestFrame";
inline constexpr const char* kChildClass = "MdiTestChild";
// Children get ids upwards from here, and DefFrameProc takes a WM_COMMAND in that range as a
// choice from the window list. It must stay above the menu's own command ids and, with the
// children's numbers added, still fit in a WORD.
inline constexpr UINT kFirstChild = 0xFF00;
inline constexpr UINT kCascade = 24361;
inline constexpr UINT kTile = 24362;
inline constexpr UINT kTileHoriz = 24363;
inline constexpr UINT kArrange = 24364;
inline constexpr UINT kCloseAll = 24365;

// One message as a window procedure received it. The window is kept too, so a test can check which
// of two children was told first.
struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

// The window procedures are free functions and cannot reach the fixture object, so what they share
// with the tests lives in function statics like this one. It outlives each test, and SetUp and
// TearDown empty it.
inline std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}
// Null until SetUp has made the client. FrameProc already runs while the frame is being created
// and passes that null on to DefFrameProc.
inline HWND& TheClient() {
    static HWND client = nullptr;
    return client;
}

// Run one each time a menu loop of the frame waits for input.
inline std::deque<std::function<void()>>& IdleActions() {
    static std::deque<std::function<void()>> actions;
    return actions;
}

inline bool Logs(UINT msg) {
    return msg == WM_MDIACTIVATE || msg == WM_COMMAND || msg == WM_SYSCOMMAND ||
           msg == WM_CHILDACTIVATE || msg == WM_SETFOCUS;
}

// Runs the next idle action when a menu loop waits; true when there was one.
inline bool RunIdleAction(UINT m, WPARAM wp) {
    // A modal menu loop sends WM_ENTERIDLE to its owner when it runs out of input. The click that
    // opens a menu does not return until the menu closes, so a test can act on the open menu only
    // from here.
    if (m == WM_ENTERIDLE && wp == MSGF_MENU && !IdleActions().empty()) {
        // The action leaves the queue before it runs. It may cause another WM_ENTERIDLE, which
        // must find the next action and not start this one again.
        auto action = std::move(IdleActions().front());
        IdleActions().pop_front();
        action();
        return true;
    }
    return false;
}

inline LRESULT CALLBACK FrameProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    // Logged before it is handled, so messages sent during the handling follow this one in the
    // log.
    if (Logs(m)) {
        Log().push_back(Logged{h, m, wp, lp});
    }
    if (RunIdleAction(m, wp)) {
        return 0;
    }
    return DefFrameProc(h, TheClient(), m, wp, lp);
}

// A child's own menu loop (its system menu) waits in the child.
inline LRESULT CALLBACK ChildProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (Logs(m)) {
        Log().push_back(Logged{h, m, wp, lp});
    }
    if (RunIdleAction(m, wp)) {
        return 0;
    }
    // DefMDIChildProc, not DefWindowProc, because a child depends on it for its MDI activation,
    // maximising and menu keys.
    return DefMDIChildProc(h, m, wp, lp);
}

// Builds a new frame, client and menus for each test. Tests change the windows through messages to
// client_ or frame_, call Pump() to deliver what was posted, then read the state back with
// Active(), WindowList(), Placed() or Sent().
class MdiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The classes come first, as CreateWindow and WM_MDICREATE refer to them by name.
        Register(kFrameClass, FrameProc, COLOR_WINDOW);
        Register(kChildClass, ChildProc, COLOR_WINDOW);
        bar_ = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open");
        // Kept in a member because the client adds its window list to this menu and the tests read
        // it there. The File menu needs no member: the bar owns it as a submenu.
        window_ = CreatePopupMenu();
        AppendMenu(window_, MF_STRING, kCascade, "&Cascade");
        AppendMenu(window_, MF_STRING, kTile, "&Tile");
        AppendMenu(window_, MF_STRING, kArrange, "&Arrange Icons");
        AppendMenu(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(window_), "&Window");
        // Created without WS_VISIBLE, so that the client is in place before the frame is first
        // shown.
        frame_ = CreateWindow(kFrameClass, "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                              800, 600, nullptr, bar_, nullptr, nullptr);
        RECT rc;
        GetClientRect(frame_, &rc);
        // Tells the client which menu carries the window list and which id its first child gets.
        CLIENTCREATESTRUCT ccs{window_, kFirstChild};
        client_ = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                               rc.right, rc.bottom, frame_,
                               reinterpret_cast<HMENU>(std::intptr_t(1)), nullptr, &ccs);
        // Must be set before the frame is shown, since FrameProc needs it for the activation and
        // focus messages that follow.
        TheClient() = client_;
        ShowWindow(frame_, SW_SHOWNORMAL);
        Pump();
        // Drops what the setup itself logged, so a test starts with an empty log.
        Log().clear();
    }
    void TearDown() override {
        // The static outlives the fixture, and the next test's frame must not be given this test's
        // client while it is being created.
        TheClient() = nullptr;
        Log().clear();
        IdleActions().clear();
    }

    // The visible popup of the menu loop, or null.
    static HWND OpenPopup() {
        HWND popup = nullptr;
        // A lambda without captures converts to the plain callback that EnumWindows takes, so the
        // result travels through lp. Returning FALSE ends the search at the first match.
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
                char name[16] = {};
                GetClassName(h, name, sizeof name);
                if (std::string(name) == "#32768" && IsWindowVisible(h)) {
                    *reinterpret_cast<HWND*>(lp) = h;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&popup));
        return popup;
    }
    // The screen centre of item i of the open popup showing menu.
    static POINT PopupItemCenter(HMENU menu, int i) {
        // Call this only while a popup is open, from an idle action for instance.
        HWND popup = OpenPopup();
        RECT wr{};
        GetWindowRect(popup, &wr);
        auto layout = platform::menu::LayoutPopup(*platform::menu::Find(menu));
        RECT r = layout.items.at(std::size_t(i));
        // Item rectangles count from the popup's corner. With the popup at (100, 200) and an item
        // from (4, 20) to (84, 40), the centre is (144, 230).
        return POINT{wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
    }

    static void Register(const char* name, WNDPROC proc, int color) {
        WNDCLASS wc{};
        // A class stays registered after the test that made it, so later calls return here.
        if (GetClassInfo(nullptr, name, &wc)) {
            return;
        }
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = proc;
        // A system colour used as a class brush is passed as its index plus one, which keeps index
        // 0 apart from "no brush".
        wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(color + 1));
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    HWND NewChild(const char* title, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
                  int w = CW_USEDEFAULT, int h = CW_USEDEFAULT) {
        // The structure and the title are needed only during the SendMessage, which returns when
        // the child exists.
        MDICREATESTRUCT m{kChildClass, title, nullptr, x, y, w, h, 0, 0};
        auto child = reinterpret_cast<HWND>(
            SendMessage(client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&m)));
        Pump();
        return child;
    }

    HWND Active(BOOL* maximized = nullptr) const {
        return reinterpret_cast<HWND>(
            SendMessage(client_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
    }

    // Dispatches until idle; key messages go through TranslateMDISysAccel first.
    void Pump() const {
        MSG m;
        // The limit ends the loop even if handling a message keeps posting new ones.
        for (int n = 0; n < 100000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++n) {
            // A key that is taken as an MDI shortcut, such as Ctrl+F6, must not be dispatched to
            // the child as well.
            if (!TranslateMDISysAccel(client_, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    }

    static std::string Text(HWND h) {
        char buffer[256] = {};
        GetWindowText(h, buffer, int(sizeof buffer));
        return buffer;
    }

    // The items after the window menu's last separator: "*" marks the checked one.
    std::vector<std::string> WindowList() const {
        std::vector<std::string> out;
        int n = GetMenuItemCount(window_);
        int sep = -1;
        for (int i = 0; i < n; ++i) {
            if (GetMenuState(window_, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) {
                // Later separators overwrite earlier ones, so the last one counts. With none there
                // is no list, and the result is empty.
                sep = i;
            }
        }
        if (sep < 0) {
            return out;
        }
        for (int i = sep + 1; i < n; ++i) {
            char buffer[128] = {};
            GetMenuString(window_, UINT(i), buffer, int(sizeof buffer), MF_BYPOSITION);
            bool checked = GetMenuState(window_, UINT(i), MF_BYPOSITION) & MF_CHECKED;
            // The "&" and the number stay in the text: the checked second item "Two" comes out as
            // "*&2 Two".
            out.push_back((checked ? "*" : "") + std::string(buffer));
        }
        return out;
    }

    // A window's rectangle in its parent's client coordinates.
    static RECT Placed(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        POINT tl{r.left, r.top}, br{r.right, r.bottom};
        ScreenToClient(GetParent(h), &tl);
        ScreenToClient(GetParent(h), &br);
        return RECT{tl.x, tl.y, br.x, br.y};
    }

    static std::vector<Logged> Sent(UINT msg) {
        std::vector<Logged> out;
        // Copies in the order of arrival, so the result stays valid when the log is cleared or
        // grows.
        for (const Logged& l : Log()) {
            if (l.msg == msg) {
                out.push_back(l);
            }
        }
        return out;
    }

    // The colour of a child's caption bar left of its title.
    static COLORREF CaptionColour(HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        // This reads the screen, so the caption must have been painted and must not be covered by
        // another window.
        return platform::harness::GetScreenPixel(r.left + GetSystemMetrics(SM_CXFRAME) + 24,
                                                 r.top + GetSystemMetrics(SM_CYFRAME) + 3);
    }

    // The screen centre of item i of the frame's menu bar.
    POINT BarItemCenter(int i) const {
        RECT bar;
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(platform::menu::BarRectOnScreen(frame_, bar));
        auto* m = platform::menu::Find(GetMenu(frame_));
        auto layout = platform::menu::LayoutBar(*m, bar);
        RECT r = layout.items.at(std::size_t(i));
        // LayoutBar places items relative to the bar, so they are moved to the bar's position on
        // the screen.
        OffsetRect(&r, bar.left, bar.top);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::harness::Session session_;
    HMENU bar_ = nullptr;
    HMENU window_ = nullptr;
    HWND frame_ = nullptr;
    HWND client_ = nullptr;
};

}  // namespace mditest
