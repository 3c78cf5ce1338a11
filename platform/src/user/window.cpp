// Window classes, creation and destruction, relations, text, window longs and properties.
#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>

#include "instance/remote_windows.h"
#include "platform/cp1251.h"
#include "user/user_state.h"

namespace platform::user {

// Never destroyed, for the same reason as the GDI object table: static destructors of other
// libraries may still destroy their windows.
State& S() {
    // The language runs this initialiser once even if several threads make the first call
    // together.
    static auto* s = new State;
    return *s;
}

// The pointer is good until FreeWindow removes the entry. Code that sends a message therefore
// looks the window up again afterwards instead of keeping the old pointer.
Window* Find(HWND hwnd) {
    return S().windows.Find(reinterpret_cast<std::uintptr_t>(hwnd));
}

// The style and the parent decide which list is returned, so a window has to be unlinked before
// either of them changes.
std::vector<HWND>& SiblingList(Window& w) {
    if (IsTop(w)) {
        return S().topLevels;
    }
    Window* p = Find(w.parent);
    static std::vector<HWND> none;
    none.clear();
    return p ? p->children : none;
}

// Climbs parents, not owners. If a parent is missing on the way, the highest window reached is
// returned.
HWND TopLevelOf(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && !IsTop(*w)) {
        Window* p = Find(w->parent);
        if (!p) {
            break;
        }
        w = p;
    }
    return w ? w->hwnd : nullptr;
}

namespace {

// WS_VISIBLE up to the top-level window; with onScreen, no ancestor is an icon either (an
// icon shows only itself).
bool VisibleUp(HWND hwnd, bool onScreen) {
    Window* w = Find(hwnd);
    if (!w) {
        return false;
    }
    for (;;) {
        if (!(w->style & WS_VISIBLE)) {
            return false;
        }
        if (IsTop(*w)) {
            return true;
        }
        // The icon test comes after the step up, so it concerns ancestors: a minimised window
        // still counts as visible itself, its children do not.
        w = Find(w->parent);
        if (!w || (onScreen && (w->style & WS_MINIMIZE))) {
            return false;
        }
    }
}

}  // namespace

// The strict form used for painting; IsWindowVisible asks the same question without the icon test.
bool IsVisibleChain(HWND hwnd) {
    return VisibleUp(hwnd, true);
}

namespace {

// Class names and property names are looked up through this, which makes them case-insensitive,
// Cyrillic letters included.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // char may be signed, so without the cast bytes from 0x80 up would be passed as negative
        // numbers.
        c = char(Cp1251ToLower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::shared_ptr<WindowClass> FindClass(LPCSTR name) {
    State& s = S();
    if (!name) {
        return nullptr;
    }
    // A value that fits in 16 bits is an atom and not a pointer, so this test has to come before
    // the name is read as text.
    if (IS_INTRESOURCE(name)) {
        ATOM atom = ATOM(reinterpret_cast<std::uintptr_t>(name));
        for (auto& [key, cls] : s.classes) {
            if (cls->atom == atom) {
                return cls;
            }
        }
        return nullptr;
    }
    auto it = s.classes.find(Lower(name));
    return it == s.classes.end() ? nullptr : it->second;
}

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

// Integer names become text such as #123, which lets both kinds share one map; the string "#123"
// then names the same property as the integer 123.
std::string PropKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) {
        return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    }
    return Lower(name);
}

// The point that a window's position is relative to: the parent's client corner for a child, the
// screen corner for a top-level window.
POINT ParentOrigin(const Window& w) {
    if (IsTop(w)) {
        return POINT{0, 0};
    }
    Window* p = Find(w.parent);
    return p ? POINT{p->cr.left, p->cr.top} : POINT{0, 0};
}

// Finds the list through the window's present style and parent, and leaves both as they are.
void Unlink(Window& w) {
    auto& list = SiblingList(w);
    list.erase(std::remove(list.begin(), list.end(), w.hwnd), list.end());
}

// Links a window into its sibling list: children at the bottom (creation order is z-order,
// first created on top), top-level windows at the top of their band (topmost or not).
void LinkNew(Window& w) {
    auto& list = SiblingList(w);
    if (!IsTop(w)) {
        list.push_back(w.hwnd);
        return;
    }
    auto it = list.begin();
    // A window that is not topmost goes below the topmost band: with two topmost windows in front
    // it is inserted at index 2, a topmost one at index 0.
    if (!(w.exStyle & WS_EX_TOPMOST)) {
        while (it != list.end()) {
            Window* o = Find(*it);
            if (!o || !(o->exStyle & WS_EX_TOPMOST)) {
                break;
            }
            ++it;
        }
    }
    list.insert(it, w.hwnd);
}

// Counts the windows placed by default, so that each next one can be offset from the last.
int g_defaultCascade = 0;

// The final step of destruction: clears what the state still holds about the window, then drops it
// from the handle table. WM_NCDESTROY, where it is due, has to be sent before this, while the
// handle still works.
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
    // Unlinking needs the window's own fields, so it comes before the entry is removed.
    Unlink(*w);
    if (w->cls) {
        // Balances the count made at creation; UnregisterClass refuses a class until it is back at
        // 0.
        --w->cls->windows;
    }
    // A DC may outlive its window. With its window set to null, RefreshDCs gives it an empty
    // region until the holder releases it.
    for (auto& [hdc, info] : s.dcs) {
        if (info.hwnd == hwnd) {
            info.hwnd = nullptr;
        }
    }
    {
        // The lock is needed because other threads look into this set when posting messages.
        std::lock_guard lock(s.liveMutex);
        s.live.erase(reinterpret_cast<std::uintptr_t>(hwnd));
    }
    // The window object must not be touched after this.
    s.windows.Remove(reinterpret_cast<std::uintptr_t>(hwnd));
}

// Frees a window and its descendants without messages (a creation that threw).
void FreeTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    // Each child freed unlinks itself from the parent's list, so the loop runs over a copy.
    for (HWND c : std::vector<HWND>(w->children)) {
        FreeTree(c);
    }
    // Owned windows are collected before any is freed, because freeing changes topLevels during
    // the walk.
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
    // The count at construction is remembered, so a window created while some other exception is
    // already unwinding is not mistaken for a failed one.
    int exceptions = std::uncaught_exceptions();
    ~CreationGuard() {
        // After a normal return the count is unchanged and the window stays.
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
        // Nothing is left to do when no new exception is passing or the window is already gone.
        if (std::uncaught_exceptions() <= exceptions || !w) {
            return;
        }
        // The visible area and the window below have to be read before FreeTree, which takes away
        // the data they come from.
        Region area = IsVisibleChain(hwnd) ? VisibleRegion(hwnd, true) : Region();
        HWND target = IsTop(*w) ? Desktop() : w->parent;
        FreeTree(hwnd);
        InvalidateScreen(target, area, true, true, true);
        RefreshDCs();
    }
};

// WM_DESTROY goes to the parent before its children, so a parent can still reach its controls in
// the handler.
void SendDestroyTree(HWND hwnd) {
    if (!Find(hwnd)) {
        return;
    }
    Send(hwnd, WM_DESTROY);
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    // Handlers may change the list, so a copy is walked and each handle is checked again.
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        if (Window* cw = Find(c)) {
            // With the mark set, a DestroyWindow call on this child from a handler returns FALSE
            // instead of starting a second destruction.
            cw->destroying = true;
            SendDestroyTree(c);
        }
    }
}

// The reverse order of SendDestroyTree: the children are freed first, then the window gets
// WM_NCDESTROY as its last message and is freed.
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

// Climbs as long as the current window is a child without WS_EX_NOPARENTNOTIFY; a top-level window
// ends the chain.
void NotifyParents(HWND hwnd, UINT event) {
    Window* w = Find(hwnd);
    while (w && !IsTop(*w) && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        // Parent and id are copied out first, as the handler may destroy the window they come
        // from.
        HWND parent = w->parent;
        LONG_PTR id = w->id;
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WORD(event), WORD(id)),
             reinterpret_cast<LPARAM>(hwnd));
        w = Find(parent);
        hwnd = parent;
    }
}

}  // namespace

// Creates the desktop window on first use and returns the same handle from then on. It is not put
// in topLevels, which holds its children.
HWND Desktop() {
    State& s = S();
    if (s.desktop) {
        if (Window* d = Find(s.desktop)) {
            // The desktop follows the screen size.
            SIZE sz = platform::gdi::ScreenSize();
            // A new screen size makes the whole desktop dirty, and held DCs need their visible
            // regions worked out again.
            if (d->wr.right != sz.cx || d->wr.bottom != sz.cy) {
                d->wr = d->cr = RECT{0, 0, sz.cx, sz.cy};
                d->update = Region(d->cr);
                d->erase = true;
                RefreshDCs();
            }
            return s.desktop;
        }
    }
    // The class is built by hand and not entered in State::classes, so FindClass does not find it
    // and programs cannot create windows of it.
    auto cls = std::make_shared<WindowClass>();
    cls->name = "#32769";
    cls->atom = 32769;
    cls->wc.lpfnWndProc = DesktopProc;
    cls->wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BACKGROUND + 1);
    auto w = std::make_unique<Window>();
    w->cls = cls;
    w->proc = DesktopProc;
    w->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    SIZE sz = platform::gdi::ScreenSize();
    w->wr = w->cr = RECT{0, 0, sz.cx, sz.cy};
    w->created = true;
    // The table takes ownership and hands out the handle, so a plain pointer is kept to fill in
    // hwnd afterwards.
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

// Rectangles.
BOOL SetRect(RECT* rc, int l, int t, int r, int b) {
    if (!rc) {
        return FALSE;
    }
    *rc = RECT{l, t, r, b};
    return TRUE;
}
// All four edges are 0, which IsRectEmpty counts as empty.
BOOL SetRectEmpty(RECT* rc) {
    return SetRect(rc, 0, 0, 0, 0);
}
BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) {
        return FALSE;
    }
    *dst = *src;
    return TRUE;
}
BOOL IsRectEmpty(const RECT* rc) {
    return !rc || rc->right <= rc->left || rc->bottom <= rc->top;
}
// A point on a shared edge belongs to one neighbour: x = 10 is outside columns 0 to 10 and inside
// columns 10 to 20.
BOOL PtInRect(const RECT* rc, POINT pt) {
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
BOOL OffsetRect(RECT* rc, int dx, int dy) {
    if (!rc) {
        return FALSE;
    }
    rc->left += dx;
    rc->right += dx;
    rc->top += dy;
    rc->bottom += dy;
    return TRUE;
}
BOOL InflateRect(RECT* rc, int dx, int dy) {
    if (!rc) {
        return FALSE;
    }
    rc->left -= dx;
    rc->right += dx;
    rc->top -= dy;
    rc->bottom += dy;
    return TRUE;
}
// Rectangles that merely touch do not intersect: columns 0 to 10 and 10 to 20 give left = right =
// 10, so dst is cleared and FALSE returned.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}
// The result is the bounding box, which may include points in neither rectangle. One empty operand
// yields the other unchanged.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    if (IsRectEmpty(a)) {
        *dst = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
    } else if (IsRectEmpty(b)) {
        *dst = *a;
    } else {
        *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                    std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(dst);
}
// b has to span a completely in one direction and reach one of its edges in the other: 0, 0, 10,
// 10 minus 0, 0, 10, 4 gives 0, 4, 10, 10. Overlap at a corner changes nothing.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) {
        return FALSE;
    }
    RECT r = *a;
    RECT i;
    if (IntersectRect(&i, a, b)) {
        if (i.top == r.top && i.bottom == r.bottom) {
            if (i.left == r.left) {
                r.left = i.right;
            } else if (i.right == r.right) {
                r.right = i.left;
            }
        } else if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top) {
                r.top = i.bottom;
            } else if (i.bottom == r.bottom) {
                r.bottom = i.top;
            }
        }
    }
    *dst = r;
    return !IsRectEmpty(dst);
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}

// Classes.
ATOM RegisterClass(const WNDCLASS* wc) {
    // The extra byte counts size the buffers later, so negative values and those above 4096 are
    // refused before anything is stored.
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0 ||
        wc->cbWndExtra > 4096 || wc->cbClsExtra > 4096) {
        return 0;
    }
    State& s = S();
    // An integer name is stored as text such as #123, so both kinds of name share one map.
    std::string name =
        IS_INTRESOURCE(wc->lpszClassName)
            ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(wc->lpszClassName))
            : std::string(wc->lpszClassName);
    std::string key = Lower(name);
    // A name already in use gives 0, even if it differs in case, and the first registration stays
    // as it was.
    if (s.classes.count(key)) {
        return 0;
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = name;
    cls->atom = s.nextAtom++;
    cls->wc = *wc;
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
        cls->menuName = wc->lpszMenuName;
    }
    // The copied structure still points at the caller's strings. These pointers are cleared, as
    // the class keeps its own copies of the text; an integer menu name is a plain value and is
    // kept.
    cls->wc.lpszClassName = nullptr;
    cls->wc.lpszMenuName =
        wc->lpszMenuName && IS_INTRESOURCE(wc->lpszMenuName) ? wc->lpszMenuName : nullptr;
    cls->clsExtra.assign(std::size_t(wc->cbClsExtra), 0);
    s.classes[key] = cls;
    return cls->atom;
}

// The instance is not looked at. A class with living windows stays registered.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto cls = FindClass(className);
    if (!cls || cls->windows > 0) {
        return FALSE;
    }
    // The key is made from the stored name because className may be an atom.
    S().classes.erase(Lower(cls->name));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    auto cls = FindClass(className);
    if (!cls || !out) {
        return FALSE;
    }
    *out = cls->wc;
    // For an atom the name points into the class record, as does a textual menu name below, so the
    // caller may use them while the class exists.
    out->lpszClassName = IS_INTRESOURCE(className) ? cls->name.c_str() : className;
    if (!cls->menuName.empty()) {
        out->lpszMenuName = cls->menuName.c_str();
    }
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = Find(hwnd);
    if (!w || !buffer || size <= 0) {
        return 0;
    }
    // One byte is kept for the terminator: with size 5, "Button" comes back as "Butt" and the
    // result is 4.
    int n = std::min<int>(int(w->cls->name.size()), size - 1);
    std::memcpy(buffer, w->cls->name.data(), std::size_t(n));
    buffer[n] = 0;
    return n;
}

// An index of 0 or more is a byte offset into the class's extra bytes, a negative one names a
// field. Both a bad offset and an unknown index give 0.
LONG_PTR GetClassLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    const WNDCLASS& wc = w->cls->wc;
    if (index >= 0) {
        if (std::size_t(index) + sizeof(LONG) > w->cls->clsExtra.size()) {
            return 0;
        }
        LONG v;
        // Copied byte by byte, since the offset need not be aligned for a LONG.
        std::memcpy(&v, w->cls->clsExtra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
        case GCL_HBRBACKGROUND:
            return reinterpret_cast<LONG_PTR>(wc.hbrBackground);
        case GCL_HCURSOR:
            return reinterpret_cast<LONG_PTR>(wc.hCursor);
        case GCL_HICON:
            return reinterpret_cast<LONG_PTR>(wc.hIcon);
        case GCL_HMODULE:
            return reinterpret_cast<LONG_PTR>(wc.hInstance);
        case GCL_CBWNDEXTRA:
            return wc.cbWndExtra;
        case GCL_CBCLSEXTRA:
            return wc.cbClsExtra;
        case GCL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(wc.lpfnWndProc);
        case GCL_STYLE:
            return LONG_PTR(wc.style);
        case GCW_ATOM:
            return w->cls->atom;
        default:
            return 0;
    }
}

// The class record is shared, so a change shows in all windows that read it. A new GCL_WNDPROC
// reaches just the windows created later, because each window takes its own copy of the procedure.
LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // Read before the write, as the old value is what the caller gets back.
    LONG_PTR old = GetClassLong(hwnd, index);
    WNDCLASS& wc = w->cls->wc;
    if (index >= 0) {
        if (std::size_t(index) + sizeof(LONG) > w->cls->clsExtra.size()) {
            return 0;
        }
        LONG v = LONG(value);
        std::memcpy(w->cls->clsExtra.data() + index, &v, sizeof v);
        return old;
    }
    switch (index) {
        case GCL_HBRBACKGROUND:
            wc.hbrBackground = reinterpret_cast<HBRUSH>(value);
            break;
        case GCL_HCURSOR:
            wc.hCursor = reinterpret_cast<HCURSOR>(value);
            break;
        case GCL_HICON:
            wc.hIcon = reinterpret_cast<HICON>(value);
            break;
        case GCL_WNDPROC:
            wc.lpfnWndProc = reinterpret_cast<WNDPROC>(value);
            break;
        case GCL_STYLE:
            wc.style = UINT(value);
            break;
        // Some fields that GetClassLong can read, such as GCL_CBWNDEXTRA, cannot be set; the call
        // changes nothing and returns 0.
        default:
            return 0;
    }
    return old;
}

WORD GetClassWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    if (index >= 0) {
        if (std::size_t(index) + 2 > w->cls->clsExtra.size()) {
            return 0;
        }
        WORD v;
        std::memcpy(&v, w->cls->clsExtra.data() + index, 2);
        return v;
    }
    // A field is cut to its low 16 bits, which suits GCW_ATOM.
    return WORD(GetClassLong(hwnd, index));
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    WORD old = GetClassWord(hwnd, index);
    if (index >= 0) {
        if (std::size_t(index) + 2 > w->cls->clsExtra.size()) {
            return 0;
        }
        std::memcpy(w->cls->clsExtra.data() + index, &value, 2);
        return old;
    }
    // The value is widened with zero upper bits, so the whole field is replaced and not just its
    // low half.
    SetClassLong(hwnd, index, value);
    return old;
}

// Creation and destruction.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                          instance, param);
}

// The window is entered in the table and linked first, then sized, then told of its creation, and
// shown last. From the first message on its procedure may destroy it, so each stage looks the
// handle up again and returns null if it is gone.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param) {
    State& s = S();
    auto cls = FindClass(className);
    if (!cls) {
        return nullptr;
    }
    HWND desktop = Desktop();
    // Naming the desktop as parent means having none, so WS_CHILD under the desktop is refused
    // below.
    if (parent == desktop) {
        parent = nullptr;
    }
    if (parent && !Find(parent)) {
        return nullptr;
    }
    if ((style & WS_CHILD) && !parent) {
        return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->cls = cls;
    // A copy per window, which SetWindowLong can replace without touching the class.
    w->proc = cls->wc.lpfnWndProc;
    w->exStyle = exStyle;
    w->instance = instance;
    w->extra.assign(std::size_t(cls->wc.cbWndExtra), 0);
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = reinterpret_cast<LONG_PTR>(menu);
        // Topmost order applies to the top-level list alone, so a child drops the bit.
        w->exStyle &= ~DWORD(WS_EX_TOPMOST);
    } else {
        w->parent = desktop;
        // An owner is a top-level window by rule: given a button as parent, the dialog around it
        // becomes the owner.
        w->owner = parent ? TopLevelOf(parent) : nullptr;
        w->id = reinterpret_cast<LONG_PTR>(menu);
        if (!(style & WS_POPUP)) {
            // Changed before the style is split below, so the stored style and the one in
            // CREATESTRUCT both show the added bits.
            style |= WS_CLIPSIBLINGS | WS_CAPTION;
        }
    }
    // These states are held back and applied after WM_CREATE, so the window is not shown or
    // resized before its procedure has set it up.
    DWORD wantShow = style & WS_VISIBLE;
    DWORD wantMinMax = style & (WS_MINIMIZE | WS_MAXIMIZE);
    w->style = style & ~DWORD(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);

    // Default position and size of overlapped windows; 0 for the others.
    SIZE screen = platform::gdi::ScreenSize();
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
            // With a step of 24, successive windows go to 0, 24 and so on up to 168, and the ninth
            // starts at 0 again. The y given by the caller is ignored here.
            x = y = (g_defaultCascade++ % 8) * step;
        } else {
            x = y = 0;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (overlapped) {
            // A default width sets the height as well, whatever was passed: a screen of 1024 by
            // 768 gives 768 by 576.
            width = screen.cx * 3 / 4;
            height = screen.cy * 3 / 4;
        } else {
            width = height = 0;
        }
    }
    if (y == CW_USEDEFAULT) {
        y = 0;
    }
    // Coordinates stay in the 16-bit range of the system, so rectangles cannot overflow.
    x = std::clamp(x, -32768, 32767);
    y = std::clamp(y, -32768, 32767);
    width = std::clamp(width, 0, 32767);
    height = std::clamp(height, 0, 32767);
    // Counted before anything can fail, so that the decrement in FreeWindow matches on each path.
    cls->windows++;
    Window* raw = w.get();
    HWND hwnd = reinterpret_cast<HWND>(s.windows.Add(std::move(w)));
    raw->hwnd = hwnd;
    {
        std::lock_guard lock(s.liveMutex);
        s.live.insert(reinterpret_cast<std::uintptr_t>(hwnd));
    }
    // Needs hwnd to be set already, as the list stores the handle.
    LinkNew(*raw);
    // Placed before the first call that can run the window procedure; from here an exception frees
    // the window.
    CreationGuard guard{hwnd};
    POINT org = ParentOrigin(*raw);
    raw->wr = RECT{org.x + x, org.y + y, org.x + x + width, org.y + y + height};
    // The client area equals the whole window for now; CalcClient works out the real one after
    // WM_NCCREATE.
    raw->cr = raw->wr;

    if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
        MINMAXINFO mmi = MinMaxInfo(hwnd);
        // std::clamp requires that the lower bound not exceed the upper. With a minimum of 120 and
        // a maximum of 100 the lower bound becomes 100, so the maximum wins.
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

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    // The handlers see the requested style, visible and minimised bits included, although the
    // window does not carry those bits yet.
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // A refusal here ends with WM_NCDESTROY alone; WM_DESTROY is not sent, since the window was
    // not fully created.
    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (Find(hwnd)) {
            Send(hwnd, WM_NCDESTROY);
            FreeWindow(hwnd);
        }
        return nullptr;
    }
    if (Window* cw = Find(hwnd)) {
        cw->created = true;
    } else {
        return nullptr;
    }
    // Done before WM_CREATE so that a handler laying out children reads the real client size.
    CalcClient(hwnd);
    // Past WM_NCCREATE the window is complete, so a refusal takes the ordinary way through
    // DestroyWindow with all its messages.
    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!Find(hwnd)) {
        return nullptr;
    }
    if (wantMinMax & WS_MINIMIZE) {
        ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
        if (Window* cw = Find(hwnd); cw && !wantShow) {
            // ShowWindow was used to reach the minimised state; a window created hidden goes back
            // to hidden.
            cw->style &= ~DWORD(WS_VISIBLE);
        }
    } else if (wantMinMax & WS_MAXIMIZE) {
        if (wantShow) {
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        } else if (Window* cw = Find(hwnd)) {
            // Maximised while hidden: the maximised place now, the given one kept as normal.
            cw->normal = RECT{x, y, x + width, y + height};
            cw->hasNormal = true;
            MINMAXINFO mmi = MinMaxInfo(hwnd);
            // Looked up again because working out the limits may run the window procedure.
            if ((cw = Find(hwnd)) != nullptr) {
                cw->style |= WS_MAXIMIZE;
                SetWindowPos(hwnd, nullptr, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y,
                             mmi.ptMaxSize.x, mmi.ptMaxSize.y,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            }
        }
    }
    // Parents hear of the window once its own WM_CREATE has succeeded.
    NotifyParents(hwnd, WM_CREATE);
    if (!Find(hwnd)) {
        return nullptr;
    }
    // The minimise and maximise branches may have shown it already, and a second show is avoided.
    if (wantShow && !(Find(hwnd)->style & WS_VISIBLE)) {
        ShowWindow(hwnd, SW_SHOW);
    }
    if (Find(hwnd) && IsTop(*Find(hwnd))) {
        platform::instance::AnnounceInstance();  // other instances may look for it now
    }
    return Find(hwnd) ? hwnd : nullptr;
}

// Order: tell the parents, destroy owned windows, hide, give up focus and capture, send WM_DESTROY
// down the tree, then WM_NCDESTROY from the bottom up. Any of these may run handlers that finish
// the job early, which still counts as success.
BOOL DestroyWindow(HWND hwnd) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w || hwnd == s.desktop || w->destroying) {
        return FALSE;
    }
    // A repeated call from one of the handlers now returns FALSE at the check above.
    w->destroying = true;
    // Covers all messages that follow: if a handler throws, the tree is still freed.
    DestructionGuard guard{hwnd};
    NotifyParents(hwnd, WM_DESTROY);
    // Owned windows go first.
    std::vector<HWND> owned;
    // Collected first, as destroying a window changes topLevels.
    for (HWND t : s.topLevels) {
        if (Window* o = Find(t); o && o->owner == hwnd) {
            owned.push_back(t);
        }
    }
    for (HWND o : owned) {
        DestroyWindow(o);
    }
    if (!Find(hwnd)) {
        return TRUE;
    }
    // Hidden while its rectangles are still valid, so what it covered can be worked out.
    // Activation is allowed to move on just when this window is the active one.
    if (Find(hwnd)->style & WS_VISIBLE) {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         (s.active == hwnd ? 0 : SWP_NOACTIVATE));
    }
    // Focus and capture leave before WM_DESTROY, while the window can still answer the messages
    // this causes.
    ReleaseStateOf(hwnd, true);
    if (!Find(hwnd)) {
        return TRUE;
    }
    SendDestroyTree(hwnd);
    NcDestroyTree(hwnd);
    RefreshDCs();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

// A child of a minimised window still counts as visible here, unlike in IsVisibleChain.
BOOL IsWindowVisible(HWND hwnd) {
    return VisibleUp(hwnd, false);
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // No change of state, so no WM_ENABLE is sent.
    if (bool(enable) == !wasDisabled) {
        return wasDisabled;
    }
    if (enable) {
        w->style &= ~DWORD(WS_DISABLED);
    } else {
        // Set before capture and focus are taken away, so the handlers that run then already find
        // the window disabled.
        w->style |= WS_DISABLED;
        if (S().capture && (S().capture == hwnd || IsChild(hwnd, S().capture))) {
            HWND old = S().capture;
            // Cleared before the message, so the handler of WM_CANCELMODE no longer sees itself as
            // the capture window.
            S().capture = nullptr;
            Send(old, WM_CANCELMODE);
        }
        HWND focus = S().focus;
        // Focus inside a descendant has to go as well, since keys must not reach a control of a
        // disabled window.
        if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
            FocusWindow(nullptr);
        }
    }
    if (Find(hwnd)) {
        Send(hwnd, WM_ENABLE, enable ? TRUE : FALSE);
    }
    return wasDisabled;
}

// True at any depth, but not for the window itself. Ownership does not count, as the climb ends at
// a top-level window.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    if (!Find(parent)) {
        return FALSE;
    }
    while (w && !IsTop(*w)) {
        if (w->parent == parent) {
            return TRUE;
        }
        w = Find(w->parent);
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return nullptr;
    }
    // A top-level window has its owner as parent here, possibly null; the desktop stored in its
    // parent field is not given out.
    return IsTop(*w) ? w->owner : w->parent;
}

// Moves the window with its subtree to another parent and keeps its position relative to the
// parent. Null and the desktop both make it a top-level window.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = Find(child);
    if (!w || child == S().desktop) {
        return nullptr;
    }
    if (newParent == S().desktop) {
        newParent = nullptr;
    }
    // Putting a window under itself or under one of its descendants would close a loop that walks
    // up the tree could not leave.
    if (newParent && (!Find(newParent) || newParent == child || IsChild(child, newParent))) {
        return nullptr;
    }
    // The old parent, visible area and position are read before relinking, since all three depend
    // on the present parent.
    HWND old = GetParent(child);
    bool visible = IsVisibleChain(child);
    Region oldArea = visible ? VisibleRegion(child, true) : Region();
    RECT wr;
    GetWindowRect(child, &wr);
    POINT oldOrg = ParentOrigin(*w);
    RECT rel{wr.left - oldOrg.x, wr.top - oldOrg.y, wr.right - oldOrg.x, wr.bottom - oldOrg.y};
    // Comes before the style and parent change, because these select the list the window is
    // removed from.
    Unlink(*w);
    if (newParent) {
        w->parent = newParent;
        w->owner = nullptr;
        w->style = (w->style & ~DWORD(WS_POPUP)) | WS_CHILD;
        // The window enters its new list at the top of the z-order, as it does in the top-level
        // case.
        Find(newParent)->children.insert(Find(newParent)->children.begin(), child);
    } else {
        w->parent = Desktop();
        w->style &= ~DWORD(WS_CHILD);
        S().topLevels.insert(S().topLevels.begin(), child);
    }
    POINT org = ParentOrigin(*w);
    // A child at (130, 80) in a parent with client origin (100, 50) sits at (30, 30). Under a new
    // origin of (300, 200) it belongs at (330, 230), so the shift is 200, 150.
    int dx = rel.left + org.x - w->wr.left, dy = rel.top + org.y - w->wr.top;
    // Rectangles and update regions are in screen coordinates for all windows, so each descendant
    // has to move by the same amount.
    std::function<void(HWND)> shift = [&](HWND h) {
        Window* x = Find(h);
        if (!x) {
            return;
        }
        OffsetRect(&x->wr, dx, dy);
        OffsetRect(&x->cr, dx, dy);
        x->update.Offset(dx, dy);
        for (HWND c : x->children) {
            shift(c);
        }
    };
    shift(child);
    if (visible) {
        // Run after the move, so that what the window still covers in its new place is left out.
        InvalidateUncovered(child, oldArea);
    }
    if (IsVisibleChain(child)) {
        InvalidateScreen(child, Region(Find(child)->wr), true, true, true);
    }
    RefreshDCs();
    // Null means failure, so a window that had no parent reports the desktop instead.
    return old ? old : Desktop();
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (!w) {
        return nullptr;
    }
    if (relation == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front();
    }
    if (relation == GW_OWNER) {
        return IsTop(*w) ? w->owner : nullptr;
    }
    // The desktop is in no sibling list.
    if (hwnd == S().desktop) {
        return nullptr;
    }
    auto& list = SiblingList(*w);
    auto it = std::find(list.begin(), list.end(), hwnd);
    if (it == list.end()) {
        return nullptr;
    }
    switch (relation) {
        case GW_HWNDFIRST:
            return list.front();
        case GW_HWNDLAST:
            return list.back();
        // The list runs from the top down, so next means the window just below and previous the
        // one just above.
        case GW_HWNDNEXT:
            return it + 1 == list.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV:
            return it == list.begin() ? nullptr : *(it - 1);
        default:
            return nullptr;
    }
}

HWND GetDesktopWindow() {
    return Desktop();
}

// The desktop's children are held in topLevels, so it cannot go through GetWindow like the others.
HWND GetTopWindow(HWND hwnd) {
    if (!hwnd) {
        hwnd = Desktop();
    }
    if (hwnd == Desktop()) {
        return S().topLevels.empty() ? nullptr : S().topLevels.front();
    }
    return GetWindow(hwnd, GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT relation) {
    return GetWindow(hwnd, relation);
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    std::shared_ptr<WindowClass> cls;
    if (className) {
        cls = FindClass(className);
        if (!cls) {
            // A class not registered here may still be in use by another running instance.
            return platform::instance::FindRemoteWindow(className, windowName);
        }
    }
    for (HWND h : S().topLevels) {
        Window* w = Find(h);
        // A window on its way out is not offered to callers any more.
        if (!w || w->destroying) {
            continue;
        }
        if (cls && w->cls != cls) {
            continue;
        }
        // Compares the stored text exactly, case included, without asking the window procedure.
        if (windowName && w->text != windowName) {
            continue;
        }
        return h;
    }
    // Not here: a window of another running instance.
    return platform::instance::FindRemoteWindow(className, windowName);
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) {
        return FALSE;
    }
    // The callback may create, destroy or reorder windows, so a snapshot is walked. Windows gone
    // by their turn are skipped, and new ones are not visited.
    std::vector<HWND> list = S().topLevels;
    for (HWND h : list) {
        if (Find(h) && !proc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

namespace {
// Lists a window before its own children, siblings from the top down.
void CollectDescendants(HWND h, std::vector<HWND>& out) {
    Window* w = Find(h);
    if (!w) {
        return;
    }
    for (HWND c : w->children) {
        out.push_back(c);
        CollectDescendants(c, out);
    }
}
}  // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc || !Find(parent)) {
        return FALSE;
    }
    // The whole tree is gathered before the first callback, so changes the callback makes cannot
    // disturb the walk.
    std::vector<HWND> list;
    CollectDescendants(parent, list);
    for (HWND h : list) {
        if (Find(h) && !proc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

// Looks at direct children alone. If several share an id, the first in z-order is returned.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Find(dialog);
    if (!w) {
        return nullptr;
    }
    for (HWND c : w->children) {
        if (Window* cw = Find(c); cw && int(cw->id) == id) {
            return c;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    // The id field of a top-level window holds its menu handle, so 0 is returned rather than part
    // of that handle.
    return w && !IsTop(*w) ? int(w->id) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    // A missing control gives 0, which the caller cannot tell from a control that answered 0.
    return item ? SendMessage(item, msg, wParam, lParam) : 0;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return FALSE;
    }
    // An existing value is replaced; the map stores the handle and does not release the old one.
    w->props[PropKey(name)] = data;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return nullptr;
    }
    auto it = w->props.find(PropKey(name));
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return nullptr;
    }
    auto it = w->props.find(PropKey(name));
    if (it == w->props.end()) {
        return nullptr;
    }
    HANDLE h = it->second;
    w->props.erase(it);
    // The handle goes back to the caller, as the window did not own what it refers to.
    return h;
}

HINSTANCE GetWindowInstance(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->instance : nullptr;
}

// Text.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    // Sent as a message so that a control with its own text handling can take it. Null is passed
    // on as an empty string.
    return BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!Find(hwnd) || !buffer || size <= 0) {
        return 0;
    }
    // Ends the buffer first, so a procedure that ignores WM_GETTEXT still leaves a valid empty
    // string.
    buffer[0] = 0;
    return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!Find(hwnd)) {
        return 0;
    }
    return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Window longs.
LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    if (index >= 0) {
        // Reads a full LONG_PTR when it fits and a LONG otherwise. With 8-byte LONG_PTR, 4-byte
        // LONG and 12 extra bytes, offset 0 reads 8 bytes and offset 8 reads 4; offset 10 gives 0.
        if (std::size_t(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            LONG_PTR v;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        if (std::size_t(index) + sizeof(LONG) <= w->extra.size()) {
            LONG v;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        return 0;
    }
    switch (index) {
        case GWL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWL_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
        case GWL_ID:
            return w->id;
        case GWL_STYLE:
            return LONG_PTR(w->style);
        case GWL_EXSTYLE:
            return LONG_PTR(w->exStyle);
        case GWL_USERDATA:
            return w->userData;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // Read first, so that the value returned has the same width as the one about to be replaced.
    LONG_PTR old = GetWindowLong(hwnd, index);
    if (index >= 0) {
        // Chooses the width by the same rule as GetWindowLong, so a value written at an offset is
        // read back the same way.
        if (std::size_t(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            std::memcpy(w->extra.data() + index, &value, sizeof value);
        } else if (std::size_t(index) + sizeof(LONG) <= w->extra.size()) {
            LONG v = LONG(value);
            std::memcpy(w->extra.data() + index, &v, sizeof v);
        }
        return old;
    }
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is ignored, since the next message would call it.
            if (value) {
                w->proc = reinterpret_cast<WNDPROC>(value);
            }
            break;
        case GWL_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            break;
        case GWL_ID:
            w->id = value;
            break;
        case GWL_STYLE: {
            // The visible, minimised and maximised states keep their own calls.
            const DWORD kept = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;
            DWORD v = DWORD(value);
            // While the window is being destroyed its style stays fixed, because the remaining
            // steps read it to find the sibling list.
            if (w->destroying) {
                break;
            }
            // The three state bits come from the present style and the rest from the new value, so
            // passing WS_VISIBLE here does not show the window.
            w->style = (w->style & kept) | (v & ~kept);
            break;
        }
        case GWL_EXSTYLE:
            w->exStyle = DWORD(value);
            break;
        case GWL_USERDATA:
            w->userData = value;
            break;
        case GWL_HWNDPARENT: {
            // A new owner: null or an existing window, whose top-level window owns this one.
            HWND owner = reinterpret_cast<HWND>(value);
            // A child has a parent and no owner, so it is refused here; SetParent is the call for
            // it.
            if (!IsTop(*w) || (owner && !Find(owner))) {
                return 0;
            }
            owner = owner ? TopLevelOf(owner) : nullptr;
            // Follows the chain of owners upward. If A owns B, making B the owner of A meets A
            // after one step and is refused; a loop would make the recursion over owned windows
            // endless.
            for (HWND o = owner; o; o = Find(o) ? Find(o)->owner : nullptr) {
                if (o == hwnd) {
                    return 0;  // no window owns itself, directly or through others
                }
            }
            w->owner = owner;
            break;
        }
        default:
            return 0;
    }
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    if (index >= 0) {
        // Two bytes have to fit: with 4 extra bytes the last valid offset is 2.
        if (std::size_t(index) + 2 > w->extra.size()) {
            return 0;
        }
        WORD v;
        std::memcpy(&v, w->extra.data() + index, 2);
        return v;
    }
    // Fields wider than 16 bits lose their upper part.
    return WORD(GetWindowLong(hwnd, index));
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    WORD old = GetWindowWord(hwnd, index);
    if (index >= 0) {
        if (std::size_t(index) + 2 <= w->extra.size()) {
            std::memcpy(w->extra.data() + index, &value, 2);
        }
        return old;
    }
    // Of the negative indexes just the id can be written as a word; for others the old value is
    // returned and nothing changes.
    if (index == GWW_ID) {
        w->id = value;
    }
    return old;
}
