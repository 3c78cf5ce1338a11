// The menu loop. Level 0 is either the window's ring (its system-menu box and menu-bar items)
// or the popup of TrackPopupMenu; every further level is an open popup, shown as a popup window
// on the screen. The loop holds the capture on the owner window, so every mouse message comes
// to it; keys act on the deepest level.
#include "menu/menu_tracker.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "display/backend.h"
#include "menu/menu_bar.h"
#include "platform/input.h"
#include "user/user_state.h"

namespace platform::menu {

namespace {

// Runs a modal menu loop over a stack of levels. A Tracker is started by StartRing or StartPopup;
// Run then reads the message queue itself and turns input into Select, Open and Execute. A choice
// is only noted during the loop: the destructor, through Finish, closes the popups, tells the
// owner and posts the command. g_active shows bar painting the current selection and keeps a
// second loop from starting. Messages sent to the owner may destroy it or change its menus, so
// Alive and Find are asked again after them.
constexpr int kNone = -1;
constexpr int kSys = -2;  // the system-menu box of the ring
constexpr const char* kPopupClass = "#32768";

// One step of the open path. The popup window keeps a raw pointer to its Level, so levels are held
// by unique_ptr and stay in place when the vector grows. layout and origin keep the values
// computed when the popup opened.
struct Level {
    HMENU menu = nullptr;  // the ring: the bar menu (null without a bar)
    bool ring = false;
    bool system = false;  // inside the system menu
    int sel = kNone;
    HWND wnd = nullptr;
    PopupLayout layout;
    POINT origin{0, 0};
};

// Filled in during the loop and delivered by Finish. pt is passed on only for a system command
// chosen by mouse, and menu tells whose system menu it came from.
struct Choice {
    bool made = false;
    UINT id = 0;
    bool system = false;
    bool byMouse = false;
    POINT pt{0, 0};
    HMENU menu = nullptr;  // the menu holding the chosen item
};

class Tracker;
// The running tracker, or null. It is set by the constructor and put back by Finish.
Tracker* g_active = nullptr;

// Alt and F10 pressed alone open the menu when released.
struct KeyState {
    // Set by the first press of Alt and cleared as soon as another key goes down, so Alt+X doesn't
    // open the menu on release.
    bool altAlone = false;
    bool f10 = false;
};
KeyState& Keys() {
    static KeyState k;
    return k;
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

bool RegisterPopupClass() {
    WNDCLASS wc{};
    // The class is registered once and found here by later popups. CS_SAVEBITS asks the system to
    // keep what lies under the popup, which makes closing it cheap.
    if (GetClassInfo(nullptr, kPopupClass, &wc)) {
        return true;
    }
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = PopupProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    return RegisterClass(&wc) != 0;
}

bool IsMouse(UINT m) {
    return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST;
}

POINT PtOf(LPARAM lp) {
    // The casts to SHORT keep the sign: a low word of 0xFFFE is x = -2, a place left of the
    // screen's origin.
    return POINT{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
}

class Tracker {
  public:
    Tracker(HWND owner, UINT flags, const RECT* keep) : owner_(owner), flags_(flags) {
        if (keep) {
            // The rectangle is copied because HitAt needs it throughout the loop; without one,
            // hasKeep_ stays false and the test is skipped.
            keep_ = *keep;
            hasKeep_ = true;
        }
        outer_ = g_active;
        g_active = this;
        // Forgets a pending Alt or F10, so that its release can't open another menu after this
        // one.
        Keys() = KeyState{};
    }
    ~Tracker() { Finish(); }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    HWND Owner() const { return owner_; }
    int RingSelection() const {
        // Answers kNone before StartRing has made the ring and for a loop started by StartPopup,
        // whose level 0 is not a bar.
        return !levels_.empty() && levels_[0]->ring ? levels_[0]->sel : kNone;
    }

    // The ring of the owner window: sel is kSys, a bar item, or kNone for the first item.
    bool StartRing(int sel, bool open, bool selectFirst, bool byMouse, POINT pt) {
        // A minimized window shows no bar, so its ring holds the system menu alone.
        bar_ = Find(GetMenu(owner_)) && !IsIconic(owner_) ? GetMenu(owner_) : nullptr;
        sys_ = GetSystemMenu(owner_, FALSE);
        if (!bar_ && !sys_) {
            return false;
        }
        auto ring = std::make_unique<Level>();
        ring->ring = true;
        ring->menu = bar_;
        levels_.push_back(std::move(ring));
        byMouse_ = byMouse;
        if (byMouse) {
            buttonDown_ = true;
            // The press that opened the ring may be the first half of a double click on the
            // system-menu box. A keyboard start leaves the time at 0, which turns that test off in
            // Mouse.
            startTime_ = GetMessageTime();
            startPt_ = pt;
        }
        Begin(FALSE);
        // The owner may change its menus while handling this, so the ring's order is worked out
        // only afterwards.
        Send(owner_, WM_INITMENU, reinterpret_cast<WPARAM>(bar_ ? bar_ : sys_), 0);
        if (!Alive()) {
            return false;
        }
        std::vector<int> order = RingOrder();
        if (order.empty()) {
            return false;
        }
        if (sel == kNone) {
            // The keyboard starts on the bar and not on the system-menu box: an order of kSys, 0,
            // 1 selects 0. Without usable bar items the box is taken.
            sel = bar_ && order.size() > 1 && order[0] == kSys ? order[1] : order[0];
        }
        // Refuses a separator or an item that has gone since the caller looked.
        if (std::find(order.begin(), order.end(), sel) == order.end()) {
            return false;
        }
        Select(0, sel, byMouse);
        if (open && Alive() && Open(0) && selectFirst) {
            Step(1, +1);
        }
        // Success doesn't require an open popup: the loop also runs with only a bar item selected.
        return Alive();
    }

    // Sends the opening messages before measuring, since the owner often fills the menu in
    // response. The popup is then aligned, pushed onto the screen and shown as level 0.
    bool StartPopup(HMENU menu, int x, int y) {
        Menu* m = Find(menu);
        if (!m) {
            return false;
        }
        bool system = m->system;
        byMouse_ = true;
        // The menu may be opened while a button is still held. Counting it as down lets a drag
        // through the popup and a release outside dismiss the menu.
        buttonDown_ = AnyTrackButtonDown();
        Begin(TRUE);
        Send(owner_, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        if (!Alive()) {
            return false;
        }
        Send(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, system));
        // The earlier pointer may be dead after the two messages, so the handle is looked up
        // again, and an emptied menu isn't shown.
        m = Find(menu);
        if (!Alive() || !m || m->items.empty()) {
            return false;
        }
        auto lv = std::make_unique<Level>();
        lv->menu = menu;
        lv->system = system;
        lv->layout = LayoutPopup(*m);
        SIZE sz = lv->layout.size;
        if (flags_ & TPM_CENTERALIGN) {
            x -= sz.cx / 2;
        } else if (flags_ & TPM_RIGHTALIGN) {
            x -= sz.cx;
        }
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        // The right limit is applied before the left one, so a popup wider than the screen starts
        // at 0. On a 640-pixel screen a popup of 150 asked for at 600 moves to 490.
        x = std::max(0, std::min(x, sw - int(sz.cx)));
        y = std::max(0, std::min(y, sh - int(sz.cy)));
        return Show(std::move(lv), x, y);
    }

    // Takes messages off the queue until something is chosen, the menu is dismissed, the owner
    // dies or the capture is lost. Mouse and key messages are used up here and don't reach a
    // window procedure; the rest are dispatched, so painting and timers go on.
    void Run() {
        SetCapture(owner_);
        bool idleSent = false;
        while (Alive()) {
            MSG m;
            // Read before PeekMessage because that call can deliver sent messages, among them a
            // frame repaint that wipes the highlight off the system-menu box.
            bool dirty = NcDirty();
            bool got = PeekMessage(&m, nullptr, 0, 0, PM_REMOVE) != FALSE;
            KeepSysBox(dirty);
            if (!got) {
                // The owner hears of idleness once per quiet spell. The queue is looked at again
                // before waiting, since its handler may have posted something.
                if (!idleSent) {
                    idleSent = true;
                    Send(owner_, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(owner_));
                    continue;
                }
                // On the headless screen input comes only from this thread: nothing more will
                // arrive, so the menu is dismissed.
                if (display::Current().Headless() && !input::Pending()) {
                    break;
                }
                WaitMessage();
                continue;
            }
            idleSent = false;
            if (m.message == WM_QUIT) {
                // The quit message was taken off the queue here, so it is posted again for the
                // loop that called this one.
                PostQuitMessage(int(m.wParam));
                break;
            }
            // If another window has taken the capture, mouse input no longer comes here and the
            // menu couldn't be operated.
            if (!Alive() || GetCapture() != owner_) {
                break;
            }
            if (IsMouse(m.message)) {
                Mouse(m);
            } else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
                // Queues the character for a later pass, where Char matches it against the
                // mnemonics; Key handles only the keys that move, choose or close.
                TranslateMessage(&m);
                Key(UINT(m.wParam));
            } else if (m.message == WM_CHAR || m.message == WM_SYSCHAR) {
                Char(int(m.wParam & 0xFF));
            } else if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) {
                // Releases belong to keys handled on their way down.
            } else {
                dirty = NcDirty();
                DispatchMessage(&m);
                KeepSysBox(dirty);
            }
        }
    }

    // Immediate choice of a bar item (Alt+mnemonic of an item without popup).
    void Choose(UINT id, bool system) {
        // No loop runs here. begun_ makes Finish send the closing WM_MENUSELECT and post the
        // command, while entered_ stays false, so no WM_EXITMENULOOP goes out without its
        // counterpart.
        begun_ = true;
        choice_ = Choice{true, id, system, false, POINT{0, 0}};
        done_ = true;
    }

  private:
    // False once the loop is to end or the owner is gone. Callers test it after sending a message
    // and before touching the levels again.
    bool Alive() const { return !done_ && IsWindow(owner_); }

    void Begin(BOOL popup) {
        begun_ = true;
        // Set before the message goes out, so that Finish sends the matching WM_EXITMENULOOP even
        // if the loop gets no further.
        entered_ = true;
        popupLoop_ = popup != FALSE;
        Send(owner_, WM_ENTERMENULOOP, WPARAM(popup), 0);
    }

    bool AnyTrackButtonDown() const {
        // The high bit says the button is down now; the low bit only toggles with presses.
        bool left = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
        bool right = (GetKeyState(VK_RBUTTON) & 0x8000) != 0;
        return left || ((flags_ & TPM_RIGHTBUTTON) && right);
    }

    bool IsTrackButton(UINT msg) const {
        switch (msg) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_LBUTTONDBLCLK:
                return true;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_RBUTTONDBLCLK:
                // The right button works the menu only when TrackPopupMenu was asked for it. Menus
                // of the ring are started with TPM_LEFTBUTTON.
                return (flags_ & TPM_RIGHTBUTTON) != 0;
            default:
                return false;
        }
    }

    // ---- The ring -------------------------------------------------------------------------

    std::vector<int> RingOrder() const {
        std::vector<int> order;
        // The box comes first, as it stands left of the bar on screen. Separators are left out,
        // but disabled items stay reachable by the arrows.
        if (sys_) {
            order.push_back(kSys);
        }
        if (Menu* m = Find(bar_)) {
            for (std::size_t i = 0; i < m->items.size(); ++i) {
                if (!m->items[i].IsSeparator()) {
                    order.push_back(int(i));
                }
            }
        }
        return order;
    }

    void RingStep(int dir) {
        std::vector<int> order = RingOrder();
        if (order.empty()) {
            return;
        }
        int n = int(order.size());
        auto it = std::find(order.begin(), order.end(), levels_[0]->sel);
        // If the selection isn't in the ring, stepping right has to reach the first entry and
        // stepping left the last, hence -1 and 0 as starting points.
        int idx = it == order.end() ? (dir > 0 ? -1 : 0) : int(it - order.begin());
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: index -1 of 4 becomes 3.
        int next = order[std::size_t(((idx + dir) % n + n) % n)];
        // Noted before Select, which closes the popups. A ring with an open popup opens the next
        // one too, while a closed ring only moves its selection.
        bool wasOpen = levels_.size() > 1;
        Select(0, next, false);
        if (wasOpen && Alive() && Open(0)) {
            Step(1, +1);
        }
    }

    // The system-menu box in window coordinates; false when the window shows none.
    bool SysBoxInWindow(RECT& box) const {
        user::Window* w = user::Find(owner_);
        // WS_CAPTION is made of two bits, and one of them alone means just a border, so the whole
        // mask is compared.
        if (!w || (w->style & WS_CAPTION) != WS_CAPTION || !(w->style & WS_SYSMENU) ||
            (w->style & WS_MINIMIZE)) {
            return false;
        }
        user::FrameMetrics f = user::FrameOf(w->style, w->exStyle);
        box = RECT{f.x, f.y, f.x + GetSystemMetrics(SM_CXSIZE), f.y + f.caption - 1};
        return true;
    }

    bool OnIcon(POINT pt) const {
        user::Window* w = user::Find(owner_);
        return w && (w->style & WS_MINIMIZE) && PtInRect(&w->wr, pt);
    }

    bool NcDirty() const {
        user::Window* w = user::Find(owner_);
        return w && w->ncDirty;
    }

    // A repaint of the frame (the owner's non-client area was due and is no longer) drew the
    // system-menu box anew: it is shown selected again.
    void KeepSysBox(bool wasDirty) {
        // Inverting twice gives the plain box back, so this may happen only when a repaint really
        // took the highlight away.
        if (wasDirty && !NcDirty() && sysInverted_ && Alive()) {
            InvertSysBox();
        }
    }

    void InvertSysBox() {
        RECT box;
        if (!IsWindowVisible(owner_) || !SysBoxInWindow(box)) {
            return;
        }
        HDC dc = GetWindowDC(owner_);
        InvertRect(dc, &box);
        ReleaseDC(owner_, dc);
    }

    // Shows the ring's selection after it changed from old.
    void RedrawRing(int old) {
        int now = levels_.empty() ? kNone : levels_[0]->sel;
        if (old == kSys && sysInverted_) {
            // Cleared ahead of the repaint, so the freshly drawn box counts as plain and can be
            // inverted again below if it is selected.
            sysInverted_ = false;
            Send(owner_, WM_NCPAINT, 1, 0);  // the caption with the box as it was, and the bar
        } else {
            // RedrawBar asks TrackedBarItem for the selection, so levels_[0]->sel must hold the
            // new value before this runs.
            RedrawBar(owner_);
        }
        if (now == kSys && !sysInverted_ && Alive()) {
            InvertSysBox();
            sysInverted_ = true;
        }
    }

    // Gives Open the place to hang a popup from. An icon's whole rectangle stands in for its box;
    // when the item can't be placed, an empty rectangle gives a corner to open at.
    RECT RingItemOnScreen(int sel) const {
        user::Window* w = user::Find(owner_);
        if (!w) {
            return RECT{0, 0, 0, 0};
        }
        if (sel == kSys) {
            RECT box;
            if (SysBoxInWindow(box)) {
                OffsetRect(&box, w->wr.left, w->wr.top);
                return box;
            }
            if (w->style & WS_MINIMIZE) {
                return w->wr;
            }
            return RECT{w->wr.left, w->wr.top, w->wr.left, w->wr.top};
        }
        RECT bar;
        Menu* m = Find(bar_);
        if (!m || !BarRectOnScreen(owner_, bar)) {
            return RECT{w->wr.left, w->wr.top, w->wr.left, w->wr.top};
        }
        // The bar is laid out anew instead of being remembered, so the result follows changes the
        // owner made to it during the loop.
        BarLayout layout = LayoutBar(*m, bar);
        if (sel < 0 || std::size_t(sel) >= layout.items.size()) {
            return RECT{bar.left, bar.top, bar.left, bar.bottom};
        }
        RECT r = layout.items[std::size_t(sel)];
        OffsetRect(&r, bar.left, bar.top);
        return r;
    }

    // ---- Levels ---------------------------------------------------------------------------

    const MenuItem* ItemOf(std::size_t k, int i) const {
        // The pointer returned below leads into the menu's item vector, so it holds only until the
        // menu changes. An index out of range, kSys and kNone included, gives null.
        Menu* m = Find(levels_[k]->menu);
        if (!m || i < 0 || std::size_t(i) >= m->items.size()) {
            return nullptr;
        }
        return &m->items[std::size_t(i)];
    }

    void RedrawItem(std::size_t k, int i) {
        Level& lv = *levels_[k];
        if (!lv.wnd || i < 0 || std::size_t(i) >= lv.layout.items.size()) {
            return;
        }
        // Marks only the item's own rectangle; UpdateWindow paints it at once, so the highlight
        // doesn't wait for the queue.
        InvalidateRect(lv.wnd, &lv.layout.items[std::size_t(i)], FALSE);
        UpdateWindow(lv.wnd);
    }

    void CloseAbove(std::size_t k) {
        while (levels_.size() > k + 1) {
            if (HWND w = levels_.back()->wnd) {
                // The window loses its pointer before it is destroyed, so a paint that still
                // arrives finds no Level to read.
                SetWindowLongPtr(w, GWL_USERDATA, 0);
                DestroyWindow(w);
            }
            levels_.pop_back();
        }
    }

    // Moves the selection of level k, closes what hung from the old item and tells the owner.
    // lv.sel must change before the redraw, because the painting code reads it from there.
    void Select(std::size_t k, int i, bool byMouse) {
        Level& lv = *levels_[k];
        // Staying on the same item returns early and leaves its popup open.
        if (lv.sel == i) {
            return;
        }
        CloseAbove(k);
        int old = lv.sel;
        lv.sel = i;
        if (lv.ring) {
            RedrawRing(old);
        } else {
            RedrawItem(k, old);
            RedrawItem(k, i);
        }
        if (i != kNone && Alive()) {
            SendSelect(k, i, byMouse);
        }
    }

    void SendSelect(std::size_t k, int i, bool byMouse) {
        Level& lv = *levels_[k];
        // Collects the flags word for WM_MENUSELECT; the item's own state bits are added below.
        // The matching wParam is a menu handle for popups and a command id for plain items.
        UINT flags = MF_HILITE | (byMouse ? MF_MOUSESELECT : 0) | (lv.system ? MF_SYSMENU : 0);
        WPARAM wp = 0;
        HMENU holder = lv.menu;
        if (lv.ring && i == kSys) {
            wp = reinterpret_cast<WPARAM>(sys_);
            flags |= MF_POPUP | MF_SYSMENU;
            holder = sys_;
        } else if (const MenuItem* it = ItemOf(k, i)) {
            flags |= it->flags &
                     (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_BITMAP | MF_SEPARATOR);
            wp = it->IsPopup() ? reinterpret_cast<WPARAM>(it->popup) : WPARAM(it->id);
        } else {
            return;
        }
        Send(owner_, WM_MENUSELECT, wp, MenuSelectLParam(flags, holder));
    }

    // Opens the popup of level k's selected item; true when it is open.
    bool Open(std::size_t k) {
        // An open popup counts as success, so callers can go on to Step without asking whether it
        // was there before.
        if (levels_.size() > k + 1) {
            return true;
        }
        Level& parent = *levels_[k];
        HMENU sub = nullptr;
        bool system = parent.system;
        int pos = parent.sel;
        if (parent.ring && parent.sel == kSys) {
            sub = sys_;
            system = true;
            pos = 0;
            // The states are refreshed before WM_INITMENUPOPUP, so the owner's handler has the
            // last word on them.
            UpdateSystemMenu(owner_, sub);
        } else if (const MenuItem* it = ItemOf(k, parent.sel); it && it->IsPopup()) {
            sub = it->popup;
        } else {
            return false;
        }
        if (Menu* sm = Find(sub); sm && sm->system) {
            system = true;  // a window's system menu hung into a bar stays a system menu
            if (HWND of = SystemMenuWindow(sub); of && of != owner_) {
                UpdateSystemMenu(of, sub);
            }
        }
        Send(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub),
             MAKELPARAM(WORD(pos), system));
        Menu* m = Find(sub);
        // The handler may have destroyed or emptied the menu or changed the levels. Only if level
        // k is still the deepest can the new one be put on top of it.
        if (!Alive() || !m || m->items.empty() || levels_.size() != k + 1) {
            return false;
        }
        auto lv = std::make_unique<Level>();
        lv->menu = sub;
        lv->system = system;
        lv->layout = LayoutPopup(*m);
        SIZE sz = lv->layout.size;
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        int x, y;
        if (parent.ring) {
            RECT r = RingItemOnScreen(parent.sel);
            x = r.left;
            y = r.bottom;
            // Without room below, the popup goes above the bar: on a 480-pixel screen a bar item
            // from 440 to 459 puts a popup of height 100 at 340.
            if (y + sz.cy > sh) {
                y = r.top - sz.cy;
            }
        } else {
            RECT r = parent.layout.items[std::size_t(parent.sel)];
            x = parent.origin.x + r.right;
            // A popup's first item lies one pixel below its top edge, so this offset brings it
            // level with the parent item.
            y = parent.origin.y + r.top - 1;
            if (x + sz.cx > sw) {
                // Without room on the right, the popup opens to the left and overlaps the parent's
                // frame by one pixel.
                x = parent.origin.x - sz.cx + 1;
            }
        }
        x = std::max(0, std::min(x, sw - int(sz.cx)));
        y = std::max(0, std::min(y, sh - int(sz.cy)));
        return Show(std::move(lv), x, y);
    }

    // Creates the window hidden, ties it to its level and only then shows it, so the first paint
    // already finds its data. The owner keeps the activation throughout.
    bool Show(std::unique_ptr<Level> lv, int x, int y) {
        if (!RegisterPopupClass()) {
            return false;
        }
        HWND w = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP, x, y, lv->layout.size.cx,
                                lv->layout.size.cy, owner_, nullptr, nullptr, nullptr);
        if (!w) {
            return false;
        }
        lv->wnd = w;
        lv->origin = POINT{x, y};
        // The pointer stays valid after the move into levels_, since only the unique_ptr moves.
        SetWindowLongPtr(w, GWL_USERDATA, reinterpret_cast<LONG_PTR>(lv.get()));
        levels_.push_back(std::move(lv));
        SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        UpdateWindow(w);
        return true;
    }

    // Moves the selection of a popup level to the next item that is not a separator.
    void Step(std::size_t k, int dir) {
        if (k >= levels_.size()) {
            return;
        }
        Menu* m = Find(levels_[k]->menu);
        if (!m || m->items.empty()) {
            return;
        }
        int n = int(m->items.size());
        int i = levels_[k]->sel;
        if (i < 0) {
            // From no selection, a step down reaches item 0 and a step up reaches the last item.
            i = dir > 0 ? -1 : n;
        }
        // At most one full round, so a menu made of separators leaves the selection alone instead
        // of looping forever.
        for (int tries = 0; tries < n; ++tries) {
            i = ((i + dir) % n + n) % n;
            if (!m->items[std::size_t(i)].IsSeparator()) {
                Select(k, i, false);
                return;
            }
        }
    }

    // Chooses level k's item i: a popup opens with its first item selected, an enabled item
    // ends the loop.
    void Execute(std::size_t k, int i, bool byMouse, POINT pt) {
        // Called for a key, a mnemonic or a button release. The first item of a new popup is
        // selected for the keyboard only; with the mouse the pointer selects.
        Level& lv = *levels_[k];
        if (lv.ring && i == kSys) {
            if (Open(k)) {
                Step(k + 1, +1);
            }
            return;
        }
        const MenuItem* it = ItemOf(k, i);
        if (!it || it->IsSeparator()) {
            return;
        }
        if (it->IsPopup()) {
            if (Open(k) && !byMouse) {
                Step(k + 1, +1);
            }
            return;
        }
        // A disabled item is ignored and the menu stays open.
        if (it->IsDisabled()) {
            return;
        }
        // Only noted here; Finish posts the command after the popups are closed.
        choice_ = Choice{true, it->id, lv.system, byMouse, pt, lv.menu};
        done_ = true;
    }

    // ---- Keyboard -------------------------------------------------------------------------

    void Key(UINT vk) {
        // Relies on at least one level, which StartRing and StartPopup have added before Run
        // begins.
        std::size_t d = levels_.size() - 1;
        Level& lv = *levels_[d];
        bool ringBelow = levels_[0]->ring;
        byMouse_ = false;
        switch (vk) {
            case VK_UP:
            case VK_DOWN:
                if (lv.ring) {
                    if (Open(d)) {
                        Step(d + 1, +1);
                    }
                } else {
                    Step(d, vk == VK_DOWN ? +1 : -1);
                }
                break;
            case VK_LEFT:
                // In the first popup under the bar, Left goes to the neighbouring bar item; deeper
                // down it closes just the last popup. In the only level of a tracked popup it does
                // nothing.
                if (lv.ring || (d == 1 && ringBelow)) {
                    RingStep(-1);
                } else if (d >= 1) {
                    CloseAbove(d - 1);
                }
                break;
            case VK_RIGHT:
                // Right opens the selected item's popup if it has one. Otherwise the bar moves on,
                // even from a nested popup, because selecting in level 0 closes the levels above
                // it.
                if (const MenuItem* it = ItemOf(d, lv.sel); !lv.ring && it && it->IsPopup()) {
                    if (Open(d)) {
                        Step(d + 1, +1);
                    }
                } else if (ringBelow) {
                    RingStep(+1);
                }
                break;
            case VK_RETURN:
                if (lv.sel != kNone) {
                    Execute(d, lv.sel, false, POINT{0, 0});
                }
                break;
            case VK_ESCAPE:
                if (d == 0 || (d == 1 && IsIconic(owner_))) {
                    done_ = true;  // an icon's menu has no bar to go back to
                } else {
                    CloseAbove(d - 1);
                }
                break;
            case VK_MENU:
            case VK_F10:
                // Alt or F10 leaves the menu altogether, whereas Esc goes back one level at a
                // time.
                done_ = true;
                break;
            default:
                break;
        }
    }

    void Char(int ch) {
        if (ch < ' ') {
            return;  // Enter, Esc and Tab were handled as keys
        }
        std::size_t d = levels_.size() - 1;
        Level& lv = *levels_[d];
        // Space in the ring opens the system menu, like Alt+Space outside the loop.
        if (lv.ring && ch == ' ' && sys_) {
            Select(0, kSys, false);
            if (Alive() && Open(0)) {
                Step(1, +1);
            }
            return;
        }
        int key = MnemonicKey(ch);
        Menu* m = Find(lv.menu);
        std::vector<int> matches;
        if (m) {
            int n = int(m->items.size());
            // The search starts after the selection and ends with the selected item, so pressing a
            // shared letter again moves on: with matches at 0 and 2 of three items and 0 selected,
            // 2 comes first.
            int start = lv.sel >= 0 ? lv.sel : -1;
            for (int step = 1; step <= n; ++step) {
                int i = ((start + step) % n + n) % n;
                if (MnemonicOf(m->items[std::size_t(i)]) == key) {
                    matches.push_back(i);
                }
            }
        }
        if (matches.empty()) {
            MenuChar(d, ch);
            return;
        }
        Select(d, matches[0], false);
        // A letter used by one item chooses it at once; a letter shared by several only selects,
        // and Enter decides.
        if (matches.size() == 1 && Alive()) {
            Execute(d, matches[0], false, POINT{0, 0});
        }
    }

    void MenuChar(std::size_t d, int ch) {
        Level& lv = *levels_[d];
        // Asks the owner about a character no mnemonic fits. The high word of its answer is the
        // action, the low word an item's position in this level.
        UINT kind = (lv.ring ? 0 : MF_POPUP) | (lv.system ? MF_SYSMENU : 0);
        HMENU menu = lv.menu ? lv.menu : sys_;
        LRESULT r = Send(owner_, WM_MENUCHAR, MAKEWPARAM(WORD(ch), WORD(kind)),
                         reinterpret_cast<LPARAM>(menu));
        // The owner may have ended the loop or closed this level while answering, so d is checked
        // before it is used again.
        if (!Alive() || d >= levels_.size()) {
            return;
        }
        int i = LOWORD(DWORD(r));
        switch (HIWORD(DWORD(r))) {
            case MNC_CLOSE:
                done_ = true;
                break;
            case MNC_EXECUTE:
                // The position comes from the owner, so it is used only if such an item exists.
                if (ItemOf(d, i)) {
                    Select(d, i, false);
                    if (Alive()) {
                        Execute(d, i, false, POINT{0, 0});
                    }
                }
                break;
            case MNC_SELECT:
                if (ItemOf(d, i)) {
                    Select(d, i, false);
                }
                break;
            default:
                MessageBeep(0);
                break;
        }
    }

    // ---- Mouse ----------------------------------------------------------------------------

    struct Hit {
        // A level of -1 means the point is outside the menu. An item of kNone with a valid level
        // means a border or a separator, where a click must not dismiss the menu.
        int level = -1;
        int item = kNone;
        bool keep = false;
    };

    Hit HitAt(POINT pt) const {
        // Goes from the deepest popup down, since later ones can cover earlier ones. The decrement
        // inside the test lets the unsigned index reach 0 without wrapping.
        for (std::size_t k = levels_.size(); k-- > 0;) {
            const Level& lv = *levels_[k];
            if (lv.ring) {
                continue;
            }
            RECT r{lv.origin.x, lv.origin.y, lv.origin.x + lv.layout.size.cx,
                   lv.origin.y + lv.layout.size.cy};
            if (PtInRect(&r, pt)) {
                Menu* m = Find(lv.menu);
                POINT local{pt.x - lv.origin.x, pt.y - lv.origin.y};
                int i = m ? PopupItemAt(*m, lv.layout, local) : kNone;
                if (i >= 0 && m->items[std::size_t(i)].IsSeparator()) {
                    i = kNone;
                }
                return Hit{int(k), i};
            }
        }
        if (!levels_.empty() && levels_[0]->ring) {
            RECT bar;
            Menu* m = Find(bar_);
            if (m && BarRectOnScreen(owner_, bar) && PtInRect(&bar, pt)) {
                BarLayout layout = LayoutBar(*m, bar);
                int i = BarItemAt(layout, POINT{pt.x - bar.left, pt.y - bar.top});
                if (i >= 0 && m->items[std::size_t(i)].IsSeparator()) {
                    i = kNone;
                }
                return Hit{0, i};
            }
            // The owner's own hit test decides about the box, so owner code can run here; that is
            // why Mouse asks Alive right after HitAt.
            if (sys_ && (OnIcon(pt) || Send(owner_, WM_NCHITTEST, 0,
                                            MAKELPARAM(WORD(pt.x), WORD(pt.y))) == HTSYSMENU)) {
                return Hit{0, kSys};  // an icon stands for its system-menu box
            }
        }
        if (hasKeep_ && PtInRect(&keep_, pt)) {
            return Hit{-1, kNone, true};
        }
        return Hit{};
    }

    void Mouse(const MSG& m) {
        // MSG.pt is in screen coordinates, as are the levels' origins, so no conversion from the
        // owner's client area is needed.
        POINT pt = m.pt;
        Hit h = HitAt(pt);
        if (!Alive()) {
            return;
        }
        byMouse_ = true;
        bool down = m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN ||
                    m.message == WM_MBUTTONDOWN || m.message == WM_LBUTTONDBLCLK ||
                    m.message == WM_RBUTTONDBLCLK || m.message == WM_MBUTTONDBLCLK;
        bool up =
            m.message == WM_LBUTTONUP || m.message == WM_RBUTTONUP || m.message == WM_MBUTTONUP;
        if (m.message == WM_MOUSEMOVE) {
            MouseMove(h);
            return;
        }
        if (down) {
            if (!IsTrackButton(m.message)) {
                // A button that doesn't work the menu can still dismiss it with a press outside,
                // but inside it is ignored.
                if (h.level < 0 && !h.keep) {
                    done_ = true;
                }
                return;
            }
            buttonDown_ = true;
            // A new press starts a new drag; whether it passed through a popup is noted afresh by
            // MouseMove.
            enteredPopup_ = false;
            if (h.level < 0) {
                if (!h.keep) {
                    done_ = true;  // a click outside dismisses the menu
                }
                return;
            }
            Level& lv = *levels_[std::size_t(h.level)];
            if (lv.ring) {
                if (h.item == kNone) {
                    return;
                }
                // The unsigned difference stays right when the tick count wraps. With a press at
                // 1000 and a double-click time of 500, a second one up to 1500 counts.
                if (h.item == kSys && lv.sel == kSys && startTime_ &&
                    DWORD(m.time - startTime_) <= GetDoubleClickTime()) {
                    // A double click on the system-menu box closes the window; on an icon
                    // it restores the window.
                    const UINT sc = IsIconic(owner_) ? SC_RESTORE : SC_CLOSE;
                    // If the command is grayed, the loop still ends but nothing is posted.
                    if (!(GetMenuState(sys_, sc, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED))) {
                        choice_ = Choice{true, sc, true, true, pt};
                    }
                    done_ = true;
                    return;
                }
                if (lv.sel == h.item && levels_.size() > 1) {
                    done_ = true;  // a click on the open item closes the menu
                    return;
                }
                Select(0, h.item, true);
                if (Alive()) {
                    Open(0);
                }
                return;
            }
            if (h.item != kNone) {
                Select(std::size_t(h.level), h.item, true);
                // The item is looked up after Select, because the owner was told of the selection
                // and may have changed the menu.
                if (const MenuItem* it = ItemOf(std::size_t(h.level), h.item);
                    it && it->IsPopup() && Alive()) {
                    Open(std::size_t(h.level));
                }
            }
            return;
        }
        if (up && IsTrackButton(m.message)) {
            // Kept before it is cleared, since the checks below need to know whether this release
            // ends a press the loop has seen.
            bool wasDown = buttonDown_;
            buttonDown_ = false;
            // A release over a popup item chooses it even if the press was on the bar, which makes
            // press, drag and release work in one go.
            if (h.level >= 0 && !levels_[std::size_t(h.level)]->ring) {
                if (h.item != kNone) {
                    Execute(std::size_t(h.level), h.item, true, pt);
                }
                return;
            }
            // Released on the bar item it was pressed on, a command without a popup: chosen.
            if (h.level == 0 && wasDown && h.item >= 0 && h.item == levels_[0]->sel) {
                if (const MenuItem* it = ItemOf(0, h.item); it && !it->IsPopup()) {
                    Execute(0, h.item, true, pt);
                    return;
                }
            }
            // Without enteredPopup_, a click on the bar that slips off before the release would
            // close the menu it has just opened.
            if (h.level < 0 && !h.keep && wasDown && enteredPopup_) {
                done_ = true;  // dragged through the menu and released outside it
            }
        }
    }

    void MouseMove(const Hit& h) {
        // Leaving the menu keeps the last selection, so the keyboard can go on from there.
        if (h.level < 0) {
            return;
        }
        std::size_t k = std::size_t(h.level);
        Level& lv = *levels_[k];
        if (lv.ring) {
            // The bar follows the mouse while a popup is open or the button is down.
            if (h.item != kNone && h.item != lv.sel && (levels_.size() > 1 || buttonDown_)) {
                Select(0, h.item, true);
                if (Alive()) {
                    Open(0);
                }
            }
            return;
        }
        enteredPopup_ = enteredPopup_ || buttonDown_;
        // Separators and borders keep the old selection, and staying on one item sends no repeated
        // messages.
        if (h.item == kNone || h.item == lv.sel) {
            return;
        }
        Select(k, h.item, true);
        if (const MenuItem* it = ItemOf(k, h.item); it && it->IsPopup() && Alive()) {
            Open(k);
        }
    }

    // ---- End ------------------------------------------------------------------------------

    void Finish() {
        if (finished_) {
            return;
        }
        finished_ = true;
        done_ = true;
        if (!levels_.empty()) {
            // The popups go first while level 0 remains, because its selection still has to be
            // taken off the screen.
            CloseAbove(0);
            // Level 0 has a window only in a loop started by StartPopup; CloseAbove doesn't touch
            // that level.
            if (levels_[0]->wnd) {
                SetWindowLongPtr(levels_[0]->wnd, GWL_USERDATA, 0);
                DestroyWindow(levels_[0]->wnd);
                levels_[0]->wnd = nullptr;
            }
            if (levels_[0]->ring && IsWindow(owner_)) {
                int old = levels_[0]->sel;
                // Cleared before the redraw, so the bar is painted without the loop's highlight
                // and an inverted system-menu box is restored.
                levels_[0]->sel = kNone;
                RedrawRing(old);
            }
        }
        // Another window may hold the capture by now, and its capture must stay.
        if (GetCapture() == owner_) {
            ReleaseCapture();
        }
        // Put back before the closing messages, so a handler of those can already start a menu of
        // its own.
        g_active = outer_;
        if (!begun_ || !IsWindow(owner_)) {
            return;
        }
        // Flags of 0xFFFF with a null menu are the Win32 sign that the menu is closed; owners
        // clear their status line on it.
        Send(owner_, WM_MENUSELECT, 0, MenuSelectLParam(0xFFFF, nullptr));
        if (entered_ && IsWindow(owner_)) {
            Send(owner_, WM_EXITMENULOOP, WPARAM(popupLoop_), 0);
        }
        // The command is posted, not sent, so the owner handles it after WM_EXITMENULOOP and
        // outside this call, with the tracker gone.
        if (choice_.made && IsWindow(owner_)) {
            if (choice_.system) {
                LPARAM lp =
                    choice_.byMouse ? MAKELPARAM(WORD(choice_.pt.x), WORD(choice_.pt.y)) : 0;
                // The system menu of another window (a maximised MDI child's, in its frame's
                // bar) commands that window.
                HWND of = SystemMenuWindow(choice_.menu);
                PostMessage(of ? of : owner_, WM_SYSCOMMAND, choice_.id, lp);
            } else {
                PostMessage(owner_, WM_COMMAND, MAKEWPARAM(WORD(choice_.id), 0), 0);
            }
        }
    }

    static LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        return SendMessage(hwnd, msg, wp, lp);
    }

    HWND owner_;
    UINT flags_ = 0;
    RECT keep_{0, 0, 0, 0};
    bool hasKeep_ = false;
    Tracker* outer_ = nullptr;
    // Level k + 1 is the popup of the item selected in level k, so a selection change at k has to
    // close what lies above it.
    std::vector<std::unique_ptr<Level>> levels_;
    HMENU bar_ = nullptr;
    HMENU sys_ = nullptr;
    bool byMouse_ = false;
    bool buttonDown_ = false;
    // Whether the pointer was over a popup with the button held since the last press.
    bool enteredPopup_ = false;
    DWORD startTime_ = 0;
    POINT startPt_{0, 0};
    // Must match what is on screen, because the highlight is an inversion and drawing it twice
    // removes it.
    bool sysInverted_ = false;
    bool begun_ = false;  // the owner has been told of the menu
    bool entered_ = false;
    bool popupLoop_ = false;
    bool done_ = false;
    bool finished_ = false;
    Choice choice_;
};

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            // Null before Show has tied the window to its level and after CloseAbove has cut it
            // loose. The paint then draws no items, but BeginPaint and EndPaint still clear the
            // update region.
            auto* lv = reinterpret_cast<Level*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
            if (dc && lv) {
                if (Menu* m = Find(lv->menu)) {
                    PaintPopup(dc, *m, lv->layout, lv->sel);
                }
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Claims the background as erased: PaintPopup fills the whole popup itself, and
            // erasing first would only flicker.
            return 1;
        case WM_MOUSEACTIVATE:
            // A click on a popup must not activate it, or the owner would lose the activation in
            // the middle of the loop.
            return MA_NOACTIVATE;
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// The bar item whose mnemonic is ch, or -1.
int BarMnemonic(HMENU bar, int ch) {
    Menu* m = Find(bar);
    if (!m) {
        return -1;
    }
    int key = MnemonicKey(ch);
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        // The first match wins; cycling among equal letters happens only inside the loop, in Char.
        if (MnemonicOf(m->items[i]) == key) {
            return int(i);
        }
    }
    return -1;
}

}  // namespace

bool MenuLoopActive() {
    return g_active != nullptr;
}

int TrackedBarItem(HWND hwnd) {
    if (!g_active || g_active->Owner() != hwnd) {
        return -1;
    }
    // The system-menu box is kSys, -2, which is no bar item; max turns it into the -1 that bar
    // painting expects.
    return std::max(g_active->RingSelection(), -1);
}

// Starts a ring for SC_MOUSEMENU and SC_KEYMENU and returns when the menu is closed. The choice is
// delivered when the local Tracker is destroyed, so no code here posts a command.
LRESULT MenuSysCommand(HWND hwnd, WPARAM cmd, LPARAM lp) {
    if (g_active || !IsWindow(hwnd) || !IsWindowEnabled(hwnd)) {
        return 0;
    }
    // The low four bits of the command carry the hit-test code: 0xF095 splits into SC_MOUSEMENU,
    // 0xF090, and 5, HTMENU.
    UINT sc = UINT(cmd & 0xFFF0);
    if (sc == SC_MOUSEMENU) {
        int hit = int(cmd & 0x0F);
        POINT pt = PtOf(lp);
        Tracker t(hwnd, TPM_LEFTBUTTON, nullptr);
        bool started = false;
        if (hit == HTSYSMENU) {
            started = t.StartRing(kSys, true, false, true, pt);
        } else if (hit == HTMENU) {
            RECT bar;
            Menu* m = Find(GetMenu(hwnd));
            if (m && BarRectOnScreen(hwnd, bar)) {
                BarLayout layout = LayoutBar(*m, bar);
                int i = BarItemAt(layout, POINT{pt.x - bar.left, pt.y - bar.top});
                // A press on a separator or on the free part of the bar starts nothing.
                if (i >= 0 && !m->items[std::size_t(i)].IsSeparator()) {
                    started = t.StartRing(i, true, false, true, pt);
                }
            }
        }
        if (started) {
            t.Run();
        }
        return 0;
    }
    if (sc != SC_KEYMENU) {
        return 0;
    }
    int ch = int(lp & 0xFF);
    Tracker t(hwnd, TPM_LEFTBUTTON, nullptr);
    bool started = false;
    // Zero means Alt or F10 alone: the ring gets a selection but opens no popup yet. Otherwise the
    // low byte is the character typed with Alt.
    if (lp == 0) {
        started = t.StartRing(kNone, false, false, false, POINT{0, 0});
    } else if (ch == ' ') {
        if (GetSystemMenu(hwnd, FALSE)) {
            started = t.StartRing(kSys, true, true, false, POINT{0, 0});
        }
    } else {
        // An icon shows no bar, so its mnemonics don't apply; BarMnemonic answers -1 for the null
        // handle and the owner is asked.
        HMENU bar = IsIconic(hwnd) ? nullptr : GetMenu(hwnd);
        int i = BarMnemonic(bar, ch);
        if (i >= 0) {
            Menu* m = Find(bar);
            const MenuItem& it = m->items[std::size_t(i)];
            if (it.IsPopup()) {
                started = t.StartRing(i, true, true, false, POINT{0, 0});
            } else if (!it.IsDisabled()) {
                SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
                if (IsWindow(hwnd)) {
                    t.Choose(it.id, false);
                }
            }
        } else {
            LRESULT r = SendMessage(hwnd, WM_MENUCHAR, MAKEWPARAM(WORD(ch), 0),
                                    reinterpret_cast<LPARAM>(bar));
            int pos = LOWORD(DWORD(r));
            UINT how = HIWORD(DWORD(r));
            // If the position answered by the owner is a popup, it makes no difference whether it
            // said execute or select: the popup opens with its first item selected.
            if ((how == MNC_EXECUTE || how == MNC_SELECT) && IsWindow(hwnd) &&
                GetSubMenu(bar, pos)) {
                started = t.StartRing(pos, true, true, false, POINT{0, 0});
            } else if (how == MNC_EXECUTE && IsWindow(hwnd) && Find(bar) &&
                       GetMenuItemID(bar, pos) != UINT(-1) &&
                       !(GetMenuState(bar, UINT(pos), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))) {
                t.Choose(GetMenuItemID(bar, pos), false);
            } else if (how == MNC_IGNORE) {
                // MNC_IGNORE is 0, also the answer of an owner that doesn't handle the message, so
                // a letter nobody knows beeps.
                MessageBeep(0);
            }
        }
    }
    if (started) {
        t.Run();
    }
    return 0;
}

bool MenuKey(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    KeyState& k = Keys();
    // Bit 29 of lParam says Alt is held, bit 30 that the key was already down, which marks
    // auto-repeat.
    const bool alt = (lp & (LPARAM(1) << 29)) != 0;
    const bool repeat = (lp & (LPARAM(1) << 30)) != 0;
    HWND top = user::TopLevelOf(hwnd);
    if (!top) {
        return false;
    }
    switch (msg) {
        case WM_SYSKEYDOWN:
            if (wp == VK_MENU) {
                // Repeats must not set the flag again: after Alt+X with Alt still held, they would
                // make the later release open the menu.
                if (!repeat) {
                    k.altAlone = true;
                }
            } else {
                k.altAlone = false;
            }
            // F10 arrives as a system key even without Alt; the combination with Alt is left to
            // the window.
            k.f10 = wp == VK_F10 && !alt;
            return false;
        case WM_SYSKEYUP:
            if ((wp == VK_MENU && k.altAlone) || (wp == VK_F10 && k.f10)) {
                // Reset before the command is sent, because the menu loop runs inside that call
                // and uses the same state.
                k = KeyState{};
                SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
                return true;
            }
            k = KeyState{};
            return false;
        case WM_SYSCHAR:
            k = KeyState{};
            // Alt+Tab and Alt+Esc switch windows and must not be taken as mnemonics.
            if (alt && wp != VK_TAB && wp != VK_ESCAPE) {
                SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wp & 0xFF));
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace platform::menu

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND hwnd, const RECT* rect) {
    using namespace platform::menu;
    // Only one loop can run at a time, so a call from a handler inside a running loop is refused.
    if (MenuLoopActive() || !Find(menu) || !IsWindow(hwnd)) {
        return FALSE;
    }
    Tracker t(hwnd, flags, rect);
    if (!t.StartPopup(menu, x, y)) {
        return FALSE;
    }
    t.Run();
    // TRUE means the menu was shown, not that something was chosen. The command is posted when t
    // is destroyed on leaving.
    return TRUE;
}
