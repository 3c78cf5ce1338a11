// The message queue: posted messages, retrieval in Windows order (posted, input, quit, paint,
// timer), translation, dispatch, sending, and timers on the platform clock.
#include <algorithm>

#include "display/backend.h"
#include "platform/clock.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

// PostMessage fails once this many messages are waiting.
constexpr std::size_t kMaxPosted = 10000;

// Counts nested window procedure calls in the referenced counter. The destructor lowers it again
// on every way out of the scope, so an early return or an exception cannot leave it raised. The
// counter must outlive the guard.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    int& depth;
};

// Follows the Windows rule that 0, 0 means no message filter. Otherwise both ends are included, so
// first = last = WM_PAINT accepts WM_PAINT alone.
bool InRange(UINT m, UINT first, UINT last) {
    if (first == 0 && last == 0) {
        return true;
    }
    return m >= first && m <= last;
}

// A null filter accepts every message, also one without a window. Otherwise the handles must be
// equal, so a message for a child does not match its parent.
bool MatchWindow(HWND h, HWND filter) {
    return !filter || h == filter;
}

// Compares through the signed difference so that the 32-bit clock may wrap. With now = 0xFFFFFFFB
// and due = 5 the difference is -10, so the time is still ahead, although now > due as plain
// numbers. This holds while the two lie less than 2^31 ms (about 24 days) apart.
bool Elapsed(std::uint32_t now, std::uint32_t due) {
    return std::int32_t(now - due) >= 0;
}

// Never waits: it pumps display events, then returns the first match. With remove false the posted
// entry, the quit flag and the timer's due time stay as they were, so the same message can be
// found again.
bool Retrieve(MSG& msg, HWND filter, UINT first, UINT last, bool remove) {
    State& s = S();
    display::Current().PumpEvents();
    CaretTick();
    {
        // The lock covers only this scan. It must be free again before WM_NCPAINT is sent below,
        // because a window procedure may call PostMessage, which takes the same mutex.
        std::lock_guard lock(s.queueMutex);
        for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
            if (MatchWindow(it->hwnd, filter) && InRange(it->message, first, last)) {
                msg = *it;
                if (remove) {
                    s.posted.erase(it);
                }
                return true;
            }
        }
    }
    if (NextInputMessage(msg, filter, first, last, remove)) {
        return true;
    }
    {
        std::lock_guard lock(s.queueMutex);
        // Quit is a flag and not a queue entry, so it shows up only when no matching posted or
        // input message is left. Neither the window filter nor the message range holds it back.
        if (s.quit) {
            msg = MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0, NowMs(), s.cursorPos};
            if (remove) {
                s.quit = false;
            }
            return true;
        }
    }
    if (InRange(WM_PAINT, first, last)) {
        // The loop repeats only when sending WM_NCPAINT left nothing to paint in that window. The
        // bound keeps windows that go on invalidating each other from holding the caller here;
        // after it, timers get their turn.
        for (int i = 0; i < 1000; ++i) {
            HWND h = FindPaintWindow(filter);
            if (!h) {
                break;
            }
            Window* w = Find(h);
            // A peek without removal leaves the frame dirty, and it is drawn when the message is
            // really taken.
            if (remove && w->ncDirty) {
                // The frame is drawn before the client's WM_PAINT is handed out.
                w->ncDirty = false;
                Send(h, WM_NCPAINT, 1, 0);
                // The window procedure may have destroyed or validated the window, so the old
                // pointer must not be used. In both cases the search goes on with the next window.
                w = Find(h);
                if (!w || !NeedsPaint(*w)) {
                    continue;
                }
            }
            // WM_PAINT is made from the window's state and not stored. Taking it does not validate
            // the window, so it comes back until something else does.
            msg = MSG{h, WM_PAINT, 0, 0, NowMs(), s.cursorPos};
            return true;
        }
    }
    return NextTimerMessage(msg, filter, first, last, remove);
}

// Gives the milliseconds GetMessage and WaitMessage may sleep, at most 1000. With a timer due in
// 300 ms and the caret in 120 ms, the value goes from 1000 to 300 to 120. Anything overdue gives
// 0, and a caret time of 0 counts as no caret deadline.
std::uint32_t WaitTimeout() {
    bool any = false;
    std::uint32_t due = NextTimerDue(any);
    std::uint32_t caret = NextCaretDue();
    std::uint32_t now = NowMs();
    std::uint32_t timeout = 1000;
    if (any) {
        timeout = Elapsed(now, due) ? 0 : std::min<std::uint32_t>(timeout, due - now);
    }
    if (caret) {
        timeout = Elapsed(now, caret) ? 0 : std::min<std::uint32_t>(timeout, caret - now);
    }
    return timeout;
}

// Returns the character for a key, or -1 when it has none. Punctuation follows the US keyboard
// layout.
int CharOfKey(UINT vk, bool shift, bool caps, bool ctrl) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl is tested before Shift and Caps Lock, so these do not matter here: Ctrl+C gives 67
        // - 65 + 1 = 3.
        if (ctrl) {
            return int(vk - 'A' + 1);
        }
        // Shift and Caps Lock cancel each other, so both together give a lower-case letter.
        bool upper = shift != caps;
        return upper ? int(vk) : int(vk - 'A' + 'a');
    }
    // From here on Ctrl suppresses the character, also for Enter, Tab and Space.
    if (ctrl) {
        return -1;
    }
    if (vk >= '0' && vk <= '9') {
        // Indexed by the digit: Shift+2 reads entry 2, which is '@'.
        static const char shifted[] = ")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : int(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        return int('0' + (vk - VK_NUMPAD0));
    }
    switch (vk) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return '\r';
        case VK_BACK:
            return '\b';
        case VK_TAB:
            return '\t';
        case VK_ESCAPE:
            return 27;
        case VK_MULTIPLY:
            return '*';
        case VK_ADD:
            return '+';
        case VK_SUBTRACT:
            return '-';
        case VK_DECIMAL:
            return '.';
        case VK_DIVIDE:
            return '/';
        case VK_OEM_1:
            return shift ? ':' : ';';
        case VK_OEM_PLUS:
            return shift ? '+' : '=';
        case VK_OEM_COMMA:
            return shift ? '<' : ',';
        case VK_OEM_MINUS:
            return shift ? '_' : '-';
        case VK_OEM_PERIOD:
            return shift ? '>' : '.';
        case VK_OEM_2:
            return shift ? '?' : '/';
        case VK_OEM_3:
            return shift ? '~' : '`';
        case VK_OEM_4:
            return shift ? '{' : '[';
        case VK_OEM_5:
            return shift ? '|' : '\\';
        case VK_OEM_6:
            return shift ? '}' : ']';
        case VK_OEM_7:
            return shift ? '"' : '\'';
        default:
            return -1;
    }
}

}  // namespace

// Calls the window procedure directly and returns its result, or 0 if the window or its procedure
// is missing. The procedure may destroy the window, so w is not touched after the call.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Find(hwnd);
    if (!w || !w->proc) {
        return 0;
    }
    WNDPROC proc = w->proc;
    DepthGuard guard(S().sendDepth);
    return proc(hwnd, msg, wp, lp);
}

// Removes the window's posted messages and keeps the others in order. Its timers are a separate
// matter, handled by KillTimersOf.
void PurgeMessagesFor(HWND hwnd) {
    State& s = S();
    std::lock_guard lock(s.queueMutex);
    s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(),
                                  [&](const MSG& m) { return m.hwnd == hwnd; }),
                   s.posted.end());
}

void WakeQueue() {
    display::Current().Wake();
}

// Timer messages are made on demand from the due times. The first due timer in list order wins,
// not the one longest overdue.
bool NextTimerMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove) {
    State& s = S();
    if (!InRange(WM_TIMER, first, last) && !InRange(WM_SYSTIMER, first, last)) {
        return false;
    }
    std::uint32_t now = NowMs();
    for (Timer& t : s.timers) {
        UINT m = t.system ? WM_SYSTIMER : WM_TIMER;
        if (!InRange(m, first, last) || !MatchWindow(t.hwnd, filter) || !Elapsed(now, t.due)) {
            continue;
        }
        msg = MSG{t.hwnd, m, t.id, reinterpret_cast<LPARAM>(t.proc), now, s.cursorPos};
        // The next period starts now and not at the old due time, so missed ticks merge into one.
        // A 100 ms timer due at 1000 but fetched at 1350 is next due at 1450.
        if (remove) {
            t.due = now + t.interval;
        }
        return true;
    }
    return false;
}

void KillTimersOf(HWND hwnd) {
    auto& t = S().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }),
            t.end());
}

// Finds the earliest due time by signed time left, so overdue timers come first: at 1000, a timer
// due at 900 (-100) beats one due at 1200 (200). When any comes back false, the returned 0 is not
// a time.
std::uint32_t NextTimerDue(bool& any) {
    any = false;
    std::uint32_t now = NowMs();
    std::uint32_t best = 0;
    std::int32_t bestLeft = 0;
    for (const Timer& t : S().timers) {
        std::int32_t left = std::int32_t(t.due - now);
        if (!any || left < bestLeft) {
            best = t.due;
            bestLeft = left;
            any = true;
        }
    }
    return best;
}

}  // namespace platform::user

using namespace platform::user;
using platform::NowMs;
using platform::user::Window;

// Runs the given procedure without looking at the window's own one, which lets a subclass
// procedure pass messages on to the one it replaced.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) {
        return 0;
    }
    DepthGuard guard(S().sendDepth);
    return proc(hwnd, msg, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Send(hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    State& s = S();
    if (hwnd) {
        // This lock is released before queueMutex is taken, so the two are never held together
        // here and need no fixed order.
        std::lock_guard lock(s.liveMutex);
        if (!s.live.count(reinterpret_cast<std::uintptr_t>(hwnd))) {
            return FALSE;
        }
    }
    {
        std::lock_guard lock(s.queueMutex);
        if (s.posted.size() >= kMaxPosted) {
            return FALSE;
        }
        s.posted.push_back(MSG{hwnd, msg, wParam, lParam, NowMs(), POINT{0, 0}});
    }
    // Waking after the lock is released lets the woken thread take the queue at once.
    WakeQueue();
    return TRUE;
}

// Only records the request; Retrieve builds WM_QUIT from it. Calls made before it is fetched merge
// into one, and the last exit code counts.
void PostQuitMessage(int exitCode) {
    State& s = S();
    {
        std::lock_guard lock(s.queueMutex);
        s.quit = true;
        s.quitCode = exitCode;
    }
    WakeQueue();
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    if (hwnd && !Find(hwnd)) {
        return FALSE;
    }
    MSG m{};
    if (!Retrieve(m, hwnd, first, last, (remove & PM_REMOVE) != 0)) {
        return FALSE;
    }
    // Only a removed message becomes current, so after a plain peek GetMessageTime and
    // GetMessagePos still describe the last message taken.
    if (remove & PM_REMOVE) {
        S().current = m;
    }
    if (msg) {
        *msg = m;
    }
    return TRUE;
}

// Returns 0 for WM_QUIT, -1 for a window that does not exist and 1 otherwise. A caller that only
// tests for non-zero would take -1 for a message.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (hwnd && !Find(hwnd)) {
        return -1;
    }
    MSG m{};
    for (;;) {
        if (Retrieve(m, hwnd, first, last, true)) {
            break;
        }
        // Retrieve can run window procedures, and one may destroy the filter window. Without this
        // second check the loop would go on waiting for a window that is gone.
        if (hwnd && !Find(hwnd)) {
            return -1;
        }
        platform::display::Current().WaitForEvents(WaitTimeout());
    }
    S().current = m;
    if (msg) {
        *msg = m;
    }
    return m.message != WM_QUIT;
}

// Peeks and then sleeps at most once, so it can return with no message waiting; callers have to
// look again.
BOOL WaitMessage() {
    MSG m{};
    if (!Retrieve(m, nullptr, 0, 0, false)) {
        platform::display::Current().WaitForEvents(WaitTimeout());
    }
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    State& s = S();
    // -2 means that no recorded character was found. It differs from the -1 of CharOfKey, which
    // means that the key has no character.
    int ch = -2;
    // A character recorded for this very key press goes before the built-in table. The entry is
    // erased so that it serves one translation only.
    for (auto it = s.keyChars.begin(); it != s.keyChars.end(); ++it) {
        if (it->lParam == msg->lParam && it->vk == msg->wParam) {
            ch = it->ch;
            s.keyChars.erase(it);
            break;
        }
    }
    if (ch == -2) {
        bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
        bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        ch = CharOfKey(UINT(msg->wParam), shift, caps, ctrl);
    }
    if (ch < 0) {
        return FALSE;
    }
    UINT m = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    std::lock_guard lock(s.queueMutex);
    // Goes to the front so that the character is retrieved before messages already posted. It
    // keeps the time and position of the key press.
    s.posted.push_front(MSG{msg->hwnd, m, WPARAM(ch & 0xFF), msg->lParam, msg->time, msg->pt});
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) {
        return 0;
    }
    // For timers lParam carries the callback set by SetTimer. It is called in place of the window
    // procedure, unless the window has been destroyed since the message was fetched.
    if ((msg->message == WM_TIMER || msg->message == WM_SYSTIMER) && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        if (msg->hwnd && !Find(msg->hwnd)) {
            return 0;
        }
        proc(msg->hwnd, msg->message, msg->wParam, NowMs());
        return 0;
    }
    Window* w = Find(msg->hwnd);
    if (!w) {
        return 0;
    }
    if (msg->message == WM_PAINT) {
        // Cleared before the procedure runs, so that the check below sees only what happened
        // during this WM_PAINT.
        w->internalPaint = false;
        w->beganPaint = false;
        struct PaintCheck {
            // The handle is kept instead of the pointer because the destructor runs after the
            // procedure, which may have destroyed the window.
            HWND hwnd;
            ~PaintCheck() {
                // A window that answers WM_PAINT without painting is validated, so that the
                // queue does not make WM_PAINT for it forever.
                if (Window* pw = Find(hwnd); pw && !pw->beganPaint && NeedsPaint(*pw)) {
                    ValidateRgn(hwnd, nullptr);
                    pw->ncDirty = false;
                }
            }
        } check{msg->hwnd};
        return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    }
    return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() {
    return FALSE;
}

DWORD GetMessageTime() {
    return S().current.time;
}

// Packs x into the low word and y into the high word: (10, 20) gives 20 * 65536 + 10 = 1310730.
// Callers must read the halves as signed to get negative positions back.
DWORD GetMessagePos() {
    const MSG& m = S().current;
    return MAKELONG(WORD(m.pt.x), WORD(m.pt.y));
}

// The argument is ignored. Waiting input of any kind sets all three low bits, so with a posted
// message as well the result is 0x000F. Quit, paint and timers are not reported.
DWORD GetQueueStatus(UINT) {
    State& s = S();
    DWORD status = 0;
    if (!s.input.empty()) {
        status |= 0x0007;
    }
    {
        std::lock_guard lock(s.queueMutex);
        if (!s.posted.empty()) {
            status |= 0x0008;
        }
    }
    return status;
}

BOOL GetInputState() {
    return !S().input.empty();
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    State& s = S();
    if (hwnd && !Find(hwnd)) {
        return 0;
    }
    // With an interval of 0 the timer would be due again as soon as it had fired.
    UINT interval = std::max<UINT>(elapseMs, 1);
    if (hwnd) {
        // Setting a timer that already exists restarts it in place, so a window never gets a
        // second one with the same id here.
        for (Timer& t : s.timers) {
            if (t.hwnd == hwnd && t.id == id) {
                t.interval = interval;
                t.due = NowMs() + interval;
                t.proc = proc;
                return id ? id : 1;
            }
        }
    } else {
        // Without a window the caller's id is ignored and a new one is given out; the caller needs
        // the returned id for KillTimer.
        id = s.nextTimerId++;
    }
    s.timers.push_back(Timer{hwnd, id, interval, NowMs() + interval, proc});
    // 0 would mean failure, so a timer with id 0 reports 1 while the list keeps 0.
    return id ? id : 1;
}

// Since Retrieve makes timer messages from this list, a removed timer produces no more of them.
// One fetched earlier can still be dispatched.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& t = S().timers;
    auto it = std::find_if(t.begin(), t.end(),
                           [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    if (it == t.end()) {
        return FALSE;
    }
    t.erase(it);
    return TRUE;
}
