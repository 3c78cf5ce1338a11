// The menu tests' fixture: a frame window with the test program's main menu, the logged menu
// messages, actions run while the menu loop waits for input (WM_ENTERIDLE), and the screen
// places of bar items and popup items.
#pragma once

#include <deque>
#include <functional>

#include "menu/menu_bar.h"
#include "menu/menu_look.h"
#include "platform/harness.h"
#include "user_fixture.h"

namespace menutest {

using usertest::Log;
using usertest::Logged;

inline HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

// The test program's "MainMenu": bar [0] "&Файл" {CM_OPEN "&Open\tCtrl+O", separator, CM_SAVE
// "&Save" grayed and checked}, [1] "E&xit" CM_EXIT.
inline constexpr UINT kOpen = 101;
inline constexpr UINT kSave = 102;
inline constexpr UINT kExit = 0x103;

struct Select {
    WPARAM item;
    UINT flags;
    HMENU menu;
    bool operator==(const Select&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Select& s) {
    return os << "{item " << std::hex << s.item << ", flags " << s.flags << ", menu " << s.menu
              << std::dec << "}";
}

class MenuTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        usertest::UserTest::SetUp();
        idle_.clear();
        idleCalls_ = 0;
        usertest::TheHook() = [this](HWND h, UINT m, WPARAM wp,
                                     LPARAM lp) -> std::optional<LRESULT> {
            if (m == WM_ENTERIDLE && wp == MSGF_MENU) {
                ++idleCalls_;
                if (!idle_.empty()) {
                    auto f = std::move(idle_.front());
                    idle_.pop_front();
                    f();
                }
                return 0;
            }
            if (extra_) {
                return extra_(h, m, wp, lp);
            }
            return std::nullopt;
        };
    }
    void TearDown() override {
        extra_ = nullptr;
        usertest::UserTest::TearDown();
    }

    // An overlapped frame at (100, 100), 400 x 300, with the main menu.
    HWND Frame(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
        HWND f = CreateWindow(usertest::kPlain, "frame", style, 100, 100, 400, 300, nullptr,
                              nullptr, nullptr, nullptr);
        bar_ = LoadMenu(Program(), "MainMenu");
        SetMenu(f, bar_);
        Pump();
        Log().clear();
        return f;
    }

    // Runs f the next time the menu loop waits for input.
    void OnIdle(std::function<void()> f) { idle_.push_back(std::move(f)); }

    static std::vector<Select> Selects(HWND hwnd) {
        std::vector<Select> out;
        for (const Logged& l : Log()) {
            if (l.hwnd == hwnd && l.msg == WM_MENUSELECT) {
                out.push_back(Select{l.wp, MenuSelectFlags(l.lp), MenuSelectMenu(l.lp)});
            }
        }
        return out;
    }
    // The wParams of the messages msg sent or posted to hwnd.
    static std::vector<WPARAM> Params(HWND hwnd, UINT msg) {
        std::vector<WPARAM> out;
        for (const Logged& l : Log()) {
            if (l.hwnd == hwnd && l.msg == msg) {
                out.push_back(l.wp);
            }
        }
        return out;
    }

    // Item i of the window's menu bar, screen coordinates.
    static RECT BarItemRect(HWND hwnd, int i) {
        RECT bar;
        EXPECT_TRUE(platform::menu::BarRectOnScreen(hwnd, bar));
        auto* m = platform::menu::Find(GetMenu(hwnd));
        auto layout = platform::menu::LayoutBar(*m, bar);
        RECT r = layout.items.at(std::size_t(i));
        OffsetRect(&r, bar.left, bar.top);
        return r;
    }
    static POINT BarItemCenter(HWND hwnd, int i) {
        RECT r = BarItemRect(hwnd, i);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // The visible popup windows of the menu loop, topmost first.
    static std::vector<HWND> Popups() {
        std::vector<HWND> all;
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
                char name[32] = {};
                GetClassName(h, name, sizeof name);
                if (std::string(name) == "#32768" && IsWindowVisible(h)) {
                    reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&all));
        return all;
    }

    // The screen centre of item i of a popup showing menu.
    static POINT PopupItemCenter(HWND popup, HMENU menu, int i) {
        RECT wr;
        GetWindowRect(popup, &wr);
        auto layout = platform::menu::LayoutPopup(*platform::menu::Find(menu));
        RECT r = layout.items.at(std::size_t(i));
        return POINT{wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
    }

    static void Press(UINT vk) { platform::harness::KeyPress(vk); }
    // Alt held while the key of a character goes down and up.
    static void AltChar(UINT vk, unsigned char ch) {
        platform::input::KeyEvent(VK_MENU, true);
        platform::input::KeyEvent(vk, true);
        platform::input::TypedChar(ch);
        platform::input::KeyEvent(vk, false);
        platform::input::KeyEvent(VK_MENU, false);
    }
    static void Char(UINT vk, unsigned char ch) {
        platform::input::KeyEvent(vk, true);
        platform::input::TypedChar(ch);
        platform::input::KeyEvent(vk, false);
    }

    HMENU bar_ = nullptr;
    std::deque<std::function<void()>> idle_;
    int idleCalls_ = 0;
    usertest::Hook extra_;
};

}  // namespace menutest
