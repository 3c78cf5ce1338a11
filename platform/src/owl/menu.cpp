// TMenu, TPopupMenu, TSystemMenu and the menu item enabler.
#include "owl/menu.h"

#include <algorithm>
#include <string>

namespace {

// Turns a failed load into a null Handle, which the destructor skips.
HMENU OwnedOrNull(HMENU h) {
    return ::IsMenu(h) ? h : nullptr;
}

}  // namespace

// ShouldDelete settles ownership: when it is set, the destructor destroys the menu along with its
// submenus.
TMenu::TMenu(TAutoDelete autoDelete)
    : Handle(::CreateMenu()), ShouldDelete(autoDelete == AutoDelete) {}

TMenu::TMenu(HMENU handle, TAutoDelete autoDelete)
    : Handle(handle), ShouldDelete(autoDelete == AutoDelete) {}

// The handle belongs to the window, so AutoDelete here would destroy a menu still attached to it.
TMenu::TMenu(HWND hWnd, TAutoDelete autoDelete)
    : Handle(::GetMenu(hWnd)), ShouldDelete(autoDelete == AutoDelete) {}

TMenu::TMenu(const void* menuTemplate)
    : Handle(OwnedOrNull(::LoadMenuIndirect(menuTemplate))), ShouldDelete(true) {}

TMenu::TMenu(HINSTANCE instance, TResId resId)
    : Handle(OwnedOrNull(::LoadMenu(instance, resId))), ShouldDelete(true) {}

// Starts from an empty menu and fills it item by item, so the copy shares no submenu handles with
// the original.
TMenu::TMenu(const TMenu& original, TAutoDelete autoDelete)
    : Handle(::CreateMenu()), ShouldDelete(autoDelete == AutoDelete) {
    DeepCopy(*this, original);
}

TMenu::~TMenu() {
    if (ShouldDelete && Handle) {
        ::DestroyMenu(Handle);
    }
}

bool TMenu::AppendMenu(uint flags, TMenuItem newItem, const char* newStr) {
    return ::AppendMenu(Handle, flags, newItem, newStr) != FALSE;
}

bool TMenu::AppendMenu(uint flags, TMenuItem newItem, const TBitmap& newBmp) {
    // With MF_BITMAP the text argument carries the bitmap handle. The menu does not take over the
    // bitmap, so it must outlive the item.
    auto bmp = reinterpret_cast<LPCSTR>(static_cast<HBITMAP>(newBmp.GetHandle()));
    return ::AppendMenu(Handle, flags | MF_BITMAP, newItem, bmp) != FALSE;
}

bool TMenu::InsertMenu(uint item, uint flags, TMenuItem newItem, const char* newStr) {
    return ::InsertMenu(Handle, item, flags, newItem, newStr) != FALSE;
}

bool TMenu::InsertMenu(uint item, uint flags, TMenuItem newItem, const TBitmap& newBmp) {
    auto bmp = reinterpret_cast<LPCSTR>(static_cast<HBITMAP>(newBmp.GetHandle()));
    return ::InsertMenu(Handle, item, flags | MF_BITMAP, newItem, bmp) != FALSE;
}

bool TMenu::ModifyMenu(uint item, uint flags, TMenuItem newItem, const char* newStr) {
    return ::ModifyMenu(Handle, item, flags, newItem, newStr) != FALSE;
}

bool TMenu::ModifyMenu(uint item, uint flags, TMenuItem newItem, const TBitmap& newBmp) {
    auto bmp = reinterpret_cast<LPCSTR>(static_cast<HBITMAP>(newBmp.GetHandle()));
    return ::ModifyMenu(Handle, item, flags | MF_BITMAP, newItem, bmp) != FALSE;
}

bool TMenu::DeleteMenu(uint item, uint flags) {
    // Also destroys a submenu attached to the item, leaving handles to it invalid.
    return ::DeleteMenu(Handle, item, flags) != FALSE;
}

bool TMenu::RemoveMenu(uint item, uint flags) {
    // Detaches a submenu without destroying it, so whoever holds its handle must free or reattach
    // it.
    return ::RemoveMenu(Handle, item, flags) != FALSE;
}

uint TMenu::EnableMenuItem(uint item, uint enable) {
    // Returns the previous state, or -1 converted to unsigned when the item does not exist.
    return ::EnableMenuItem(Handle, item, enable);
}

uint TMenu::CheckMenuItem(uint item, uint check) {
    return uint(::CheckMenuItem(Handle, item, check));
}

bool TMenu::HiliteMenuItem(HWND hWnd, uint idItem, uint hilite) {
    return ::HiliteMenuItem(hWnd, Handle, idItem, hilite) != FALSE;
}

uint TMenu::GetMenuItemCount() const {
    int n = ::GetMenuItemCount(Handle);
    // An invalid menu gives -1, reported here as empty so that the unsigned result does not become
    // huge.
    return n < 0 ? 0 : uint(n);
}

uint TMenu::GetMenuItemID(int pos) const {
    return ::GetMenuItemID(Handle, pos);
}

uint TMenu::GetMenuState(uint id, uint flags) const {
    return ::GetMenuState(Handle, id, flags);
}

int TMenu::GetMenuString(uint id, char* str, int count, uint flags) const {
    return ::GetMenuString(Handle, id, str, count, flags);
}

HMENU TMenu::GetSubMenu(int pos) const {
    return ::GetSubMenu(Handle, pos);
}

// Appends copies of source items to dst, keeping what dst already holds. Submenus are copied
// recursively through the copying constructor.
void TMenu::DeepCopy(TMenu& dst, const TMenu& src, int srcOff, int count) {
    int n = ::GetMenuItemCount(src.Handle);
    // Copying a menu onto itself is refused, as is an invalid source or destination.
    if (n < 0 || !dst.IsOK() || dst.Handle == src.Handle) {
        return;
    }
    // A negative count means up to the end. With 5 items, srcOff 3 and count 4, end is min(5, 7) =
    // 5, so items 3 and 4 are copied.
    int end = count < 0 ? n : std::min(n, srcOff + count);
    for (int i = std::max(srcOff, 0); i < end; ++i) {
        uint state = ::GetMenuState(src.Handle, uint(i), MF_BYPOSITION);
        if (state == uint(-1)) {
            continue;
        }
        // A null buffer asks for the length alone; the string gets one extra place for the
        // terminator, which the later resize drops.
        int len = ::GetMenuString(src.Handle, uint(i), nullptr, 0, MF_BYPOSITION);
        std::string text(std::size_t(std::max(len, 0)) + 1, '\0');
        ::GetMenuString(src.Handle, uint(i), text.data(), int(text.size()), MF_BYPOSITION);
        text.resize(std::size_t(std::max(len, 0)));
        if (HMENU sub = ::GetSubMenu(src.Handle, i)) {
            // AppendMenu hands the new submenu to dst, so copy must not destroy it on leaving this
            // block.
            TMenu copy(TMenu(sub), NoAutoDelete);
            // For a submenu the high byte of state is its item count, which must not pass as
            // flags. With 3 items, 0x0310 loses the count and MF_POPUP to give 0, then becomes
            // 0x0410.
            uint flags = (state & 0xFF & ~uint(MF_POPUP | MF_HILITE)) | MF_POPUP | MF_BYPOSITION;
            ::AppendMenu(dst.Handle, flags, reinterpret_cast<TMenuItem>(copy.GetHandle()),
                         text.c_str());
        } else if (state & MF_SEPARATOR) {
            ::AppendMenu(dst.Handle, MF_SEPARATOR, 0, nullptr);
        } else {
            // Carries over state and layout but drops the highlight, which belongs to the moment
            // of copying.
            uint flags = state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK |
                                  MF_MENUBARBREAK | MF_HELP);
            ::AppendMenu(dst.Handle, flags, ::GetMenuItemID(src.Handle, i), text.c_str());
        }
    }
}

// When revert is true Windows resets the system menu and returns null, so the object then holds no
// menu.
TSystemMenu::TSystemMenu(HWND hWnd, bool revert) : TMenu(::GetSystemMenu(hWnd, revert)) {}

// Uses CreatePopupMenu because a menu made by CreateMenu is a bar, which cannot be tracked as a
// popup.
TPopupMenu::TPopupMenu(TAutoDelete autoDelete) : TMenu(::CreatePopupMenu(), autoDelete) {}

TPopupMenu::TPopupMenu(HMENU handle, TAutoDelete autoDelete) : TMenu(handle, autoDelete) {}

int TPopupMenu::TrackPopupMenu(uint flags, int x, int y, int rsvd, HWND wnd, const TRect* rect) {
    // The result is the chosen command id if flags include TPM_RETURNCMD, otherwise a success
    // flag.
    return ::TrackPopupMenu(Handle, flags, x, y, rsvd, wnd, rect);
}

int TPopupMenu::TrackPopupMenu(uint flags, const TPoint& point, int rsvd, HWND wnd,
                               const TRect* rect) {
    return ::TrackPopupMenu(Handle, flags, point.x, point.y, rsvd, wnd, rect);
}

// The id serves the command lookup, while menu changes address the item by position, so the
// position must stay valid while the enabler is in use.
TMenuItemEnabler::TMenuItemEnabler(HMENU hMenu, uint id, HWND hWndReceiver, int position)
    : TCommandEnabler(id, hWndReceiver), HMenu(hMenu), Position(position) {}

void TMenuItemEnabler::Enable(bool enable) {
    TCommandEnabler::Enable(enable);
    ::EnableMenuItem(HMenu, uint(Position), MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
}

void TMenuItemEnabler::SetText(const char* text) {
    TCommandEnabler::SetText(text);
    uint state = ::GetMenuState(HMenu, uint(Position), MF_BYPOSITION);
    if (state == uint(-1)) {
        return;
    }
    // ModifyMenu replaces the item's flags as a whole, so the current ones are passed back in. A
    // checked, grayed item keeps both marks when its text changes.
    uint keep =
        state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP);
    ::ModifyMenu(HMenu, uint(Position), MF_BYPOSITION | MF_STRING | keep, GetId(),
                 text ? text : "");
}

// A menu mark has two states, so a value other than Unchecked shows as checked.
void TMenuItemEnabler::SetCheck(int check) {
    TCommandEnabler::SetCheck(check);
    ::CheckMenuItem(HMenu, uint(Position),
                    MF_BYPOSITION | (check == Unchecked ? MF_UNCHECKED : MF_CHECKED));
}
