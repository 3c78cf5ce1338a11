// MDI clients: their children, activation and the children leaving.
#include "mdi/mdi_state.h"

#include <algorithm>
#include <map>

#include "platform/cp1251.h"
#include "user/user_state.h"

namespace platform::mdi {
namespace {

// Keeps one Client record per MDI client window, keyed by its handle, and holds it in step with
// the real windows. Sync matches the child list to the window tree, Activate moves the activation,
// and RemoveChild hands it on when the active child leaves. Messages sent on the way can run
// handlers that drop the client, so these methods save its handle and look the record up again
// instead of relying on the old reference. Being map nodes, records stay in place while other
// clients come and go.
std::map<HWND, Client>& Clients() {
    static std::map<HWND, Client> clients;
    return clients;
}

bool Dying(HWND hwnd) {
    user::Window* w = user::Find(hwnd);
    // A window without a record counts as dying too, so callers need no separate check.
    return !w || w->destroying;
}

// The children's system menus name their own keys: Ctrl+F4 closes, Ctrl+F6 goes to the next.
void AdjustSystemMenu(HWND child) {
    HMENU sys = GetSystemMenu(child, FALSE);
    if (!sys) {
        return;
    }
    ModifyMenu(sys, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE,
               Utf8ToCp1251("&Закрыть\tCtrl+F4").c_str());
    // The command changes along with the text, from SC_TASKLIST to SC_NEXTWINDOW.
    ModifyMenu(sys, SC_TASKLIST, MF_BYCOMMAND | MF_STRING, SC_NEXTWINDOW,
               Utf8ToCp1251("С&ледующее\tCtrl+F6").c_str());
}

void Renumber(Client& c) {
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        // The id is the position in creation order, so a removal shifts the later children: with
        // firstChild 100, dropping the second of three moves the third from 102 to 101. The window
        // list reads these ids, so it has to be rebuilt after a renumbering.
        SetWindowLong(c.children[i], GWL_ID, LONG_PTR(c.firstChild + i));
    }
}

// The child windows of the client in z-order, top first.
std::vector<HWND> ZOrder(const Client& c) {
    std::vector<HWND> out;
    for (HWND h = GetWindow(c.hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        out.push_back(h);
    }
    return out;
}

}  // namespace

Client* ClientOf(HWND client) {
    auto it = Clients().find(client);
    return it == Clients().end() ? nullptr : &it->second;
}

Client* ClientOfChild(HWND child) {
    if (!child || !IsWindow(child) || !(GetWindowLong(child, GWL_STYLE) & WS_CHILD)) {
        return nullptr;
    }
    return ClientOf(GetParent(child));
}

Client& AddClient(HWND client) {
    Client& c = Clients()[client];
    // The handle may already have a record, which must not leak its children or menus into the new
    // one.
    c = Client{};
    c.hwnd = client;
    return c;
}

void DropClient(HWND client) {
    Clients().erase(client);
}

HWND FrameOf(const Client& c) {
    return GetParent(c.hwnd);
}

void Sync(Client& c) {
    bool changed = false;
    // A child moved to another parent is gone as well, though its window still exists.
    auto gone = [&](HWND h) { return !IsWindow(h) || GetParent(h) != c.hwnd; };
    std::size_t before = c.children.size();
    std::erase_if(c.children, gone);
    changed = c.children.size() != before;
    for (HWND h : ZOrder(c)) {
        // A child being destroyed can still be in the z-order after RemoveChild has dropped it;
        // the Dying test keeps it from being taken in again.
        if (std::find(c.children.begin(), c.children.end(), h) == c.children.end() && !Dying(h)) {
            c.children.push_back(h);
            SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) | WS_EX_MDICHILD);
            AdjustSystemMenu(h);
            changed = true;
        }
    }
    if (c.active && gone(c.active)) {
        // This only forgets the handle; no successor is chosen and no message is sent here.
        c.active = nullptr;
    }
    if (changed) {
        Renumber(c);
    }
}

std::vector<HWND> UsableChildren(const Client& c, bool skipDisabled) {
    std::vector<HWND> out;
    for (HWND h : ZOrder(c)) {
        if (std::find(c.children.begin(), c.children.end(), h) == c.children.end() || Dying(h) ||
            !IsWindowVisible(h) || (skipDisabled && !IsWindowEnabled(h))) {
            continue;
        }
        out.push_back(h);
    }
    return out;
}

void DefaultChildPlace(Client& c, int& x, int& y, int& w, int& h) {
    // A client not yet laid out (children made while the frame is being set up) measures by
    // its frame, or by the screen.
    RECT rc;
    GetClientRect(c.hwnd, &rc);
    if (IsRectEmpty(&rc)) {
        GetClientRect(FrameOf(c), &rc);
    }
    if (IsRectEmpty(&rc)) {
        rc = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // One defaulted value replaces both of the pair, here and for the position below.
    if (w == CW_USEDEFAULT || h == CW_USEDEFAULT) {
        w = std::max(int(rc.right) * 3 / 4, GetSystemMetrics(SM_CXMIN));
        h = std::max(int(rc.bottom) * 3 / 4, GetSystemMetrics(SM_CYMIN));
    }
    if (x == CW_USEDEFAULT || y == CW_USEDEFAULT) {
        int off = c.nextCascade * step;
        // In an 800 by 600 client a default child is 600 by 450; with a step of 24, offset 144
        // still fits (594), but 168 would reach 618, so the cascade restarts at 0. Slot 0 is
        // exempt, since a child too large for it fits nowhere better.
        if (c.nextCascade > 0 && (off + w > rc.right || off + h > rc.bottom)) {
            c.nextCascade = 0;
            off = 0;
        }
        ++c.nextCascade;
        x = off;
        y = off;
    }
}

void Activate(Client& c, HWND child) {
    // Null passes this check and means that no child is to be active.
    if (child && (std::find(c.children.begin(), c.children.end(), child) == c.children.end() ||
                  Dying(child))) {
        return;
    }
    HWND old = c.active && IsWindow(c.active) && !Dying(c.active) ? c.active : nullptr;
    HWND client = c.hwnd;
    HWND top = user::TopLevelOf(client);
    bool frameActive = top && GetActiveWindow() == top;
    // Already active: the child is only raised and given the focus, without activation messages.
    if (old == child) {
        if (child) {
            SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            HWND focus = GetFocus();
            if (frameActive && focus != child && !IsChild(child, focus)) {
                SetFocus(child);
            }
        }
        return;
    }
    bool carryMaximized = old && child && IsZoomed(old);
    // Set before any message goes out, so that handlers see the new active child and a nested
    // Activate can be noticed below.
    c.active = child;
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old),
                    reinterpret_cast<LPARAM>(child));
    }
    // The deactivation handlers may have destroyed the client, which would leave c dangling.
    Client* still = ClientOf(client);
    if (!still) {
        return;
    }
    // If a handler has activated yet another child, that later choice stands and this one is not
    // finished.
    if (child && IsWindow(child) && still->active == child) {
        if (carryMaximized) {
            // The maximised state goes over to the child now active.
            if (!IsZoomed(child)) {
                ShowWindow(child, SW_SHOWMAXIMIZED);
            }
            if (IsWindow(old) && IsZoomed(old)) {
                ShowWindow(old, SW_RESTORE);
            }
        }
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessage(child, WM_NCACTIVATE, frameActive ? TRUE : FALSE, 0);
        SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old),
                    reinterpret_cast<LPARAM>(child));
        HWND focus = GetFocus();
        if (frameActive && IsWindow(child) && focus != child && !IsChild(child, focus)) {
            SetFocus(child);
        }
    } else if (!child) {
        HWND focus = GetFocus();
        // The focus moves to the client only if it was in the child losing activation; elsewhere
        // it is left alone.
        if (old && (focus == old || IsChild(old, focus)) && IsWindow(client)) {
            SetFocus(client);
        }
    }
    if ((still = ClientOf(client)) != nullptr) {
        UpdateWindowList(*still);
        UpdateFrame(*still);
    }
}

void RemoveChild(Client& c, HWND child) {
    auto it = std::find(c.children.begin(), c.children.end(), child);
    if (it == c.children.end()) {
        return;
    }
    bool wasActive = c.active == child;
    // Read now, because Activate will not see the leaving child as the old one and so cannot carry
    // its maximised state over.
    bool wasMaximized = IsZoomed(child);
    if (c.shown == child) {
        TakeDecorationsOff(c);
    }
    c.children.erase(it);
    Renumber(c);
    HWND client = c.hwnd;
    if (wasActive) {
        // With no active child recorded, Activate sends the leaving window no deactivation
        // messages.
        c.active = nullptr;
        HWND next = nullptr;
        for (HWND h : UsableChildren(c, false)) {
            if (h != child) {
                next = h;
                break;
            }
        }
        // A minimised successor stays an icon.
        if (next && wasMaximized && !IsIconic(next)) {
            ShowWindow(next, SW_SHOWMAXIMIZED);
        }
        if (Client* still = ClientOf(client)) {
            Activate(*still, next);
        }
    }
    // Needed even after Activate, which returns early when there is no successor, and also when an
    // inactive child leaves.
    if (Client* still = ClientOf(client)) {
        UpdateWindowList(*still);
        UpdateFrame(*still);
    }
}

}  // namespace platform::mdi
