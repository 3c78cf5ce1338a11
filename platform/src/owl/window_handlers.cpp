// TWindow's standard message handlers: most give the message to the default processing.
#include "owl/applicat.h"
#include "owl/control.h"
#include "owl/dc.h"
#include "owl/window.h"

// Only handlers that do more than the default processing: the table of this shared virtual
// base is reached early in a chain of several bases and would hide their entries.
DEFINE_RESPONSE_TABLE(TWindow)
    EV_WM_PAINT
    EV_WM_ERASEBKGND
    EV_WM_SETCURSOR
    EV_WM_CLOSE
END_RESPONSE_TABLE;

// A result of -1 refuses the creation, and ReceiveMessage then does not call SetupWindow.
int TWindow::EvCreate(CREATESTRUCT&) {
    return int(DefaultProcessing());
}

void TWindow::EvDestroy() {
    DefaultProcessing();
}

// The main window closes only if the application's CanClose agrees; its WM_DESTROY then makes
// ReceiveMessage post the quit message. Other windows go through CloseWindow. Default processing
// is left out on purpose of control: it would destroy the window even after a refusal.
void TWindow::EvClose() {
    TApplication* app = GetApplication();
    if (app && static_cast<TWindow*>(app->GetMainWindow()) == this) {
        if (app->CanClose()) {
            Destroy();
        }
    } else {
        CloseWindow();
    }
}

void TWindow::EvSize(uint, TSize&) {
    DefaultProcessing();
}

void TWindow::EvMove(TPoint&) {
    DefaultProcessing();
}

void TWindow::EvPaint() {
    // A window of a predefined class is painted by its default processing, and Paint is not
    // called. The test comes before the paint DC is built, so that the default procedure still
    // finds the area to be painted.
    if (IsFlagSet(wfPredefinedClass)) {
        DefaultProcessing();
        return;
    }
    TPaintDC dc(*this);
    TRect rect(dc.Ps.rcPaint);
    // A nonzero fErase means the background was not erased by WM_ERASEBKGND, so Paint is told to
    // take care of it.
    Paint(dc, dc.Ps.fErase != 0, rect);
}

bool TWindow::EvEraseBkgnd(HDC hDC) {
    // A plain RGB colour has a zero top byte: 0x00FF0000 is filled here, while 0x01000000 goes to
    // the default processing.
    if (BkgndColor.GetValue() & 0xFF000000u) {
        return DefaultProcessing() != 0;
    }
    TBrush brush(BkgndColor);
    TRect r = GetClientRect();
    ::FillRect(hDC, &r, brush);
    // True reports the background as erased, so the following paint does not ask for it again.
    return true;
}

void TWindow::EvSetFocus(HWND) {
    DefaultProcessing();
}

void TWindow::EvKillFocus(HWND) {
    DefaultProcessing();
}

// Asks each parent in turn, nearest first, until one returns true from HoldFocusHWnd.
// ReceiveMessage calls this before WM_KILLFOCUS is dispatched.
void TWindow::HoldFocusUpParents(HWND hWndGetFocus) {
    // A parent's answer may destroy this object. The shared flag outlives it and is tested before
    // another parent is asked, and the handle is copied beforehand for the same reason.
    std::shared_ptr<bool> alive = Alive;
    HWND lose = HWindow;
    for (TWindow* w = Parent; w && *alive; w = w->Parent) {
        if (w->HoldFocusHWnd(lose, hWndGetFocus)) {
            break;
        }
    }
}

bool TWindow::EvSetCursor(HWND hWndCursor, uint hitTest, uint) {
    // Only the client area of this very window gets HCursor; borders, child windows and a null
    // HCursor are left to the default.
    if (hWndCursor == HWindow && hitTest == HTCLIENT && HCursor) {
        ::SetCursor(HCursor);
        return true;
    }
    return DefaultProcessing() != 0;
}

// The arguments are not passed on: DefaultProcessing takes the message and its parameters from the
// innermost event recorded for this window. A derived handler that calls this with other flags
// therefore still gets the default for the original message.
void TWindow::EvLButtonDown(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvLButtonUp(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvLButtonDblClk(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvRButtonDown(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvRButtonUp(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvRButtonDblClk(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvMButtonDown(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvMButtonUp(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvMouseMove(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvKeyDown(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvKeyUp(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvChar(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvSysKeyDown(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvSysKeyUp(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvSysChar(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvTimer(uint) {
    DefaultProcessing();
}
void TWindow::EvSysCommand(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvActivate(uint, bool, HWND) {
    DefaultProcessing();
}
void TWindow::EvGetMinMaxInfo(MINMAXINFO&) {
    DefaultProcessing();
}
// The default's hit code is returned unchanged, since the system uses it to choose the mouse
// messages and cursor that follow.
uint TWindow::EvNCHitTest(TPoint&) {
    return uint(DefaultProcessing());
}
void TWindow::EvNCPaint() {
    DefaultProcessing();
}
bool TWindow::EvNCActivate(bool) {
    return DefaultProcessing() != 0;
}
uint TWindow::EvNCCalcSize(bool, NCCALCSIZE_PARAMS&) {
    return uint(DefaultProcessing());
}
void TWindow::EvNCLButtonDown(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvNCLButtonDblClk(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvNCMouseMove(uint, TPoint&) {
    DefaultProcessing();
}
void TWindow::EvWindowPosChanged(WINDOWPOS&) {
    DefaultProcessing();
}
void TWindow::EvWindowPosChanging(WINDOWPOS&) {
    DefaultProcessing();
}
void TWindow::EvShowWindow(bool, uint) {
    DefaultProcessing();
}
void TWindow::EvEnable(bool) {
    DefaultProcessing();
}
void TWindow::EvCancelMode() {
    DefaultProcessing();
}
void TWindow::EvSysColorChange() {
    DefaultProcessing();
}
void TWindow::EvChildActivate() {
    DefaultProcessing();
}
// The default's result is itself the brush handle, carried in an LRESULT.
HBRUSH TWindow::EvCtlColor(HDC, HWND, uint) {
    return reinterpret_cast<HBRUSH>(DefaultProcessing());
}
void TWindow::EvDrawItem(uint, DRAWITEMSTRUCT& drawInfo) {
    LRESULT r = 0;
    // The request is first offered to the control's object, and the default runs only if it is not
    // taken. WindowProc does the same for windows with no table entry; this covers a handler that
    // calls the base. The result r is dropped because the handler returns nothing.
    if (!platform::owl::ForwardOwnerDraw(this, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&drawInfo),
                                         r)) {
        DefaultProcessing();
    }
}
void TWindow::EvMeasureItem(uint, MEASUREITEMSTRUCT& measureInfo) {
    LRESULT r = 0;
    // Same order as for WM_DRAWITEM: the control's object first, then the default.
    if (!platform::owl::ForwardOwnerDraw(this, WM_MEASUREITEM, 0,
                                         reinterpret_cast<LPARAM>(&measureInfo), r)) {
        DefaultProcessing();
    }
}
void TWindow::EvInitMenuPopup(HMENU, uint, bool) {
    DefaultProcessing();
}
void TWindow::EvHScroll(uint, uint, HWND) {
    DefaultProcessing();
}
void TWindow::EvVScroll(uint, uint, HWND) {
    DefaultProcessing();
}
uint TWindow::EvGetDlgCode(MSG*) {
    return uint(DefaultProcessing());
}
uint TWindow::EvMouseActivate(HWND, uint, uint) {
    return uint(DefaultProcessing());
}
