// TMDIFrame: the MDI client as the frame's client, the window menu, DefFrameProc as the default
// processing, and commands routed through the active child and the client.
#include "owl/mdi.h"

#include "owl/applicat.h"
#include "mdi/mdi_state.h"

// Runs an MDI main window: it keeps the frame menu and the client's window list in step, and
// steers commands to the active child before the frame handles them. Command routing and command
// enabling both begin at CommandStart, so an item's enabled state and its handler are looked up
// from the same window. Unhandled messages go to DefFrameProc together with the client's handle.
// The client may be absent or not yet created, and the methods check for that.
DEFINE_RESPONSE_TABLE1(TMDIFrame, TFrameWindow)
    EV_WM_INITMENUPOPUP
END_RESPONSE_TABLE;

TMDIFrame::TMDIFrame() = default;

TMDIFrame::TMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd, TModule* module) {
    TWindow::Init(nullptr, title, module);
    TFrameWindow::Init(&clientWnd, false);
    Init(menuResId);
}

TMDIFrame::~TMDIFrame() = default;

void TMDIFrame::Init(TResId menuResId) {
    if (menuResId) {
        AssignMenu(menuResId);
    }
}

TMDIClient* TMDIFrame::GetClientWindow() const {
    // Gives null when the frame's client is some other kind of window, so callers must test the
    // result.
    return dynamic_cast<TMDIClient*>(ClientWnd);
}

// Picks the first top-level popup holding a command from CM_CASCADECHILDREN to CM_CLOSECHILDREN.
// That popup is where the MDI client lists its children.
HMENU TMDIFrame::FindWindowMenu(HMENU menu) {
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU popup = ::GetSubMenu(menu, i);
        if (!popup) {
            continue;
        }
        // One match is enough; GetMenuState answers -1 for an id the popup lacks.
        for (UINT id = CM_CASCADECHILDREN; id <= CM_CLOSECHILDREN; ++id) {
            if (::GetMenuState(popup, id, MF_BYCOMMAND) != UINT(-1)) {
                return popup;
            }
        }
    }
    return nullptr;
}

bool TMDIFrame::SetMenu(HMENU newMenu) {
    TMDIClient* client = GetClientWindow();
    HMENU windowMenu = newMenu ? FindWindowMenu(newMenu) : nullptr;
    if (client && client->HWindow && HWindow) {
        HMenu = newMenu;
        client->SendMessage(WM_MDISETMENU, reinterpret_cast<WPARAM>(newMenu),
                            reinterpret_cast<LPARAM>(windowMenu));
        // WM_MDISETMENU returns the old menu, not a success flag, so the result is judged by what
        // the frame now shows.
        return ::GetMenu(HWindow) == newMenu;
    }
    if (client) {
        // Before the client window exists, the popup is stored in its creation data, which Windows
        // reads when the client is created.
        client->GetClientAttr()->hWindowMenu = windowMenu;
    }
    return TFrameWindow::SetMenu(newMenu);
}

LRESULT TMDIFrame::DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    if (!HWindow) {
        return 0;
    }
    TMDIClient* client = GetClientWindow();
    return ::DefFrameProc(HWindow, client ? client->HWindow : nullptr, msg, wParam, lParam);
}

HWND TMDIFrame::CommandStart() const {
    HWND target = GetCommandTarget();
    TMDIClient* client = GetClientWindow();
    if (!client || !client->HWindow) {
        return target;
    }
    HWND c = client->HWindow;
    // A target inside the client is already on the right path. Otherwise, as with focus in a
    // toolbar, routing starts at the active child, or at the client if no child is active.
    if (target == c || ::IsChild(c, target)) {
        return target;
    }
    HWND active = reinterpret_cast<HWND>(::SendMessage(c, WM_MDIGETACTIVE, 0, 0));
    return active ? active : c;
}

LRESULT TMDIFrame::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    // A non-null control handle marks a control notification, which skips the routing and goes to
    // the base class.
    if (!hWndCtl) {
        HWND start = CommandStart();
        if (start != GetCommandTarget()) {
            // Climbs from the start towards the frame and stops at the first window object with a
            // matching entry. The frame itself is left to the base class call below.
            for (HWND h = start; h && h != HWindow; h = ::GetParent(h)) {
                if (TWindow* w = GetWindowPtr(h)) {
                    TEventInfo info(WM_COMMAND, id);
                    if (w->Find(info)) {
                        // Must stay in scope until Dispatch returns; its callback runs the frame's
                        // own default processing.
                        platform::owl::RoutedHandling routed(
                            w, [this] { return DefaultProcessing(); });
                        return w->Dispatch(info, id, 0);
                    }
                }
            }
        }
    }
    return TFrameWindow::EvCommand(id, hWndCtl, notifyCode);
}

void TMDIFrame::EvCommandEnable(TCommandEnabler& commandEnabler) {
    RouteCommandEnable(CommandStart(), commandEnabler);
}

void TMDIFrame::EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu) {
    // The base class goes first, so the enabling below has the last word.
    TFrameWindow::EvInitMenuPopup(hPopupMenu, index, sysMenu);
    TMDIClient* client = GetClientWindow();
    platform::mdi::Client* c = client ? platform::mdi::ClientOf(client->HWindow) : nullptr;
    if (sysMenu || !c) {
        return;
    }
    // The window list's items are the client's; nobody disables them.
    int count = ::GetMenuItemCount(hPopupMenu);
    for (int i = 0; i < count; ++i) {
        UINT id = ::GetMenuItemID(hPopupMenu, i);
        // Child ids run from firstChild without gaps: with firstChild 100 and 3 children, 100 to
        // 102 pass. The >= test comes first because the unsigned subtraction would wrap; 0 and -1
        // mark separators and submenus.
        if (id != 0 && id != UINT(-1) && id >= c->firstChild &&
            id - c->firstChild < c->children.size()) {
            ::EnableMenuItem(hPopupMenu, UINT(i), MF_BYPOSITION | MF_ENABLED);
        }
    }
}
