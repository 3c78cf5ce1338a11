// TMDIChild: an MDI child frame; its default processing is DefMDIChildProc.
#include "owl/mdichild.h"

#include "mdi/mdi_state.h"

// Implements a document window inside an MDI client. Construction fills in the window attributes,
// Create adjusts them to the client's current state, and Destroy asks the client to remove the
// child so that its own records stay right. Unhandled messages go to DefMDIChildProc, which the
// MDI protocol relies on.
DEFINE_RESPONSE_TABLE1(TMDIChild, TFrameWindow)
    EV_WM_MDIACTIVATE
END_RESPONSE_TABLE;

TMDIChild::TMDIChild() = default;

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd, bool shrinkToClient,
                     TModule* module) {
    TWindow::Init(&parent, title, module);
    TFrameWindow::Init(clientWnd, shrinkToClient);
    Init();
}

TMDIChild::~TMDIChild() = default;

void TMDIChild::Init() {
    // Assigns rather than adds, so style changes must come after construction.
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Attr.ExStyle |= WS_EX_MDICHILD;
    Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
}

bool TMDIChild::Create() {
    if (HWindow) {
        return true;
    }
    HWND client = Parent ? Parent->HWindow : nullptr;
    if (platform::mdi::Client* c = platform::mdi::ClientOf(client)) {
        platform::mdi::DefaultChildPlace(*c, Attr.X, Attr.Y, Attr.W, Attr.H);
        BOOL maximized = FALSE;
        ::SendMessage(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized));
        // A visible child opened while the active one is maximized starts maximized too.
        // WS_MINIMIZE is dropped because the two states conflict.
        if (maximized && (Attr.Style & WS_VISIBLE)) {
            Attr.Style = (Attr.Style & ~DWORD(WS_MINIMIZE)) | WS_MAXIMIZE;
        }
    }
    return TFrameWindow::Create();
}

void TMDIChild::Destroy(int retVal) {
    HWND client = HWindow ? ::GetParent(HWindow) : nullptr;
    if (client && platform::mdi::ClientOf(client)) {
        ::SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(HWindow), 0);
        // Falls back to the plain frame path if the window outlived WM_MDIDESTROY.
        if (HWindow && ::IsWindow(HWindow)) {
            TFrameWindow::Destroy(retVal);  // the client did not let it go
        }
        return;
    }
    TFrameWindow::Destroy(retVal);
}

LRESULT TMDIChild::DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    if (!HWindow) {
        return 0;
    }
    return ::DefMDIChildProc(HWindow, msg, wParam, lParam);
}

void TMDIChild::EvMDIActivate(HWND, HWND) {
    // Handling the message here would otherwise keep it from the default MDI processing.
    DefaultProcessing();
}
