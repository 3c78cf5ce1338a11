// Creation and destruction of windows, and the desktop window.
#include <algorithm>
#include <exception>

#include "user/user_state.h"
#include "user/window_tree.h"

namespace platform::user {
namespace {

// Builds windows and takes them apart again, working on the shared state that S() returns.
// CreateWindowEx fills a Window record, enters it in the table and its sibling list, and only then
// sends the creation messages, so the window procedure already has a working handle. DestroyWindow
// runs the other way: parents are notified, owned windows go, the window is hidden, WM_DESTROY
// travels down the tree, and WM_NCDESTROY comes back up as records are freed. A message handler
// may destroy windows, so handles are looked up again with Find after sends. Two guards complete
// the cleanup when a window procedure throws.
LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

int g_defaultCascade = 0;

// Removes every reference the shared state holds to the window, without sending a message.
// Children are not touched, so NcDestroyTree and FreeTree free them first.
void FreeWindow(HWND hwnd) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    PurgeMessagesFor(hwnd);
    KillTimersOf(hwnd);
    CaretDestroyFor(hwnd);
    if (s.focus == hwnd) {
        s.focus = nullptr;
    }
    if (s.active == hwnd) {
        s.active = nullptr;
    }
    if (s.capture == hwnd) {
        s.capture = nullptr;
    }
    if (s.lastClick.hwnd == hwnd) {
        s.lastClick = State::Click{};
    }
    // Has to run while the record exists, because Unlink reads its parent and handle to find the
    // right list.
    Unlink(*w);
    // Balances the increment made in Enter.
    if (w->cls) {
        --w->cls->windows;
    }
    // A device context entry outlives its window here; it only loses the link to it.
    for (auto& [hdc, info] : s.dcs) {
        if (info.hwnd == hwnd) {
            info.hwnd = nullptr;
        }
    }
    {
        // The handle leaves the live set before the record leaves the table. Enter adds them in
        // the opposite order, so the set does not name a window the table lacks.
        std::lock_guard lock(s.liveMutex);
        s.live.erase(reinterpret_cast<std::uintptr_t>(hwnd));
    }
    // Comes last: w must not be used after this.
    s.windows.Remove(reinterpret_cast<std::uintptr_t>(hwnd));
}

// Frees a window and its descendants without messages (a creation that threw).
void FreeTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    // Iterates over a copy, since freeing a child unlinks it from w->children.
    for (HWND c : std::vector<HWND>(w->children)) {
        FreeTree(c);
    }
    // Owned windows are collected first, because freeing them changes topLevels during the walk.
    std::vector<HWND> owned;
    for (HWND t : S().topLevels) {
        if (Window* o = Find(t); o && o->owner == hwnd) {
            owned.push_back(t);
        }
    }
    for (HWND o : owned) {
        FreeTree(o);
    }
    FreeWindow(hwnd);
}

// A window procedure that throws during creation leaves no half-made window behind.
struct CreationGuard {
    HWND hwnd;
    // Exceptions already in flight when the guard was made. A higher count in the destructor means
    // this scope is being unwound: 1 then 2 is a throw from here, while 1 then 1 is a normal exit
    // during some outer unwinding.
    int exceptions = std::uncaught_exceptions();
    ~CreationGuard() {
        if (std::uncaught_exceptions() > exceptions && Find(hwnd)) {
            FreeTree(hwnd);
            RefreshDCs();
        }
    }
};

// A window procedure that throws while its window is destroyed does not keep the window: the
// destruction is finished without further messages and the exception goes on.
struct DestructionGuard {
    HWND hwnd;
    int exceptions = std::uncaught_exceptions();
    ~DestructionGuard() {
        Window* w = Find(hwnd);
        if (std::uncaught_exceptions() <= exceptions || !w) {
            return;
        }
        // The area and the target are worked out before FreeTree, as both need the window's
        // record; the repaint is requested after it, when the window no longer covers anything.
        Region area = IsVisibleChain(hwnd) ? VisibleRegion(hwnd, true) : Region();
        HWND target = IsTop(*w) ? Desktop() : w->parent;
        FreeTree(hwnd);
        InvalidateScreen(target, area, true, true, true);
        RefreshDCs();
    }
};

// Sends WM_DESTROY to a parent before its children and frees nothing. The child list is read after
// the parent's handler ran, so children it destroyed itself are not visited. Marking each child as
// destroying makes a DestroyWindow call on it from a handler return FALSE.
void SendDestroyTree(HWND hwnd) {
    if (!Find(hwnd)) {
        return;
    }
    Send(hwnd, WM_DESTROY);
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        if (Window* cw = Find(c)) {
            cw->destroying = true;
            SendDestroyTree(c);
        }
    }
}

// Works from the leaves up: children get WM_NCDESTROY and are freed while their parent's record
// still exists.
void NcDestroyTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        NcDestroyTree(c);
    }
    Send(hwnd, WM_NCDESTROY);
    FreeWindow(hwnd);
}

// Climbs towards the top-level window, stopping at a window with WS_EX_NOPARENTNOTIFY. Each parent
// hears of its direct child, not of the original window: with C inside B inside A, B receives C's
// handle and id, then A receives B's.
void NotifyParents(HWND hwnd, UINT event) {
    Window* w = Find(hwnd);
    while (w && !IsTop(*w) && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        // Copied before the send, since the handler may free w.
        HWND parent = w->parent;
        LONG_PTR id = w->id;
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WORD(event), WORD(id)),
             reinterpret_cast<LPARAM>(hwnd));
        w = Find(parent);
        hwnd = parent;
    }
}

}  // namespace

// Returns the desktop window, building it on first use. It is assembled by hand because
// CreateWindowEx itself calls this function, and it bypasses Enter, so it is not listed in
// topLevels.
HWND Desktop() {
    State& s = S();
    if (s.desktop) {
        if (Window* d = Find(s.desktop)) {
            // The desktop follows the screen size.
            SIZE sz = platform::gdi::ScreenSize();
            if (d->wr.right != sz.cx || d->wr.bottom != sz.cy) {
                d->wr = d->cr = RECT{0, 0, sz.cx, sz.cy};
                d->update = Region(d->cr);
                d->erase = true;
                RefreshDCs();
            }
            return s.desktop;
        }
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = "#32769";
    cls->atom = 32769;
    cls->wc.lpfnWndProc = DesktopProc;
    // Win32 accepts a system colour index plus one in place of a brush handle.
    cls->wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BACKGROUND + 1);
    auto w = std::make_unique<Window>();
    w->cls = cls;
    w->proc = DesktopProc;
    w->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    SIZE sz = platform::gdi::ScreenSize();
    w->wr = w->cr = RECT{0, 0, sz.cx, sz.cy};
    w->created = true;
    Window* raw = w.get();
    s.desktop = reinterpret_cast<HWND>(s.windows.Add(std::move(w)));
    raw->hwnd = s.desktop;
    {
        std::lock_guard lock(s.liveMutex);
        s.live.insert(reinterpret_cast<std::uintptr_t>(s.desktop));
    }
    raw->update = Region(raw->cr);
    raw->erase = true;
    return s.desktop;
}

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                          instance, param);
}

namespace {

// The new window's record, not yet in the table; null when the parent is wrong.
std::unique_ptr<Window> NewWindow(std::shared_ptr<WindowClass> cls, DWORD exStyle, DWORD style,
                                  HWND parent, HMENU menu, HINSTANCE instance) {
    // A child needs a parent, and a parent that is given must exist; a top-level window may have
    // none.
    if ((parent && !Find(parent)) || ((style & WS_CHILD) && !parent)) {
        return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->cls = std::move(cls);
    w->proc = w->cls->wc.lpfnWndProc;
    w->exStyle = exStyle;
    w->instance = instance;
    w->extra.assign(std::size_t(w->cls->wc.cbWndExtra), 0);
    // For a child window the menu argument carries its control id, which GetDlgItem later
    // compares.
    w->id = reinterpret_cast<LONG_PTR>(menu);
    if (style & WS_CHILD) {
        w->parent = parent;
        // The topmost band exists only among top-level windows.
        w->exStyle &= ~DWORD(WS_EX_TOPMOST);
    } else {
        w->parent = Desktop();
        // Ownership goes to the top-level window above the given parent, so a window created with
        // a button as parent is owned by the button's frame.
        w->owner = parent ? TopLevelOf(parent) : nullptr;
    }
    return w;
}

// Overlapped windows take the next cascade place and three quarters of the screen for
// CW_USEDEFAULT, the others 0; coordinates stay in the system's 16-bit range, so rectangles
// cannot overflow.
void DefaultPlace(DWORD style, int& x, int& y, int& width, int& height) {
    SIZE screen = platform::gdi::ScreenSize();
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    // A default x replaces y as well, whatever the caller passed; a default width does the same to
    // height.
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
            // With a step of 23, successive windows go to 0, 23, 46 and so on up to 161, and the
            // ninth starts at 0 again.
            x = y = (g_defaultCascade++ % 8) * step;
        } else {
            x = y = 0;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (overlapped) {
            // A 1024 by 768 screen gives a window of 768 by 576.
            width = screen.cx * 3 / 4;
            height = screen.cy * 3 / 4;
        } else {
            width = height = 0;
        }
    }
    // Reached when only y was the default. Without this the clamp below would turn it into -32768.
    if (y == CW_USEDEFAULT) {
        y = 0;
    }
    x = std::clamp(x, -32768, 32767);
    y = std::clamp(y, -32768, 32767);
    width = std::clamp(width, 0, 32767);
    height = std::clamp(height, 0, 32767);
}

// Enters the window into the table, the live set and its siblings' list.
HWND Enter(std::unique_ptr<Window> w) {
    State& s = S();
    w->cls->windows++;
    Window* raw = w.get();
    HWND hwnd = reinterpret_cast<HWND>(s.windows.Add(std::move(w)));
    // The handle must be in the record before LinkNew, which copies it into the sibling list.
    raw->hwnd = hwnd;
    {
        std::lock_guard lock(s.liveMutex);
        s.live.insert(reinterpret_cast<std::uintptr_t>(hwnd));
    }
    LinkNew(*raw);
    return hwnd;
}

// A sizeable or overlapped window keeps within its tracking sizes (WM_GETMINMAXINFO).
void KeepTrackSize(HWND hwnd, DWORD style, int& width, int& height) {
    // Popups and children without a sizing frame keep the size they asked for.
    if (!(style & WS_THICKFRAME) && (style & (WS_POPUP | WS_CHILD))) {
        return;
    }
    MINMAXINFO mmi = MinMaxInfo(hwnd);
    // std::clamp needs its lower bound not to exceed the upper one. If the window answers a
    // minimum of 300 and a maximum of 200, the lower bound becomes 200 and so does the width.
    width = std::clamp<int>(width, std::min(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x),
                            mmi.ptMaxTrackSize.x);
    height = std::clamp<int>(height, std::min(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y),
                             mmi.ptMaxTrackSize.y);
    if (Window* cw = Find(hwnd)) {
        cw->wr.right = cw->wr.left + width;
        cw->wr.bottom = cw->wr.top + height;
        cw->cr = cw->wr;
    }
}

// WM_NCCREATE, the client area, WM_CREATE; false when the window refused or went.
bool SendCreate(HWND hwnd, CREATESTRUCT& cs) {
    // A refusal here is answered with WM_NCDESTROY alone and the record is freed directly, unlike
    // a refused WM_CREATE, which goes through the full DestroyWindow.
    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (Find(hwnd)) {
            Send(hwnd, WM_NCDESTROY);
            FreeWindow(hwnd);
        }
        return false;
    }
    Window* cw = Find(hwnd);
    if (!cw) {
        return false;
    }
    cw->created = true;
    // The client area is set before WM_CREATE, so that handler can already lay out children in it.
    CalcClient(hwnd);
    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return false;
    }
    // The handler may have destroyed the window and still returned success.
    return Find(hwnd) != nullptr;
}

// WS_MINIMIZE and WS_MAXIMIZE of the creation style; a window maximised while hidden takes
// the maximised place now and keeps the given one as its normal place.
void TakeInitialState(HWND hwnd, DWORD wantMinMax, DWORD wantShow, const RECT& given) {
    // Minimising wins when both bits are given.
    if (wantMinMax & WS_MINIMIZE) {
        ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
        if (Window* cw = Find(hwnd); cw && !wantShow) {
            cw->style &= ~DWORD(WS_VISIBLE);
        }
        return;
    }
    if (!(wantMinMax & WS_MAXIMIZE)) {
        return;
    }
    if (wantShow) {
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        return;
    }
    Window* cw = Find(hwnd);
    if (!cw) {
        return;
    }
    cw->normal = given;
    cw->hasNormal = true;
    // Asking for the sizes can run the window procedure, hence the new lookup below.
    MINMAXINFO mmi = MinMaxInfo(hwnd);
    if ((cw = Find(hwnd)) != nullptr) {
        cw->style |= WS_MAXIMIZE;
        SetWindowPos(hwnd, nullptr, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x,
                     mmi.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
    auto cls = FindClass(className);
    if (!cls) {
        return nullptr;
    }
    // The desktop as parent counts as no parent, so WS_CHILD together with it is refused by
    // NewWindow.
    if (parent == Desktop()) {
        parent = nullptr;
    }
    auto w = NewWindow(std::move(cls), exStyle, style, parent, menu, instance);
    if (!w) {
        return nullptr;
    }
    if (!(style & (WS_CHILD | WS_POPUP))) {
        style |= WS_CLIPSIBLINGS | WS_CAPTION;
    }
    const DWORD wantShow = style & WS_VISIBLE;
    const DWORD wantMinMax = style & (WS_MINIMIZE | WS_MAXIMIZE);
    // The window stays hidden and in its normal state while the creation messages run; cs.style
    // still reports the bits asked for, and they are applied afterwards.
    w->style = style & ~DWORD(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    DefaultPlace(style, x, y, width, height);
    HWND hwnd = Enter(std::move(w));
    // Placed right after Enter, because from here on a throw would leave a registered window
    // behind.
    CreationGuard guard{hwnd};
    Window* raw = Find(hwnd);
    POINT org = ParentOrigin(*raw);
    // Records hold screen coordinates, while x and y are relative to the parent's client area: a
    // client origin of 100,50 with x 10 and y 20 gives a corner at 110,70.
    raw->wr = RECT{org.x + x, org.y + y, org.x + x + width, org.y + y + height};
    raw->cr = raw->wr;
    KeepTrackSize(hwnd, style, width, height);

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    if (!SendCreate(hwnd, cs)) {
        return nullptr;
    }
    TakeInitialState(hwnd, wantMinMax, wantShow, RECT{x, y, x + width, y + height});
    NotifyParents(hwnd, WM_CREATE);
    if (!Find(hwnd)) {
        return nullptr;
    }
    // TakeInitialState may have shown the window already.
    if (wantShow && !(Find(hwnd)->style & WS_VISIBLE)) {
        ShowWindow(hwnd, SW_SHOW);
    }
    return Find(hwnd) ? hwnd : nullptr;
}

// Returns FALSE for an unknown window, the desktop, or a window already being destroyed. The flag
// is set before the first message, so a handler that calls this again for the same window does not
// restart the work.
BOOL DestroyWindow(HWND hwnd) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w || hwnd == s.desktop || w->destroying) {
        return FALSE;
    }
    w->destroying = true;
    DestructionGuard guard{hwnd};
    NotifyParents(hwnd, WM_DESTROY);
    // Owned windows go first.
    std::vector<HWND> owned;
    for (HWND t : s.topLevels) {
        if (Window* o = Find(t); o && o->owner == hwnd) {
            owned.push_back(t);
        }
    }
    for (HWND o : owned) {
        DestroyWindow(o);
    }
    // The window went during a handler, which is what the caller asked for, hence TRUE.
    if (!Find(hwnd)) {
        return TRUE;
    }
    if (Find(hwnd)->style & WS_VISIBLE) {
        // Activation may change only if this window is the active one.
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         (s.active == hwnd ? 0 : SWP_NOACTIVATE));
    }
    ReleaseStateOf(hwnd, true);
    if (!Find(hwnd)) {
        return TRUE;
    }
    // Two separate passes: the whole tree has been sent WM_DESTROY before the first WM_NCDESTROY
    // goes out.
    SendDestroyTree(hwnd);
    NcDestroyTree(hwnd);
    RefreshDCs();
    return TRUE;
}
