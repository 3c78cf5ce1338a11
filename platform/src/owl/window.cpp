// TWindow: construction, the handle, class registration and creation, children, commands,
// idle actions, accelerators, painting, focus and cursor.
#include "owl/window.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "owl/applicat.h"
#include "owl/control.h"
#include "owl/dc.h"
#include "owl/framewin.h"
#include "owl/window_binding.h"

using namespace platform::owl::detail;

// ---- Construction -------------------------------------------------------------------------

TWindow::TWindow() = default;

TWindow::TWindow(TWindow* parent, const char* title, TModule* module) {
    Init(parent, title, module);
}

// Wraps a window that already exists. The wfAlias flag makes the destructor leave that window
// alive, and the attributes are read from the window instead of being used to create it.
TWindow::TWindow(HWND hWnd, TModule* module) {
    Init(nullptr, nullptr, module);
    SetFlag(wfAlias);
    // The object joins a parent only when the parent window has an object of its own; otherwise it
    // has no owner in the tree.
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

// May run more than once on the same object: it then changes parent and title, but keeps the
// attributes set so far.
void TWindow::Init(TWindow* parent, const char* title, TModule* module) {
    if (parent != Parent) {
        if (Parent) {
            // The parent hands back ownership, and without release the returned pointer would
            // delete this object at once.
            Parent->RemoveChild(this).release();
        }
        Parent = parent;
        if (parent) {
            parent->AddChild(this);
        }
    }
    Title = title ? title : "";
    if (module) {
        // A module passed in wins, then one set earlier, and last the parent's.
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
        // The child leaves the list and loses its Parent before it is deleted, so its destructor
        // does not call RemoveChild on the list being emptied.
        std::unique_ptr<TWindow> child = std::move(Children.front());
        Children.erase(Children.begin());
        child->Parent = nullptr;
        child.reset();
    }
    if (HWindow) {
        HWND h = HWindow;
        bool alias = IsFlagSet(wfAlias);
        // The old window procedure goes back only when OwlStdWndProc is still the one installed.
        // Otherwise someone else subclassed the window later, and writing here would cut them off.
        if (DefaultProc &&
            ::GetWindowLong(h, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(&OwlStdWndProc)) {
            ::SetWindowLong(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DefaultProc));
        }
        // Unbinding comes before DestroyWindow, so that the messages sent during destruction no
        // longer find this half-destroyed object. It also clears HWindow, which is why the handle
        // was copied.
        DetachHandle();
        if (!alias) {
            ::DestroyWindow(h);
        }
    }
    if (Parent) {
        // Release is needed because this object is already being destroyed; letting the pointer go
        // would delete it a second time.
        Parent->RemoveChild(this).release();
        Parent = nullptr;
    }
    if (g_creating == this) {
        g_creating = nullptr;
    }
}

// The parent takes ownership of the child. A null child is ignored, and so is one already in the
// list, since two owning pointers to one object would delete it twice.
void TWindow::AddChild(TWindow* child) {
    if (!child)
        return;
    for (auto& c : Children) {
        if (c.get() == child)
            return;
    }
    Children.emplace_back(child);
}

// Ownership passes to the caller, so dropping the result deletes the child. The result is null
// when the window is not in the list.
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
        // The pointer is released from the old owner before the new parent takes it. An object
        // that had no parent becomes owned here for the first time.
        newParent->AddChild(owned ? owned.release() : this);
    } else {
        owned.release();  // no parent: nobody owns the object
    }
    // The window itself moves only if the new parent already has one, or if there is no new
    // parent.
    if (HWindow && (!newParent || newParent->HWindow)) {
        ::SetParent(HWindow, newParent ? newParent->HWindow : nullptr);
    }
}

void TWindow::AttachHandle(HWND hWnd) {
    HWindow = hWnd;
    Bound()[hWnd] = this;
    auto proc = reinterpret_cast<WNDPROC>(::GetWindowLong(hWnd, GWL_WNDPROC));
    // A window of a class registered with OwlStdWndProc needs no change. For others, such as
    // system controls, the existing procedure is kept in DefaultProc and replaced.
    if (proc != &OwlStdWndProc) {
        DefaultProc = proc;
        SetFlag(wfPredefinedClass);
        ::SetWindowLong(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&OwlStdWndProc));
    }
}

void TWindow::DetachHandle() {
    if (HWindow) {
        auto it = Bound().find(HWindow);
        // The entry is erased only if it still leads to this object, as the handle may have been
        // bound to another one since.
        if (it != Bound().end() && it->second == this) {
            Bound().erase(it);
        }
    }
    HWindow = nullptr;
    DefaultProc = nullptr;
    // With these flags cleared, a later Create runs the set-up again.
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
    // Without CS_DBLCLKS the window would get no double click messages.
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
    // A class known to the module or to the system, such as BUTTON, counts as registered and
    // GetWindowClass is not asked.
    if (::GetClassInfo(module->GetInstance(), name, &wc) || ::GetClassInfo(nullptr, name, &wc)) {
        return true;
    }
    GetWindowClass(wc);
    // Sets the name again after the virtual call, so the class is registered under the same name
    // that was looked up and that Create uses.
    wc.lpszClassName = name;
    return ::RegisterClass(&wc) != 0;
}

// Returns true at once when a window exists. Otherwise failures are thrown as TXWindow, not
// returned as false. The parent must have its window first, and the set-up that creates the
// children runs last.
bool TWindow::Create() {
    if (HWindow) {
        return true;
    }
    // The module is taken from the parent, then the application, then the program, so the creation
    // call below always has one.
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
        // For a child window, Windows reads the menu argument as the control id.
        menu = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(Attr.Id));
    } else if (auto* frame = dynamic_cast<TFrameWindow*>(this)) {
        menu = frame->GetMenu();
    }
    // Creating a window can create others inside its messages, so the outer value of g_creating is
    // saved and put back.
    TWindow* outer = g_creating;
    g_creating = this;
    CleanedUp = false;
    HWND h =
        ::CreateWindowEx(Attr.ExStyle, GetClassName(), Title.c_str(), Attr.Style, Attr.X, Attr.Y,
                         Attr.W, Attr.H, parentHwnd, menu, Module->GetInstance(), Attr.Param);
    g_creating = outer;
    if (g_pending) {
        // The new window is destroyed before ResumeThrow, so that a failed creation does not leave
        // it behind.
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
        // The flag is set before the set-up, and the test above skips the set-up if the flag was
        // already set while CreateWindowEx ran.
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
        // Children that already have a window, or lack wfAutoCreate, are passed over.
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
    // Looks for the first child that refuses, and asks no further ones after it. Children without
    // a window are not asked.
    return !FirstThat([](TWindow* w, void*) { return w->HWindow && !w->CanClose(); });
}

void TWindow::CloseWindow(int retVal) {
    if (CanClose()) {
        ShutDownWindow(retVal);
    }
}

void TWindow::ShutDownWindow(int retVal) {
    TApplication* app = GetApplication();
    // Found out before Destroy, while the application's main window can still be compared with
    // this one.
    bool isMain = app && static_cast<TWindow*>(app->GetMainWindow()) == this;
    Destroy(retVal);
    if (!isMain) {
        // Frees the object, so callers must not touch it after CloseWindow or ShutDownWindow. The
        // main window's object is kept.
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
    // The siblings form a ring: after the last comes the first, and an only child gets itself.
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
    // The size is added before 1 is subtracted, as the index is unsigned: for the first of three,
    // (0 + 3 - 1) % 3 gives 2, the last one.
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
        // Each copied pointer is looked up among the present children before use, so one deleted
        // by an earlier action is skipped. Children added meanwhile are not visited.
        bool stillChild = std::any_of(Children.begin(), Children.end(),
                                      [w](const auto& c) { return c.get() == w; });
        if (stillChild)
            action(w, paramList);
    }
}

TWindow* TWindow::FirstThat(const TCondFunc& test, void* paramList) const {
    // Walks the live list, unlike ForEach, so the test must not add or remove children.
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
    // True means that the message was an accelerator and has been turned into a command.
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
    // Each child with a window gets its turn, even after one has asked for more idle time.
    ForEach([&](TWindow* w, void*) {
        if (w->HWindow && w->IdleAction(idleCount))
            more = true;
    });
    return more;
}

// Splits a command by its source. With a control handle, the control's own object gets the
// notification first, then this window by way of EvChildNotifyRoute. Without one, as for a menu or
// an accelerator, just the command entry with this id is looked up. What nobody handles goes to
// the default processing.
LRESULT TWindow::EvCommand(uint id, HWND hWndCtl, uint notifyCode) {
    if (hWndCtl) {
        if (TWindow* child = GetWindowPtr(hWndCtl)) {
            TEventInfo at(WM_NOTIFYATCHILD, 0, notifyCode);
            if (child->Find(at)) {
                // The child's default for its notification: this window goes on with it.
                platform::owl::RoutedHandling routed(
                    child, [=, this] { return EvChildNotifyRoute(id, hWndCtl, notifyCode); });
                // Runs while routed is still alive, so the child's default processing leads back
                // to this window for the length of this call.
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
    // An entry for this exact id and notification code comes before the plain command entry.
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

// Offers the enabler to each window from the given one up through its parents, ending with this
// window, and then to the application. It stops as soon as a handler has marked it handled, so the
// innermost one decides.
void TWindow::RouteCommandEnable(HWND hInitCmdTarget, TCommandEnabler& ce) {
    for (HWND h = hInitCmdTarget; h && !ce.GetHandled(); h = ::GetParent(h)) {
        if (TWindow* w = GetWindowPtr(h)) {
            TEventInfo info(WM_COMMAND_ENABLE, ce.GetId());
            if (w->Find(info)) {
                // Default processing inside the handler ends here with 0 instead of going on
                // elsewhere, as this loop does the routing itself.
                platform::owl::RoutedHandling routed(w, [] { return LRESULT(0); });
                w->Dispatch(info, 0, reinterpret_cast<LPARAM>(&ce));
            }
        }
        // This window has had its turn by now, so the search does not go on to its own parents.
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
    // The same module and resource as before leave the cursor alone, and false tells the caller
    // that nothing changed.
    if (module == CursorModule &&
        resId.GetPointerRepresentation() == CursorResId.GetPointerRepresentation()) {
        return false;
    }
    CursorModule = module;
    CursorResId = resId;
    // Cleared first, so a null resource leaves the window without a cursor of its own.
    HCursor = nullptr;
    if (resId) {
        HCursor = module ? module->LoadCursor(resId) : ::LoadCursor(nullptr, resId);
    }
    // Show it now when the mouse is over the client area.
    if (HWindow && HCursor) {
        POINT p{};
        ::GetCursorPos(&p);
        if (::WindowFromPoint(p) == HWindow) {
            // The mouse may be over a border or the caption, which have their own cursors, so the
            // window is asked which part it is.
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
