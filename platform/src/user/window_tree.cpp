// The window tree: the window table, sibling lists in z-order, parents, owners and the
// relations and searches of the tree.
#include <algorithm>
#include <functional>

#include "instance/remote_windows.h"
#include "user/user_state.h"
#include "user/window_tree.h"

namespace platform::user {

// Never destroyed, for the same reason as the GDI object table: static destructors of other
// libraries may still destroy their windows.
State& S() {
    static auto* s = new State;
    return *s;
}

// Gives null for a handle not in the table. The pointer is good only until the window is freed, so
// look it up again after anything that may run a window procedure.
Window* Find(HWND hwnd) {
    return S().windows.Find(reinterpret_cast<std::uintptr_t>(hwnd));
}

// Picks the list that holds the window: the shared topLevels, or its parent's children. The choice
// depends on the window's current place in the tree, so call it before changing the parent if the
// old list is meant.
std::vector<HWND>& SiblingList(Window& w) {
    if (IsTop(w)) {
        return S().topLevels;
    }
    Window* p = Find(w.parent);
    static std::vector<HWND> none;
    // Emptied on each call, so nothing a caller added for one orphaned window shows up for the
    // next.
    none.clear();
    return p ? p->children : none;
}

// A top-level window gives itself. If a parent is missing on the way, the highest window reached
// is returned.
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
        w = Find(w->parent);
        // The icon test comes after the step to the parent, so the starting window may itself be
        // minimised and still count as visible.
        if (!w || (onScreen && (w->style & WS_MINIMIZE))) {
            return false;
        }
    }
}

}  // namespace

bool IsVisibleChain(HWND hwnd) {
    return VisibleUp(hwnd, true);
}

// The parent's client corner in screen coordinates, from which child positions are measured.
POINT ParentOrigin(const Window& w) {
    if (IsTop(w)) {
        return POINT{0, 0};
    }
    Window* p = Find(w.parent);
    return p ? POINT{p->cr.left, p->cr.top} : POINT{0, 0};
}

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
    // A topmost window goes to the very front; any other passes the leading topmost ones. With T1,
    // T2, A in the list, a new B gives T1, T2, B, A.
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

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

BOOL IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

BOOL IsWindowVisible(HWND hwnd) {
    // Unlike IsVisibleChain, a minimised ancestor does not matter here.
    return VisibleUp(hwnd, false);
}

// True at any depth below the parent. A window is not its own child, and owned windows do not
// count, because the walk stops at a top-level window.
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

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return nullptr;
    }
    // A top-level window reports its owner, which may be null.
    return IsTop(*w) ? w->owner : w->parent;
}

// Moves a window to another parent, keeping its offset from the parent's client origin. Null is
// returned only for a refusal, so a window that had neither parent nor owner gets the desktop as
// its old parent.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = Find(child);
    if (!w || child == S().desktop) {
        return nullptr;
    }
    if (newParent == S().desktop) {
        newParent = nullptr;
    }
    // Putting a window inside itself or its own descendant would make a ring, and the walks up the
    // tree would never end.
    if (newParent && (!Find(newParent) || newParent == child || IsChild(child, newParent))) {
        return nullptr;
    }
    HWND old = GetParent(child);
    bool visible = IsVisibleChain(child);
    // Measured before the move, while the window still covers its old place.
    Region oldArea = visible ? VisibleRegion(child, true) : Region();
    RECT wr;
    GetWindowRect(child, &wr);
    POINT oldOrg = ParentOrigin(*w);
    RECT rel{wr.left - oldOrg.x, wr.top - oldOrg.y, wr.right - oldOrg.x, wr.bottom - oldOrg.y};
    // Must precede the change of parent, because the list to remove it from is found through the
    // current one.
    Unlink(*w);
    if (newParent) {
        w->parent = newParent;
        w->owner = nullptr;
        w->style = (w->style & ~DWORD(WS_POPUP)) | WS_CHILD;
        // Unlike a newly created child, a moved one goes to the top of the z-order.
        Find(newParent)->children.insert(Find(newParent)->children.begin(), child);
    } else {
        w->parent = Desktop();
        w->style &= ~DWORD(WS_CHILD);
        S().topLevels.insert(S().topLevels.begin(), child);
    }
    POINT org = ParentOrigin(*w);
    // A left edge at 110 under a parent origin of 100 has offset 10; with a new origin of 300 it
    // belongs at 310, so dx is 200.
    int dx = rel.left + org.x - w->wr.left, dy = rel.top + org.y - w->wr.top;
    // Every descendant stores screen coordinates too, so rectangles and pending update regions of
    // the whole subtree move by the same distance.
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
        InvalidateUncovered(child, oldArea);
    }
    // Checked again, since the new parent may be hidden or minimised.
    if (IsVisibleChain(child)) {
        InvalidateScreen(child, Region(Find(child)->wr), true, true, true);
    }
    RefreshDCs();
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
        case GW_HWNDNEXT:
            // Lists run from the top of the z-order down, so the next window is the one below.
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

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd) {
        hwnd = Desktop();
    }
    // Top-level windows are kept in topLevels rather than in the desktop's children, so GW_CHILD
    // would not find them.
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
            // A class unknown here may still have windows in another running instance.
            return platform::instance::FindRemoteWindow(className, windowName);
        }
    }
    // Searches from the top of the z-order, so the uppermost match wins. A null class or window
    // name matches anything.
    for (HWND h : S().topLevels) {
        Window* w = Find(h);
        if (!w || w->destroying) {
            continue;
        }
        if (cls && w->cls != cls) {
            continue;
        }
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
    // Walks a copy, because the callback may create, destroy or reorder windows. Windows that have
    // gone are skipped, and new ones are not visited.
    std::vector<HWND> list = S().topLevels;
    for (HWND h : list) {
        if (Find(h) && !proc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

namespace {
// Lists each child before its own children: A holding a1, followed by B, gives A, a1, B.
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
    std::vector<HWND> list;
    // The list is complete before the first callback, so changes the callback makes to the tree
    // cannot disturb the walk.
    CollectDescendants(parent, list);
    for (HWND h : list) {
        if (Find(h) && !proc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

// Looks at direct children only. If several share an id, the one highest in the z-order is
// returned.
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
    // A top-level window gives 0, as its id field holds the menu value passed at creation.
    return w && !IsTop(*w) ? int(w->id) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    // A missing item gives 0, which a handler may return as well.
    return item ? SendMessage(item, msg, wParam, lParam) : 0;
}
