#include "hostlink/simulation_window.h"

#include "classlib/checks.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/hint_receiver.h"
#include "hostlink/popup_sw_child.h"
#include "hostlink/resource_ids.h"
#include "hostlink/simulation_frame_base.h"
#include "hostlink/string_helpers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/menu.h"
#include "own_module.h"

TSimulationWindow* TSimulationWindow::active = nullptr;

DEFINE_RESPONSE_TABLE1(TSimulationWindow, TWindow)
    EV_WM_ENABLE
    EV_WM_MOVE
    EV_COMMAND(CM_NEXTFRAME, CmNextFrame)
    EV_COMMAND(CM_PREVFRAME, CmPrevFrame)
    EV_COMMAND(CM_RESETPOPUPS, CmResetPopups)
END_RESPONSE_TABLE;

TSimulationWindow::TSimulationWindow() {
    TWindow::Init(nullptr, nullptr, &hostlink::OwnModule());
}

TSimulationWindow::~TSimulationWindow() {
    // The deriving classes are gone: only this class's OnActivate runs.
    if (active == this) {
        Deactivate();
    }
}

void TSimulationWindow::CleanupWindow() {
    if (active == this) {
        Deactivate();
    }
    TWindow::CleanupWindow();
}

void TSimulationWindow::SetupWindow() {
    TWindow::SetupWindow();
    if (!popups.empty()) {
        Attr.AccelTable = TResId(IDA_POPUPS);
        HAccel = hostlink::OwnModule().LoadAccelerators(TResId(IDA_POPUPS));
        if (frame) {
            AddFrameMenuItems();
        }
    }
    TControlRegistrars::SetDefaultNames();
}

void TSimulationWindow::AddFrameMenuItems() {
    if (!frame->GetHandle()) {
        return;
    }
    TSystemMenu menu(frame->GetHandle());
    if (!menu.IsOK()) {
        return;
    }
    const uint count = menu.GetMenuItemCount();
    if (count > 0 && menu.GetMenuItemID(int(count) - 1) == CM_RESETPOPUPS) {
        return;
    }
    TModule* own = &hostlink::OwnModule();
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, CM_NEXTFRAME, TmpString(IDS_NEXTPOPUP, own).c_str());
    menu.AppendMenu(MF_STRING, CM_PREVFRAME, TmpString(IDS_PREVPOPUP, own).c_str());
    menu.AppendMenu(MF_STRING, CM_RESETPOPUPS, TmpString(IDS_RESETPOPUPS, own).c_str());
}

// ---- Notifications ----------------------------------------------------------------------

void TSimulationWindow::PrintHint(const char* text) {
    if (hintReceiver) {
        hintReceiver->PrintHint(text);
    }
}

void TSimulationWindow::ActivateExtendedHint(int id) {
    if (hintReceiver) {
        hintReceiver->ActivateExtendedHint(id, this);
    }
}

void TSimulationWindow::CompleteProcess() {
    if (controlChangeListener) {
        controlChangeListener->CompleteProcess(this);
    }
}

void TSimulationWindow::FCChanged(int id, double value, int final) {
    if (controlChangeListener) {
        controlChangeListener->FCChanged(this, id, value, final);
    }
}

void TSimulationWindow::ICChanged(int id, short value, int final) {
    if (controlChangeListener) {
        controlChangeListener->ICChanged(this, id, value, final);
    }
}

void TSimulationWindow::PCChanged(int id, const TPoint& value, int final) {
    if (controlChangeListener) {
        controlChangeListener->PCChanged(this, id, value, final);
    }
}

void TSimulationWindow::BCChanged(int id, int value, int final) {
    if (controlChangeListener) {
        controlChangeListener->BCChanged(this, id, value, final);
    }
}

void TSimulationWindow::SCChanged(int id, std::string value, int final) {
    if (controlChangeListener) {
        controlChangeListener->SCChanged(this, id, value, final);
    }
}

// ---- Activation and running ---------------------------------------------------------------

void TSimulationWindow::Activate() {
    if (active == this) {
        return;
    }
    TSimulationWindow* previous = active;
    active = this;
    if (previous) {
        previous->OnActivate(0);
    }
    OnActivate(1);
    if (frame && !frame->IsOrdinaryFrame()) {
        BringPopupsToTop();
    }
}

void TSimulationWindow::Deactivate() {
    if (TSimulationWindow* window = active) {
        active = nullptr;
        window->OnActivate(0);
    }
}

void TSimulationWindow::UpdateActivation() {
    if (active && !active->HasFocus()) {
        Deactivate();
    }
}

int TSimulationWindow::HasFocus() const {
    if (frame && frame->IsActive()) {
        return 1;
    }
    HWND focus = ::GetFocus();
    if (!focus) {
        return 0;
    }
    auto within = [focus](HWND hWnd) { return hWnd && (focus == hWnd || ::IsChild(hWnd, focus)); };
    if (within(HWindow)) {
        return 1;
    }
    for (const TPopupSWChild* popup : popups) {
        if (within(popup->GetHandle())) {
            return 1;
        }
    }
    return 0;
}

void TSimulationWindow::Run(int running) {
    if (running != runningFlag) {
        runningFlag = std::int16_t(running);
        OnRun(running);
    }
}

void TSimulationWindow::EnableUserControl(int enable) {
    userControl = std::int16_t(enable);
    auto apply = [enable](TWindow& window) {
        if (window.GetHandle()) {
            window.EnableWindow(enable != 0);
        } else if (enable) {
            window.Attr.Style &= ~DWORD(WS_DISABLED);
        } else {
            window.Attr.Style |= WS_DISABLED;
        }
    };
    apply(*this);
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        apply(*popup);
    }
    if (enable && frame && frame->IsActive()) {
        frame->SetFocus();
    }
}

// ---- Popup panels -----------------------------------------------------------------------------

void TSimulationWindow::AddPopup(TPopupSWChild* popup) {
    popups.push_back(popup);
}

TPopupSWChild* TSimulationWindow::GetPopup(HWND hWnd) const {
    if (!hWnd) {
        return nullptr;  // a panel without a window yet has no handle either
    }
    for (TPopupSWChild* popup : popups) {
        if (popup->GetHandle() == hWnd) {
            return popup;
        }
    }
    return nullptr;
}

TSize TSimulationWindow::GetPopupSize(unsigned _i) const {
    // The condition text is part of the diagnostic.
    PRECONDITION(_i < GetPopupsNum(), "_i < GetPopupsNum ()");
    const TPopupSWChild* popup = popups[_i];
    if (!popup->GetHandle()) {
        return TSize(0, 0);
    }
    return popup->GetClientRect().Size();
}

void TSimulationWindow::SetPopupPosition(unsigned _i, const TPoint& p) {
    // The condition text is part of the diagnostic.
    PRECONDITION(_i < GetPopupsNum(), "_i < GetPopupsNum ()");
    TPopupSWChild* popup = popups[_i];
    if (popup->GetHandle()) {
        popup->MoveWindow(p.x, p.y, popup->Attr.W, popup->Attr.H, true);
    } else {
        popup->Attr.X = p.x;
        popup->Attr.Y = p.y;
    }
}

void TSimulationWindow::ShowPopups(int show) {
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        popup->ShowPopup(show);
    }
}

void TSimulationWindow::BringPopupsToTop() {
    TPopupSWChild* activePopup = GetPopup(::GetActiveWindow());
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        if (popup != activePopup && popup->GetHandle()) {
            popup->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    if (activePopup) {
        activePopup->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

void TSimulationWindow::MovePopups() {
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        popup->Move();
    }
}

void TSimulationWindow::UpdatePopupsTitles() {
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        popup->UpdateTitle();
    }
}

// ---- Rendering ----------------------------------------------------------------------------------

namespace {

// Renders window and its visible child windows; clip is the dc's clip region on entry and is
// put back on return. offset: screen position minus place in dc.
void RenderTree(TDC& dc, TWindow& window, const TSize& offset, TRegion& clip) {
    const TRect place = window.GetWindowRect() - offset;
    const TRegion saved(clip);
    clip &= place;
    dc.SelectClipRgn(clip);
    dc.SetViewportOrg(place.TopLeft());
    TRect client = window.GetClientRect();
    window.Paint(dc, true, client);
    for (TWindow* child = window.GetFirstChild(); child; child = child->Next()) {
        if (child->GetHandle()) {
            const DWORD style = child->GetStyle();
            if ((style & WS_CHILD) && !(style & WS_POPUP) && (style & WS_VISIBLE)) {
                RenderTree(dc, *child, offset, clip);
            }
        }
        if (child == window.GetLastChild()) {
            break;
        }
    }
    clip = saved;
    dc.SelectClipRgn(clip);
}

}  // namespace

void TSimulationWindow::RenderView(TDC& dc, const TPoint& origin) const {
    if (!HWindow) {
        return;
    }
    const TSize offset = GetWindowRect().TopLeft() - origin;
    const int state = dc.SaveDC();
    TRegion clip(GetClientRect() + origin);
    // Painting is not const in the platform; rendering changes nothing of the window.
    RenderTree(dc, const_cast<TSimulationWindow&>(*this), offset, clip);
    dc.RestoreDC(state);
}

// ---- Messages and commands ----------------------------------------------------------------

void TSimulationWindow::EvEnable(bool enabled) {
    if (userControl) {
        DefaultProcessing();
    } else if (enabled) {
        // The system may not give the user back a window whose user control is off.
        EnableWindow(false);
    }
}

void TSimulationWindow::EvMove(TPoint& clientOrigin) {
    TWindow::EvMove(clientOrigin);
    MovePopups();
}

void TSimulationWindow::CmNextFrame() {
    if (!popups.empty() && popups.front()->GetHandle()) {
        ::SetActiveWindow(popups.front()->GetHandle());
    }
}

void TSimulationWindow::CmPrevFrame() {
    if (!popups.empty() && popups.back()->GetHandle()) {
        ::SetActiveWindow(popups.back()->GetHandle());
    }
}

void TSimulationWindow::CmResetPopups() {
    for (TPopupSWChild* popup : std::vector<TPopupSWChild*>(popups)) {
        popup->MoveToDefaultPos();
    }
}
