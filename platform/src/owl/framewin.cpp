// TFrameWindow: the client window, command routing and the window to restore the focus to.
#include "owl/framewin.h"

#include "owl/applicat.h"
#include "owl/menu.h"

DEFINE_RESPONSE_TABLE1(TFrameWindow, TWindow)
    EV_WM_SIZE
    EV_WM_SETFOCUS
    EV_WM_ACTIVATE
    EV_WM_INITMENUPOPUP
    EV_WM_PAINT
    EV_WM_ERASEBKGND
END_RESPONSE_TABLE;

TFrameWindow::TFrameWindow() = default;

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWnd,
                           bool shrinkToClient, TModule* module) {
    // TWindow is a virtual base: a deriving class may have built it already.
    TWindow::Init(parent, title, module);
    Init(clientWnd, shrinkToClient);
}

TFrameWindow::TFrameWindow(HWND hWnd, TModule* module) : TWindow(hWnd, module) {
    // Adopt a child window of the existing frame as the client when it has exactly one.
    HWND child = ::GetWindow(hWnd, GW_CHILD);
    if (child && !::GetWindow(child, GW_HWNDNEXT)) {
        ClientWnd = GetWindowPtr(child);
    }
}

TFrameWindow::~TFrameWindow() = default;

bool TFrameWindow::SetIcon(TModule* iconModule, TResId iconResId) {
    IconModule = iconModule;
    IconResId = iconResId;
    if (HWindow && ::IsIconic(HWindow)) {
        ::InvalidateRect(HWindow, nullptr, TRUE);
    }
    return true;
}

namespace {

// The frame's own icon, or null.
HICON OwnIcon(TModule* module, const TResId& resId) {
    if (!module || !resId.GetPointerRepresentation()) {
        return nullptr;
    }
    return ::LoadIcon(module->GetInstance(), resId.GetPointerRepresentation());
}

// An icon stands on its parent's background: an MDI child's on the client's workspace, a
// top-level frame's on the desktop.
HBRUSH IconBackground(HWND hwnd) {
    HWND parent =
        (::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hwnd) : ::GetDesktopWindow();
    auto brush = reinterpret_cast<HBRUSH>(::GetClassLong(parent, GCL_HBRBACKGROUND));
    return brush ? brush : ::GetSysColorBrush(COLOR_APPWORKSPACE);
}

}  // namespace

void TFrameWindow::EvPaint() {
    if (!IsIconic()) {
        TWindow::EvPaint();
        return;
    }
    HICON icon = OwnIcon(IconModule, IconResId);
    if (!icon) {
        DefaultProcessing();  // the class's or the standard icon
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(HWindow, &ps);
    RECT rc;
    ::GetClientRect(HWindow, &rc);
    ::FillRect(dc, &rc, IconBackground(HWindow));
    ::DrawIcon(dc, 0, 0, icon);
    ::EndPaint(HWindow, &ps);
}

bool TFrameWindow::EvEraseBkgnd(HDC hDC) {
    if (IsIconic()) {
        return OwnIcon(IconModule, IconResId) ? true : DefaultProcessing() != 0;
    }
    return TWindow::EvEraseBkgnd(hDC);
}

void TFrameWindow::Init(TWindow* clientWnd, bool shrinkToClient) {
    if (!Initialized) {
        TWindow::Init(nullptr, nullptr, nullptr);
    }
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE;
    Attr.X = Attr.Y = CW_USEDEFAULT;
    Attr.W = Attr.H = CW_USEDEFAULT;
    if (shrinkToClient) {
        SetFlag(wfShrinkToClient);
    }
    if (clientWnd) {
        SetClientWindow(clientWnd);
    }
}

TWindow* TFrameWindow::SetClientWindow(TWindow* clientWnd) {
    TWindow* previous = ClientWnd;
    if (clientWnd == previous) {
        return previous;
    }
    ClientWnd = clientWnd;
    if (previous) {
        if (previous->HWindow) {
            if (HWndRestoreFocus == previous->HWindow ||
                ::IsChild(previous->HWindow, HWndRestoreFocus)) {
                HWndRestoreFocus = nullptr;
            }
            previous->Show(SW_HIDE);
        }
    }
    if (!clientWnd) {
        return previous;
    }
    if (clientWnd->GetParent() != this) {
        clientWnd->SetParent(this);
    }
    clientWnd->Attr.Style = (clientWnd->Attr.Style & ~DWORD(WS_POPUP)) | WS_CHILD | WS_VISIBLE;
    clientWnd->SetFlag(wfAutoCreate);
    if (HWindow) {
        if (!clientWnd->HWindow) {
            clientWnd->Create();
        } else {
            clientWnd->Show(SW_SHOWNA);
        }
        SizeClientToFrame();
    }
    return previous;
}

bool TFrameWindow::AssignMenu(TResId menuResId) {
    MenuResId = menuResId;
    if (!menuResId) {
        return false;
    }
    TModule* module = Module ? Module : GetApplication();
    HMENU menu = module ? module->LoadMenu(menuResId) : ::LoadMenu(nullptr, menuResId);
    return menu && SetMenu(menu);
}

bool TFrameWindow::SetMenu(HMENU newMenu) {
    HMenu = newMenu;
    if (!HWindow) {
        return true;  // given to the window when it is created
    }
    return ::SetMenu(HWindow, newMenu) != FALSE;
}

HWND TFrameWindow::GetCommandTarget() const {
    HWND focus = ::GetFocus();
    if (HWindow && focus && (focus == HWindow || ::IsChild(HWindow, focus))) {
        return focus;
    }
    if (ClientWnd && ClientWnd->HWindow) {
        return ClientWnd->HWindow;
    }
    return HWindow;
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (HMenu && ::GetMenu(HWindow) != HMenu) {
        ::SetMenu(HWindow, HMenu);
    }
    SizeClientToFrame();
}

void TFrameWindow::SizeClientToFrame() {
    if (!HWindow || !ClientWnd || !ClientWnd->HWindow) {
        return;
    }
    if (IsFlagSet(wfShrinkToClient)) {
        // The frame takes the size that gives its client area the client window's size.
        TRect clientWin = ClientWnd->GetWindowRect();
        TRect area = GetClientRect();
        TRect frame = GetWindowRect();
        int w = frame.Width() + clientWin.Width() - area.Width();
        int h = frame.Height() + clientWin.Height() - area.Height();
        SetWindowPos(nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    TRect area = GetClientRect();
    ClientWnd->SetWindowPos(nullptr, 0, 0, area.Width(), area.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TFrameWindow::RestoreFocus() {
    if (HWindow && ::IsIconic(HWindow)) {
        return false;  // an icon keeps the focus itself; its children are hidden
    }
    HWND target = HWndRestoreFocus;
    bool usable = target && ::IsWindow(target) && target != HWindow && ::IsChild(HWindow, target) &&
                  ::IsWindowVisible(target) && ::IsWindowEnabled(target);
    if (!usable) {
        HWndRestoreFocus = nullptr;
        target = ClientWnd && ClientWnd->HWindow && ::IsWindowEnabled(ClientWnd->HWindow)
                     ? ClientWnd->HWindow
                     : nullptr;
    }
    if (!target) {
        return false;
    }
    ::SetFocus(target);
    return true;
}

bool TFrameWindow::HoldFocusHWnd(HWND hWndLose, HWND hWndGain) {
    if (!HWindow) {
        return false;
    }
    if (hWndGain && hWndGain != HWindow && ::IsChild(HWindow, hWndGain)) {
        HWndRestoreFocus = hWndGain;
        return true;
    }
    if (hWndLose && hWndLose != HWindow && ::IsChild(HWindow, hWndLose)) {
        HWndRestoreFocus = hWndLose;
        return true;
    }
    return false;
}

bool TFrameWindow::PreProcessMsg(MSG& msg) {
    // The frame's accelerators also serve the windows inside it (ProcessAppMsg asks them on
    // the way up to the frame).
    return TWindow::PreProcessMsg(msg);
}

bool TFrameWindow::ProcessKBMessage(MSG& msg) {
    if (!KBHandler || !HWindow || !IsKBMessage(msg.message)) {
        return false;
    }
    HWND dialog = HWindow;
    if (ClientWnd && ClientWnd->HWindow &&
        (msg.hwnd == ClientWnd->HWindow || ::IsChild(ClientWnd->HWindow, msg.hwnd))) {
        dialog = ClientWnd->HWindow;
    }
    return ::IsDialogMessage(dialog, &msg) != FALSE;
}

bool TFrameWindow::IdleAction(long idleCount) {
    return TWindow::IdleAction(idleCount);
}

LRESULT TFrameWindow::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    if (hWndCtl) {
        return TWindow::EvCommand(id, hWndCtl, notifyCode);
    }
    // A menu or accelerator command: from the command target up to the frame, then the
    // frame itself, then the application.
    for (HWND h = GetCommandTarget(); h && h != HWindow; h = ::GetParent(h)) {
        if (TWindow* w = GetWindowPtr(h)) {
            TEventInfo info(WM_COMMAND, id);
            if (w->Find(info)) {
                platform::owl::RoutedHandling routed(w, [this] { return DefaultProcessing(); });
                return w->Dispatch(info, id, 0);
            }
        }
    }
    TEventInfo own(WM_COMMAND, id);
    if (Find(own)) {
        return Dispatch(own, id, 0);
    }
    if (TApplication* app = GetApplication()) {
        TEventInfo info(WM_COMMAND, id);
        if (app->Find(info)) {
            return app->Dispatch(info, id, 0);
        }
    }
    return DefaultProcessing();
}

void TFrameWindow::EvCommandEnable(TCommandEnabler& commandEnabler) {
    RouteCommandEnable(GetCommandTarget(), commandEnabler);
}

void TFrameWindow::EvSize(uint sizeType, TSize& size) {
    TWindow::EvSize(sizeType, size);
    if (sizeType != SIZE_MINIMIZED && ClientWnd && ClientWnd->HWindow) {
        ClientWnd->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Out of an icon that held the focus: the child that had it gets it back.
    if (sizeType != SIZE_MINIMIZED && HWindow && ::GetFocus() == HWindow) {
        RestoreFocus();
    }
}

void TFrameWindow::EvSetFocus(HWND hWndLostFocus) {
    if (!RestoreFocus()) {
        TWindow::EvSetFocus(hWndLostFocus);
    }
}

void TFrameWindow::EvActivate(uint active, bool minimized, HWND hWndOther) {
    if (active == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus && focus != HWindow && ::IsChild(HWindow, focus)) {
            HWndRestoreFocus = focus;
        }
    }
    // Activation gives the frame the focus, which EvSetFocus passes on.
    TWindow::EvActivate(active, minimized, hWndOther);
}

namespace {

bool HasCommandEntry(TEventHandler* handler, uint id) {
    TEventInfo info(WM_COMMAND, id);
    return handler && handler->Find(info);
}

}  // namespace

bool TFrameWindow::HasCommandHandler(uint id) const {
    for (HWND h = GetCommandTarget(); h; h = ::GetParent(h)) {
        if (HasCommandEntry(GetWindowPtr(h), id)) {
            return true;
        }
        if (h == HWindow) {
            break;
        }
    }
    return HasCommandEntry(GetApplication(), id);
}

void TFrameWindow::EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu) {
    TWindow::EvInitMenuPopup(hPopupMenu, index, sysMenu);
    if (sysMenu) {
        return;
    }
    // Each command item asks the command route; an item nobody answers and nobody handles is
    // greyed.
    int count = ::GetMenuItemCount(hPopupMenu);
    for (int i = 0; i < count; ++i) {
        UINT id = ::GetMenuItemID(hPopupMenu, i);
        if (id == 0 || id == UINT(-1)) {
            continue;  // separators and popups
        }
        TMenuItemEnabler enabler(hPopupMenu, id, HWindow, i);
        EvCommandEnable(enabler);
        if (!enabler.GetHandled()) {
            enabler.Enable(HasCommandHandler(id));
        }
    }
}
