// TMenu, TPopupMenu and TSystemMenu: interface objects over menu handles; TMenuItemEnabler,
// the command enabler of a menu item; response-table entries of the menu messages.
#pragma once

#include "owl/cmdenabl.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"
#include "owl/resid.h"
#include "owl/wndresp.h"
#include "win/windows.h"

class TMenu {
  public:
    // A command id, or the HMENU of a popup (with MF_POPUP).
    using TMenuItem = UINT_PTR;

    // A new, empty menu.
    explicit TMenu(TAutoDelete autoDelete = AutoDelete);
    TMenu(HMENU handle, TAutoDelete autoDelete = NoAutoDelete);
    // The menu bar of a window (not deleted by the object).
    explicit TMenu(HWND hWnd, TAutoDelete autoDelete = NoAutoDelete);
    // From a menu template in memory, or a menu resource of a module.
    explicit TMenu(const void* menuTemplate);
    TMenu(HINSTANCE instance, TResId resId);
    // A deep copy of another menu: its items and, recursively, copies of its popups.
    TMenu(const TMenu& original, TAutoDelete autoDelete = AutoDelete);
    virtual ~TMenu();
    TMenu& operator=(const TMenu&) = delete;

    operator HMENU() const { return Handle; }
    HMENU GetHandle() const { return Handle; }
    bool IsOK() const { return IsOK(Handle); }
    static bool IsOK(HMENU hMenu) { return ::IsMenu(hMenu) != FALSE; }

    bool AppendMenu(uint flags, TMenuItem newItem = TMenuItem(-1), const char* newStr = nullptr);
    bool AppendMenu(uint flags, TMenuItem newItem, const TBitmap& newBmp);
    bool InsertMenu(uint item, uint flags, TMenuItem newItem = TMenuItem(-1),
                    const char* newStr = nullptr);
    bool InsertMenu(uint item, uint flags, TMenuItem newItem, const TBitmap& newBmp);
    bool ModifyMenu(uint item, uint flags, TMenuItem newItem = TMenuItem(-1),
                    const char* newStr = nullptr);
    bool ModifyMenu(uint item, uint flags, TMenuItem newItem, const TBitmap& newBmp);
    bool DeleteMenu(uint item, uint flags);
    bool RemoveMenu(uint item, uint flags);
    uint EnableMenuItem(uint item, uint enable);
    uint CheckMenuItem(uint item, uint check);
    bool HiliteMenuItem(HWND hWnd, uint idItem, uint hilite);

    uint GetMenuItemCount() const;
    uint GetMenuItemID(int pos) const;
    uint GetMenuState(uint id, uint flags) const;
    int GetMenuString(uint id, char* str, int count, uint flags) const;
    HMENU GetSubMenu(int pos) const;

    // Appends copies of count items of src from srcOff on (all when count is -1) to dst.
    static void DeepCopy(TMenu& dst, const TMenu& src, int srcOff = 0, int count = -1);

  protected:
    HMENU Handle = nullptr;
    bool ShouldDelete = false;
};

// The window's own copy of the system menu; revert drops the copy (the object is then empty).
class TSystemMenu : public TMenu {
  public:
    explicit TSystemMenu(HWND hWnd, bool revert = false);
};

class TPopupMenu : public TMenu {
  public:
    explicit TPopupMenu(TAutoDelete autoDelete = AutoDelete);
    explicit TPopupMenu(HMENU handle, TAutoDelete autoDelete = NoAutoDelete);

    // Shows the menu at a screen point and tracks it; the choice is posted to wnd.
    int TrackPopupMenu(uint flags, int x, int y, int rsvd, HWND wnd, const TRect* rect = nullptr);
    int TrackPopupMenu(uint flags, const TPoint& point, int rsvd, HWND wnd,
                       const TRect* rect = nullptr);
};

// Applies a command enabler's answer to the item at position of a menu: enabled or grayed,
// checked, new text.
class TMenuItemEnabler : public TCommandEnabler {
  public:
    TMenuItemEnabler(HMENU hMenu, uint id, HWND hWndReceiver, int position);

    void Enable(bool enable = true) override;
    void SetText(const char* text) override;
    void SetCheck(int check) override;

    HMENU GetMenu() const { return HMenu; }
    int GetPosition() const { return Position; }

  private:
    HMENU HMenu;
    int Position;
};

// Response-table entries of the menu messages (layouts in win/winmenu.h).
#ifndef EV_WM_MENUSELECT
namespace platform::owl::crack {
// void EvMenuSelect(UINT_PTR menuItemId, uint flags, HMENU hMenu): the item's id, or for a
// popup its handle; flags 0xFFFF and no menu when the menu closes.
template <class T, auto F>
LRESULT MenuSelect(T& o, WPARAM w, LPARAM l) {
    (o.*F)(UINT_PTR(w), MenuSelectFlags(l), MenuSelectMenu(l));
    return 0;
}
// void EvInitMenu(HMENU menu)
template <class T, auto F>
LRESULT InitMenu(T& o, WPARAM w, LPARAM) {
    (o.*F)(reinterpret_cast<HMENU>(w));
    return 0;
}
// LRESULT EvMenuChar(uint nChar, uint menuType, HMENU hMenu)
template <class T, auto F>
LRESULT MenuChar(T& o, WPARAM w, LPARAM l) {
    return LRESULT(
        (o.*F)(uint(LOWORD(DWORD(w))), uint(HIWORD(DWORD(w))), reinterpret_cast<HMENU>(l)));
}
// void EvEnterIdle(uint source, HWND hWndDlg)
template <class T, auto F>
LRESULT EnterIdle(T& o, WPARAM w, LPARAM l) {
    (o.*F)(uint(w), reinterpret_cast<HWND>(l));
    return 0;
}
}  // namespace platform::owl::crack

#define EV_WM_MENUSELECT OWL_EV_(WM_MENUSELECT, MenuSelect, EvMenuSelect)
#define EV_WM_INITMENU OWL_EV_(WM_INITMENU, InitMenu, EvInitMenu)
#define EV_WM_MENUCHAR OWL_EV_(WM_MENUCHAR, MenuChar, EvMenuChar)
#define EV_WM_ENTERIDLE OWL_EV_(WM_ENTERIDLE, EnterIdle, EvEnterIdle)
#endif
