// The queue: retrieval order, filters, the posting limit, threads, quit, nested loops, throwing
// window procedures, keyboard translation and timers on the test clock.
#include "user_fixture.h"

#include <stdexcept>
#include <thread>

namespace {

using platform::input::KeyEvent;
using platform::input::MouseMove;
using platform::input::TypedChar;
using usertest::Log;
using usertest::TheHook;
using usertest::UserTest;

using Queue = UserTest;

// Takes every message without dispatching input side effects beyond the queue's own.
std::vector<UINT> Drain(HWND filter = nullptr) {
    std::vector<UINT> out;
    MSG m;
    // PeekMessage with PM_REMOVE does not take a WM_PAINT out: it comes back until its window has
    // no invalid area. The validation below ends that, and the limit of 1000 keeps a message that
    // still returns from hanging the test.
    for (int i = 0; i < 1000 && PeekMessage(&m, filter, 0, 0, PM_REMOVE); ++i) {
        out.push_back(m.message);
        if (m.message == WM_PAINT) {
            ValidateRect(m.hwnd, nullptr);
        }
    }
    return out;
}

// The four sources are set up in the reverse of the expected order, timer first and posted message
// last, so only the queue's own ranking can produce the result.
TEST_F(Queue, PostedThenInputThenPaintThenTimer) {
    HWND w = Top(0, 0, 100, 100);
    // Takes what creating the window left behind, so that Drain sees only what the test adds.
    Pump();
    SetTimer(w, 1, 10, nullptr);
    // Exactly one 10 ms interval: the timer is due without any real waiting.
    platform::AdvanceTestClock(10);
    InvalidateRect(w, nullptr, FALSE);
    MouseMove(50, 50);
    PostMessage(w, WM_USER, 0, 0);
    auto got = Drain();
    // Non-client moves are not part of the ranking under test, so they are left out of the
    // comparison.
    got.erase(std::remove(got.begin(), got.end(), UINT(WM_NCMOUSEMOVE)), got.end());
    EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
}

TEST_F(Queue, FiltersAndNoRemove) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(20, 0, 10, 10);
    Pump();
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(a, WM_USER + 3, 0, 0);
    MSG m;
    // The window filter skips the older message of a, and PM_NOREMOVE leaves the one for b queued,
    // as the last Drain shows.
    ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, UINT(WM_USER + 2));
    // A range of one message number takes the newest entry from behind the two older ones.
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(m.hwnd, a);
    EXPECT_EQ(m.message, UINT(WM_USER + 3));
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_USER + 3, WM_USER + 9, PM_REMOVE));
    // What remains is still in posting order, although a later message was already taken.
    EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(Queue, PostingFailsWhenFullAndRecovers) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    int posted = 0;
    // The bound of 20000 ends the loop even if posting never fails. wParam carries the running
    // number, so the first message can be recognised below.
    while (posted < 20000 && PostMessage(w, WM_USER, WPARAM(posted), 0)) {
        ++posted;
    }
    EXPECT_EQ(posted, 10000);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 0u);  // first in, first out
    // Taking a single message out of the full queue makes room for one more.
    EXPECT_TRUE(PostMessage(w, WM_USER, 0, 0));
    // Drain stops after 1000 messages, so this does not empty a queue of 10000; it only has to
    // make room for the next post.
    Drain();
    EXPECT_TRUE(PostMessage(w, WM_USER, 0, 0));
    Drain();
}

TEST_F(Queue, PostingFromOtherThreads) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Both values are captured by copy, because the loop changes t while the thread may
        // already be running.
        threads.emplace_back([w, t] {
            for (int i = 0; i < 250; ++i) {
                PostMessage(w, WM_USER, WPARAM(t), LPARAM(i));
            }
        });
    }
    // Joining first means that all 4 x 250 posts are finished before the queue is read, so the
    // count below cannot depend on timing.
    for (auto& t : threads) {
        t.join();
    }
    // The last lParam seen from each thread. It starts at -1 so that the first value, 0, passes
    // the strict comparison.
    int last[4] = {-1, -1, -1, -1};
    int n = 0;
    MSG m;
    // How the threads interleave is left open. wParam names the sender, so order is checked only
    // among messages of the same thread.
    while (PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE)) {
        EXPECT_GT(int(m.lParam), last[m.wParam]);  // each thread's order is kept
        last[m.wParam] = int(m.lParam);
        ++n;
    }
    EXPECT_EQ(n, 1000);
}

TEST_F(Queue, QuitEndsGetMessage) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    PostMessage(w, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG m;
    // The message posted before the quit request is delivered first; quitting does not throw it
    // away.
    EXPECT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_USER));
    // GetMessage returns zero for WM_QUIT but still fills in the message, with the exit code in
    // wParam.
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    // The quit is reported once. If it stayed pending, a later message loop would end at once.
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
}

// Pump dispatches 1, whose handler opens the inner loop. That loop dispatches 2, which enters this
// same hook again, then stops at WM_USER + 1. Control returns to Pump, which dispatches 3.
TEST_F(Queue, NestedModalLoop) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    std::vector<WPARAM> order;
    TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_USER) {
            return std::nullopt;
        }
        order.push_back(wp);
        if (wp == 1) {
            // A modal loop inside a window procedure runs until its own end message.
            MSG m;
            while (GetMessage(&m, nullptr, 0, 0)) {
                // The end message is compared before dispatching, so it leaves the loop without
                // ever reaching the window procedure.
                if (m.message == WM_USER + 1) {
                    break;
                }
                DispatchMessage(&m);
            }
        }
        return 0;
    };
    PostMessage(w, WM_USER, 1, 0);
    PostMessage(w, WM_USER, 2, 0);
    PostMessage(w, WM_USER + 1, 0, 0);
    PostMessage(w, WM_USER, 3, 0);
    Pump();
    EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 3}));
}

TEST_F(Queue, ThrowingProcedureLeavesQueueUsable) {
    HWND w = Top(0, 0, 50, 50);
    Pump();
    TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER && wp == 1) {
            throw std::runtime_error("boom");
        }
        if (msg == WM_PAINT) {
            throw std::runtime_error("paint");
        }
        return std::nullopt;
    };
    PostMessage(w, WM_USER, 1, 0);
    PostMessage(w, WM_USER, 2, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    // The exception has to travel through DispatchMessage to its caller, with message 1 already
    // off the queue.
    EXPECT_THROW(DispatchMessage(&m), std::runtime_error);
    // SendMessage calls the procedure directly, so the throw must leave the queued message 2
    // untouched, as the next PeekMessage checks.
    EXPECT_THROW(SendMessage(w, WM_USER, 1, 0), std::runtime_error);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 2u);
    DispatchMessage(&m);
    // A throwing WM_PAINT does not leave the window asking for paint forever.
    InvalidateRect(w, nullptr, TRUE);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    ASSERT_EQ(m.message, UINT(WM_PAINT));
    // The hook throws before any BeginPaint, so the window itself never validates the area. The
    // check below still wants no further WM_PAINT.
    EXPECT_THROW(DispatchMessage(&m), std::runtime_error);
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE));
    // Without the hook, the rest checks that posting and retrieval work normally after three
    // exceptions.
    TheHook() = nullptr;
    EXPECT_TRUE(PostMessage(w, WM_USER, 5, 0));
    EXPECT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 5u);
    EXPECT_TRUE(IsWindow(w));
}

TEST_F(Queue, MessagesOfDestroyedWindowsAreDropped) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    PostMessage(w, WM_USER, 0, 0);
    DestroyWindow(w);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
    // A message built by hand stands for one fetched before its window was destroyed. Dispatching
    // it must give 0 and not reach a procedure.
    MSG stale{w, WM_USER, 0, 0, 0, {0, 0}};
    EXPECT_EQ(DispatchMessage(&stale), 0);
}

using Keyboard = UserTest;

// Three key events become five messages: each press, the repeated one included, is followed by its
// character, and the release has none.
TEST_F(Keyboard, KeysGoToFocusWithWindowsBits) {
    HWND w = Top(0, 0, 10, 10);
    SetFocus(w);
    Pump();
    // Drops the messages of creation and focus, so that the log starts with the keys.
    Log().clear();
    KeyEvent('A', true, 0x1E);
    KeyEvent('A', true, 0x1E);  // auto-repeat
    KeyEvent('A', false, 0x1E);
    Pump();
    std::vector<usertest::Logged> keys;
    for (const auto& l : Log()) {
        if (l.msg == WM_KEYDOWN || l.msg == WM_KEYUP || l.msg == WM_CHAR) {
            keys.push_back(l);
        }
    }
    // The loop below indexes five entries, so a shorter list has to stop the test here.
    ASSERT_EQ(keys.size(), 5u);
    struct Want {
        UINT msg;
        WPARAM wp;
        // Expected bits 30 and 31 of lParam: whether the key was down before, and whether it is
        // being released. The repeated press has only the first set, the release both.
        bool prev, up;
    };
    const Want want[] = {{WM_KEYDOWN, 'A', false, false},
                         {WM_CHAR, 'a', false, false},
                         {WM_KEYDOWN, 'A', true, false},
                         {WM_CHAR, 'a', true, false},
                         {WM_KEYUP, 'A', true, true}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keys[i].hwnd, w);
        EXPECT_EQ(keys[i].msg, want[i].msg);
        EXPECT_EQ(keys[i].wp, want[i].wp);
        DWORD lp = DWORD(keys[i].lp);
        // The low word is the repeat count. It stays 1 because the repeat arrives as a message of
        // its own and is not merged; bits 16 to 23 hold the scan code.
        EXPECT_EQ(lp & 0xFFFF, 1u);
        EXPECT_EQ((lp >> 16) & 0xFF, 0x1Eu);
        EXPECT_EQ(bool(lp & (1u << 30)), want[i].prev);
        EXPECT_EQ(bool(lp & (1u << 31)), want[i].up);
    }
}

TEST_F(Keyboard, TranslationShiftCapsCtrlAltAndCodePage) {
    HWND w = Top(0, 0, 10, 10);
    SetFocus(w);
    Pump();
    struct Case {
        std::vector<UINT> held;  // keys held down around the key
        UINT vk;
        int typed;  // character from the back end, or -1
        UINT msg;
        WPARAM ch;
    };
    // Ctrl and C give 3, the letter's place in the alphabet. Alt changes the message to WM_SYSCHAR
    // and keeps the letter in lower case.
    const Case cases[] = {
        {{}, 'Q', -1, WM_CHAR, 'q'},         {{VK_SHIFT}, 'Q', -1, WM_CHAR, 'Q'},
        {{VK_SHIFT}, '1', -1, WM_CHAR, '!'}, {{VK_CONTROL}, 'C', -1, WM_CHAR, 3},
        {{}, VK_RETURN, -1, WM_CHAR, '\r'},  {{VK_MENU}, 'X', -1, WM_SYSCHAR, 'x'},
        {{}, 'F', 0xE0, WM_CHAR, 0xE0},  // the back end's character wins: Cyrillic a
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        Log().clear();
        for (UINT h : c.held) {
            KeyEvent(h, true);
        }
        KeyEvent(c.vk, true);
        // The character is sent between press and release, so it belongs to this key and replaces
        // the translated one.
        if (c.typed >= 0) {
            TypedChar(static_cast<unsigned char>(c.typed));
        }
        KeyEvent(c.vk, false);
        for (UINT h : c.held) {
            KeyEvent(h, false);
        }
        Pump();
        auto chars = Sequence({WM_CHAR, WM_SYSCHAR}, w);
        // Exactly one character: in the last case 0xE0 must arrive instead of 'f', not beside it.
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0], c.msg);
        EXPECT_EQ(Last(w, c.msg)->wp, c.ch);
    }
    // Arrows make no characters; Alt makes system keys.
    Log().clear();
    KeyEvent(VK_LEFT, true);
    KeyEvent(VK_LEFT, false);
    KeyEvent(VK_MENU, true);
    KeyEvent('X', true);
    KeyEvent('X', false);
    KeyEvent(VK_MENU, false);
    Pump();
    // WM_SYSCHAR is not in the filter, so the character of Alt and X does not show up here. The
    // four system messages are Alt down, X down, X up and Alt up.
    EXPECT_EQ(Sequence({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR}, w),
              (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP,
                                 WM_SYSKEYUP}));
    auto sys = Last(w, WM_SYSKEYUP);
    EXPECT_EQ(sys->wp, WPARAM(VK_MENU));
}

TEST_F(Keyboard, TypedTextWithoutKeys) {
    HWND w = Top(0, 0, 10, 10);
    SetFocus(w);
    Pump();
    Log().clear();
    // Reading the bytes as unsigned char keeps 0xCF at 207; a signed char would turn negative when
    // widened.
    for (unsigned char ch : std::string("\xCF\xF0")) {  // code page 1251
        TypedChar(ch);
    }
    Pump();
    auto chars = Of(w);
    std::vector<WPARAM> got;
    for (const auto& l : chars) {
        if (l.msg == WM_CHAR) {
            got.push_back(l.wp);
        }
    }
    EXPECT_EQ(got, (std::vector<WPARAM>{0xCF, 0xF0}));

    // A character typed after a key went up is not that key's: it comes after the release.
    Log().clear();
    // The arrow key makes no character itself, so the WM_CHAR found below can only come from
    // TypedChar.
    KeyEvent(VK_LEFT, true);
    KeyEvent(VK_LEFT, false);
    TypedChar(0xC6);
    Pump();
    EXPECT_EQ(Sequence({WM_KEYDOWN, WM_KEYUP, WM_CHAR}, w),
              (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_CHAR}));
    EXPECT_EQ(Last(w, WM_CHAR)->wp, WPARAM(0xC6));
}

TEST_F(Keyboard, KeyStateDownAndToggle) {
    HWND w = Top(0, 0, 10, 10);
    SetFocus(w);
    Pump();
    KeyEvent(VK_CAPITAL, true);
    // The asynchronous state changes with the event itself, while GetKeyState follows the messages
    // the program has taken.
    EXPECT_TRUE(GetAsyncKeyState(VK_CAPITAL) & 0x8000);
    EXPECT_FALSE(GetKeyState(VK_CAPITAL) & 0x8000);  // not until the message is taken
    Pump();
    EXPECT_TRUE(GetKeyState(VK_CAPITAL) & 0x8000);
    // Bit 0 is the toggle. It flips on the press and survives the release, unlike the high bit,
    // which tells whether the key is down.
    EXPECT_TRUE(GetKeyState(VK_CAPITAL) & 1);
    KeyEvent(VK_CAPITAL, false);
    Pump();
    EXPECT_FALSE(GetKeyState(VK_CAPITAL) & 0x8000);
    EXPECT_TRUE(GetKeyState(VK_CAPITAL) & 1);
    Log().clear();
    KeyEvent('B', true);
    KeyEvent('B', false);
    Pump();
    EXPECT_EQ(Last(w, WM_CHAR)->wp, WPARAM('B'));  // caps lock on
    KeyEvent(VK_CAPITAL, true);
    KeyEvent(VK_CAPITAL, false);
    Pump();
    EXPECT_FALSE(GetKeyState(VK_CAPITAL) & 1);
}

TEST_F(Keyboard, NoFocusGoesToActiveAsSystemKeys) {
    HWND w = Top(0, 0, 10, 10, WS_POPUP | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), w);
    // The window stays active but nothing has the focus, which is the case where a plain key
    // arrives as a system key.
    SetFocus(nullptr);
    Pump();
    Log().clear();
    KeyEvent('K', true);
    Pump();
    EXPECT_EQ(Count(w, WM_SYSKEYDOWN), 1);
    EXPECT_EQ(Count(w, WM_KEYDOWN), 0);
    KeyEvent('K', false);
    Pump();
}

TEST_F(Keyboard, MenuKeysBecomeKeyMenuCommandsOfTheTopLevelWindow) {
    HWND w = Top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND c = Child(w, 0, 0, 10, 10);
    SetFocus(c);
    Pump();
    struct Case {
        const char* name;
        std::vector<std::pair<UINT, bool>> keys;
        std::vector<LPARAM> commands;  // lParam of each SC_KEYMENU
    };
    // Alt pressed and released gives one command with lParam 0, and its auto-repeat adds none.
    // With F in between, the command carries 'f' and the later release of Alt must not add a
    // second one with 0. Ctrl held as well suppresses the command.
    const Case cases[] = {
        {"Alt alone", {{VK_MENU, true}, {VK_MENU, false}}, {0}},
        {"Alt held", {{VK_MENU, true}, {VK_MENU, true}, {VK_MENU, false}}, {0}},
        {"F10", {{VK_F10, true}, {VK_F10, false}}, {0}},
        {"Alt and a letter", {{VK_MENU, true}, {'F', true}, {'F', false}, {VK_MENU, false}}, {'f'}},
        {"Alt and space",
         {{VK_MENU, true}, {VK_SPACE, true}, {VK_SPACE, false}, {VK_MENU, false}},
         {' '}},
        {"a plain key", {{'F', true}, {'F', false}}, {}},
        {"Ctrl and Alt",
         {{VK_CONTROL, true},
          {VK_MENU, true},
          {'F', true},
          {'F', false},
          {VK_MENU, false},
          {VK_CONTROL, false}},
         {}},
    };
    // The window answers the commands itself: only their arrival is looked at here.
    TheHook() = [](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        // The low four bits of a WM_SYSCOMMAND wParam are reserved for the system, so they are
        // masked off before comparing.
        if (m == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_KEYMENU) {
            return 0;
        }
        return std::nullopt;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Log().clear();
        for (auto [vk, down] : k.keys) {
            KeyEvent(vk, down);
        }
        Pump();
        std::vector<LPARAM> got;
        for (const usertest::Logged& l : Log()) {
            if (l.msg == WM_SYSCOMMAND && (l.wp & 0xFFF0) == SC_KEYMENU) {
                // The focus is on the child, yet the command must arrive at its top-level window.
                EXPECT_EQ(l.hwnd, w);
                got.push_back(l.lp);
            }
        }
        EXPECT_EQ(got, k.commands);
    }
    EXPECT_EQ(GetFocus(), c);
}

using Timers = UserTest;

TEST_F(Timers, DueOnTheTestClockAndCoalesced) {
    HWND w = Top(0, 0, 10, 10);
    Pump();
    ASSERT_EQ(SetTimer(w, 7, 100, nullptr), 7u);
    MSG m;
    // One millisecond short of the interval; the single step after it makes the timer due.
    platform::AdvanceTestClock(99);
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    platform::AdvanceTestClock(1);
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_EQ(m.hwnd, w);
    // Taking the message starts a new wait, so the timer is not due again at the same clock time.
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    platform::AdvanceTestClock(1000);  // ten periods: still one message
    EXPECT_TRUE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    // A new interval for the same id replaces the timer.
    SetTimer(w, 7, 50, nullptr);
    // The old interval of 100 would not be due after 50, so a message here proves that the new one
    // is in force.
    platform::AdvanceTestClock(50);
    EXPECT_TRUE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_TRUE(KillTimer(w, 7));
    EXPECT_FALSE(KillTimer(w, 7));
    platform::AdvanceTestClock(500);
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

// A timer procedure is a plain function and cannot capture test state, so it reports through these
// two globals.
int g_procCalls = 0;
UINT_PTR g_procId = 0;
void CALLBACK TimerProc(HWND, UINT msg, UINT_PTR id, DWORD) {
    if (msg == WM_TIMER) {
        ++g_procCalls;
        g_procId = id;
    }
}

TEST_F(Timers, TimerProcAndThreadTimers) {
    // The counter outlives the test, so it is reset in case the test runs again in the same
    // process.
    g_procCalls = 0;
    // Without a window the requested id is ignored and a new one is returned; the test has to keep
    // it to kill the timer.
    UINT_PTR id = SetTimer(nullptr, 0, 20, TimerProc);
    ASSERT_NE(id, 0u);
    UINT_PTR id2 = SetTimer(nullptr, 0, 20, TimerProc);
    EXPECT_NE(id2, id);
    // Both timers have the same interval, so killing this one before it is due leaves exactly one
    // call to expect.
    KillTimer(nullptr, id2);
    platform::AdvanceTestClock(20);
    Pump();
    EXPECT_EQ(g_procCalls, 1);
    EXPECT_EQ(g_procId, id);
    KillTimer(nullptr, id);
    // Two full intervals: a timer still alive would raise the count above 1.
    platform::AdvanceTestClock(40);
    Pump();
    EXPECT_EQ(g_procCalls, 1);
}

TEST_F(Timers, DestroyedWindowKeepsNoTimer) {
    HWND w = Top(0, 0, 10, 10);
    SetTimer(w, 1, 10, nullptr);
    DestroyWindow(w);
    // Ten intervals pass, so a timer that outlived its window would certainly be due.
    platform::AdvanceTestClock(100);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

}  // namespace
