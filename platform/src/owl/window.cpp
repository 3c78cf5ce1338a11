// TWindow: handle binding, the window procedure thunk, creation, children, the standard
// handlers and accelerator translation.
#include "owl/window.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "owl/applicat.h"
#include "owl/dc.h"
#include "owl/control.h"
#include "owl/framewin.h"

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

namespace {

// Handle to object: the GUI thread's map of bound windows.
std::unordered_map<HWND, TWindow*>& Bound() {
    static std::unordered_map<HWND, TWindow*> map;
    return map;
}

// The object whose window is being created: the first message to a window of a class
// registered here that has no object yet binds it.
TWindow* g_creating = nullptr;

CurrentEvent* g_current = nullptr;

std::exception_ptr g_pending;

platform::owl::MessageBoxHandler& BoxHandler() {
    static platform::owl::MessageBoxHandler handler;
    return handler;
}

TModule& ProgramModule() {
    static TModule module("program", ::GetModuleHandle(nullptr));
    return module;
}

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

// ---- Construction -------------------------------------------------------------------------

TWindow::TWindow() = default;

TWindow::TWindow(TWindow* parent, const char* title, TModule* module) {
    Init(parent, title, module);
}

TWindow::TWindow(HWND hWnd, TModule* module) {
    Init(nullptr, nullptr, module);
    SetFlag(wfAlias);
    if (TWindow* p = GetWindowPtr(::GetParent(hWnd))) {
        Parent = p;
        p->AddChild(this);
    }
    AttachHandle(hWnd);
    UpdateAttrFromWindow();
    Attr.Style = DWORD(::GetWindowLong(hWnd, GWL_STYLE));
    Attr.ExStyle = DWORD(::GetWindowLong(hWnd, GWL_EXSTYLE));
    Attr.Id = ::GetDlgCtrlID(hWnd);
    char text[256] = {};
    ::GetWindowText(hWnd, text, sizeof text);
    Title = text;
    SetFlag(wfFullyCreated);
}

void TWindow::Init(TWindow* parent, const char* title, TModule* module) {
    if (parent != Parent) {
        if (Parent) {
            Parent->RemoveChild(this).release();
        }
        Parent = parent;
        if (parent) {
            parent->AddChild(this);
        }
    }
    Title = title ? title : "";
    if (module) {
        Module = module;
    } else if (!Module) {
        Module = parent ? parent->GetModule() : nullptr;
    }
    if (!Initialized) {
        Initialized = true;
        Attr = TWindowAttr{};
        Attr.Style = WS_CHILD | WS_VISIBLE;
    }
    if (parent) {
        SetFlag(wfAutoCreate);
    }
}

TWindow::~TWindow() {
    *Alive = false;
    // Children first: each destroys its own window.
    while (!Children.empty()) {
        std::unique_ptr<TWindow> child = std::move(Children.front());
        Children.erase(Children.begin());
        child->Parent = nullptr;
        child.reset();
    }
    if (HWindow) {
        HWND h = HWindow;
        bool alias = IsFlagSet(wfAlias);
        if (DefaultProc &&
            ::GetWindowLong(h, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(&OwlStdWndProc)) {
            ::SetWindowLong(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DefaultProc));
        }
        DetachHandle();
        if (!alias) {
            ::DestroyWindow(h);
        }
    }
    if (Parent) {
        Parent->RemoveChild(this).release();
        Parent = nullptr;
    }
    if (g_creating == this) {
        g_creating = nullptr;
    }
}

void TWindow::AddChild(TWindow* child) {
    if (!child)
        return;
    for (auto& c : Children) {
        if (c.get() == child)
            return;
    }
    Children.emplace_back(child);
}

std::unique_ptr<TWindow> TWindow::RemoveChild(TWindow* child) {
    // A frame forgets a client that leaves it.
    if (auto* frame = dynamic_cast<TFrameWindow*>(this); frame && frame->ClientWnd == child) {
        frame->ClientWnd = nullptr;
    }
    for (auto it = Children.begin(); it != Children.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<TWindow> owned = std::move(*it);
            Children.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void TWindow::SetParent(TWindow* newParent) {
    if (newParent == Parent || newParent == this) {
        return;
    }
    std::unique_ptr<TWindow> owned;
    if (Parent) {
        owned = Parent->RemoveChild(this);
    }
    Parent = newParent;
    if (newParent) {
        newParent->AddChild(owned ? owned.release() : this);
    } else {
        owned.release();  // no parent: nobody owns the object
    }
    if (HWindow && (!newParent || newParent->HWindow)) {
        ::SetParent(HWindow, newParent ? newParent->HWindow : nullptr);
    }
}

void TWindow::AttachHandle(HWND hWnd) {
    HWindow = hWnd;
    Bound()[hWnd] = this;
    auto proc = reinterpret_cast<WNDPROC>(::GetWindowLong(hWnd, GWL_WNDPROC));
    if (proc != &OwlStdWndProc) {
        DefaultProc = proc;
        SetFlag(wfPredefinedClass);
        ::SetWindowLong(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&OwlStdWndProc));
    }
}

void TWindow::DetachHandle() {
    if (HWindow) {
        auto it = Bound().find(HWindow);
        if (it != Bound().end() && it->second == this) {
            Bound().erase(it);
        }
    }
    HWindow = nullptr;
    DefaultProc = nullptr;
    ClearFlag(wfFullyCreated | wfPredefinedClass);
    CleanedUp = false;
}

TApplication* TWindow::GetApplication() const {
    return GetApplicationObject();
}

// ---- Class registration and creation -------------------------------------------------------

const char* TWindow::GetClassName() {
    return "OwlWindow";
}

void TWindow::GetWindowClass(WNDCLASS& wc) {
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &OwlStdWndProc;
    wc.hInstance = (Module ? Module : &ProgramModule())->GetInstance();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_WINDOW + 1));
    wc.lpszClassName = GetClassName();
}

bool TWindow::Register() {
    TModule* module = Module ? Module : &ProgramModule();
    WNDCLASS wc{};
    const char* name = GetClassName();
    if (::GetClassInfo(module->GetInstance(), name, &wc) || ::GetClassInfo(nullptr, name, &wc)) {
        return true;
    }
    GetWindowClass(wc);
    wc.lpszClassName = name;
    return ::RegisterClass(&wc) != 0;
}

bool TWindow::Create() {
    if (HWindow) {
        return true;
    }
    if (!Module) {
        Module =
            Parent && Parent->GetModule()
                ? Parent->GetModule()
                : (GetApplication() ? static_cast<TModule*>(GetApplication()) : &ProgramModule());
    }
    HWND parentHwnd = nullptr;
    if (Parent) {
        if (!Parent->HWindow) {
            throw TXWindow(this, "Window creation failure: the parent has no window");
        }
        parentHwnd = Parent->HWindow;
    }
    if ((Attr.Style & WS_CHILD) && !parentHwnd) {
        throw TXWindow(this, "Window creation failure: a child window without a parent");
    }
    if (!Register()) {
        throw TXWindow(this,
                       std::string("Window creation failure: cannot register ") + GetClassName());
    }
    if (Attr.AccelTable && !HAccel) {
        LoadAcceleratorTable();
    }
    HMENU menu = nullptr;
    if (Attr.Style & WS_CHILD) {
        menu = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(Attr.Id));
    } else if (auto* frame = dynamic_cast<TFrameWindow*>(this)) {
        menu = frame->GetMenu();
    }
    TWindow* outer = g_creating;
    g_creating = this;
    CleanedUp = false;
    HWND h =
        ::CreateWindowEx(Attr.ExStyle, GetClassName(), Title.c_str(), Attr.Style, Attr.X, Attr.Y,
                         Attr.W, Attr.H, parentHwnd, menu, Module->GetInstance(), Attr.Param);
    g_creating = outer;
    if (g_pending) {
        if (h && ::IsWindow(h)) {
            ::DestroyWindow(h);
        }
        platform::owl::ResumeThrow();
    }
    if (!h) {
        throw TXWindow(this, std::string("Window creation failure: ") + GetClassName());
    }
    if (!HWindow) {
        // A class with another window procedure: subclass it now and set it up.
        AttachHandle(h);
    }
    UpdateAttrFromWindow();
    if (!IsFlagSet(wfFullyCreated)) {
        SetFlag(wfFullyCreated);
        SetupWindow();
        platform::owl::ResumeThrow();
    }
    return true;
}

void TWindow::SetupWindow() {
    CreateChildren();
}

bool TWindow::CreateChildren() {
    // By index: a child's set-up may add further children to this window.
    for (std::size_t i = 0; i < Children.size(); ++i) {
        TWindow* c = Children[i].get();
        if (!c->HWindow && c->IsFlagSet(wfAutoCreate)) {
            c->Create();
        }
    }
    return true;
}

void TWindow::CleanupWindow() {}

void TWindow::Destroy(int) {
    if (HWindow) {
        ::DestroyWindow(HWindow);
    }
}

bool TWindow::CanClose() {
    return !FirstThat([](TWindow* w, void*) { return w->HWindow && !w->CanClose(); });
}

void TWindow::CloseWindow(int retVal) {
    if (CanClose()) {
        ShutDownWindow(retVal);
    }
}

void TWindow::ShutDownWindow(int retVal) {
    TApplication* app = GetApplication();
    bool isMain = app && static_cast<TWindow*>(app->GetMainWindow()) == this;
    Destroy(retVal);
    if (!isMain) {
        delete this;
    }
}

// ---- Children -----------------------------------------------------------------------------

TWindow* TWindow::GetFirstChild() const {
    return Children.empty() ? nullptr : Children.front().get();
}

TWindow* TWindow::GetLastChild() const {
    return Children.empty() ? nullptr : Children.back().get();
}

TWindow* TWindow::Next() const {
    if (!Parent)
        return nullptr;
    const auto& sib = Parent->Children;
    for (std::size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this)
            return sib[(i + 1) % sib.size()].get();
    }
    return nullptr;
}

TWindow* TWindow::Previous() const {
    if (!Parent)
        return nullptr;
    const auto& sib = Parent->Children;
    for (std::size_t i = 0; i < sib.size(); ++i) {
        if (sib[i].get() == this)
            return sib[(i + sib.size() - 1) % sib.size()].get();
    }
    return nullptr;
}

void TWindow::ForEach(const TActionFunc& action, void* paramList) {
    // A copy: the action may delete children.
    std::vector<TWindow*> list;
    for (auto& c : Children) list.push_back(c.get());
    for (TWindow* w : list) {
        bool stillChild = std::any_of(Children.begin(), Children.end(),
                                      [w](const auto& c) { return c.get() == w; });
        if (stillChild)
            action(w, paramList);
    }
}

TWindow* TWindow::FirstThat(const TCondFunc& test, void* paramList) const {
    for (auto& c : Children) {
        if (test(c.get(), paramList))
            return c.get();
    }
    return nullptr;
}

TWindow* TWindow::ChildWithId(int id) const {
    return FirstThat([id](TWindow* w, void*) { return w->GetId() == id; });
}

// ---- Messages -----------------------------------------------------------------------------

bool TWindow::PreProcessMsg(MSG& msg) {
    return HAccel && ::TranslateAccelerator(HWindow, HAccel, &msg);
}

void TWindow::LoadAcceleratorTable() {
    if (Attr.AccelTable) {
        TModule* module = Module ? Module : &ProgramModule();
        HAccel = module->LoadAccelerators(Attr.AccelTable);
    }
}

bool TWindow::IdleAction(long idleCount) {
    bool more = false;
    ForEach([&](TWindow* w, void*) {
        if (w->HWindow && w->IdleAction(idleCount))
            more = true;
    });
    return more;
}

LRESULT TWindow::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    if (hWndCtl) {
        if (TWindow* child = GetWindowPtr(hWndCtl)) {
            TEventInfo at(WM_NOTIFYATCHILD, 0, notifyCode);
            if (child->Find(at)) {
                // The child's default for its notification: this window goes on with it.
                platform::owl::RoutedHandling routed(
                    child, [=, this] { return EvChildNotifyRoute(id, hWndCtl, notifyCode); });
                return child->Dispatch(at, notifyCode, 0);
            }
        }
        return EvChildNotifyRoute(id, hWndCtl, notifyCode);
    }
    TEventInfo ci(WM_COMMAND, id);
    if (Find(ci)) {
        return Dispatch(ci, id, 0);
    }
    return DefaultProcessing();
}

LRESULT TWindow::EvChildNotifyRoute(uint id, HWND hWndCtl, uint notifyCode) {
    TEventInfo ni(WM_CHILDNOTIFY, id, notifyCode);
    if (Find(ni)) {
        return Dispatch(ni, notifyCode, reinterpret_cast<LPARAM>(hWndCtl));
    }
    if (notifyCode == 0) {  // BN_CLICKED: a button click is also its command
        TEventInfo ci(WM_COMMAND, id);
        if (Find(ci)) {
            return Dispatch(ci, id, 0);
        }
    }
    return DefaultProcessing();
}

void TWindow::EvCommandEnable(TCommandEnabler& ce) {
    TEventInfo info(WM_COMMAND_ENABLE, ce.GetId());
    if (Find(info)) {
        Dispatch(info, 0, reinterpret_cast<LPARAM>(&ce));
    }
}

void TWindow::RouteCommandEnable(HWND hInitCmdTarget, TCommandEnabler& ce) {
    for (HWND h = hInitCmdTarget; h && !ce.GetHandled(); h = ::GetParent(h)) {
        if (TWindow* w = GetWindowPtr(h)) {
            TEventInfo info(WM_COMMAND_ENABLE, ce.GetId());
            if (w->Find(info)) {
                platform::owl::RoutedHandling routed(w, [] { return LRESULT(0); });
                w->Dispatch(info, 0, reinterpret_cast<LPARAM>(&ce));
            }
        }
        if (h == HWindow) {
            break;
        }
    }
    if (!ce.GetHandled()) {
        if (TApplication* app = GetApplication()) {
            TEventInfo info(WM_COMMAND_ENABLE, ce.GetId());
            if (app->Find(info)) {
                app->Dispatch(info, 0, reinterpret_cast<LPARAM>(&ce));
            }
        }
    }
}

// ---- Painting, focus, cursor --------------------------------------------------------------

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::HoldFocusHWnd(HWND, HWND) {
    return false;
}

bool TWindow::SetCursor(TModule* module, TResId resId) {
    if (module == CursorModule &&
        resId.GetPointerRepresentation() == CursorResId.GetPointerRepresentation()) {
        return false;
    }
    CursorModule = module;
    CursorResId = resId;
    HCursor = nullptr;
    if (resId) {
        HCursor = module ? module->LoadCursor(resId) : ::LoadCursor(nullptr, resId);
    }
    // Show it now when the mouse is over the client area.
    if (HWindow && HCursor) {
        POINT p{};
        ::GetCursorPos(&p);
        if (::WindowFromPoint(p) == HWindow) {
            LRESULT hit = ::SendMessage(HWindow, WM_NCHITTEST, 0, MAKELPARAM(WORD(p.x), WORD(p.y)));
            if (hit == HTCLIENT) {
                ::SetCursor(HCursor);
            }
        }
    }
    return true;
}

void TWindow::SetBkgndColor(TColor color) {
    BkgndColor = color;
}

// ---- Window functions ---------------------------------------------------------------------

bool TWindow::Show(int cmdShow) {
    if (HWindow) {
        return ::ShowWindow(HWindow, cmdShow);
    }
    if (cmdShow == SW_HIDE) {
        Attr.Style &= ~DWORD(WS_VISIBLE);
    } else {
        Attr.Style |= WS_VISIBLE;
    }
    return false;
}

void TWindow::Invalidate(bool erase) {
    ::InvalidateRect(HWindow, nullptr, erase);
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
    ::InvalidateRect(HWindow, &rect, erase);
}

void TWindow::InvalidateRgn(HRGN region, bool erase) {
    ::InvalidateRgn(HWindow, region, erase);
}

void TWindow::Validate() {
    ::ValidateRect(HWindow, nullptr);
}

void TWindow::ValidateRect(const TRect& rect) {
    ::ValidateRect(HWindow, &rect);
}

void TWindow::UpdateWindow() {
    ::UpdateWindow(HWindow);
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    if (!HWindow) {
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
        return true;
    }
    return ::MoveWindow(HWindow, x, y, w, h, repaint);
}

bool TWindow::MoveWindow(const TRect& r, bool repaint) {
    return MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
}

bool TWindow::SetWindowPos(HWND after, int x, int y, int w, int h, uint flags) {
    return ::SetWindowPos(HWindow, after, x, y, w, h, flags);
}

bool TWindow::SetWindowPos(HWND after, const TRect& r, uint flags) {
    return SetWindowPos(after, r.left, r.top, r.Width(), r.Height(), flags);
}

bool TWindow::BringWindowToTop() {
    return ::BringWindowToTop(HWindow);
}

TRect TWindow::GetClientRect() const {
    TRect r;
    ::GetClientRect(HWindow, &r);
    return r;
}

void TWindow::GetClientRect(TRect& rect) const {
    rect = GetClientRect();
}

TRect TWindow::GetWindowRect() const {
    TRect r;
    ::GetWindowRect(HWindow, &r);
    return r;
}

void TWindow::GetWindowRect(TRect& rect) const {
    rect = GetWindowRect();
}

void TWindow::ClientToScreen(TPoint& point) const {
    ::ClientToScreen(HWindow, &point);
}

void TWindow::ScreenToClient(TPoint& point) const {
    ::ScreenToClient(HWindow, &point);
}

void TWindow::MapWindowPoints(HWND hWndTo, TPoint* points, int count) const {
    ::MapWindowPoints(HWindow, hWndTo, points, UINT(count));
}

void TWindow::SetCaption(const char* title) {
    Title = title ? title : "";
    if (HWindow) {
        ::SetWindowText(HWindow, Title.c_str());
    }
}

int TWindow::GetWindowText(char* str, int maxCount) const {
    return ::GetWindowText(HWindow, str, maxCount);
}

int TWindow::GetWindowTextLength() const {
    return ::GetWindowTextLength(HWindow);
}

std::string TWindow::GetWindowText() const {
    if (!HWindow) {
        return Title;
    }
    std::string s(std::size_t(std::max(GetWindowTextLength(), 0)) + 1, '\0');
    int n = ::GetWindowText(HWindow, s.data(), int(s.size()));
    s.resize(std::size_t(std::max(n, 0)));
    return s;
}

HWND TWindow::SetFocus() {
    return ::SetFocus(HWindow);
}

bool TWindow::EnableWindow(bool enable) {
    return ::EnableWindow(HWindow, enable);
}

bool TWindow::IsWindowEnabled() const {
    return ::IsWindowEnabled(HWindow);
}

bool TWindow::IsWindowVisible() const {
    return ::IsWindowVisible(HWindow);
}

bool TWindow::IsIconic() const {
    return ::IsIconic(HWindow);
}

bool TWindow::IsZoomed() const {
    return ::IsZoomed(HWindow);
}

UINT_PTR TWindow::SetTimer(uint timerId, uint timeout, TIMERPROC proc) {
    return ::SetTimer(HWindow, timerId, timeout, proc);
}

bool TWindow::KillTimer(uint timerId) {
    return ::KillTimer(HWindow, timerId);
}

HWND TWindow::SetCapture() {
    return ::SetCapture(HWindow);
}

void TWindow::ReleaseCapture() {
    ::ReleaseCapture();
}

DWORD TWindow::GetStyle() const {
    return HWindow ? DWORD(::GetWindowLong(HWindow, GWL_STYLE)) : Attr.Style;
}

DWORD TWindow::SetStyle(DWORD style) {
    if (!HWindow) {
        DWORD old = Attr.Style;
        Attr.Style = style;
        return old;
    }
    return DWORD(::SetWindowLong(HWindow, GWL_STYLE, LONG_PTR(style)));
}

DWORD TWindow::GetExStyle() const {
    return HWindow ? DWORD(::GetWindowLong(HWindow, GWL_EXSTYLE)) : Attr.ExStyle;
}

bool TWindow::ModifyStyle(DWORD off, DWORD on, uint swpFlags) {
    DWORD style = GetStyle();
    DWORD updated = (style & ~off) | on;
    if (updated == style) {
        return false;
    }
    SetStyle(updated);
    if (swpFlags && HWindow) {
        SetWindowPos(nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    }
    return true;
}

int TWindow::MessageBox(const char* text, const char* caption, uint type) {
    if (BoxHandler()) {
        return BoxHandler()(HWindow, text ? text : "", caption ? caption : Title.c_str(), type);
    }
    return ::MessageBox(HWindow, text ? text : "", caption ? caption : Title.c_str(), type);
}

void TWindow::UpdateAttrFromWindow() {
    if (!HWindow || ::IsIconic(HWindow) || ::IsZoomed(HWindow)) {
        return;
    }
    RECT r{};
    if (!::GetWindowRect(HWindow, &r)) {
        return;
    }
    POINT org{r.left, r.top};
    if (::GetWindowLong(HWindow, GWL_STYLE) & WS_CHILD) {
        ::ScreenToClient(::GetParent(HWindow), &org);
    }
    Attr.X = org.x;
    Attr.Y = org.y;
    Attr.W = r.right - r.left;
    Attr.H = r.bottom - r.top;
}

// ---- Standard handlers --------------------------------------------------------------------

// Only handlers that do more than the default processing: the table of this shared virtual
// base is reached early in a chain of several bases and would hide their entries.
DEFINE_RESPONSE_TABLE(TWindow)
    EV_WM_PAINT
    EV_WM_ERASEBKGND
    EV_WM_SETCURSOR
    EV_WM_CLOSE
END_RESPONSE_TABLE;

int TWindow::EvCreate(CREATESTRUCT&) {
    return int(DefaultProcessing());
}

void TWindow::EvDestroy() {
    DefaultProcessing();
}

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
    if (IsFlagSet(wfPredefinedClass)) {
        DefaultProcessing();
        return;
    }
    TPaintDC dc(*this);
    TRect rect(dc.Ps.rcPaint);
    Paint(dc, dc.Ps.fErase != 0, rect);
}

bool TWindow::EvEraseBkgnd(HDC hDC) {
    if (BkgndColor.GetValue() & 0xFF000000u) {
        return DefaultProcessing() != 0;
    }
    TBrush brush(BkgndColor);
    TRect r = GetClientRect();
    ::FillRect(hDC, &r, brush);
    return true;
}

void TWindow::EvSetFocus(HWND) {
    DefaultProcessing();
}

void TWindow::EvKillFocus(HWND) {
    DefaultProcessing();
}

void TWindow::HoldFocusUpParents(HWND hWndGetFocus) {
    std::shared_ptr<bool> alive = Alive;
    HWND lose = HWindow;
    for (TWindow* w = Parent; w && *alive; w = w->Parent) {
        if (w->HoldFocusHWnd(lose, hWndGetFocus)) {
            break;
        }
    }
}

bool TWindow::EvSetCursor(HWND hWndCursor, uint hitTest, uint) {
    if (hWndCursor == HWindow && hitTest == HTCLIENT && HCursor) {
        ::SetCursor(HCursor);
        return true;
    }
    return DefaultProcessing() != 0;
}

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
HBRUSH TWindow::EvCtlColor(HDC, HWND, uint) {
    return reinterpret_cast<HBRUSH>(DefaultProcessing());
}
void TWindow::EvDrawItem(uint, DRAWITEMSTRUCT& drawInfo) {
    LRESULT r = 0;
    if (!platform::owl::ForwardOwnerDraw(this, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&drawInfo),
                                         r)) {
        DefaultProcessing();
    }
}
void TWindow::EvMeasureItem(uint, MEASUREITEMSTRUCT& measureInfo) {
    LRESULT r = 0;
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
