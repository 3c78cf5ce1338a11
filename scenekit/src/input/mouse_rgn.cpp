#include "scenekit/mouse_rgn.h"

#include "classlib/checks.h"
#include "hostlink/cursors.h"
#include "hostlink/owlx.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/mouse_keys.h"
#include "scenekit/obj_window.h"

TResId TMouseOperatingRgn::cursor;
TMouseOperatingRgn* TMouseOperatingRgn::active = nullptr;
TMouseOperatingRgn* TMouseOperatingRgn::hasCursor = nullptr;
TObjWindow* TMouseOperatingRgn::cursorWindow = nullptr;
const TMouseOperatingRgn::TPointConvertor TMouseOperatingRgn::defPointConvertor;

namespace {

constexpr const char* kSource = "..\\SOURCE\\DRAGDROP";

TObj* Checked(TObj* _parent) {
    PRECONDITION(_parent, "_parent");
    return _parent;
}

// The host as the window of the point control; null (refused by the control base) without one.
TControlRegistrars* HostOf(TObj* parent) {
    THostWindow* host = Checked(parent)->GetHost();
    return host ? static_cast<TSimulationWindow*>(host) : nullptr;
}

}  // namespace

TMouseOperatingRgn::TMouseOperatingRgn(TObj* parent, int id, const TPointConvertor& _convertor)
    : TRgn(Checked(parent), id, TOWLx::ptZero),
      TPointControlBase(HostOf(parent), id, parent->GetModule()),
      convertor(_convertor) {}

TMouseOperatingRgn::~TMouseOperatingRgn() {
    if (active == this) {
        active = nullptr;
    }
    if (hasCursor == this) {
        hasCursor = nullptr;
    }
    if (cursorWindow && cursorWindow == GetTheWindow()) {
        cursorWindow = nullptr;
        cursor = TResId();
    }
}

// ---- TObj ----------------------------------------------------------------------------------

void TMouseOperatingRgn::Show(TDC&) const {}

void TMouseOperatingRgn::DoStep(TDC& dc) {
    TRgn::DoStep(dc);
    if (!::GetCapture()) {
        UpdateCursorState(GetMousePosition());
    }
}

void TMouseOperatingRgn::OnAppearance() {
    UpdateCursorState(GetMousePosition());
}

void TMouseOperatingRgn::OnDisappearance() {
    if (active == this) {
        if (TObjWindow* w = GetTheWindow()) {
            w->ReleaseCapture();
        }
        ReleaseCursor();
        UpActions(GetMousePosition());
    } else if (hasCursor == this || !hasCursor) {
        ReleaseCursor();
    }
}

void TMouseOperatingRgn::MouseMove(const TPoint& point) {
    TRgn::MouseMove(point);
    UpdateCursorState(point);
    if (active == this) {
        MoveActions(point);
    }
}

void TMouseOperatingRgn::MouseUp(const TPoint& point) {
    TRgn::MouseUp(point);
    if ((TMouseKeys::mask & MK_LBUTTON) || active != this) {
        return;
    }
    if (TObjWindow* w = GetTheWindow()) {
        w->ReleaseCapture();
    }
    if (Contains(point)) {
        TakeReadyCursor();
    } else {
        ReleaseCursor();
    }
    UpActions(point);
}

void TMouseOperatingRgn::MouseDown(const TPoint& point) {
    TRgn::MouseDown(point);
    if (!(TMouseKeys::mask & MK_LBUTTON) || active || !Contains(point)) {
        return;
    }
    TakeBusyCursor();
    if (TObjWindow* w = GetTheWindow()) {
        w->SetCapture();
    }
    DownActions(point);
}

// ---- Point control ---------------------------------------------------------------------------

int TMouseOperatingRgn::CanSet() const {
    return WorksNow() ? 1 : 0;
}

void TMouseOperatingRgn::Set(const TPoint& point) {
    if (CanSet()) {
        SetPosition(point, TEvent::evChoice | TEvent::evSet);
    }
}

TPoint TMouseOperatingRgn::Get() const {
    return GetPosition();
}

// ---- Cursor and reports ----------------------------------------------------------------------

void TMouseOperatingRgn::SetCursor(int id) {
    const TResId resId(id);
    TObjWindow* w = GetTheWindow();
    if (w == cursorWindow &&
        resId.GetPointerRepresentation() == cursor.GetPointerRepresentation()) {
        return;
    }
    if (w) {
        static_cast<TWindow*>(w)->SetCursor(GetCursorsModule(), resId);
    }
    cursor = resId;
    cursorWindow = w;
}

void TMouseOperatingRgn::SetCursor(const char* name) {
    const TResId resId(name);
    TObjWindow* w = GetTheWindow();
    if (w == cursorWindow &&
        resId.GetPointerRepresentation() == cursor.GetPointerRepresentation()) {
        return;
    }
    if (w) {
        static_cast<TWindow*>(w)->SetCursor(nullptr, resId);
    }
    cursor = resId;
    cursorWindow = w;
}

void TMouseOperatingRgn::RaiseEventPassPoint(TEvent event) {
    const int final = event == TEvent::evSet ? 1 : 0;
    const TPoint position = GetPosition();
    if (THostWindow* host = GetHost()) {
        host->PCChanged(GetId(), position, final);
    }
    // Nothing is bound before set-up; a position set from a constructor only reports.
    if (IsSetup()) {
        RaiseEvent(event, TEvInfo<TPoint>(&position));
    }
}

void TMouseOperatingRgn::RfSetPosition(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, 167)) {
        SetPosition(*i->GetData(), i->GetEvent());
    }
}

void TMouseOperatingRgn::TakeReadyCursor() {
    SetCursor(GetReadyCursor());
    hasCursor = this;
    active = nullptr;
}

void TMouseOperatingRgn::TakeBusyCursor() {
    SetCursor(GetBusyCursor());
    hasCursor = this;
    active = this;
}

void TMouseOperatingRgn::ReleaseCursor() {
    SetCursor(IDC_ARROW);
    hasCursor = nullptr;
    active = nullptr;
}

void TMouseOperatingRgn::UpdateCursorState(const TPoint& point) {
    if (active) {
        return;
    }
    if (Contains(point)) {
        if (hasCursor && hasCursor->GetSetupNo() >= GetSetupNo()) {
            return;
        }
        TakeReadyCursor();
    } else if (hasCursor == this) {
        ReleaseCursor();
    }
}
