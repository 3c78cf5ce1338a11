// The MDICLIENT window class: the workspace of an MDI frame that holds the children, answers the
// WM_MDI messages and keeps a maximised child filling it.
#include <algorithm>

#include "mdi/mdi_state.h"
#include "user/user_state.h"

namespace platform::mdi {
namespace {

// ClientProc looks up the Client record of the window and passes each message to one small
// handler. StartClient makes that record at WM_CREATE and EndClient drops it at WM_NCDESTROY;
// outside that span messages get default handling. Handlers that take a child from the message
// call Sync first and then ignore a handle that is not in the list. Creating, showing or
// activating a window can run other window procedures and even end the client, so handlers with
// work left afterwards keep the HWND and look the record up again.
constexpr const char* kClass = "MDICLIENT";

// Null is never known. The answer is only as fresh as the last Sync, so callers sync before they
// ask.
bool Known(const Client& c, HWND h) {
    return h && std::find(c.children.begin(), c.children.end(), h) != c.children.end();
}

// Returns the new child, or null without a structure or class name or when the window could not be
// created.
HWND Create(Client& c, const MDICREATESTRUCT* in) {
    if (!in || !in->szClass) {
        return nullptr;
    }
    // Placement works on this copy, and the copy is also what the child receives as its creation
    // parameter.
    MDICREATESTRUCT mcs = *in;
    DWORD style = mcs.style;
    // Without MDIS_ALLCHILDSTYLES the caller decides only five bits and the rest is fixed.
    // WS_POPUP | WS_VSCROLL, for example, loses the popup bit, keeps the scroll bar and gains the
    // caption, the sizing border and WS_VISIBLE.
    if (!c.allChildStyles) {
        style = (style & (WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL | WS_DISABLED)) |
                WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU |
                WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VISIBLE;
    } else {
        style |= WS_CHILD;
    }
    // A new child joins a maximised one maximised.
    if (c.active && IsZoomed(c.active) && (style & WS_VISIBLE)) {
        // The minimise bit goes, since a child cannot start in both states. A child created hidden
        // does not get here and keeps the state it asked for.
        style = (style & ~DWORD(WS_MINIMIZE)) | WS_MAXIMIZE;
    }
    DefaultChildPlace(c, mcs.x, mcs.y, mcs.cx, mcs.cy);
    HWND client = c.hwnd;
    // With a first id of 100 and three children present, the new one gets 103. DefFrameProc finds
    // a child by this id when its item in the window list is chosen.
    UINT id = c.firstChild + UINT(c.children.size());
    HWND child = CreateWindowEx(
        WS_EX_MDICHILD, mcs.szClass, mcs.szTitle, style, mcs.x, mcs.y, mcs.cx, mcs.cy, client,
        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), mcs.hOwner, &mcs);
    // The child's own creation code has run by now, so the record is fetched again instead of
    // trusting c.
    Client* now = ClientOf(client);
    if (!child || !now) {
        return child;
    }
    Sync(*now);
    // The child may already have become active while it was being shown; then only the window list
    // needs refreshing.
    if (IsWindowVisible(child) && now->active != child) {
        Activate(*now, child);
    } else {
        UpdateWindowList(*now);
    }
    return child;
}

// Next (the active one goes to the bottom) or previous (the bottom one comes up) child.
void Next(Client& c, HWND from, bool previous) {
    Sync(c);
    std::vector<HWND> z = UsableChildren(c, true);
    // A null or foreign handle means "start from the active child".
    if (!from || !Known(c, from)) {
        from = c.active;
    }
    std::vector<HWND> others;
    for (HWND h : z) {
        if (h != from) {
            others.push_back(h);
        }
    }
    // With no other usable child there is nothing to switch to, and the z-order stays as it is.
    if (others.empty()) {
        return;
    }
    HWND client = c.hwnd;
    // For children A, B, C from the top and from = A, next picks B and previous picks C. From C,
    // next finds nothing below and keeps this default, the top one, A.
    HWND target = previous ? others.back() : others.front();
    if (!previous && from) {
        // The one right below from in the z-order, wrapping around.
        auto it = std::find(z.begin(), z.end(), from);
        if (it != z.end() && it + 1 != z.end()) {
            target = *(it + 1);
        }
    }
    Activate(c, target);
    // Sending the old child to the bottom makes repeated "next" walk through all of them: A, B, C
    // becomes B, C, A. Activation may have destroyed either window, so both are checked.
    if (!previous && from && IsWindow(from) && ClientOf(client)) {
        SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// A maximised child keeps filling the client when it changes size.
void FitMaximized(Client& c) {
    for (HWND h : c.children) {
        if (IsWindow(h) && IsZoomed(h)) {
            MINMAXINFO mmi = user::MinMaxInfo(h);
            SetWindowPos(h, nullptr, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x,
                         mmi.ptMaxSize.y, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// A new client takes its window menu, first child id and child styles from its creation data.
LRESULT StartClient(HWND hwnd, WPARAM wp, LPARAM lp) {
    // The cursor belongs to the class, so the first client sets the arrow for later ones too.
    if (!GetClassLong(hwnd, GCL_HCURSOR)) {
        SetClassLong(hwnd, GCL_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_ARROW)));
    }
    Client& c = AddClient(hwnd);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    // Creation data is optional; without it the menu and first id stay as AddClient left them.
    if (cs && cs->lpCreateParams) {
        auto* ccs = static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        c.windowMenu = ccs->hWindowMenu;
        c.firstChild = ccs->idFirstChild;
    }
    c.allChildStyles = cs && (cs->style & MDIS_ALLCHILDSTYLES);
    return DefWindowProc(hwnd, WM_CREATE, wp, lp);
}

// The result is 0 whether or not the handle was a child. The list entry is not removed here but
// when the child's WM_DESTROY is noticed.
LRESULT DestroyChild(Client& c, HWND child) {
    Sync(c);
    if (Known(c, child)) {
        DestroyWindow(child);
    }
    return 0;
}

LRESULT ActivateChild(Client& c, HWND child) {
    Sync(c);
    if (Known(c, child)) {
        Activate(c, child);
    }
    return 0;
}

// The active child; *maximized says whether it is maximised.
LRESULT GetActive(Client& c, LPARAM maximized) {
    Sync(c);
    // The caller may pass no pointer when it wants only the handle.
    if (maximized) {
        *reinterpret_cast<BOOL*>(maximized) = c.active && IsZoomed(c.active) ? TRUE : FALSE;
    }
    return reinterpret_cast<LRESULT>(c.active);
}

LRESULT MaximizeChild(Client& c, HWND child) {
    Sync(c);
    if (Known(c, child)) {
        HWND client = c.hwnd;
        ShowWindow(child, SW_SHOWMAXIMIZED);
        // Showing the child maximised sends it messages that may end the client, hence the second
        // lookup.
        if (Client* now = ClientOf(client)) {
            Activate(*now, child);
        }
    }
    return 0;
}

LRESULT RestoreChild(Client& c, HWND child) {
    Sync(c);
    if (Known(c, child)) {
        ShowWindow(child, SW_RESTORE);
    }
    return 0;
}

// The frame's new menu and the window menu that carries the list; the old frame menu.
LRESULT SetMenus(Client& c, WPARAM frameMenu, LPARAM windowMenu) {
    HWND client = c.hwnd;
    HWND frame = FrameOf(c);
    HMENU old = GetMenu(frame);
    // The decorations must leave the old menu before it is handed back, or the caller would get it
    // with the child's system menu still in it. This also clears c.shown, so UpdateFrame below
    // decorates whichever menu the frame has now.
    TakeDecorationsOff(c);
    if (frameMenu) {
        SetMenu(frame, reinterpret_cast<HMENU>(frameMenu));
    }
    if (Client* now = ClientOf(client)) {
        if (windowMenu) {
            SetWindowMenu(*now, reinterpret_cast<HMENU>(windowMenu));
        }
        UpdateFrame(*now);
    }
    DrawMenuBar(frame);
    return reinterpret_cast<LRESULT>(old);
}

// A child created becomes active when it shows; a child destroyed leaves.
LRESULT ChildNotice(Client& c, WPARAM wp, LPARAM lp) {
    UINT event = LOWORD(DWORD(wp));
    HWND child = reinterpret_cast<HWND>(lp);
    // WM_PARENTNOTIFY also climbs up from windows inside a child; the parent test lets only direct
    // children through.
    if (event == WM_CREATE && GetParent(child) == c.hwnd) {
        Sync(c);
        // The child is not visible yet. DefMDIChildProc activates it when it is shown and then
        // clears this mark.
        c.pendingShow = child;
        UpdateWindowList(c);
    } else if (event == WM_DESTROY && GetParent(child) == c.hwnd) {
        RemoveChild(c, child);
    }
    return 0;
}

LRESULT Resize(HWND hwnd, WPARAM wp, LPARAM lp) {
    LRESULT r = DefWindowProc(hwnd, WM_SIZE, wp, lp);
    if (Client* now = ClientOf(hwnd)) {
        FitMaximized(*now);
    }
    return r;
}

// The focus goes on to the active child unless it is an icon.
LRESULT PassFocus(Client& c, WPARAM wp, LPARAM lp) {
    Sync(c);
    if (c.active && IsWindow(c.active) && !IsIconic(c.active)) {
        SetFocus(c.active);
        return 0;
    }
    return DefWindowProc(c.hwnd, WM_SETFOCUS, wp, lp);
}

// The client paints the titles of its icons.
LRESULT Paint(const Client& c) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(c.hwnd, &ps);
    // EndPaint follows even without a DC, so that the BeginPaint call is always paired.
    if (dc) {
        PaintIconTitles(c, dc);
    }
    EndPaint(c.hwnd, &ps);
    return 0;
}

LRESULT EndClient(HWND hwnd, WPARAM wp, LPARAM lp) {
    // WM_NCDESTROY is the last message of a window and its children are gone by then. The record
    // is invalid after this, so only the handle is used.
    DropClient(hwnd);
    return DefWindowProc(hwnd, WM_NCDESTROY, wp, lp);
}

LRESULT CALLBACK ClientProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) {
        return StartClient(hwnd, wp, lp);
    }
    Client* c = ClientOf(hwnd);
    if (!c) {
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    HWND child = reinterpret_cast<HWND>(wp);
    switch (msg) {
        case WM_MDICREATE:
            return reinterpret_cast<LRESULT>(Create(*c, reinterpret_cast<MDICREATESTRUCT*>(lp)));
        case WM_MDIDESTROY:
            return DestroyChild(*c, child);
        case WM_MDIACTIVATE:
            return ActivateChild(*c, child);
        case WM_MDIGETACTIVE:
            return GetActive(*c, lp);
        case WM_MDIMAXIMIZE:
            return MaximizeChild(*c, child);
        case WM_MDIRESTORE:
            return RestoreChild(*c, child);
        case WM_MDINEXT:
            Next(*c, child, lp != 0);
            return 0;
        case WM_MDICASCADE:
            return Cascade(*c, UINT(wp)) ? TRUE : FALSE;
        case WM_MDITILE:
            return Tile(*c, UINT(wp)) ? TRUE : FALSE;
        case WM_MDIICONARRANGE:
            ArrangeIcons(*c);
            return 0;
        case WM_MDISETMENU:
            return SetMenus(*c, wp, lp);
        case WM_PARENTNOTIFY:
            return ChildNotice(*c, wp, lp);
        case WM_SIZE:
            return Resize(hwnd, wp, lp);
        case WM_SETFOCUS:
            return PassFocus(*c, wp, lp);
        case WM_PAINT:
            return Paint(*c);
        case WM_NCDESTROY:
            return EndClient(hwnd, wp, lp);
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// The constructor registers the class during static initialisation, so no explicit call is needed
// before a program creates a client.
struct Registrar {
    Registrar() {
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ClientProc;
        // A system colour serves as a class brush when given as its index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_APPWORKSPACE + 1));
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }
};
const Registrar g_registrar;

}  // namespace
}  // namespace platform::mdi
