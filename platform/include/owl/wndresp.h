// Response table entries for window messages, commands, command enablers and child
// notifications, each calling its handler with the ObjectWindows signature.
//
// Message layouts: WM_COMMAND carries MAKEWPARAM(id, notifyCode) and the control's HWND in
// lParam; WM_CTLCOLOR the HDC in wParam and the control's HWND in lParam; WM_ACTIVATE
// MAKEWPARAM(state, minimized) and the other window in lParam.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "owl/eventhan.h"
#include "owl/geometry.h"
#include "win/windows.h"

class TCommandEnabler;

namespace platform::owl::crack {

template <class F>
struct MemberTraits;
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};

// The referenced type of parameter I of the member F.
template <auto F, std::size_t I>
using ArgOf =
    std::remove_reference_t<std::tuple_element_t<I, typename MemberTraits<decltype(F)>::Args>>;

template <class R>
LRESULT ToResult(R r) {
    if constexpr (std::is_pointer_v<R>) {
        return reinterpret_cast<LRESULT>(r);
    } else if constexpr (std::is_same_v<R, bool>) {
        return r ? 1 : 0;
    } else if constexpr (std::is_unsigned_v<R> && sizeof(R) == 4) {
        return LRESULT(std::int32_t(r));  // so that HTTRANSPARENT stays -1
    } else {
        return LRESULT(r);
    }
}

inline TPoint PointOf(LPARAM lp) {
    return TPoint(std::int16_t(LOWORD(DWORD(lp))), std::int16_t(HIWORD(DWORD(lp))));
}

// void ()
template <class T, auto F>
LRESULT V(T& o, WPARAM, LPARAM) {
    (o.*F)();
    return 0;
}
// void (uint wParam)
template <class T, auto F>
LRESULT V_U(T& o, WPARAM w, LPARAM) {
    (o.*F)(uint(w));
    return 0;
}
// void (WPARAM wParam): commands with their id
template <class T, auto F>
LRESULT V_W(T& o, WPARAM w, LPARAM) {
    (o.*F)(w);
    return 0;
}
// void (bool wParam)
template <class T, auto F>
LRESULT V_B(T& o, WPARAM w, LPARAM) {
    (o.*F)(w != 0);
    return 0;
}
// void (HWND wParam)
template <class T, auto F>
LRESULT V_HWND(T& o, WPARAM w, LPARAM) {
    (o.*F)(reinterpret_cast<HWND>(w));
    return 0;
}
// void (uint wParam, TPoint& point)
template <class T, auto F>
LRESULT V_U_POINT(T& o, WPARAM w, LPARAM l) {
    TPoint p = PointOf(l);
    (o.*F)(uint(w), p);
    return 0;
}
// void (TPoint& point)
template <class T, auto F>
LRESULT V_POINT(T& o, WPARAM, LPARAM l) {
    TPoint p = PointOf(l);
    (o.*F)(p);
    return 0;
}
// uint (TPoint& point)
template <class T, auto F>
LRESULT U_POINT(T& o, WPARAM, LPARAM l) {
    TPoint p = PointOf(l);
    return ToResult((o.*F)(p));
}
// void (uint sizeType, TSize& size)
template <class T, auto F>
LRESULT V_U_SIZE(T& o, WPARAM w, LPARAM l) {
    TSize s(LOWORD(DWORD(l)), HIWORD(DWORD(l)));
    (o.*F)(uint(w), s);
    return 0;
}
// void (uint key, uint repeatCount, uint flags)
template <class T, auto F>
LRESULT V_U_U_U(T& o, WPARAM w, LPARAM l) {
    (o.*F)(uint(w), uint(LOWORD(DWORD(l))), uint(HIWORD(DWORD(l))));
    return 0;
}
// void (uint active, bool minimized, HWND other)
template <class T, auto F>
LRESULT V_ACTIVATE(T& o, WPARAM w, LPARAM l) {
    (o.*F)(uint(LOWORD(DWORD(w))), HIWORD(DWORD(w)) != 0, reinterpret_cast<HWND>(l));
    return 0;
}
// bool (HWND hWndCursor, uint hitTest, uint mouseMsg)
template <class T, auto F>
LRESULT B_SETCURSOR(T& o, WPARAM w, LPARAM l) {
    uint hit = uint(int(std::int16_t(LOWORD(DWORD(l)))));
    return ToResult((o.*F)(reinterpret_cast<HWND>(w), hit, uint(HIWORD(DWORD(l)))));
}
// R (Struct& lParam)
template <class T, auto F>
LRESULT R_REF(T& o, WPARAM, LPARAM l) {
    auto& s = *reinterpret_cast<ArgOf<F, 0>*>(l);
    using R = typename MemberTraits<decltype(F)>::Result;
    if constexpr (std::is_void_v<R>) {
        (o.*F)(s);
        return 0;
    } else {
        return ToResult((o.*F)(s));
    }
}
// R (uint wParam, Struct& lParam)
template <class T, auto F>
LRESULT R_U_REF(T& o, WPARAM w, LPARAM l) {
    auto& s = *reinterpret_cast<ArgOf<F, 1>*>(l);
    using R = typename MemberTraits<decltype(F)>::Result;
    if constexpr (std::is_void_v<R>) {
        (o.*F)(uint(w), s);
        return 0;
    } else {
        return ToResult((o.*F)(uint(w), s));
    }
}
// R (bool wParam, Struct& lParam)
template <class T, auto F>
LRESULT R_B_REF(T& o, WPARAM w, LPARAM l) {
    auto& s = *reinterpret_cast<ArgOf<F, 1>*>(l);
    return ToResult((o.*F)(w != 0, s));
}
// bool (HDC wParam)
template <class T, auto F>
LRESULT B_HDC(T& o, WPARAM w, LPARAM) {
    return ToResult((o.*F)(reinterpret_cast<HDC>(w)));
}
// bool (bool wParam)
template <class T, auto F>
LRESULT B_B(T& o, WPARAM w, LPARAM) {
    return ToResult((o.*F)(w != 0));
}
// void (bool show, uint status)
template <class T, auto F>
LRESULT V_B_U(T& o, WPARAM w, LPARAM l) {
    (o.*F)(w != 0, uint(l));
    return 0;
}
// void (HMENU popup, uint index, bool sysMenu)
template <class T, auto F>
LRESULT V_INITMENUPOPUP(T& o, WPARAM w, LPARAM l) {
    (o.*F)(reinterpret_cast<HMENU>(w), uint(LOWORD(DWORD(l))), HIWORD(DWORD(l)) != 0);
    return 0;
}
// void (uint scrollCode, uint thumbPos, HWND hWndCtl)
template <class T, auto F>
LRESULT V_SCROLL(T& o, WPARAM w, LPARAM l) {
    (o.*F)(uint(LOWORD(DWORD(w))), uint(HIWORD(DWORD(w))), reinterpret_cast<HWND>(l));
    return 0;
}
// uint (MSG* msg)
template <class T, auto F>
LRESULT U_MSGPTR(T& o, WPARAM, LPARAM l) {
    return ToResult((o.*F)(reinterpret_cast<MSG*>(l)));
}
// uint (HWND topParent, uint hitTest, uint mouseMsg)
template <class T, auto F>
LRESULT U_MOUSEACTIVATE(T& o, WPARAM w, LPARAM l) {
    uint hit = uint(int(std::int16_t(LOWORD(DWORD(l)))));
    return ToResult((o.*F)(reinterpret_cast<HWND>(w), hit, uint(HIWORD(DWORD(l)))));
}
// LRESULT (WPARAM, LPARAM)
template <class T, auto F>
LRESULT RAW(T& o, WPARAM w, LPARAM l) {
    return ToResult((o.*F)(w, l));
}
// void (TCommandEnabler&)
template <class T, auto F>
LRESULT V_ENABLER(T& o, WPARAM, LPARAM l) {
    (o.*F)(*reinterpret_cast<ArgOf<F, 0>*>(l));
    return 0;
}

// The WM_CTLCOLOR type of a control window, from its class (CTLCOLOR_ values).
uint CtlColorType(HWND hwnd);

// HBRUSH (HDC hDC, HWND hWndChild, uint ctlType)
template <class T, auto F>
LRESULT H_CTLCOLOR(T& o, WPARAM w, LPARAM l) {
    HWND child = reinterpret_cast<HWND>(l);
    return ToResult((o.*F)(reinterpret_cast<HDC>(w), child, CtlColorType(child)));
}

}  // namespace platform::owl::crack

#ifndef CTLCOLOR_MSGBOX
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#endif

// Each entry macro carries the comma that ends its entry, so a response table lists one entry per
// line with nothing between them.
#define OWL_EV_(msg, cracker, method) \
    {UINT(msg), 0, 0, &::platform::owl::crack::cracker<TMyClass, &TMyClass::method>},

// Raw messages and registered messages: LRESULT method(WPARAM, LPARAM).
#define EV_MESSAGE(msg, method) OWL_EV_(msg, RAW, method)
#define EV_REGISTERED(name, method)                  \
    {::platform::owl::RegisteredMessage(name), 0, 0, \
     &::platform::owl::crack::RAW<TMyClass, &TMyClass::method>},

// Commands: void method(); EV_COMMAND_AND_ID: void method(WPARAM id).
#define EV_COMMAND(id, method) \
    {UINT(WM_COMMAND), UINT(id), 0, &::platform::owl::crack::V<TMyClass, &TMyClass::method>},
#define EV_COMMAND_AND_ID(id, method) \
    {UINT(WM_COMMAND), UINT(id), 0, &::platform::owl::crack::V_W<TMyClass, &TMyClass::method>},
// void method(TCommandEnabler&)
#define EV_COMMAND_ENABLE(id, method)      \
    {UINT(WM_COMMAND_ENABLE), UINT(id), 0, \
     &::platform::owl::crack::V_ENABLER<TMyClass, &TMyClass::method>},

// Notifications from a child control (in the parent's table): void method();
// EV_CHILD_NOTIFY_ALL_CODES and EV_CHILD_NOTIFY_AND_CODE: void method(uint notifyCode).
#define EV_CHILD_NOTIFY(id, code, method)        \
    {UINT(WM_CHILDNOTIFY), UINT(id), UINT(code), \
     &::platform::owl::crack::V<TMyClass, &TMyClass::method>},
#define EV_CHILD_NOTIFY_AND_CODE(id, code, method) \
    {UINT(WM_CHILDNOTIFY), UINT(id), UINT(code),   \
     &::platform::owl::crack::V_U<TMyClass, &TMyClass::method>},
#define EV_CHILD_NOTIFY_ALL_CODES(id, method)        \
    {UINT(WM_CHILDNOTIFY), UINT(id), kAnyNotifyCode, \
     &::platform::owl::crack::V_U<TMyClass, &TMyClass::method>},
// A control's own notification, in the control's table: void method().
#define EV_NOTIFY_AT_CHILD(code, method)    \
    {UINT(WM_NOTIFYATCHILD), 0, UINT(code), \
     &::platform::owl::crack::V<TMyClass, &TMyClass::method>},

// Window messages with the ObjectWindows handler signatures.
#define EV_WM_CREATE OWL_EV_(WM_CREATE, R_REF, EvCreate)  // int EvCreate(CREATESTRUCT&)
#define EV_WM_DESTROY OWL_EV_(WM_DESTROY, V, EvDestroy)
#define EV_WM_CLOSE OWL_EV_(WM_CLOSE, V, EvClose)
#define EV_WM_SIZE OWL_EV_(WM_SIZE, V_U_SIZE, EvSize)  // void EvSize(uint sizeType, TSize&)
#define EV_WM_MOVE OWL_EV_(WM_MOVE, V_POINT, EvMove)   // void EvMove(TPoint& clientOrigin)
#define EV_WM_PAINT OWL_EV_(WM_PAINT, V, EvPaint)
#define EV_WM_ERASEBKGND OWL_EV_(WM_ERASEBKGND, B_HDC, EvEraseBkgnd)  // bool EvEraseBkgnd(HDC)
#define EV_WM_SETFOCUS OWL_EV_(WM_SETFOCUS, V_HWND, EvSetFocus)       // void EvSetFocus(HWND lost)
#define EV_WM_KILLFOCUS OWL_EV_(WM_KILLFOCUS, V_HWND, EvKillFocus)    // void EvKillFocus(HWND get)
// void EvXxx(uint modKeys, TPoint& point)
#define EV_WM_LBUTTONDOWN OWL_EV_(WM_LBUTTONDOWN, V_U_POINT, EvLButtonDown)
#define EV_WM_LBUTTONUP OWL_EV_(WM_LBUTTONUP, V_U_POINT, EvLButtonUp)
#define EV_WM_LBUTTONDBLCLK OWL_EV_(WM_LBUTTONDBLCLK, V_U_POINT, EvLButtonDblClk)
#define EV_WM_RBUTTONDOWN OWL_EV_(WM_RBUTTONDOWN, V_U_POINT, EvRButtonDown)
#define EV_WM_RBUTTONUP OWL_EV_(WM_RBUTTONUP, V_U_POINT, EvRButtonUp)
#define EV_WM_RBUTTONDBLCLK OWL_EV_(WM_RBUTTONDBLCLK, V_U_POINT, EvRButtonDblClk)
#define EV_WM_MBUTTONDOWN OWL_EV_(WM_MBUTTONDOWN, V_U_POINT, EvMButtonDown)
#define EV_WM_MBUTTONUP OWL_EV_(WM_MBUTTONUP, V_U_POINT, EvMButtonUp)
#define EV_WM_MOUSEMOVE OWL_EV_(WM_MOUSEMOVE, V_U_POINT, EvMouseMove)
// void EvXxx(uint key, uint repeatCount, uint flags)
#define EV_WM_KEYDOWN OWL_EV_(WM_KEYDOWN, V_U_U_U, EvKeyDown)
#define EV_WM_KEYUP OWL_EV_(WM_KEYUP, V_U_U_U, EvKeyUp)
#define EV_WM_CHAR OWL_EV_(WM_CHAR, V_U_U_U, EvChar)
#define EV_WM_SYSKEYDOWN OWL_EV_(WM_SYSKEYDOWN, V_U_U_U, EvSysKeyDown)
#define EV_WM_SYSKEYUP OWL_EV_(WM_SYSKEYUP, V_U_U_U, EvSysKeyUp)
#define EV_WM_SYSCHAR OWL_EV_(WM_SYSCHAR, V_U_U_U, EvSysChar)
#define EV_WM_TIMER OWL_EV_(WM_TIMER, V_U, EvTimer)  // void EvTimer(uint timerId)
// void EvSysCommand(uint cmdType, TPoint& point)
#define EV_WM_SYSCOMMAND OWL_EV_(WM_SYSCOMMAND, V_U_POINT, EvSysCommand)
// void EvActivate(uint active, bool minimized, HWND hWndOther)
#define EV_WM_ACTIVATE OWL_EV_(WM_ACTIVATE, V_ACTIVATE, EvActivate)
// bool EvSetCursor(HWND hWndCursor, uint hitTest, uint mouseMsg)
#define EV_WM_SETCURSOR OWL_EV_(WM_SETCURSOR, B_SETCURSOR, EvSetCursor)
// void EvGetMinMaxInfo(MINMAXINFO&)
#define EV_WM_GETMINMAXINFO OWL_EV_(WM_GETMINMAXINFO, R_REF, EvGetMinMaxInfo)
// uint EvNCHitTest(TPoint& screenPoint)
#define EV_WM_NCHITTEST OWL_EV_(WM_NCHITTEST, U_POINT, EvNCHitTest)
#define EV_WM_NCPAINT OWL_EV_(WM_NCPAINT, V, EvNCPaint)
// bool EvNCActivate(bool active)
#define EV_WM_NCACTIVATE OWL_EV_(WM_NCACTIVATE, B_B, EvNCActivate)
// uint EvNCCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS&)
#define EV_WM_NCCALCSIZE OWL_EV_(WM_NCCALCSIZE, R_B_REF, EvNCCalcSize)
// void EvNCXxx(uint hitTest, TPoint& screenPoint)
#define EV_WM_NCLBUTTONDOWN OWL_EV_(WM_NCLBUTTONDOWN, V_U_POINT, EvNCLButtonDown)
#define EV_WM_NCLBUTTONDBLCLK OWL_EV_(WM_NCLBUTTONDBLCLK, V_U_POINT, EvNCLButtonDblClk)
#define EV_WM_NCMOUSEMOVE OWL_EV_(WM_NCMOUSEMOVE, V_U_POINT, EvNCMouseMove)
// void EvWindowPosChanged(WINDOWPOS&) / EvWindowPosChanging(WINDOWPOS&)
#define EV_WM_WINDOWPOSCHANGED OWL_EV_(WM_WINDOWPOSCHANGED, R_REF, EvWindowPosChanged)
#define EV_WM_WINDOWPOSCHANGING OWL_EV_(WM_WINDOWPOSCHANGING, R_REF, EvWindowPosChanging)
// void EvShowWindow(bool show, uint status)
#define EV_WM_SHOWWINDOW OWL_EV_(WM_SHOWWINDOW, V_B_U, EvShowWindow)
#define EV_WM_ENABLE OWL_EV_(WM_ENABLE, V_B, EvEnable)  // void EvEnable(bool enabled)
#define EV_WM_CANCELMODE OWL_EV_(WM_CANCELMODE, V, EvCancelMode)
#define EV_WM_SYSCOLORCHANGE OWL_EV_(WM_SYSCOLORCHANGE, V, EvSysColorChange)
#define EV_WM_CHILDACTIVATE OWL_EV_(WM_CHILDACTIVATE, V, EvChildActivate)
// HBRUSH EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType)
#define EV_WM_CTLCOLOR OWL_EV_(WM_CTLCOLOR, H_CTLCOLOR, EvCtlColor)
// void EvDrawItem(uint ctrlId, DRAWITEMSTRUCT&) / EvMeasureItem(uint ctrlId, MEASUREITEMSTRUCT&)
#define EV_WM_DRAWITEM OWL_EV_(WM_DRAWITEM, R_U_REF, EvDrawItem)
#define EV_WM_MEASUREITEM OWL_EV_(WM_MEASUREITEM, R_U_REF, EvMeasureItem)
// void EvInitMenuPopup(HMENU popup, uint index, bool sysMenu)
#define EV_WM_INITMENUPOPUP OWL_EV_(WM_INITMENUPOPUP, V_INITMENUPOPUP, EvInitMenuPopup)
// void EvXScroll(uint scrollCode, uint thumbPos, HWND hWndCtl)
#define EV_WM_HSCROLL OWL_EV_(WM_HSCROLL, V_SCROLL, EvHScroll)
#define EV_WM_VSCROLL OWL_EV_(WM_VSCROLL, V_SCROLL, EvVScroll)
// uint EvGetDlgCode(MSG* msg)
#define EV_WM_GETDLGCODE OWL_EV_(WM_GETDLGCODE, U_MSGPTR, EvGetDlgCode)
// uint EvMouseActivate(HWND hWndTopLevel, uint hitTest, uint mouseMsg)
#define EV_WM_MOUSEACTIVATE OWL_EV_(WM_MOUSEACTIVATE, U_MOUSEACTIVATE, EvMouseActivate)
