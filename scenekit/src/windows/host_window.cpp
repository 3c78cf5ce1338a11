/*
 * Forms the root of a tree of object windows and joins it to a simulation window. A step draws
 * through one DC, refreshes the hint under a resting mouse and applies a waiting mode change last,
 * so the step's own work runs under a single mode. Focus requests climbing from the child windows
 * end here, where the frame either gets the focus or remembers it.
 */
#include "scenekit/host_window.h"

#include "classlib/checks.h"
#include "hostlink/colour.h"
#include "hostlink/simulation_frame_base.h"

const TSize THostWindow::maxSize(400, 380);

DEFINE_RESPONSE_TABLE2(THostWindow, TSimulationWindow, TObjWindow)
END_RESPONSE_TABLE;

THostWindow::THostWindow(int id, const TSize& _size, TModule* module)
    : TObjWindow(nullptr, id, TRect(TPoint(0, 0), _size), TPoint(0, 0)),
      size(_size),
      module(module) {
    registry.reserve(20);
    // Both limits are inclusive: 400 by 380 passes, 401 by 380 does not.
    PRECONDITION(_size.cx <= maxSize.cx && _size.cy <= maxSize.cy,
                 "_size.cx <= maxSize.cx && _size.cy <= maxSize.cy");
    SetHost(this);
    SetHint(id);
    SetBkColor(TColour::host);
    Attr.Style |= WS_CLIPCHILDREN;
}

THostWindow::~THostWindow() {
    // Base-class destructors run after this body, so the entries go while both window parts still
    // exist.
    registry.clear();
}

void THostWindow::RegisterEvHandler(TEvHandlerBase* handler) {
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    registry.emplace_back(handler);
}

// ---- Set-up --------------------------------------------------------------------------------

bool THostWindow::Create() {
    // This has to precede creation, because it edits the style bits in Attr that creation reads.
    HideChildrenInitially();
    return TWindow::Create();
}

void THostWindow::SetupWindow() {
    // The object part goes first: it sets up the objects and picks the focus child before the
    // simulation part runs.
    TObjWindow::SetupWindow();
    TSimulationWindow::SetupWindow();
}

void THostWindow::SetupObj() {
    TObjWindow::SetupObj();
}

void THostWindow::ChangeAppearance() {
    TObjWindow::ChangeAppearance();
}

// ---- Steps and modes -----------------------------------------------------------------------

void THostWindow::DoStep(int step) {
    stepValue = std::int16_t(step);
    TObjDCPtr dc(this);
    TObjWindowBase::DoStepAll(*dc);
    // Hints follow objects that move under a resting mouse.
    if (TObjWindow* w = underMouse) {
        TPoint cursor;
        ::GetCursorPos(&cursor);
        // The mouse may have left without another move message reaching this class, so the window
        // really under the cursor is compared before any hint is given.
        if (w->GetHandle() && ::WindowFromPoint(cursor) == w->GetHandle()) {
            if (THostWindow* host = w->GetHost()) {
                host->SetHintPending(1);
            }
            w->ScreenToClient(cursor);
            w->Help(cursor - TSize(w->refPoint));
        }
    }
    // The mode changes only after drawing and hints are done with the old one.
    PerformSetMode();
}

void THostWindow::SetMode(const TMode& mode) {
    requestedMode = mode;
    // Before set-up there is nothing to hide or show, so the mode takes effect at once. Later it
    // waits for the next step, and of several requests between two steps the last one wins.
    if (!IsSetup()) {
        currentMode = mode;
    }
}

void THostWindow::PerformSetMode() {
    if (requestedMode == currentMode) {
        return;
    }
    // Both fields are updated before the notification, so objects handling it can compare the old
    // mode with the new.
    previousMode = currentMode;
    currentMode = requestedMode;
    TObjWindowBase::OnModeChange();
    // Hiding first moves the focus off windows the new mode drops; showing then restores it among
    // those that remain.
    HideIfNeed();
    ShowIfNeed();
}

int THostWindow::GetParentIdOf(int id) {
    const TObj* o = TObjWindowBase::GetObjWithId(id);
    // An unknown id and an object without a parent both give 0.
    return o && o->GetParent() ? o->GetParent()->GetId() : 0;
}

// ---- Focus ---------------------------------------------------------------------------------

bool THostWindow::KeepFocus(HWND h) {
    if (!frame) {
        // Returning true without a frame still ends the climb in SetFocusChild.
        return true;
    }
    HWND target = h ? h : GetHandle();
    if (frame->IsActive()) {
        ::SetFocus(target);
    } else {
        // Taking the focus now would pull it from another active window, so the frame only
        // remembers the target.
        frame->SetHWndRestoreFocus(target);
    }
    return true;
}
