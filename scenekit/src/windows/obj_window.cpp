/*
 * Makes a platform window behave as a drawing object: mouse messages come in client coordinates
 * and go on to the object handlers shifted by refPoint. Drawing goes through a DC that OpenDC
 * makes and CloseDC drops. The window last crossed by the mouse is kept in a pointer shared by the
 * whole class, which the host reads on each step to refresh hints. Each window also remembers a
 * focus child, and a change of it climbs the parents until one accepts it.
 */
#include "scenekit/obj_window.h"

#include "classlib/checks.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "scenekit/host_window.h"
#include "scenekit/mouse_keys.h"
#include "scenekit/rgn.h"
#include "scenekit/scenekit_module.h"

TObjWindow* TObjWindow::underMouse = nullptr;

DEFINE_RESPONSE_TABLE1(TObjWindow, TWindow)
    EV_WM_MOUSEMOVE
    EV_WM_LBUTTONDOWN
    EV_WM_RBUTTONDOWN
    EV_WM_LBUTTONUP
    EV_WM_RBUTTONUP
    EV_WM_LBUTTONDBLCLK
    EV_WM_CTLCOLOR
END_RESPONSE_TABLE;

TObjWindow::TObjWindow(TObjWindow* parent, int id, const TRect& rect, const TPoint& refPoint)
    : TObjWindowBase(parent, id, this, this, refPoint),
      bkColor(TColour::bkg),
      bkBrush(std::make_unique<TBrush>(bkColor)),
      creationSize(rect.Width(), rect.Height()) {
    // Without a host (the host itself) the module its simulation window part chose stays.
    TWindow::Init(parent, nullptr, GetHost() ? GetHost()->GetHostModule() : nullptr);
    // Creation takes place and size from Attr, while creationSize keeps the size for drawing.
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
    Attr.Id = id;
    Attr.Style |= WS_CLIPCHILDREN;
}

TObjWindow::~TObjWindow() {
    // The host follows this shared pointer on every step, so it must not outlive the window it
    // names.
    if (underMouse == this) {
        underMouse = nullptr;
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void TObjWindow::Show(TDC& dc) const {
    dc.FillRect(GetRect(), *bkBrush);
    SetWholeUpdatedRect(dc);
}

void TObjWindow::ChangeAppearance() {
    ShowAll();
}

TRect TObjWindow::GetRect() const {
    // Object coordinates have their origin at refPoint: a 200 by 100 window with refPoint (50, 20)
    // covers (-50, -20) to (150, 80).
    return TRect(0, 0, Width(), Height()) - refPoint;
}

void TObjWindow::SetBkColor(TColor color) {
    bkColor = color;
    // Colour and brush change together because EvCtlColor hands out both, one for the text
    // background and one for the rest.
    bkBrush = std::make_unique<TBrush>(color);
}

int TObjWindow::Width() const {
    return creationSize.cx;
}

int TObjWindow::Height() const {
    return creationSize.cy;
}

void TObjWindow::AddUpdatedRect(TDC&, const TRect&) const {}

void TObjWindow::AddUpdatedRoughRect(TDC&, const TRgn*) const {}

void TObjWindow::SetWholeUpdatedRect(TDC&) const {}

void TObjWindow::OpenDC() {
    // Openings do not nest: the previous DC has to be closed first.
    PRECONDITION(!dc, "! dc");
    if (GetHandle()) {
        dc = std::make_unique<TClientDC>(GetHandle());
    } else {
        // Not created yet: drawing goes nowhere rather than onto the whole screen.
        dc = std::make_unique<TMemoryDC>();
    }
}

void TObjWindow::CloseDC() {
    dc.reset();
}

void TObjWindow::Paint(TDC& paintDC, bool, TRect&) {
    PRECONDITION(WorksNow(), "WorksNow ()");
    TObjDCPtr p(this, paintDC);
    // The whole content is drawn, whatever part the update rectangle names.
    ShowAll(*p);
}

// ---- Set-up and class ----------------------------------------------------------------------

void TObjWindow::SetupWindow() {
    TWindow::SetupWindow();
    // Objects are set up once the base class has finished with the window, and the focus child is
    // looked up last, when child handles can be read.
    SetupObj();
    TWindow* first = GetFirstTabChild();
    focusChild = first ? first->GetHandle() : nullptr;
}

void TObjWindow::GetWindowClass(WNDCLASS& wndClass) {
    TWindow::GetWindowClass(wndClass);
    // One class for the process: it belongs to the library, not to the module that made the
    // first window.
    wndClass.hInstance = GetScenekitModule()->GetInstance();
    // With a null brush the system erases nothing; Show fills the background itself, so the area
    // is not painted twice.
    wndClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

const char* TObjWindow::GetClassName() {
    return "TObjWindow";
}

// ---- Mouse and hints -----------------------------------------------------------------------

void TObjWindow::Help(const TPoint& point) const {
    TObj::Help(point);
    const THostWindow* host = GetHost();
    // The base call gives the objects under the point their turn first. The window's own hint is
    // printed only if the pending flag is still set afterwards.
    if (host && host->GetHintPending()) {
        PrintOwnHint();
    }
}

void TObjWindow::EvMouseMove(uint modKeys, TPoint& point) {
    underMouse = this;
    const TPoint p = point - TSize(refPoint);
    if (THostWindow* host = GetHost()) {
        // The flag has to be set before Help, which reads it.
        host->SetHintPending(1);
    }
    Help(p);
    // The key mask is stored before the handler runs, so that the handler can consult the keys of
    // this very message.
    TMouseKeys::mask = std::uint16_t(modKeys);
    MouseMove(p);
}

void TObjWindow::MouseButtonDown(uint modKeys, const TPoint& point) {
    TMouseKeys::mask = std::uint16_t(modKeys);
    if (THostWindow* host = GetHost()) {
        host->SetExtendedHint(1);
    }
    MouseDown(point - TSize(refPoint));
}

void TObjWindow::MouseButtonUp(uint modKeys, const TPoint& point) {
    TMouseKeys::mask = std::uint16_t(modKeys);
    MouseUp(point - TSize(refPoint));
}

void TObjWindow::EvLButtonDown(uint modKeys, TPoint& point) {
    MouseButtonDown(modKeys, point);
}

void TObjWindow::EvRButtonDown(uint modKeys, TPoint& point) {
    MouseButtonDown(modKeys, point);
}

void TObjWindow::EvLButtonDblClk(uint modKeys, TPoint& point) {
    // The system sends the second press of a double click as this message in place of a
    // button-down, so treating it as a press keeps quick clicks from being lost.
    MouseButtonDown(modKeys, point);
}

void TObjWindow::EvLButtonUp(uint modKeys, TPoint& point) {
    MouseButtonUp(modKeys, point);
}

void TObjWindow::EvRButtonUp(uint modKeys, TPoint& point) {
    MouseButtonUp(modKeys, point);
}

HBRUSH TObjWindow::EvCtlColor(HDC hDC, HWND, uint) {
    ::SetBkColor(hDC, bkColor);
    // The system erases the control with this brush but does not take ownership, so it must stay
    // alive as a member.
    return *bkBrush;
}

// ---- Focus ---------------------------------------------------------------------------------

bool TObjWindow::HoldFocusHWnd(HWND hWndLose, HWND hWndGain) {
    HWND self = GetHandle();
    // Only direct children count. A child gaining the focus is remembered; failing that, the one
    // losing it is, but only if a focus child was already recorded, so a cleared one stays
    // cleared.
    if (hWndGain && ::GetParent(hWndGain) == self) {
        focusChild = hWndGain;
    } else if (focusChild && hWndLose && ::GetParent(hWndLose) == self) {
        focusChild = hWndLose;
    }
    return TWindow::HoldFocusHWnd(hWndLose, hWndGain);
}

bool TObjWindow::KeepFocus(HWND) {
    // False sends the request on to the parent; the host overrides this and ends the climb.
    return false;
}

void TObjWindow::SetFocusChild(HWND h) {
    focusChild = h;
    // Only this window records the child. The parents are merely asked in turn whether they will
    // deal with the focus.
    for (TObjWindow* w = this; w; w = w->GetParentWindow()) {
        if (w->KeepFocus(h)) {
            break;
        }
    }
}

TWindow* TObjWindow::GetFirstTabChild() const {
    return FirstThat([](TWindow* w, void*) {
        // Before creation the style planned in Attr decides, afterwards the live one. The visible
        // bit is the child's own and says nothing about hidden ancestors.
        const DWORD style = w->GetHandle() ? w->GetStyle() : w->Attr.Style;
        return (style & WS_VISIBLE) && (style & WS_TABSTOP) && !(style & WS_DISABLED);
    });
}
