// TWindow: an interface object over a window handle, with its creation attributes, its child
// windows, its response table and the standard message handlers.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "owl/cmdenabl.h"
#include "owl/color.h"
#include "owl/eventhan.h"
#include "owl/except.h"
#include "owl/geometry.h"
#include "owl/module.h"
#include "owl/resid.h"
#include "owl/wndresp.h"
#include "win/windows.h"

struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;
class TApplication;
class TDC;
class TWindow;

// A window could not be created.
class TXWindow : public TXOwl {
  public:
    TXWindow(TWindow* window, const std::string& msg);
    TWindow* GetWindow() const { return Window; }

  private:
    TWindow* Window;
};

// Creation attributes; X, Y, W and H follow the window's restored position and size.
struct TWindowAttr {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    TResId Menu;
    int Id = 0;
    void* Param = nullptr;
    TResId AccelTable;
};

// TWindow flags.
enum {
    wfAlias = 0x0001,         // attached to a window it did not create
    wfAutoCreate = 0x0002,    // created in the parent's SetupWindow
    wfMainWindow = 0x0004,    // the application's main window
    wfFullyCreated = 0x0008,  // SetupWindow has run
    wfShrinkToClient = 0x0010,
    wfPredefinedClass = 0x0020,  // the window procedure is another class's (subclassed)
};

class TWindow : virtual public TEventHandler {
  public:
    using TActionFunc = std::function<void(TWindow* win, void* param)>;
    using TCondFunc = std::function<bool(TWindow* win, void* param)>;

    TWindow(TWindow* parent, const char* title = nullptr, TModule* module = nullptr);
    // No parent (a bare nullptr would also match the handle constructor).
    explicit TWindow(std::nullptr_t, const char* title = nullptr, TModule* module = nullptr)
        : TWindow(static_cast<TWindow*>(nullptr), title, module) {}
    // An interface object for an existing window (its procedure is subclassed).
    explicit TWindow(HWND hWnd, TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // The window object of a handle (null when the handle has none).
    static TWindow* GetWindowPtr(HWND hWnd);

    // ---- Creation and destruction --------------------------------------------------------
    // Registers the class once per process, creates the window and sets it up. Throws
    // TXWindow on failure, or rethrows what a handler threw during creation.
    virtual bool Create();
    virtual void SetupWindow();
    virtual void CleanupWindow();
    // Creates the auto-create children that have no window yet, in creation order.
    bool CreateChildren();
    virtual void Destroy(int retVal = 0);
    virtual bool CanClose();
    // CanClose, then ShutDownWindow.
    virtual void CloseWindow(int retVal = 0);
    // Destroys the window; a window that is not the main window also deletes its object.
    virtual void ShutDownWindow(int retVal = 0);

    void SetFlag(uint mask) { Flags |= mask; }
    void ClearFlag(uint mask) { Flags &= ~mask; }
    bool IsFlagSet(uint mask) const { return (Flags & mask) != 0; }
    void EnableAutoCreate() { SetFlag(wfAutoCreate); }
    void DisableAutoCreate() { ClearFlag(wfAutoCreate); }

    // ---- Identity ----------------------------------------------------------------------------
    HWND GetHandle() const { return HWindow; }
    operator HWND() const { return HWindow; }
    bool IsWindow() const { return HWindow && ::IsWindow(HWindow); }
    TWindow* GetParent() const { return Parent; }
    TWindow* GetParentO() const { return Parent; }
    HWND GetParentH() const { return HWindow ? ::GetParent(HWindow) : nullptr; }
    // Moves the object (and its window, when both exist) under another parent.
    virtual void SetParent(TWindow* newParent);
    TApplication* GetApplication() const;
    TModule* GetModule() const { return Module; }
    void SetModule(TModule* module) { Module = module; }
    int GetId() const { return Attr.Id; }
    const char* GetCaption() const { return Title.c_str(); }

    // ---- Children (in creation order) -----------------------------------------------------
    TWindow* GetFirstChild() const;
    TWindow* GetLastChild() const;
    // The next / previous sibling object, wrapping around.
    TWindow* Next() const;
    TWindow* Previous() const;
    unsigned NumChildren() const { return unsigned(Children.size()); }
    void ForEach(const TActionFunc& action, void* paramList = nullptr);
    TWindow* FirstThat(const TCondFunc& test, void* paramList = nullptr) const;
    TWindow* ChildWithId(int id) const;

    // ---- Class ----------------------------------------------------------------------------
    virtual const char* GetClassName();
    virtual void GetWindowClass(WNDCLASS& wndClass);
    bool Register();

    // ---- Messages -------------------------------------------------------------------------
    virtual LRESULT WindowProc(uint msg, WPARAM wParam, LPARAM lParam);
    // The window procedure this window had before (or the default one) for the message
    // being handled.
    LRESULT DefaultProcessing();
    virtual LRESULT DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam);
    // Straight through this object's WindowProc.
    LRESULT HandleMessage(uint msg, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(uint msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(HWindow, msg, wParam, lParam);
    }
    bool PostMessage(uint msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessage(HWindow, msg, wParam, lParam);
    }
    LRESULT SendDlgItemMessage(int childId, uint msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendDlgItemMessage(HWindow, childId, msg, wParam, lParam);
    }
    // Accelerators of this window (Attr.AccelTable); true when the message was translated.
    virtual bool PreProcessMsg(MSG& msg);
    void LoadAcceleratorTable();
    HACCEL GetAcceleratorTable() const { return HAccel; }
    // Called while the application is idle; the default asks the children. True to be
    // called again.
    virtual bool IdleAction(long idleCount);

    // Commands: WM_COMMAND comes here; notifications from controls search the child's own
    // table (EV_NOTIFY_AT_CHILD), then EV_CHILD_NOTIFY entries; other commands the table.
    virtual LRESULT EvCommand(uint id, HWND hWndCtl, uint notifyCode);
    virtual void EvCommandEnable(TCommandEnabler& commandEnabler);
    // Asks the windows from hInitCmdTarget up the parent chain to this one, then the
    // application, until one handles the enabler.
    virtual void RouteCommandEnable(HWND hInitCmdTarget, TCommandEnabler& commandEnabler);

    // ---- Painting and focus ---------------------------------------------------------------
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    // Called up the parent chain of the window losing the focus; true stops the walk.
    virtual bool HoldFocusHWnd(HWND hWndLose, HWND hWndGain);

    // The class cursor shown over the client area (module null: a stock IDC_ cursor).
    bool SetCursor(TModule* module, TResId resId);
    // A colour WM_ERASEBKGND fills the client area with instead of the class brush.
    void SetBkgndColor(TColor color);
    HCURSOR GetCursor() const { return HCursor; }

    // ---- Window functions -----------------------------------------------------------------
    bool Show(int cmdShow);
    bool ShowWindow(int cmdShow) { return Show(cmdShow); }
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    void InvalidateRgn(HRGN region, bool erase = true);
    void Validate();
    void ValidateRect(const TRect& rect);
    void UpdateWindow();
    bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
    bool MoveWindow(const TRect& rect, bool repaint = false);
    bool SetWindowPos(HWND hWndInsertAfter, int x, int y, int w, int h, uint flags);
    bool SetWindowPos(HWND hWndInsertAfter, const TRect& rect, uint flags);
    bool BringWindowToTop();
    TRect GetClientRect() const;
    void GetClientRect(TRect& rect) const;
    TRect GetWindowRect() const;
    void GetWindowRect(TRect& rect) const;
    void ClientToScreen(TPoint& point) const;
    void ScreenToClient(TPoint& point) const;
    void MapWindowPoints(HWND hWndTo, TPoint* points, int count) const;
    void SetCaption(const char* title);
    int GetWindowText(char* str, int maxCount) const;
    int GetWindowTextLength() const;
    std::string GetWindowText() const;
    void SetWindowText(const char* str) { SetCaption(str); }
    HWND SetFocus();
    bool EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    bool IsWindowVisible() const;
    bool IsIconic() const;
    bool IsZoomed() const;
    UINT_PTR SetTimer(uint timerId, uint timeout, TIMERPROC proc = nullptr);
    bool KillTimer(uint timerId);
    HWND SetCapture();
    void ReleaseCapture();
    LONG_PTR GetWindowLong(int index) const { return ::GetWindowLong(HWindow, index); }
    LONG_PTR SetWindowLong(int index, LONG_PTR value) {
        return ::SetWindowLong(HWindow, index, value);
    }
    DWORD GetStyle() const;
    DWORD SetStyle(DWORD style);
    DWORD GetExStyle() const;
    bool ModifyStyle(DWORD off, DWORD on, uint swpFlags = 0);
    HWND GetDlgItem(int childId) const { return ::GetDlgItem(HWindow, childId); }
    int MessageBox(const char* text, const char* caption = nullptr, uint type = MB_OK);

    // ---- Message handlers (the defaults do the default processing) ------------------------
    int EvCreate(CREATESTRUCT& createStruct);
    void EvDestroy();
    void EvClose();
    void EvSize(uint sizeType, TSize& size);
    void EvMove(TPoint& clientOrigin);
    void EvPaint();
    bool EvEraseBkgnd(HDC hDC);
    void EvSetFocus(HWND hWndLostFocus);
    void EvKillFocus(HWND hWndGetFocus);
    void EvLButtonDown(uint modKeys, TPoint& point);
    void EvLButtonUp(uint modKeys, TPoint& point);
    void EvLButtonDblClk(uint modKeys, TPoint& point);
    void EvRButtonDown(uint modKeys, TPoint& point);
    void EvRButtonUp(uint modKeys, TPoint& point);
    void EvRButtonDblClk(uint modKeys, TPoint& point);
    void EvMButtonDown(uint modKeys, TPoint& point);
    void EvMButtonUp(uint modKeys, TPoint& point);
    void EvMouseMove(uint modKeys, TPoint& point);
    void EvKeyDown(uint key, uint repeatCount, uint flags);
    void EvKeyUp(uint key, uint repeatCount, uint flags);
    void EvChar(uint key, uint repeatCount, uint flags);
    void EvSysKeyDown(uint key, uint repeatCount, uint flags);
    void EvSysKeyUp(uint key, uint repeatCount, uint flags);
    void EvSysChar(uint key, uint repeatCount, uint flags);
    void EvTimer(uint timerId);
    void EvSysCommand(uint cmdType, TPoint& point);
    void EvActivate(uint active, bool minimized, HWND hWndOther);
    bool EvSetCursor(HWND hWndCursor, uint hitTest, uint mouseMsg);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    uint EvNCHitTest(TPoint& screenPoint);
    void EvNCPaint();
    bool EvNCActivate(bool active);
    uint EvNCCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS& params);
    void EvNCLButtonDown(uint hitTest, TPoint& screenPoint);
    void EvNCLButtonDblClk(uint hitTest, TPoint& screenPoint);
    void EvNCMouseMove(uint hitTest, TPoint& screenPoint);
    void EvWindowPosChanged(WINDOWPOS& windowPos);
    void EvWindowPosChanging(WINDOWPOS& windowPos);
    void EvShowWindow(bool show, uint status);
    void EvEnable(bool enabled);
    void EvCancelMode();
    void EvSysColorChange();
    void EvChildActivate();
    HBRUSH EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType);
    void EvDrawItem(uint ctrlId, DRAWITEMSTRUCT& drawInfo);
    void EvMeasureItem(uint ctrlId, MEASUREITEMSTRUCT& measureInfo);
    void EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu);
    void EvHScroll(uint scrollCode, uint thumbPos, HWND hWndCtl);
    void EvVScroll(uint scrollCode, uint thumbPos, HWND hWndCtl);
    uint EvGetDlgCode(MSG* msg);
    uint EvMouseActivate(HWND hWndTopLevel, uint hitTest, uint mouseMsg);

    // ---- Data -----------------------------------------------------------------------------
    HWND HWindow = nullptr;
    TWindow* Parent = nullptr;
    std::string Title;
    TWindowAttr Attr;

  protected:
    // For classes that have TWindow as a virtual base: construct, then Init.
    TWindow();
    void Init(TWindow* parent, const char* title, TModule* module);

    // Connects the object to a window handle (and subclasses it when its procedure is not
    // this layer's).
    void AttachHandle(HWND hWnd);
    void DetachHandle();

    TModule* Module = nullptr;
    uint Flags = 0;
    HACCEL HAccel = nullptr;
    TModule* CursorModule = nullptr;
    TResId CursorResId;
    HCURSOR HCursor = nullptr;
    TColor BkgndColor = TColor(0xFF000000u);  // "none": the class brush erases

  private:
    friend LRESULT CALLBACK OwlStdWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class TFrameWindow;

    // A child's notification past the child's own handler: the child-notify entry, the
    // command of a button click, then this window's default.
    LRESULT EvChildNotifyRoute(uint id, HWND hWndCtl, uint notifyCode);
    LRESULT ReceiveMessage(uint msg, WPARAM wParam, LPARAM lParam);
    void AddChild(TWindow* child);
    std::unique_ptr<TWindow> RemoveChild(TWindow* child);
    void UpdateAttrFromWindow();
    // HoldFocusHWnd of the parents, nearest first, until one holds the focus.
    void HoldFocusUpParents(HWND hWndGetFocus);

    WNDPROC DefaultProc = nullptr;
    std::vector<std::unique_ptr<TWindow>> Children;
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
    bool Initialized = false;
    bool CleanedUp = false;

    DECLARE_RESPONSE_TABLE(TWindow);
};

// The one window procedure of the classes this layer registers.
LRESULT CALLBACK OwlStdWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

namespace platform::owl {
// Where TWindow::MessageBox goes instead of ::MessageBox when a handler is set.
using MessageBoxHandler =
    std::function<int(HWND owner, const char* text, const char* caption, uint type)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
// Rethrows an exception that a message handler threw (kept so that it crosses the window
// procedure), if any.
void ResumeThrow();
bool HasPendingException();

// Scope of a handler that runs on one window for a message another window is handling (a
// child's notification, a routed command, an owner-draw request). Inside it the handler's
// DefaultProcessing does byDefault, the default of that message, instead of replaying
// whatever message the handler's own window is handling further out.
struct CurrentEvent;
class RoutedHandling {
  public:
    RoutedHandling(TWindow* handler, std::function<LRESULT()> byDefault);
    ~RoutedHandling();
    RoutedHandling(const RoutedHandling&) = delete;
    RoutedHandling& operator=(const RoutedHandling&) = delete;

  private:
    std::function<LRESULT()> ByDefault;
    std::unique_ptr<CurrentEvent> Frame;
};
}  // namespace platform::owl
