#include "hostlink/popup_sw_child.h"

#include <string>
#include <vector>

#include "classlib/checks.h"
#include "hostlink/resource_ids.h"
#include "hostlink/simulation_frame_base.h"
#include "hostlink/simulation_window.h"
#include "hostlink/string_helpers.h"
#include "owl/menu.h"
#include "own_module.h"

DEFINE_RESPONSE_TABLE1(TPopupSWChild, TWindow)
    EV_WM_ENABLE
    EV_WM_MOVE
    EV_WM_NCACTIVATE
    EV_WM_SYSCOMMAND
    EV_COMMAND(CM_NEXTFRAME, CmNextFrame)
    EV_COMMAND(CM_PREVFRAME, CmPrevFrame)
END_RESPONSE_TABLE;

namespace {

TSimulationWindow* RequireWindow(TSimulationWindow* _sw) {
    PRECONDITION(_sw, "_sw");
    return _sw;
}

// The screen top-left of a window; (0, 0) while it has no system window.
TPoint ScreenTopLeft(const TWindow& window) {
    return window.GetHandle() ? window.GetWindowRect().TopLeft() : TPoint(0, 0);
}

// The panel name for n: the first "%d" of format replaced by n. The format is resource text,
// so it is never handed to printf.
std::string PanelName(const std::string& format, int n) {
    const std::size_t at = format.find("%d");
    return format.substr(0, at) + std::to_string(n) + format.substr(at + 2);
}

}  // namespace

TPopupSWChild::TPopupSWChild(TSimulationWindow* window, const TPoint& defaultOffset)
    : TPointControlBase(RequireWindow(window), 0, &hostlink::OwnModule()),
      defaultOffset(defaultOffset),
      currentOffset(defaultOffset),
      simulationWindow(window) {
    // Keep whatever the deriving class has given the platform window so far; a later Init of
    // it then keeps these attributes.
    const std::string title = Title;
    TWindow::Init(GetParent(), title.c_str(), window->GetModule());
    Attr.AccelTable = TResId(IDA_POPUPS);
    window->AddPopup(this);
}

TPopupSWChild::~TPopupSWChild() = default;

void TPopupSWChild::Set(const TPoint& p) {
    defaultOffset = p;
    MoveToDefaultPos();
}

void TPopupSWChild::Move() {
    const TPoint target = ScreenTopLeft(*simulationWindow) + currentOffset;
    if (!GetHandle()) {
        Attr.X = target.x;
        Attr.Y = target.y;
        return;
    }
    const TRect rect = GetWindowRect();
    if (rect.TopLeft() != target) {
        MoveWindow(target.x, target.y, rect.Width(), rect.Height(), true);
    }
}

void TPopupSWChild::MoveToDefaultPos() {
    currentOffset = defaultOffset;
    Move();
}

void TPopupSWChild::UpdateTitle() {
    TWindow* parent = GetParent();
    if (!parent) {
        return;
    }
    const std::string title = parent->GetHandle() ? parent->GetWindowText() : parent->Title;
    SetCaption(title.c_str());
}

void TPopupSWChild::ShowWindow(int command) {
    visibleFlag = command != 0;
    if (!GetHandle()) {
        if (shownFlag && visibleFlag) {
            Attr.Style |= WS_VISIBLE;
        } else {
            Attr.Style &= ~DWORD(WS_VISIBLE);
        }
        return;
    }
    TWindow::ShowWindow(shownFlag && visibleFlag ? command : SW_HIDE);
}

void TPopupSWChild::ShowPopup(int show) {
    shownFlag = show != 0;
    const bool visible = shownFlag && visibleFlag;
    if (GetHandle()) {
        TWindow::ShowWindow(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    } else if (visible) {
        Attr.Style |= WS_VISIBLE;
    } else {
        Attr.Style &= ~DWORD(WS_VISIBLE);
    }
}

bool TPopupSWChild::Create() {
    if (GetHandle()) {
        return true;
    }
    UpdateTitle();
    const TPoint position = ScreenTopLeft(*simulationWindow) + currentOffset;
    Attr.X = position.x;
    Attr.Y = position.y;
    // The panel accelerators are the library's own, whatever the panel's resource module.
    if (!HAccel) {
        HAccel = hostlink::OwnModule().LoadAccelerators(TResId(IDA_POPUPS));
    }
    const bool created = TWindow::Create();
    if (created) {
        AddSystemMenuItems();
        NameIfUnnamed();
    }
    return created;
}

void TPopupSWChild::AddSystemMenuItems() {
    TSystemMenu menu(GetHandle());
    if (!menu.IsOK()) {
        return;
    }
    TModule* own = &hostlink::OwnModule();
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, CM_NEXTFRAME, TmpString(IDS_NEXTPOPUP, own).c_str());
    menu.AppendMenu(MF_STRING, CM_PREVFRAME, TmpString(IDS_PREVPOPUP, own).c_str());
}

void TPopupSWChild::NameIfUnnamed() {
    if (!GetName().empty()) {
        return;
    }
    std::string format = TmpString(IDS_POPUPNAME, &hostlink::OwnModule());
    if (format.find("%d") == std::string::npos) {
        format = "frame%d";  // without a number every try would give the same name
    }
    const TControlRegistrarImpl& registrar = simulationWindow->pcRegistrar;
    // Among count + 1 distinct names at least one is free.
    const int tries = registrar.GetControlsNum() + 1;
    for (int n = 1; n <= tries; ++n) {
        const std::string name = PanelName(format, n);
        if (registrar.Find(name) == TControlRegistrarImpl::kNotFound) {
            SetName(name);
            return;
        }
    }
}

int TPopupSWChild::DoNCActivate(int active, int& /*result*/) {
    if (active) {
        simulationWindow->Activate();
        if (TSimulationFrameBase* frame = simulationWindow->GetFrame()) {
            frame->Activate(0);
        }
    }
    return 0;
}

int TPopupSWChild::DoSysCommand(unsigned command, TPoint& /*point*/) {
    switch (command & 0xFFF0) {
        case CM_NEXTFRAME:
            CmNextFrame();
            return 1;
        case CM_PREVFRAME:
            CmPrevFrame();
            return 1;
        default:
            return 0;
    }
}

int TPopupSWChild::IndexInWindow() const {
    if (!GetHandle()) {
        return -1;
    }
    const std::vector<TPopupSWChild*> popups = simulationWindow->popups;
    for (std::size_t i = 0; i < popups.size(); ++i) {
        if (popups[i]->GetHandle() == GetHandle()) {
            return int(i);
        }
    }
    return -1;
}

void TPopupSWChild::CmNextFrame() {
    const int i = IndexInWindow();
    if (i < 0) {
        return;
    }
    // A copy: activation may run code that touches the window's list.
    const std::vector<TPopupSWChild*> popups = simulationWindow->popups;
    for (std::size_t next = std::size_t(i) + 1; next < popups.size(); ++next) {
        if (popups[next]->GetHandle()) {
            ::SetActiveWindow(popups[next]->GetHandle());
            return;
        }
    }
    if (TSimulationFrameBase* frame = simulationWindow->GetFrame()) {
        frame->Activate(1);
    }
}

void TPopupSWChild::CmPrevFrame() {
    const int i = IndexInWindow();
    if (i < 0) {
        return;
    }
    const std::vector<TPopupSWChild*> popups = simulationWindow->popups;
    for (int previous = i - 1; previous >= 0; --previous) {
        if (popups[std::size_t(previous)]->GetHandle()) {
            ::SetActiveWindow(popups[std::size_t(previous)]->GetHandle());
            return;
        }
    }
    if (TSimulationFrameBase* frame = simulationWindow->GetFrame()) {
        frame->Activate(1);
    }
}

void TPopupSWChild::EvEnable(bool enabled) {
    if (simulationWindow->IsUserControlEnabled()) {
        DefaultProcessing();
    } else if (enabled) {
        EnableWindow(false);
    }
}

void TPopupSWChild::EvMove(TPoint& clientOrigin) {
    const TPoint own = GetWindowRect().TopLeft();
    const TPoint window = ScreenTopLeft(*simulationWindow);
    currentOffset = TPoint(own.x - window.x, own.y - window.y);
    TWindow::EvMove(clientOrigin);
}

bool TPopupSWChild::EvNCActivate(bool active) {
    int result = 0;
    DoNCActivate(active, result);
    return DefaultProcessing() != 0;
}

void TPopupSWChild::EvSysCommand(uint cmdType, TPoint& point) {
    if (!DoSysCommand(cmdType, point)) {
        DefaultProcessing();
    }
}
