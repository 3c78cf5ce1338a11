// DefFrameProc, DefMDIChildProc and TranslateMDISysAccel.
#include <algorithm>
#include <string>

#include "mdi/mdi_state.h"

using namespace platform::mdi;

namespace {

// The window procedures of a frame and its children end in these defaults, and the message loop
// offers its keys to TranslateMDISysAccel. Without a Client record the two procedures behave like
// DefWindowProc. Much of the work travels as messages: Ctrl+F6 becomes WM_SYSCOMMAND to the active
// child, whose default turns it into WM_MDINEXT for the client. Default processing and activation
// can end the client, so c is looked up by handle again before it is used afterwards.
HWND ChildWithId(const Client& c, UINT id) {
    for (HWND h : c.children) {
        if (UINT(GetWindowLong(h, GWL_ID)) == id) {
            return h;
        }
    }
    return nullptr;
}

// A child's maximised size hides its caption and frame beyond the client's edges.
void MaximizedPlace(HWND child, MINMAXINFO& mmi) {
    RECT rc;
    GetClientRect(GetParent(child), &rc);
    // For a 600 by 400 client, a 4 pixel frame and a 19 pixel caption, the rectangle grows to -4,
    // -23, 604, 404. The child is then placed at (-4, -23) with size 608 by 427, and its own
    // client area covers the workspace exactly.
    AdjustWindowRectEx(&rc, DWORD(GetWindowLong(child, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLong(child, GWL_EXSTYLE)));
    mmi.ptMaxPosition = POINT{rc.left, rc.top};
    mmi.ptMaxSize = POINT{rc.right - rc.left, rc.bottom - rc.top};
    // The tracking limit is raised where needed, or it could cut the oversized window short. A
    // larger limit already present stays.
    mmi.ptMaxTrackSize.x = std::max(mmi.ptMaxTrackSize.x, mmi.ptMaxSize.x);
    mmi.ptMaxTrackSize.y = std::max(mmi.ptMaxTrackSize.y, mmi.ptMaxSize.y);
}

}  // namespace

LRESULT DefFrameProc(HWND hwnd, HWND hwndClient, UINT msg, WPARAM wp, LPARAM lp) {
    Client* c = hwndClient ? ClientOf(hwndClient) : nullptr;
    if (!c) {
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    switch (msg) {
        case WM_COMMAND: {
            UINT id = LOWORD(DWORD(wp));
            Sync(*c);
            // Menu commands only: a control's notification names no window of the list.
            HWND child = lp == 0 && id >= c->firstChild ? ChildWithId(*c, id) : nullptr;
            if (child) {
                // An item of the window list.
                if (IsIconic(child)) {
                    // An icon chosen from the list is opened first. If that destroys the child,
                    // the client ignores the activation that follows, because the handle is no
                    // longer in its list.
                    ShowWindow(child, SW_RESTORE);
                }
                SendMessage(hwndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
                return 0;
            }
            // The button's item carries SC_RESTORE, which lies in this range of system commands.
            // The window list was searched first, so an id found there wins.
            if (id >= 0xF000 && c->shown && IsWindow(c->shown)) {
                // The restore button of the maximised child in the menu bar.
                SendMessage(c->shown, WM_SYSCOMMAND, id, 0);
                return 0;
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        }
        case WM_SIZE:
            // A minimised frame has no useful client area, and following it would shrink the
            // workspace. Otherwise the client fills the frame, and its own WM_SIZE then refits a
            // maximised child.
            if (wp != SIZE_MINIMIZED) {
                RECT rc;
                GetClientRect(hwnd, &rc);
                MoveWindow(hwndClient, 0, 0, rc.right, rc.bottom, TRUE);
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_SETFOCUS:
            // The client passes the focus on to the active child.
            SetFocus(hwndClient);
            return 0;
        case WM_NCACTIVATE: {
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            // The active child's caption is drawn active or inactive along with the frame's.
            if ((c = ClientOf(hwndClient)) != nullptr && c->active && IsWindow(c->active)) {
                SendMessage(c->active, WM_NCACTIVATE, wp, 0);
            }
            return r;
        }
        case WM_SETTEXT:
            // While a maximised child is shown, the text is kept as the frame's own title and the
            // caption is composed from it. SetFrameTitle writes straight to DefWindowProc, so this
            // case is not entered again.
            if (c->shown) {
                SetFrameTitle(*c, lp ? reinterpret_cast<const char*>(lp) : "");
                return TRUE;
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_MENUCHAR:
            // Alt+- opens the active child's system menu.
            if (LOWORD(DWORD(wp)) == '-' && c->active && IsWindow(c->active)) {
                // The child's system menu is then item 0 of the menu bar, and MNC_EXECUTE with 0
                // opens that item.
                if (c->shown) {
                    return MAKELRESULT(0, MNC_EXECUTE);
                }
                // Posted, not sent, so that the current menu can close before the child's menu
                // opens.
                PostMessage(c->active, WM_SYSCOMMAND, SC_KEYMENU, ' ');
                return MAKELRESULT(0, MNC_CLOSE);
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Client* c = ClientOfChild(hwnd);
    if (!c) {
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    // The handle outlives the record, so it is kept for the later lookups.
    HWND client = c->hwnd;
    switch (msg) {
        case WM_CHILDACTIVATE:
            Sync(*c);
            Activate(*c, hwnd);
            return 0;
        case WM_SETFOCUS:
            if (c->active != hwnd) {
                Sync(*c);
                Activate(*c, hwnd);
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_GETMINMAXINFO: {
            // The default runs first because its values are partly overwritten and partly used as
            // lower bounds.
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            if (auto* mmi = reinterpret_cast<MINMAXINFO*>(lp)) {
                MaximizedPlace(hwnd, *mmi);
            }
            return r;
        }
        case WM_WINDOWPOSCHANGED: {
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
            // Another child that is merely shown again while one is active does not take over; it
            // must be the one marked at its creation. The mark is cleared before activating, so a
            // nested message does not act on it again.
            if ((c = ClientOf(client)) != nullptr && pos && (pos->flags & SWP_SHOWWINDOW) &&
                (!c->active || c->pendingShow == hwnd)) {
                // A new child, or the first one to show, becomes the active one.
                c->pendingShow = nullptr;
                Sync(*c);
                Activate(*c, hwnd);
            }
            if ((c = ClientOf(client)) != nullptr && pos &&
                (pos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
                UpdateWindowList(*c);  // now that the child's visibility changed
            }
            // Any change of position may move an icon or turn it into a window, so its title is
            // erased at the old place and drawn at the new one.
            if ((c = ClientOf(client)) != nullptr) {
                RefreshIconTitle(*c, hwnd);
            }
            return r;
        }
        case WM_NCACTIVATE: {
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            if ((c = ClientOf(client)) != nullptr && IsIconic(hwnd)) {
                RefreshIconTitle(*c, hwnd);  // the active icon's title is highlighted
            }
            return r;
        }
        case WM_SIZE: {
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            if ((c = ClientOf(client)) != nullptr) {
                if (wp == SIZE_MAXIMIZED && c->active != hwnd) {
                    Sync(*c);
                    Activate(*c, hwnd);
                }
                // Restoring or minimising matters here as much as maximising: UpdateFrame then
                // takes the child's box and button off the frame again.
                if ((c = ClientOf(client)) != nullptr) {
                    UpdateFrame(*c);
                }
            }
            return r;
        }
        case WM_SYSCOMMAND:
            // The system uses the low four bits itself. A drag by the caption arrives as 0xF012,
            // and the mask turns it into 0xF010, SC_MOVE.
            switch (wp & 0xFFF0) {
                case SC_NEXTWINDOW:
                    SendMessage(client, WM_MDINEXT, reinterpret_cast<WPARAM>(hwnd), 0);
                    return 0;
                case SC_PREVWINDOW:
                    SendMessage(client, WM_MDINEXT, reinterpret_cast<WPARAM>(hwnd), 1);
                    return 0;
                case SC_MOVE:
                case SC_SIZE:
                    // A maximised child must stay fitted to the client, so moving and sizing are
                    // swallowed.
                    if (IsZoomed(hwnd)) {
                        return 0;
                    }
                    break;
                default:
                    break;
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_CLOSE:
            // Closing goes through the client, which destroys the window only if it is a known
            // child.
            SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd), 0);
            return 0;
        case WM_PAINT:
            if (IsIconic(hwnd) && !GetClassLong(hwnd, GCL_HICON)) {
                // An icon without a class icon shows the standard application icon.
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(hwnd, &ps);
                RECT rc;
                GetClientRect(hwnd, &rc);
                FillRect(dc, &rc, GetSysColorBrush(COLOR_APPWORKSPACE));
                DrawIcon(dc, 0, 0, LoadIcon(nullptr, IDI_APPLICATION));
                EndPaint(hwnd, &ps);
                return 0;
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_ERASEBKGND:
            // Reporting the background as erased avoids painting it twice, since WM_PAINT fills
            // the whole icon itself.
            if (IsIconic(hwnd) && !GetClassLong(hwnd, GCL_HICON)) {
                return 1;  // painted with the icon
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
            if ((c = ClientOf(client)) != nullptr) {
                UpdateWindowList(*c);
                RefreshIconTitle(*c, hwnd);
                // Passing the unchanged frame title composes the caption again with the child's
                // new text.
                if (c->shown == hwnd) {
                    SetFrameTitle(*c, c->frameTitle);
                }
            }
            return r;
        }
        case WM_MENUCHAR:
            // Alt+- in a child: its own system menu.
            if (LOWORD(DWORD(wp)) == '-') {
                PostMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
                return MAKELRESULT(0, MNC_CLOSE);
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_DESTROY:
            // The stored rectangle is the only record of where the title was drawn, so it is
            // invalidated before the entry goes.
            if (auto it = c->iconTitles.find(hwnd); it != c->iconTitles.end()) {
                InvalidateRect(client, &it->second, TRUE);
                c->iconTitles.erase(it);
            }
            RemoveChild(*c, hwnd);
            return DefWindowProc(hwnd, msg, wp, lp);
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// TRUE means the key was used and the message loop should not dispatch it as well.
BOOL TranslateMDISysAccel(HWND hwndClient, MSG* msg) {
    Client* c = ClientOf(hwndClient);
    if (!c || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    // Alt must be up, so Ctrl+Alt+F4 is left alone, as is plain Alt+F4, which belongs to the
    // frame.
    if (!control || alt || (msg->wParam != VK_F4 && msg->wParam != VK_F6)) {
        return FALSE;
    }
    Sync(*c);
    HWND active = c->active;
    if (!active || !IsWindow(active) || !IsWindowEnabled(active)) {
        return FALSE;
    }
    // Shift only matters for F6: Ctrl+Shift+F6 goes backwards, while Ctrl+F4 closes with or
    // without it.
    WPARAM cmd = msg->wParam == VK_F4               ? SC_CLOSE
                 : (GetKeyState(VK_SHIFT) & 0x8000) ? SC_PREVWINDOW
                                                    : SC_NEXTWINDOW;
    SendMessage(active, WM_SYSCOMMAND, cmd, 0);
    return TRUE;
}
