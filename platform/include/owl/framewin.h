// TFrameWindow: an overlapped window with an optional client window that fills its client
// area, command routing from the focus window, and focus memory.
#pragma once

#include "owl/window.h"

class TFrameWindow : virtual public TWindow {
  public:
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
    explicit TFrameWindow(HWND hWnd, TModule* module = nullptr);
    ~TFrameWindow() override;

    // The client window becomes a child of the frame; returns the previous one (which stays
    // a child object of the frame).
    virtual TWindow* SetClientWindow(TWindow* clientWnd);
    virtual TWindow* GetClientWindow() const { return ClientWnd; }

    // Menus: loads the menu resource and gives it to the window (now, or when it is created).
    virtual bool AssignMenu(TResId menuResId);
    virtual bool SetMenu(HMENU newMenu);
    HMENU GetMenu() const { return HMenu; }

    // The picture the frame shows while minimized: icon iconResId of iconModule (a null module
    // or resource id: none, the class's icon shows).
    bool SetIcon(TModule* iconModule, TResId iconResId);

    // The window that command messages start from: the focus window when it is the frame
    // or inside it, else the client window, else the frame.
    HWND GetCommandTarget() const;
    // The window that gets the focus when the frame is activated next.
    void SetHWndRestoreFocus(HWND hWnd) { HWndRestoreFocus = hWnd; }
    HWND GetHWndRestoreFocus() const { return HWndRestoreFocus; }

    // Keyboard handling: the dialog manager's keys (Tab, Shift+Tab, arrows, Enter, Esc,
    // mnemonics) move between the controls of the client window, or of the frame itself when
    // it has none, once no accelerator on the way up to the main window took the key.
    void EnableKBHandler() { KBHandler = true; }
    bool IsKBHandlerEnabled() const { return KBHandler; }
    // A key message of a window inside the frame through the dialog manager (which also
    // dispatches it); false when the frame has no keyboard handling or the message is not
    // one of its keys.
    bool ProcessKBMessage(MSG& msg);
    // The messages keyboard handling looks at.
    static bool IsKBMessage(UINT message) {
        return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSCHAR;
    }

    void SetupWindow() override;
    bool HoldFocusHWnd(HWND hWndLose, HWND hWndGain) override;
    bool PreProcessMsg(MSG& msg) override;
    bool IdleAction(long idleCount) override;
    LRESULT EvCommand(uint id, HWND hWndCtl, uint notifyCode) override;
    void EvCommandEnable(TCommandEnabler& commandEnabler) override;

    void EvSize(uint sizeType, TSize& size);
    void EvSetFocus(HWND hWndLostFocus);
    void EvActivate(uint active, bool minimized, HWND hWndOther);
    // Runs the command enablers of the popup's items before it opens.
    void EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu);
    // While minimized: its own icon on the workspace colour, else the default processing's.
    void EvPaint();
    bool EvEraseBkgnd(HDC hDC);

  protected:
    TFrameWindow();
    void Init(TWindow* clientWnd, bool shrinkToClient);
    // Gives the focus to the remembered window (or the client); false when there is none.
    bool RestoreFocus();
    void SizeClientToFrame();
    // Whether a window on the command route, or the application, has a handler for the id.
    bool HasCommandHandler(uint id) const;

    friend class TWindow;  // forgets a client that leaves the frame

    TWindow* ClientWnd = nullptr;
    HWND HWndRestoreFocus = nullptr;
    bool KBHandler = false;
    TResId MenuResId;
    HMENU HMenu = nullptr;
    TModule* IconModule = nullptr;
    TResId IconResId;

    DECLARE_RESPONSE_TABLE(TFrameWindow);
};
