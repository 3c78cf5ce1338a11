// TDialog: creation through the dialog manager, binding the window at its first dialog message,
// modal and modeless ends.
#include "owl/dialog.h"

#include <exception>

#include "owl/applicat.h"

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
    EV_COMMAND(IDOK, CmOk)
    EV_COMMAND(IDCANCEL, CmCancel)
    EV_WM_CLOSE
END_RESPONSE_TABLE;

namespace {

// The dialog whose window is being made: the first message to its dialog procedure binds it.
TDialog* g_creating = nullptr;
// An exception thrown while the dialog procedure ran, rethrown by Create or Execute.
std::exception_ptr g_pending;

TModule& ProgramModule() {
    static TModule module("program", ::GetModuleHandle(nullptr));
    return module;
}

void RethrowPending() {
    platform::owl::ResumeThrow();
    if (g_pending) {
        std::exception_ptr e = g_pending;
        g_pending = nullptr;
        std::rethrow_exception(e);
    }
}

}  // namespace

INT_PTR CALLBACK OwlDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* d = dynamic_cast<TDialog*>(TWindow::GetWindowPtr(hwnd));
    if (!d) {
        if (!g_creating || g_creating->HWindow) {
            return FALSE;
        }
        d = g_creating;
        g_creating = nullptr;
        d->Bind(hwnd);
    }
    try {
        return d->DialogFunction(msg, wParam, lParam) ? TRUE : FALSE;
    } catch (...) {
        if (!g_pending) {
            g_pending = std::current_exception();
        }
        if (d->GetIsModal()) {
            ::EndDialog(hwnd, -1);
        }
        return FALSE;
    }
}

TDialog::TDialog() = default;

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module) {
    InitDialog(parent, resId, module);
}

TDialog::~TDialog() {
    if (g_creating == this) {
        g_creating = nullptr;
    }
}

void TDialog::InitDialog(TWindow* parent, TResId resId, TModule* module) {
    TWindow::Init(parent, nullptr, module);
    ResId = resId;
    // A dialog is made when asked (Create or Execute), not with its parent.
    DisableAutoCreate();
}

TModule* TDialog::ResourceModule() {
    if (Module) {
        return Module;
    }
    if (TApplication* app = GetApplication()) {
        return app;
    }
    return &ProgramModule();
}

void TDialog::Bind(HWND hwnd) {
    AttachHandle(hwnd);
    // The dialog class only erases: painting is the dialog object's (Paint).
    ClearFlag(wfPredefinedClass);
}

bool TDialog::Create() {
    if (HWindow) {
        return true;
    }
    IsModal = false;
    HWND parent = Parent ? Parent->HWindow : nullptr;
    TDialog* outer = g_creating;
    g_creating = this;
    HWND h = ::CreateDialogParam(ResourceModule()->GetInstance(), ResId, parent, OwlDialogProc, 0);
    g_creating = outer;
    if (g_pending || platform::owl::HasPendingException()) {
        if (h && ::IsWindow(h)) {
            ::DestroyWindow(h);
        }
        RethrowPending();
    }
    if (!h) {
        throw TXWindow(this, "Dialog creation failure");
    }
    return true;
}

int TDialog::Execute() {
    if (HWindow) {
        throw TXWindow(this, "Dialog already has a window: it cannot be run modally");
    }
    IsModal = true;
    HWND parent = Parent ? Parent->HWindow : nullptr;
    TDialog* outer = g_creating;
    g_creating = this;
    INT_PTR r = ::DialogBoxParam(ResourceModule()->GetInstance(), ResId, parent, OwlDialogProc, 0);
    bool made = g_creating != this;  // the first dialog message took it: the window existed
    g_creating = outer;
    IsModal = false;
    RethrowPending();
    if (r == -1 && !made) {
        throw TXWindow(this, "Dialog creation failure");
    }
    return int(r);
}

bool TDialog::DialogFunction(uint message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        return EvInitDialog(reinterpret_cast<HWND>(wParam));
    }
    return false;
}

bool TDialog::EvInitDialog(HWND) {
    SetFlag(wfFullyCreated);
    SetupWindow();
    return true;
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    if (CaptionSet && HWindow) {
        ::SetWindowText(HWindow, Title.c_str());
    }
}

void TDialog::SetCaption(const char* title) {
    CaptionSet = title != nullptr;
    TWindow::SetCaption(title);
}

bool TDialog::PreProcessMsg(MSG& msg) {
    if (TWindow::PreProcessMsg(msg)) {
        return true;
    }
    return HWindow && !IsModal && ::IsDialogMessage(HWindow, &msg);
}

void TDialog::CloseWindow(int retValue) {
    if (CanClose()) {
        Destroy(retValue);
    }
}

void TDialog::Destroy(int retValue) {
    if (!HWindow) {
        return;
    }
    if (IsModal) {
        ::EndDialog(HWindow, retValue);
    } else {
        ::DestroyWindow(HWindow);
    }
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

void TDialog::EvClose() {
    // The dialog manager turns it into the Cancel command.
    DefaultProcessing();
}
