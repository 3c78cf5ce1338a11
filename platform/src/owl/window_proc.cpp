// TWindow's window procedure: the thunk that binds a handle to its object, message dispatch,
// default processing of the message being handled, and exceptions kept across the windowing
// layer.
#include <exception>
#include <unordered_map>

#include "owl/applicat.h"
#include "owl/control.h"
#include "owl/window.h"
#include "owl/window_binding.h"

namespace platform::owl {

// The message each window is handling, innermost last (for DefaultProcessing). A routed frame
// stands for a handler run for another window's message: its default is that message's.
struct CurrentEvent {
    TWindow* window;
    uint msg;
    WPARAM wParam;
    LPARAM lParam;
    CurrentEvent* outer;
    const std::function<LRESULT()>* routedDefault = nullptr;
};
}  // namespace platform::owl

using platform::owl::CurrentEvent;

namespace platform::owl::detail {

std::unordered_map<HWND, TWindow*>& Bound() {
    static std::unordered_map<HWND, TWindow*> map;
    return map;
}

TWindow* g_creating = nullptr;
std::exception_ptr g_pending;

MessageBoxHandler& BoxHandler() {
    static MessageBoxHandler handler;
    return handler;
}

TModule& ProgramModule() {
    static TModule module("program", ::GetModuleHandle(nullptr));
    return module;
}

}  // namespace platform::owl::detail

using namespace platform::owl::detail;

namespace {

CurrentEvent* g_current = nullptr;

}  // namespace

TXWindow::TXWindow(TWindow* window, const std::string& msg) : TXOwl(msg), Window(window) {}

// ---- Window procedure ---------------------------------------------------------------------

LRESULT CALLBACK OwlStdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWindow* w = TWindow::GetWindowPtr(hwnd);
    if (!w && g_creating && !g_creating->HWindow) {
        w = g_creating;
        g_creating = nullptr;
        w->AttachHandle(hwnd);
    }
    if (!w) {
        return ::DefWindowProc(hwnd, msg, wParam, lParam);
    }
    try {
        return w->ReceiveMessage(msg, wParam, lParam);
    } catch (...) {
        // Exceptions do not cross the windowing layer: kept and rethrown by the loop or by
        // Create.
        if (!g_pending) {
            g_pending = std::current_exception();
        }
        return msg == WM_CREATE ? -1 : 0;
    }
}

namespace platform::owl {

void ResumeThrow() {
    if (g_pending) {
        std::exception_ptr e = g_pending;
        g_pending = nullptr;
        std::rethrow_exception(e);
    }
}

bool HasPendingException() {
    return g_pending != nullptr;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    BoxHandler() = std::move(handler);
}

}  // namespace platform::owl

TWindow* TWindow::GetWindowPtr(HWND hWnd) {
    auto it = Bound().find(hWnd);
    return it == Bound().end() ? nullptr : it->second;
}

LRESULT TWindow::ReceiveMessage(uint msg, WPARAM wParam, LPARAM lParam) {
    CurrentEvent ev{this, msg, wParam, lParam, g_current};
    g_current = &ev;
    struct Pop {
        CurrentEvent* outer;
        ~Pop() { g_current = outer; }
    } pop{ev.outer};

    std::shared_ptr<bool> alive = Alive;
    switch (msg) {
        case WM_MOVE:
        case WM_SIZE:
        case WM_WINDOWPOSCHANGED:
            UpdateAttrFromWindow();
            break;
        case WM_KILLFOCUS:
            // Here rather than in a handler, so that a class answering WM_KILLFOCUS itself
            // still tells its parents.
            HoldFocusUpParents(reinterpret_cast<HWND>(wParam));
            break;
        case WM_DESTROY:
            if (!CleanedUp) {
                CleanedUp = true;
                CleanupWindow();
            }
            break;
        default:
            break;
    }
    LRESULT r = WindowProc(msg, wParam, lParam);
    if (!*alive) {
        return r;
    }
    if (msg == WM_CREATE && r != -1 && !IsFlagSet(wfFullyCreated)) {
        SetFlag(wfFullyCreated);
        SetupWindow();
    } else if (msg == WM_DESTROY) {
        // The main window's end ends the application's message loop.
        TApplication* app = GetApplication();
        if (app && static_cast<TWindow*>(app->GetMainWindow()) == this) {
            ::PostQuitMessage(0);
        }
    } else if (msg == WM_NCDESTROY) {
        DetachHandle();
    }
    return r;
}

LRESULT TWindow::WindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND) {
        return EvCommand(LOWORD(DWORD(wParam)), reinterpret_cast<HWND>(lParam),
                         HIWORD(DWORD(wParam)));
    }
    if (msg == WM_COMMAND_ENABLE) {
        if (lParam) {
            EvCommandEnable(*reinterpret_cast<TCommandEnabler*>(lParam));
        }
        return 0;
    }
    TEventInfo info(msg);
    if (Find(info)) {
        return Dispatch(info, wParam, lParam);
    }
    // Owner-draw requests without a handler of their own go to the control's object.
    if (LRESULT r = 0; platform::owl::ForwardOwnerDraw(this, msg, wParam, lParam, r)) {
        return r;
    }
    return DefWindowProc(msg, wParam, lParam);
}

LRESULT TWindow::DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    if (!HWindow) {
        return 0;
    }
    if (DefaultProc) {
        return ::CallWindowProc(DefaultProc, HWindow, msg, wParam, lParam);
    }
    return ::DefWindowProc(HWindow, msg, wParam, lParam);
}

LRESULT TWindow::DefaultProcessing() {
    for (CurrentEvent* ev = g_current; ev; ev = ev->outer) {
        if (ev->window == this) {
            if (ev->routedDefault) {
                return (*ev->routedDefault)();
            }
            return DefWindowProc(ev->msg, ev->wParam, ev->lParam);
        }
    }
    return 0;
}

namespace platform::owl {

RoutedHandling::RoutedHandling(TWindow* handler, std::function<LRESULT()> byDefault)
    : ByDefault(std::move(byDefault)),
      Frame(std::make_unique<CurrentEvent>(CurrentEvent{handler, 0, 0, 0, g_current, &ByDefault})) {
    g_current = Frame.get();
}

RoutedHandling::~RoutedHandling() {
    g_current = Frame->outer;
}

}  // namespace platform::owl

LRESULT TWindow::HandleMessage(uint msg, WPARAM wParam, LPARAM lParam) {
    return ReceiveMessage(msg, wParam, lParam);
}
