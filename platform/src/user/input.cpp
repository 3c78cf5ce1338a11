// Input: host events queued raw and routed when retrieved (capture, hit testing, disabled
// windows, double clicks, mouse activation, cursors), keyboard state, focus, activation, capture,
// cursors and the caret.
#include <algorithm>
#include <cstring>
#include <set>

#include "display/backend.h"
#include "instance/remote_windows.h"
#include "mdi/mdi_input.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

// The signed difference keeps the test right when the millisecond counter wraps: now 5 and due
// 0xFFFFFFF0 differ by 21, so the time has passed. It holds while the two are less than 2^31 ms
// apart.
bool Elapsed(std::uint32_t now, std::uint32_t due) {
    return std::int32_t(now - due) >= 0;
}

// Buttons are numbered left 0, right 1, middle 2. These tables, the message tables in
// NextInputMessage and the swap in MouseButtonEvent share that order.
const UINT kButtonVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
const UINT kButtonMk[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};

bool Contains(const RECT& r, POINT p) {
    return PtInRect(&r, p) != 0;
}

// The deepest visible window under a screen point. A disabled child stops the descent (its
// parent gets the mouse). A disabled top-level window is returned with disabledTop set unless
// skipDisabledTop asks to look below it.
HWND DeepestAt(POINT pt, const std::set<HWND>& excluded, bool skipDisabledTop, bool& disabledTop) {
    State& s = S();
    disabledTop = false;
    for (HWND t : s.topLevels) {
        Window* w = Find(t);
        // A top-level window is found by its whole rectangle, frame included, whereas the descent
        // to children below needs the point to be in the client area.
        if (!w || !(w->style & WS_VISIBLE) || excluded.count(t) || !Contains(w->wr, pt)) {
            continue;
        }
        if (w->style & WS_DISABLED) {
            if (skipDisabledTop) {
                continue;
            }
            disabledTop = true;
            return t;
        }
        HWND cur = t;
        for (;;) {
            Window* cw = Find(cur);
            if (!cw || !Contains(cw->cr, pt) || (cw->style & WS_MINIMIZE)) {
                break;  // an icon hides its children
            }
            HWND next = nullptr;
            for (HWND c : cw->children) {
                Window* ch = Find(c);
                if (ch && (ch->style & WS_VISIBLE) && !excluded.count(c) && Contains(ch->wr, pt)) {
                    if (!(ch->style & WS_DISABLED)) {
                        next = c;
                    }
                    // The first visible child under the point settles the matter, even when it is
                    // disabled; siblings lying beneath it are not tried.
                    break;
                }
            }
            if (!next) {
                break;
            }
            cur = next;
        }
        return cur;
    }
    return nullptr;
}

HWND HitWindow(POINT pt, int& hit, bool skipDisabledTop, bool& disabledTop) {
    std::set<HWND> excluded;
    // A window that answers HTTRANSPARENT is excluded and the search starts over, which finds the
    // sibling or parent behind it. The limit of 64 rounds ends the search if too many windows
    // answer that way.
    for (int i = 0; i < 64; ++i) {
        HWND h = DeepestAt(pt, excluded, skipDisabledTop, disabledTop);
        if (!h) {
            hit = HTNOWHERE;
            return nullptr;
        }
        if (disabledTop) {
            // A disabled top-level window isn't asked for a hit code.
            hit = HTERROR;
            return h;
        }
        hit = int(Send(h, WM_NCHITTEST, 0, MAKELPARAM(WORD(pt.x), WORD(pt.y))));
        if (hit != HTTRANSPARENT) {
            // The hit test runs a window procedure, which may have destroyed the window.
            return Find(h) ? h : nullptr;
        }
        excluded.insert(h);
    }
    hit = HTNOWHERE;
    return nullptr;
}

WPARAM MouseKeys(int changedButton, bool down) {
    State& s = S();
    WPARAM mk = 0;
    for (int b = 0; b < 3; ++b) {
        bool d = (s.keyState[kButtonVk[b]] & 0x80) != 0;
        // keyState is updated only after the message has been built, so the button that is
        // changing takes its new state from the argument. Moves pass -1 and match no button.
        if (b == changedButton) {
            d = down;
        }
        if (d) {
            mk |= kButtonMk[b];
        }
    }
    if (s.keyState[VK_SHIFT] & 0x80) {
        mk |= MK_SHIFT;
    }
    if (s.keyState[VK_CONTROL] & 0x80) {
        mk |= MK_CONTROL;
    }
    return mk;
}

void SetKeyDown(UINT vk, bool down) {
    BYTE& k = S().keyState[vk & 0xFF];
    // The top bit means down and the lowest bit toggles on each fresh press. From 0x00 a press
    // gives 0x81, the release 0x01, the next press 0x80. Auto-repeat finds the key already down
    // and doesn't toggle.
    if (down && !(k & 0x80)) {
        k ^= 1;
    }
    k = BYTE(down ? (k | 0x80) : (k & ~0x80));
}

HCURSOR ArrowCursor() {
    return LoadCursor(nullptr, IDC_ARROW);
}

void DrawCaret() {
    State::Caret& c = S().caret;
    if (!Find(c.hwnd)) {
        return;
    }
    HDC dc = GetDC(c.hwnd);
    RECT r{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
    // Inverting the same rectangle twice restores the pixels, so one routine both draws and
    // erases, and c.on records which of the two came last. Position and size must not change while
    // the caret is on.
    InvertRect(dc, &r);
    ReleaseDC(c.hwnd, dc);
    c.on = !c.on;
}

struct Routed {
    HWND hwnd = nullptr;
    int hit = HTNOWHERE;
    // Set when nobody may receive the event. hwnd can still be filled in then, namely with the
    // disabled top-level window under the pointer.
    bool drop = false;
};

Routed RouteMouse(POINT pt) {
    State& s = S();
    Routed r;
    // With the mouse captured there is no hit test: the capturing window gets everything as client
    // input, wherever the pointer is.
    if (s.capture && Find(s.capture)) {
        r.hwnd = s.capture;
        r.hit = HTCLIENT;
        return r;
    }
    bool disabledTop = false;
    r.hwnd = HitWindow(pt, r.hit, false, disabledTop);
    r.drop = disabledTop || !r.hwnd;
    return r;
}

}  // namespace

bool NextInputMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove) {
    State& s = S();
    // Two zeros mean no filter on message numbers.
    auto inRange = [&](UINT m) { return (first == 0 && last == 0) || (m >= first && m <= last); };
    while (!s.input.empty()) {
        // A copy, since routing and the messages sent below run window procedures that may change
        // the queue.
        RawInput e = s.input.front();
        auto pop = [&] {
            if (!s.input.empty()) {
                s.input.pop_front();
            }
        };
        if (e.kind == RawInput::Move || e.kind == RawInput::Button) {
            // The target is worked out at retrieval, from the windows as they are now, so a click
            // queued before a window moved goes to whatever lies under it at this moment. Even a
            // peek sends WM_NCHITTEST.
            Routed r = RouteMouse(e.pt);
            if (r.drop) {
                if (!remove) {
                    // Nothing to show for it; take it out so that later input is seen.
                    if (e.kind == RawInput::Button) {
                        SetKeyDown(kButtonVk[e.button], e.down);
                    }
                    pop();
                    continue;
                }
                pop();
                if (e.kind == RawInput::Button) {
                    // A dropped button event still updates the key state; otherwise GetKeyState
                    // would go on reporting the button as it was.
                    SetKeyDown(kButtonVk[e.button], e.down);
                }
                if (!r.hwnd) {
                    SetCursor(ArrowCursor());
                }
                continue;
            }
            bool client = r.hit == HTCLIENT;
            UINT m;
            bool dbl = false;
            if (e.kind == RawInput::Move) {
                m = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
            } else {
                static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
                static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
                m = e.down ? downs[e.button] : ups[e.button];
                if (e.down) {
                    const State::Click& lc = s.lastClick;
                    Window* w = Find(r.hwnd);
                    // Outside the client area double clicks need no class style; inside it the
                    // class must have CS_DBLCLKS.
                    bool wants = !client || (w && w->cls && (w->cls->wc.style & CS_DBLCLKS));
                    int cx = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
                    int cy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
                    // The second press must match the first in window, button and kind of area,
                    // fall within the time limit and lie within half the double-click rectangle on
                    // either side.
                    dbl = wants && lc.hwnd == r.hwnd && lc.button == e.button &&
                          (lc.hit == HTCLIENT) == client && e.time - lc.time <= s.dblClickTime &&
                          std::abs(e.pt.x - lc.pt.x) <= cx && std::abs(e.pt.y - lc.pt.y) <= cy;
                    if (dbl) {
                        // The double-click message is the press message plus 2: WM_LBUTTONDOWN
                        // 0x201 becomes WM_LBUTTONDBLCLK 0x203.
                        m += 2;
                    }
                }
                if (!client) {
                    // Both message families have the same layout, so the offset carries over:
                    // 0x201 - 0x200 + 0xA0 = 0xA1, WM_NCLBUTTONDOWN.
                    m = m - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
                }
            }
            // An event the filter rejects stays at the front and ends the search. Later events are
            // not fetched ahead of it, which keeps input in order.
            if ((filter && filter != r.hwnd) || !inRange(m)) {
                return false;
            }
            WPARAM wp;
            LPARAM lp;
            if (client) {
                Window* w = Find(r.hwnd);
                wp = MouseKeys(e.kind == RawInput::Button ? e.button : -1, e.down);
                lp = MAKELPARAM(WORD(e.pt.x - w->cr.left), WORD(e.pt.y - w->cr.top));
            } else {
                // Non-client messages carry the hit code and screen coordinates instead of key
                // flags and client coordinates.
                wp = WPARAM(r.hit);
                lp = MAKELPARAM(WORD(e.pt.x), WORD(e.pt.y));
            }
            msg = MSG{r.hwnd, m, wp, lp, e.time, e.pt};
            // A peek stops here, before key state, click memory or activation is touched, so the
            // same event can be read again.
            if (!remove) {
                return true;
            }
            // Taken out before any activation message goes out, so a handler that fetches messages
            // itself won't meet this event again.
            pop();
            if (e.kind == RawInput::Button) {
                SetKeyDown(kButtonVk[e.button], e.down);
                if (e.down) {
                    if (dbl) {
                        // Forgetting the click after a double click makes a quick third press
                        // count as a single one.
                        s.lastClick = State::Click{};
                    } else {
                        s.lastClick = State::Click{r.hwnd, e.button, r.hit, e.time, e.pt};
                    }
                }
            }
            bool captured = s.capture == r.hwnd;
            bool eat = false;
            if (e.kind == RawInput::Button && e.down && !captured) {
                HWND top = TopLevelOf(r.hwnd);
                // The question is put only when the click falls in a top-level window that isn't
                // active yet.
                if (top && top != s.active) {
                    LRESULT ma = Send(r.hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                      MAKELPARAM(WORD(r.hit), WORD(m)));
                    // A plain 0 is treated as consent, like MA_ACTIVATE.
                    if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) {
                        if (Find(top)) {
                            ActivateWindow(top, WA_CLICKACTIVE);
                        }
                    }
                    eat = ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT;
                }
            }
            if (e.kind == RawInput::Button && e.down && !captured && Find(r.hwnd)) {
                platform::mdi::NoteButtonDown(r.hwnd);  // the MDI child clicked in is activated
            }
            // Sent for moves and presses, not for releases, and not while the mouse is captured,
            // so the capturing window keeps control of the cursor.
            if (!captured && (e.kind == RawInput::Move || e.down) && Find(r.hwnd)) {
                Send(r.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(r.hwnd),
                     MAKELPARAM(WORD(r.hit), WORD(m)));
            }
            // An eaten click, or one whose window is gone, yields no message; the loop goes on
            // with the next event.
            if (eat || !Find(r.hwnd)) {
                continue;
            }
            if (client && !captured) {
                // Activation may have moved the window: recompute the client point.
                Window* w = Find(r.hwnd);
                msg.lParam = MAKELPARAM(WORD(e.pt.x - w->cr.left), WORD(e.pt.y - w->cr.top));
            }
            return true;
        }
        // Keyboard input goes to the focus window or, failing that, to the active window.
        HWND target = s.focus && Find(s.focus) ? s.focus : s.active;
        if (!Find(target)) {
            if (e.kind == RawInput::Key) {
                SetKeyDown(e.vk, e.down);
            }
            pop();
            continue;
        }
        if (e.kind == RawInput::Char) {
            if ((filter && filter != target) || !inRange(WM_CHAR)) {
                return false;
            }
            // A character without a key event of its own becomes WM_CHAR directly, with a repeat
            // count of 1.
            msg = MSG{target, WM_CHAR, WPARAM(e.ch & 0xFF), 1, e.time, s.cursorPos};
            if (remove) {
                pop();
            }
            return true;
        }
        // When Alt itself goes down, keyState doesn't show it yet, hence the second test. On its
        // release the state still says down, so that also counts as Alt held.
        bool alt = (s.keyState[VK_MENU] & 0x80) != 0 || (e.vk == VK_MENU && e.down);
        bool ctrl = (s.keyState[VK_CONTROL] & 0x80) != 0;
        // With Ctrl held, Alt and the keys pressed with it are ordinary keys.
        bool sys = (alt && !ctrl) || e.vk == VK_F10 || !s.focus;
        UINT m = e.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        if ((filter && filter != target) || !inRange(m)) {
            return false;
        }
        // Read before SetKeyDown below, so it is the state before this event.
        bool prev = (s.keyState[e.vk & 0xFF] & 0x80) != 0;
        // Builds the standard key lParam: repeat count 1, scan code from bit 16, extended key in
        // bit 24, Alt in bit 29, previous state in bit 30, release in bit 31. Releasing a key with
        // scan code 0x1E gives 0xC01E0001.
        LPARAM lp = 1 | LPARAM((e.scan & 0xFF) << 16);
        if (e.extended) {
            lp |= LPARAM(1) << 24;
        }
        if (alt && sys && e.vk != VK_F10) {
            lp |= LPARAM(1) << 29;
        }
        if (prev || !e.down) {
            lp |= LPARAM(1) << 30;
        }
        if (!e.down) {
            lp |= LPARAM(1) << 31;
        }
        msg = MSG{target, m, WPARAM(e.vk), lp, e.time, s.cursorPos};
        if (!remove) {
            return true;
        }
        pop();
        SetKeyDown(e.vk, e.down);
        if (e.down && e.ch >= 0) {
            // The character that came with the press is kept together with the message's lParam
            // and key. At most 32 are held; the oldest go first.
            s.keyChars.push_back(State::KeyChar{lp, WPARAM(e.vk), e.ch});
            while (s.keyChars.size() > 32) {
                s.keyChars.pop_front();
            }
        }
        return true;
    }
    return false;
}

void ActivateWindow(HWND hwnd, int how) {
    State& s = S();
    if (hwnd) {
        // A child can't be active itself, so the request passes to its top-level window.
        hwnd = TopLevelOf(hwnd);
        if (!hwnd || hwnd == s.desktop) {
            return;
        }
    }
    HWND old = s.active;
    if (hwnd == old && (!hwnd || Find(hwnd))) {
        return;
    }
    if (!Find(old)) {
        old = nullptr;
    }
    // Recorded before any message goes out, so handlers asking for the active window get the new
    // one.
    s.active = hwnd;
    if (old) {
        if (Window* ow = Find(old)) {
            ow->ncActive = false;
        }
        Send(old, WM_NCACTIVATE, FALSE, 0);
        Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, WORD(IsIconic(old) ? 1 : 0)),
             reinterpret_cast<LPARAM>(hwnd));
    }
    // With no successor the application as a whole loses activation, and the focus goes with it.
    if (!hwnd) {
        if (old && Find(old)) {
            Send(old, WM_ACTIVATEAPP, FALSE, 0);
        }
        FocusWindow(nullptr);
        return;
    }
    // A handler of the messages above may have activated another window or destroyed this one.
    // That later change wins, and the rest is skipped here and again further down.
    if (s.active != hwnd || !Find(hwnd)) {
        return;
    }
    // The application counts as newly activated only if none of its windows was active before.
    if (!old) {
        Send(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    }
    if (S().topLevels.empty() || S().topLevels.front() != hwnd) {
        // SWP_NOACTIVATE is needed here: without it SetWindowPos would call back into this
        // function.
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (s.active != hwnd || !Find(hwnd)) {
        return;
    }
    Find(hwnd)->ncActive = true;
    Send(hwnd, WM_NCACTIVATE, TRUE, 0);
    Send(hwnd, WM_ACTIVATE, MAKEWPARAM(WORD(how), WORD(IsIconic(hwnd) ? 1 : 0)),
         reinterpret_cast<LPARAM>(old));
    // Checked after WM_ACTIVATE, whose handler may have set the focus. If the focus still lies
    // outside the new active window, it is cleared.
    if (s.active == hwnd && s.focus && s.focus != hwnd && !IsChild(hwnd, s.focus)) {
        FocusWindow(nullptr);
    }
}

void FocusWindow(HWND hwnd) {
    State& s = S();
    if (hwnd == s.focus) {
        return;
    }
    if (hwnd) {
        HWND top = TopLevelOf(hwnd);
        // The focus belongs in the active top-level window, so that one is activated first. Its
        // handlers may already have put the focus here or destroyed the window, and then nothing
        // is left to do.
        if (top != s.active) {
            ActivateWindow(top, WA_ACTIVE);
            if (s.focus == hwnd || !Find(hwnd)) {
                return;
            }
        }
    }
    HWND old = Find(s.focus) ? s.focus : nullptr;
    // Set before WM_KILLFOCUS, so the handler sees the new focus. If it moves the focus elsewhere,
    // the check below holds back WM_SETFOCUS for this window.
    s.focus = hwnd;
    if (old) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    if (hwnd && s.focus == hwnd && Find(hwnd)) {
        Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
}

void ReleaseStateOf(HWND hwnd, bool destroying) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    // Capture and focus count as held by the window when one of its descendants has them.
    auto inside = [&](HWND h) { return h && (h == hwnd || IsChild(hwnd, h)); };
    if (inside(s.capture)) {
        s.capture = nullptr;
    }
    // A child passes the focus to its parent, unless the parent is being destroyed too or is the
    // desktop.
    if (inside(s.focus) && !IsTop(*w)) {
        Window* p = Find(w->parent);
        if (p && !p->destroying && p->hwnd != s.desktop) {
            FocusWindow(w->parent);
        } else {
            FocusWindow(nullptr);
        }
    }
    if (s.active == hwnd) {
        HWND next = nullptr;
        auto usable = [&](HWND h) {
            Window* o = Find(h);
            return o && h != hwnd && !o->destroying && (o->style & WS_VISIBLE) &&
                   !(o->style & WS_DISABLED);
        };
        // The owner is preferred as successor; otherwise the highest usable window that isn't an
        // icon. If there is none, next stays null and activation ends altogether.
        if (w->owner && usable(w->owner)) {
            next = w->owner;
        } else {
            for (HWND t : s.topLevels) {
                if (usable(t) && !IsIconic(t)) {
                    next = t;
                    break;
                }
            }
        }
        ActivateWindow(next, WA_ACTIVE);
    } else if (inside(s.focus) && destroying) {
        // Covers a window being destroyed that isn't the active one but still contains the focus.
        FocusWindow(nullptr);
    }
}

void CaretTick() {
    State& s = S();
    State::Caret& c = s.caret;
    if (!c.hwnd || c.hideLevel > 0) {
        return;
    }
    std::uint32_t now = NowMs();
    if (Elapsed(now, c.next)) {
        DrawCaret();
        // The next blink counts from now, not from the missed time, so a late tick isn't followed
        // by a burst of catching up.
        c.next = now + s.caretBlink;
    }
}

void CaretHideFor(HWND hwnd) {
    // The second test matters when there is no caret: a null handle would otherwise match the
    // empty record.
    if (S().caret.hwnd == hwnd && hwnd) {
        HideCaret(hwnd);
    }
}

void CaretShowFor(HWND hwnd) {
    if (S().caret.hwnd == hwnd && hwnd) {
        ShowCaret(hwnd);
    }
}

void CaretDestroyFor(HWND hwnd) {
    if (S().caret.hwnd == hwnd && hwnd) {
        // The record is dropped without erasing the caret on the screen, unlike in DestroyCaret.
        S().caret = State::Caret{};
    }
}

std::uint32_t NextCaretDue() {
    const State::Caret& c = S().caret;
    // 0 means that no blink is pending, so a due time that happens to be 0 is reported as 1.
    return c.hwnd && c.hideLevel == 0 ? (c.next ? c.next : 1) : 0;
}

}  // namespace platform::user

using namespace platform::user;
using platform::NowMs;
using platform::user::Window;

namespace platform::input {

namespace {
POINT Clamp(int x, int y) {
    State& s = S();
    SIZE sz = gdi::ScreenSize();
    // The screen limits come first, then the clip rectangle. Right and bottom edges are exclusive:
    // on a screen 640 wide the largest x is 639.
    x = std::clamp(x, 0, int(sz.cx) - 1);
    y = std::clamp(y, 0, int(sz.cy) - 1);
    if (s.cursorClipped) {
        x = std::clamp(x, int(s.cursorClip.left), int(s.cursorClip.right) - 1);
        y = std::clamp(y, int(s.cursorClip.top), int(s.cursorClip.bottom) - 1);
    }
    return POINT{x, y};
}
}  // namespace

void MouseMove(int x, int y) {
    State& s = S();
    POINT p = Clamp(x, y);
    s.cursorPos = p;
    // Moves in a row merge into one event with the latest place and time. Only the last entry is
    // examined, so a move is not carried back past a click or key.
    if (!s.input.empty() && s.input.back().kind == RawInput::Move) {
        s.input.back().pt = p;
        s.input.back().time = NowMs();
        return;
    }
    RawInput e{RawInput::Move};
    e.pt = p;
    e.time = NowMs();
    s.input.push_back(e);
}

void MouseButtonEvent(MouseButton button, bool down, int x, int y) {
    State& s = S();
    POINT p = Clamp(x, y);
    if (p.x != s.cursorPos.x || p.y != s.cursorPos.y) {
        // A button event at a new place is preceded by a move, so windows see the pointer arrive
        // before the press.
        MouseMove(p.x, p.y);
    }
    int b = int(button);
    if (b < 0 || b > 2) {
        return;
    }
    // The swap exchanges 0 and 1 as the event arrives, so everything later sees logical buttons;
    // the middle one is unaffected.
    if (s.swapButtons && b < 2) {
        b = 1 - b;
    }
    // asyncState follows events as they arrive, keyState only as they are retrieved.
    // GetAsyncKeyState and GetKeyState differ by exactly this.
    s.asyncState[kButtonVk[b]] = down ? 0x80 : 0;
    RawInput e{RawInput::Button};
    e.pt = p;
    e.button = b;
    e.down = down;
    e.time = NowMs();
    s.input.push_back(e);
}

void KeyEvent(UINT vk, bool down, UINT scanCode, bool extended) {
    State& s = S();
    vk &= 0xFF;
    if (vk == 0) {
        return;
    }
    RawInput e{RawInput::Key};
    e.vk = vk;
    e.down = down;
    e.scan = scanCode;
    e.extended = extended;
    // Must be computed before the state is updated below, or every press would look like a repeat.
    e.repeat = down && (s.asyncState[vk] & 0x80);
    e.time = NowMs();
    s.asyncState[vk] = down ? 0x80 : 0;
    s.input.push_back(e);
}

void TypedChar(unsigned char ch) {
    State& s = S();
    // The character of a key arrives while the key is down: it belongs to the latest key event
    // when that is a press without a character yet.
    for (auto it = s.input.rbegin(); it != s.input.rend(); ++it) {
        if (it->kind == RawInput::Key) {
            if (it->down && it->ch < 0) {
                it->ch = ch;
                return;
            }
            break;
        }
    }
    RawInput e{RawInput::Char};
    e.ch = ch;
    e.time = NowMs();
    s.input.push_back(e);
}

bool Pending() {
    return !S().input.empty();
}

// Clears queued input and key states. Focus, activation, capture, cursor and caret are left as
// they are.
void Reset() {
    State& s = S();
    s.input.clear();
    std::memset(s.keyState, 0, sizeof s.keyState);
    std::memset(s.asyncState, 0, sizeof s.asyncState);
    s.keyChars.clear();
    s.lastClick = State::Click{};
    s.altAlone = false;
}

}  // namespace platform::input

HWND WindowFromPoint(POINT pt) {
    int hit = 0;
    bool disabledTop = false;
    // Asks to look past disabled top-level windows, unlike mouse routing, which stops at them. The
    // desktop stands in when nothing is hit.
    HWND h = HitWindow(pt, hit, true, disabledTop);
    return h ? h : Desktop();
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    Window* w = Find(parent);
    if (!w) {
        return nullptr;
    }
    // The point comes in parent client coordinates and is compared in screen coordinates. A point
    // outside the parent gives null, one inside it but on no child gives the parent.
    POINT sp{pt.x + w->cr.left, pt.y + w->cr.top};
    if (parent != S().desktop && !PtInRect(&w->wr, sp)) {
        return nullptr;
    }
    const auto& kids = parent == S().desktop ? S().topLevels : w->children;
    // Only direct children are examined, and hidden or disabled ones count as well.
    for (HWND c : kids) {
        if (Window* cw = Find(c); cw && PtInRect(&cw->wr, sp)) {
            return c;
        }
    }
    return parent;
}

HWND GetActiveWindow() {
    return Find(S().active) ? S().active : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    Window* w = Find(hwnd);
    // Null is returned both for a refused window and when none was active before.
    if (!w || !IsTop(*w) || hwnd == S().desktop) {
        return nullptr;
    }
    ActivateWindow(hwnd, WA_ACTIVE);
    return old;
}

BOOL SetForegroundWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w && platform::instance::IsRemoteWindow(hwnd)) {
        bool raised = platform::instance::ShowRemoteWindow(hwnd, platform::instance::kRaise);
        return raised ? TRUE : FALSE;
    }
    if (!w || hwnd == S().desktop) {
        return FALSE;
    }
    // A child is accepted here and stands for its top-level window, whereas SetActiveWindow
    // refuses it.
    ActivateWindow(TopLevelOf(hwnd), WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow() {
    return GetActiveWindow();
}

HWND SetFocus(HWND hwnd) {
    State& s = S();
    HWND old = Find(s.focus) ? s.focus : nullptr;
    if (hwnd && (!Find(hwnd) || hwnd == s.desktop)) {
        return nullptr;
    }
    FocusWindow(hwnd);
    return old;
}

HWND GetFocus() {
    return Find(S().focus) ? S().focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
    State& s = S();
    HWND old = Find(s.capture) ? s.capture : nullptr;
    if (!Find(hwnd)) {
        return old;
    }
    // The new owner is recorded before the old one gets WM_CANCELMODE, so a handler that asks sees
    // who holds the capture now.
    s.capture = hwnd;
    if (old && old != hwnd) {
        Send(old, WM_CANCELMODE);
    }
    return old;
}

BOOL ReleaseCapture() {
    S().capture = nullptr;
    return TRUE;
}

HWND GetCapture() {
    return Find(S().capture) ? S().capture : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    State& s = S();
    HCURSOR old = s.cursor;
    if (cursor == old) {
        return old;
    }
    s.cursor = cursor;
    // While the cursor is hidden the new shape is only remembered; ShowCursor hands it to the
    // display later.
    if (s.cursorShow >= 0) {
        platform::display::Current().SetCursor(cursor);
    }
    return old;
}

HCURSOR GetCursor() {
    return S().cursor;
}

int ShowCursor(BOOL show) {
    State& s = S();
    int before = s.cursorShow;
    // A counter, not a switch: after two hides from 0 it stands at -2, and two shows are needed
    // before the cursor returns. The display is told only when the count crosses between -1 and 0.
    s.cursorShow += show ? 1 : -1;
    if ((before >= 0) != (s.cursorShow >= 0)) {
        platform::display::Current().SetCursor(s.cursorShow >= 0 ? s.cursor : nullptr);
    }
    return s.cursorShow;
}

BOOL GetCursorPos(POINT* pt) {
    if (!pt) {
        return FALSE;
    }
    *pt = S().cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    // Takes the same path as a real mouse move, so the position is clamped and a move event is
    // queued.
    platform::input::MouseMove(x, y);
    return TRUE;
}

BOOL ClipCursor(const RECT* rc) {
    State& s = S();
    // A null or empty rectangle lifts the limit. A new limit doesn't move the cursor at once; it
    // applies from the next mouse event.
    if (!rc || IsRectEmpty(rc)) {
        s.cursorClipped = false;
        return TRUE;
    }
    s.cursorClipped = true;
    s.cursorClip = *rc;
    return TRUE;
}

BOOL GetClipCursor(RECT* rc) {
    if (!rc) {
        return FALSE;
    }
    State& s = S();
    SIZE sz = platform::gdi::ScreenSize();
    *rc = s.cursorClipped ? s.cursorClip : RECT{0, 0, sz.cx, sz.cy};
    return TRUE;
}

UINT GetDoubleClickTime() {
    return S().dblClickTime;
}

BOOL SetDoubleClickTime(UINT ms) {
    S().dblClickTime = ms ? ms : 500;
    return TRUE;
}

BOOL SwapMouseButton(BOOL swap) {
    BOOL old = S().swapButtons;
    S().swapButtons = swap != 0;
    return old;
}

SHORT GetKeyState(int vk) {
    BYTE k = S().keyState[vk & 0xFF];
    // Bit 15 makes the result negative while the key is down, and bit 0 is the toggle state. Both
    // reflect the input retrieved so far.
    return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

SHORT GetAsyncKeyState(int vk) {
    return SHORT((S().asyncState[vk & 0xFF] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* state) {
    if (!state) {
        return FALSE;
    }
    // The caller's buffer must hold 256 bytes, one for each virtual key.
    std::memcpy(state, S().keyState, 256);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state) {
    if (!state) {
        return FALSE;
    }
    // Replaces only the state tied to retrieved messages; GetAsyncKeyState is not affected.
    std::memcpy(S().keyState, state, 256);
    return TRUE;
}

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    // There is one caret for all windows, so creating a new one first erases and discards the old.
    DestroyCaret();
    State::Caret& c = S().caret;
    c.hwnd = hwnd;
    c.bitmap = bitmap;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    // A new caret starts hidden and appears only after one ShowCaret call.
    c.hideLevel = 1;
    c.on = false;
    return TRUE;
}

BOOL DestroyCaret() {
    State::Caret& c = S().caret;
    if (!c.hwnd) {
        return FALSE;
    }
    if (c.on) {
        // Erased while the record still holds its window, place and size, since the reset below
        // loses them.
        DrawCaret();
    }
    c = State::Caret{};
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    State& s = S();
    State::Caret& c = s.caret;
    if (!c.hwnd || (hwnd && hwnd != c.hwnd) || c.hideLevel == 0) {
        return FALSE;
    }
    // Hides add up, so the caret appears only when each has been matched. A null window handle
    // means whichever window has the caret.
    if (--c.hideLevel == 0) {
        if (!c.on) {
            DrawCaret();
        }
        c.next = NowMs() + s.caretBlink;
    }
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    State::Caret& c = S().caret;
    if (!c.hwnd || (hwnd && hwnd != c.hwnd)) {
        return FALSE;
    }
    // After the first hide the caret is already off, so further hides only raise the level and
    // don't invert the pixels again.
    if (c.on) {
        DrawCaret();
    }
    ++c.hideLevel;
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    State& s = S();
    State::Caret& c = s.caret;
    if (!c.hwnd) {
        return FALSE;
    }
    bool wasOn = c.on;
    // The caret must be erased at its old place before the position changes; inverting at the new
    // place would leave the old image behind.
    if (wasOn) {
        DrawCaret();
    }
    c.pos = POINT{x, y};
    // A visible caret is drawn at once and its blink period restarts, so it stays solid while it
    // moves. A hidden one just remembers the place.
    if (c.hideLevel == 0) {
        DrawCaret();
        c.next = NowMs() + s.caretBlink;
    }
    return TRUE;
}

BOOL GetCaretPos(POINT* pt) {
    if (!pt) {
        return FALSE;
    }
    *pt = S().caret.pos;
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return S().caretBlink;
}

BOOL SetCaretBlinkTime(UINT ms) {
    if (ms == 0) {
        return FALSE;
    }
    S().caretBlink = ms;
    return TRUE;
}

BOOL MessageBeep(UINT) {
    return TRUE;
}
