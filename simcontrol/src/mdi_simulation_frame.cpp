#include "simcontrol/mdi_simulation_frame.h"

#include <cstdio>
#include <exception>

#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "hostlink/string_helpers.h"
#include "ignoring_listener.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "own_module.h"
#include "simcontrol/hint_device.h"
#include "simcontrol/mdi_simulation_manager.h"
#include "simcontrol/simulations_list.h"
#include "simcontrol_ids.h"
#include "simulation_module_access.h"

namespace exports = lab::simulation_exports;

// ---- TSimulationClass --------------------------------------------------------------------

TSimulationClass::TSimulationClass(const char* name, std::int16_t number)
    : moduleName(name ? name : ""), simNumber(number) {
    module = simcontrol::LoadModule(SimulationModulePath(moduleName.c_str()));
    if (!module) {
        failure = TFailure::NoModule;
        return;
    }
    if (!simcontrol::IsSimulationModule(*module)) {
        failure = TFailure::NotASimulationModule;
        module.reset();
        return;
    }
    resId = simcontrol::SimulationResId(*module, simNumber);
    if (resId >= 0) {
        const auto create =
            reinterpret_cast<exports::TCreateWindow>(module->GetProcAddress(exports::createWindow));
        try {
            window = create(simNumber);
        } catch (const std::exception&) {
            window = nullptr;  // a simulation that cannot be built counts as no window
        }
    }
    if (!window) {
        failure = TFailure::NoWindow;
        module.reset();
        return;
    }
    title = TmpString(resId, module.get());
    if (title.empty()) {
        title = moduleName;
    }
    icon = simcontrol::SimulationIcon(*module, resId);
}

TSimulationClass::~TSimulationClass() {
    DestroySimulationWindow();
}

void TSimulationClass::DestroySimulationWindow() {
    // The window's code lives in the module: it goes first. Its parent lets go of it.
    TSimulationWindow* w = window;
    window = nullptr;
    delete w;
}

std::string TSimulationClass::FailureText() const {
    int id = 0;
    switch (failure) {
        case TFailure::None:
            return std::string();
        case TFailure::NoModule:
            id = IDS_NOMODULE;
            break;
        case TFailure::NotASimulationModule:
            id = IDS_NOTSIMMODULE;
            break;
        case TFailure::NoWindow:
            id = IDS_NOWINDOW;
            break;
    }
    const std::string format = TmpString(id, &simcontrol::OwnModule());
    // The formats hold %s (the module name) and, for a missing window, %d (its number).
    const int n = std::snprintf(nullptr, 0, format.c_str(), moduleName.c_str(), int(simNumber));
    if (n <= 0) {
        return moduleName;
    }
    std::string text(std::size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), moduleName.c_str(), int(simNumber));
    text.resize(std::size_t(n));
    return text;
}

// ---- TSimulationFrame --------------------------------------------------------------------

TSimulationFrame::TSimulationFrame(const char* name, std::int16_t number)
    : TSimulationClass(name, number) {}

TSimulationFrame::~TSimulationFrame() = default;

void TSimulationFrame::Activate(int activate) {
    TSimulationFrameBase::Activate(activate);
}

bool TSimulationFrame::IsActive() const {
    return TSimulationFrameBase::IsActive();
}

bool TSimulationFrame::IsMinimized() const {
    return GetHandle() && ::IsIconic(GetHandle());
}

// ---- TSeparateSimulationFrameBase --------------------------------------------------------

TSeparateSimulationFrameBase::TSeparateSimulationFrameBase(const char* name, std::int16_t number)
    : TSimulationFrame(name, number) {
    if (window) {
        window->frame = this;
        window->controlChangeListener = &simcontrol::IgnoringListener();
    }
}

TSeparateSimulationFrameBase::~TSeparateSimulationFrameBase() {
    if (TSimulationManager* m = GetSimulationManager()) {
        m->UnregisterFrame(this);
    }
    DestroySimulationWindow();
}

TSimulationManager* TSeparateSimulationFrameBase::GetSimulationManager() const {
    return dynamic_cast<TSimulationManager*>(GetParent());
}

bool TSeparateSimulationFrameBase::Create() {
    if (!IsValid()) {
        if (auto* m = dynamic_cast<TMDISimulationManager*>(GetParent())) {
            m->DiscardFrame(this);
        }
        return false;
    }
    return TFrameWindow::Create();
}

void TSeparateSimulationFrameBase::SetupWindow() {
    if (window) {
        auto* multiple = dynamic_cast<TMultipleSimulationManager*>(GetParent());
        window->hintReceiver = multiple ? multiple->GetHintDevice() : nullptr;
    }
    TFrameWindow::SetupWindow();
    if (TSimulationManager* m = GetSimulationManager(); m && window) {
        m->RegisterFrame(this);
    }
}

void TSeparateSimulationFrameBase::CleanupWindow() {
    if (TSimulationManager* m = GetSimulationManager()) {
        m->UnregisterFrame(this);
    }
    if (window && window->IsActive()) {
        TSimulationWindow::Deactivate();
    }
    TFrameWindow::CleanupWindow();
}

void TSeparateSimulationFrameBase::ReportFailure(TWindow* owner) const {
    const std::string text = FailureText();
    const std::string caption = TmpString(IDS_FRAMECAPTION, &simcontrol::OwnModule());
    if (owner) {
        owner->MessageBox(text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    } else {
        ::MessageBox(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

// ---- TMDISimulationFrame -----------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TMDISimulationFrame, TManagedMDIChild)
    EV_WM_MDIACTIVATE
    EV_WM_MOVE
    EV_WM_SIZE
    EV_WM_PAINT
    EV_WM_ERASEBKGND
END_RESPONSE_TABLE;

TMDISimulationFrame::TMDISimulationFrame(TMDIClient& parent, const char* name, std::int16_t number)
    : TSeparateSimulationFrameBase(name, number),
      TManagedMDIChild(parent, IsValid() ? GetTitle().c_str() : GetModuleName().c_str(), window,
                       true) {
    // Tab, the arrows and the mnemonics move between the controls of the simulation.
    EnableKBHandler();
    if (!IsValid()) {
        ReportFailure(&parent);
    }
}

TMDISimulationFrame::~TMDISimulationFrame() {
    if (TSimulationManager* m = GetSimulationManager()) {
        m->UnregisterFrame(this);
    }
    DestroySimulationWindow();
}

bool TMDISimulationFrame::Create() {
    if (!IsValid()) {
        return TSeparateSimulationFrameBase::Create();
    }
    return TMDIChild::Create();
}

void TMDISimulationFrame::SetupWindow() {
    TSeparateSimulationFrameBase::SetupWindow();
    if (auto* m = dynamic_cast<TMultipleSimulationManager*>(GetParent())) {
        m->UpdateRunFlags();
    }
}

void TMDISimulationFrame::CleanupWindow() {
    TSeparateSimulationFrameBase::CleanupWindow();
}

void TMDISimulationFrame::Activate(int activate) {
    if (activate && GetHandle() && GetParent() && GetParent()->GetHandle()) {
        GetParent()->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(GetHandle()));
    }
}

bool TMDISimulationFrame::IsActive() const {
    if (!GetHandle() || !GetParent() || !GetParent()->GetHandle()) {
        return false;
    }
    return reinterpret_cast<HWND>(GetParent()->SendMessage(WM_MDIGETACTIVE)) == GetHandle();
}

void TMDISimulationFrame::EvMDIActivate(HWND hWndActivated, HWND hWndDeactivated) {
    TMDIChild::EvMDIActivate(hWndActivated, hWndDeactivated);
    if (window) {
        if (hWndActivated == GetHandle()) {
            window->Activate();
        } else if (hWndDeactivated == GetHandle() && window->IsActive()) {
            TSimulationWindow::Deactivate();
        }
    }
    if (auto* m = dynamic_cast<TMultipleSimulationManager*>(GetParent())) {
        m->UpdateRunFlags();
    }
}

void TMDISimulationFrame::EvMove(TPoint& clientOrigin) {
    TMDIChild::EvMove(clientOrigin);
    if (window && window->GetHandle()) {
        window->MovePopups();
    }
}

void TMDISimulationFrame::EvSize(uint sizeType, TSize& size) {
    TMDIChild::EvSize(sizeType, size);
    if (window && window->GetHandle()) {
        const bool iconic = sizeType == SIZE_MINIMIZED;
        if (iconic == window->IsWindowVisible()) {
            window->Show(iconic ? SW_HIDE : SW_SHOWNA);
        }
    }
}

void TMDISimulationFrame::EvPaint() {
    if (!IsIconic() || !GetIcon()) {
        DefaultProcessing();
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(GetHandle(), &ps);
    RECT rc;
    ::GetClientRect(GetHandle(), &rc);
    ::FillRect(dc, &rc, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    ::DrawIcon(dc, 0, 0, GetIcon()->GetHandle());
    ::EndPaint(GetHandle(), &ps);
}

bool TMDISimulationFrame::EvEraseBkgnd(HDC) {
    if (IsIconic() && GetIcon()) {
        return true;  // painted with the icon
    }
    return bool(DefaultProcessing());
}
