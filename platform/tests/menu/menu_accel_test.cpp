// Accelerator tables from resources: virtual keys with Shift, Ctrl and Alt, ASCII keys, the
// menu brought up to date before the command, and grayed items that send nothing.
#include "menu_fixture.h"

namespace {

using menutest::kExit;
using menutest::kOpen;
using menutest::kSave;
using menutest::MenuTest;
using usertest::Log;

// The test program's "MainKeys": "^O" CM_OPEN, "s" CM_SAVE (ASCII), Alt+F4 CM_EXIT (virtual
// key), Ctrl+Shift+X CM_EXIT (virtual key).
class AccelTest : public MenuTest {
  protected:
    // The base SetUp must run first. A failed load ends the test here, because a fatal failure in
    // SetUp keeps gtest from running the body with a null table.
    void SetUp() override {
        MenuTest::SetUp();
        accel_ = LoadAccelerators(menutest::Program(), "MainKeys");
        ASSERT_NE(accel_, nullptr);
    }

    // The application's loop: what the table translates is not dispatched.
    int Loop(HWND hwnd) {
        // Counts the messages the table took and stops when the queue is empty, so the keys must
        // be queued before the call.
        int translated = 0;
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // The table is asked before TranslateMessage. A character entry such as ^O cannot
            // match the key-down; TranslateMessage turns that into a WM_CHAR, which matches on a
            // later pass.
            if (TranslateAccelerator(hwnd, accel_, &m)) {
                ++translated;
                continue;
            }
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        return translated;
    }

    // Holds the modifiers around one key press and lets them go in reverse: {Ctrl, Shift} with X
    // gives Ctrl down, Shift down, X, Shift up, Ctrl up.
    static void Chord(std::vector<UINT> mods, UINT vk) {
        for (UINT k : mods) {
            platform::input::KeyEvent(k, true);
        }
        Press(vk);
        for (auto it = mods.rbegin(); it != mods.rend(); ++it) {
            platform::input::KeyEvent(*it, false);
        }
    }

    HACCEL accel_ = nullptr;
};

struct AccelCase {
    const char* what;
    std::function<void()> keys;
    // False takes the menu off the frame, so no grayed item can hold the command back.
    bool withMenu;
    std::vector<WPARAM> commands;
    int translated;
};

TEST_F(AccelTest, KeysAndCharactersBecomeCommandsWithOneInTheHighWord) {
    // The last two columns differ on purpose: "s" on a grayed item counts as translated (1) yet
    // sends no command, so the key is used up. The high word 1 marks an accelerator; a menu choice
    // carries 0.
    const std::vector<AccelCase> cases = {
        {"Ctrl+O as the character ^O",
         [] { Chord({VK_CONTROL}, 'O'); },
         true,
         {MAKEWPARAM(kOpen, 1)},
         1},
        {"s, grayed in the menu", [] { Char('S', 's'); }, true, {}, 1},
        {"s without a menu", [] { Char('S', 's'); }, false, {MAKEWPARAM(kSave, 1)}, 1},
        {"S does not match s", [] { Chord({VK_SHIFT}, 'S'); }, false, {}, 0},
        {"Alt+F4", [] { Chord({VK_MENU}, VK_F4); }, true, {MAKEWPARAM(kExit, 1)}, 1},
        {"Ctrl+Shift+X",
         [] {
             Chord({VK_CONTROL, VK_SHIFT}, 'X');
         },
         true,
         {MAKEWPARAM(kExit, 1)},
         1},
        {"Ctrl+X lacks Shift", [] { Chord({VK_CONTROL}, 'X'); }, true, {}, 0},
        {"F4 lacks Alt", [] { Press(VK_F4); }, true, {}, 0},
    };
    for (const AccelCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND f = Frame();
        if (!c.withMenu) {
            SetMenu(f, nullptr);
        }
        // Handles the messages left from creating the frame before the log is cleared, so that
        // what is logged afterwards comes from the keys.
        Pump();
        Log().clear();
        c.keys();
        EXPECT_EQ(Loop(f), c.translated);
        EXPECT_EQ(Params(f, WM_COMMAND), c.commands);
        // Alt+F4 went to the table, not to the default close.
        EXPECT_TRUE(IsWindow(f));
        DestroyWindow(f);
        Pump();
    }
}

TEST_F(AccelTest, TheMenuIsInitialisedFirstSoAnEnablerCanAllowTheCommand) {
    HWND f = Frame();
    HMENU file = GetSubMenu(bar_, 0);
    extra_ = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (h == f && m == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wp) == file) {
            // The low word is the popup's position in the bar, 0 for the first.
            EXPECT_EQ(LOWORD(DWORD(lp)), 0);
            // Save starts grayed in the template. Without this call the key would be swallowed, as
            // in the grayed case of the table above.
            EnableMenuItem(file, kSave, MF_BYCOMMAND | MF_ENABLED);
        }
        return std::nullopt;
    };
    Char('S', 's');
    EXPECT_EQ(Loop(f), 1);
    EXPECT_EQ(Sequence({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}, f),
              (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}));
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kSave, 1)});
}

TEST_F(AccelTest, ADisabledWindowGetsNoCommandAndBadArgumentsTranslateNothing) {
    HWND f = Frame();
    EnableWindow(f, FALSE);
    Pump();
    Log().clear();
    // 15 is the character Ctrl+O gives: 'O' is 79, and 79 - 64 = 15. The message is built by hand,
    // so neither queue nor keyboard state matters.
    MSG m{f, WM_CHAR, 15, 1, 0, {0, 0}};
    // The disabled window still answers 1: the key is consumed although no WM_COMMAND follows.
    EXPECT_EQ(TranslateAccelerator(f, accel_, &m), 1);
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    EXPECT_EQ(TranslateAccelerator(f, accel_, nullptr), 0);
    EXPECT_EQ(TranslateAccelerator(nullptr, accel_, &m), 0);
    EXPECT_EQ(TranslateAccelerator(f, nullptr, &m), 0);
    // A message that is not from the keyboard is left to the caller's loop.
    MSG paint{f, WM_PAINT, 0, 0, 0, {0, 0}};
    EXPECT_EQ(TranslateAccelerator(f, accel_, &paint), 0);
}

}  // namespace
