// TMDIClient: the MDI client window object and its Window menu commands.
#include "owl/mdiclien.h"

#include "owl/mdichild.h"

// Wraps the system MDICLIENT window and carries out the Window menu commands by sending it WM_MDI
// messages. Command handlers forward to public methods, so menu and program calls share one path.
// Closing first asks for consent, then shuts down children that have window objects, then those
// that are bare windows. The arranging commands and the close command share one enabler, which
// looks for a child window.
DEFINE_RESPONSE_TABLE1(TMDIClient, TWindow)
    EV_COMMAND(CM_CASCADECHILDREN, CmCascadeChildren)
    EV_COMMAND(CM_TILECHILDREN, CmTileChildren)
    EV_COMMAND(CM_TILECHILDRENHORIZ, CmTileChildrenHoriz)
    EV_COMMAND(CM_ARRANGEICONS, CmArrangeIcons)
    EV_COMMAND(CM_CLOSECHILDREN, CmCloseChildren)
    EV_COMMAND(CM_CREATECHILD, CmCreateChild)
    EV_COMMAND_ENABLE(CM_CASCADECHILDREN, CmChildActionEnable)
    EV_COMMAND_ENABLE(CM_TILECHILDREN, CmChildActionEnable)
    EV_COMMAND_ENABLE(CM_TILECHILDRENHORIZ, CmChildActionEnable)
    EV_COMMAND_ENABLE(CM_ARRANGEICONS, CmChildActionEnable)
    EV_COMMAND_ENABLE(CM_CLOSECHILDREN, CmChildActionEnable)
    EV_WM_MDIDESTROY
END_RESPONSE_TABLE;

TMDIClient::TMDIClient(TModule* module) {
    TWindow::Init(nullptr, nullptr, module);
    Attr.Style = WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    Attr.Id = IDW_MDICLIENT;
    // The system class reads its creation data through this pointer, so ClientAttr must be filled
    // in before the window is created; TMDIFrame::SetMenu stores the window menu there.
    Attr.Param = &ClientAttr;
}

TMDIClient::~TMDIClient() = default;

const char* TMDIClient::GetClassName() {
    return "MDICLIENT";
}

bool TMDIClient::PreProcessMsg(MSG& msg) {
    // Gives MDI keys such as Ctrl+F4 and Ctrl+F6 their meaning before the base class sees the
    // message.
    if (HWindow && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) &&
        ::TranslateMDISysAccel(HWindow, &msg)) {
        return true;
    }
    return TWindow::PreProcessMsg(msg);
}

bool TMDIClient::CloseChildren() {
    // Consent is sought before the first child is touched, so a refusal leaves them open.
    if (!CanClose()) {
        return false;
    }
    // The windows are gathered first because shutting one down can change the child list being
    // walked.
    std::vector<TWindow*> children;
    ForEach([&](TWindow* w, void*) {
        if (w->HWindow && ::GetParent(w->HWindow) == HWindow) {
            children.push_back(w);
        }
    });
    for (TWindow* w : children) {
        w->ShutDownWindow();
    }
    // Children without objects go too.
    for (HWND h = ::GetWindow(HWindow, GW_CHILD); h;) {
        // Fetched before the destroy, since a destroyed window can no longer name its sibling.
        HWND next = ::GetWindow(h, GW_HWNDNEXT);
        if (!GetWindowPtr(h)) {
            ::SendMessage(HWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(h), 0);
        }
        h = next;
    }
    return true;
}

void TMDIClient::CascadeChildren() {
    SendMessage(WM_MDICASCADE);
}

void TMDIClient::TileChildren(int tile) {
    SendMessage(WM_MDITILE, WPARAM(tile));
}

void TMDIClient::ArrangeIcons() {
    SendMessage(WM_MDIICONARRANGE);
}

TMDIChild* TMDIClient::GetActiveMDIChild() {
    if (!HWindow) {
        return nullptr;
    }
    HWND active = reinterpret_cast<HWND>(SendMessage(WM_MDIGETACTIVE));
    // Yields null when the active window has no object or its object is not a TMDIChild.
    return dynamic_cast<TMDIChild*>(GetWindowPtr(active));
}

TWindow* TMDIClient::CreateChild() {
    TMDIChild* child = InitChild();
    // Without a client window the child object is still returned, but its window is not created
    // yet.
    if (child && HWindow) {
        child->Create();
    }
    return child;
}

TMDIChild* TMDIClient::InitChild() {
    return new TMDIChild(*this);
}

void TMDIClient::CmCascadeChildren() {
    CascadeChildren();
}
void TMDIClient::CmTileChildren() {
    TileChildren(MDITILE_VERTICAL);
}
void TMDIClient::CmTileChildrenHoriz() {
    TileChildren(MDITILE_HORIZONTAL);
}
void TMDIClient::CmArrangeIcons() {
    ArrangeIcons();
}
void TMDIClient::CmCloseChildren() {
    CloseChildren();
}
void TMDIClient::CmCreateChild() {
    CreateChild();
}

void TMDIClient::CmChildActionEnable(TCommandEnabler& commandEnabler) {
    // Counts bare child windows as well, matching what CloseChildren removes.
    commandEnabler.Enable(HWindow && ::GetWindow(HWindow, GW_CHILD) != nullptr);
}

void TMDIClient::EvMDIDestroy(HWND) {
    // Passes the message on so that the system client still performs the removal.
    DefaultProcessing();
}
