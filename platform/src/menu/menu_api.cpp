// The menu object functions: creation, items, states, strings, positions and popups.
#include <algorithm>
#include <cstring>

#include "menu/menu_store.h"

namespace {

using platform::menu::Find;
using platform::menu::ItemRef;
using platform::menu::Locate;
using platform::menu::Menu;
using platform::menu::MenuItem;

// Implements the menu functions on top of the menu store, where Find resolves a handle and Locate
// an item by position or command id. AppendMenu goes through InsertMenu; InsertMenu and ModifyMenu
// have MakeItem build and check the complete item before they change a list, so bad arguments
// leave the menu as it was. Items refer to their popups by handle, and the removing functions
// differ in what becomes of that popup: RemoveMenu leaves it alive, DeleteMenu destroys it, and
// ModifyMenu destroys it unless the new item uses it again.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE;
// Bits outside these two masks, such as MF_BYPOSITION, say how to find an item and are not stored
// in it.
constexpr UINT kKindBits =
    MF_POPUP | MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP;

// A popup may not contain the menu it belongs to (that would make the menu a cycle).
bool Contains(HMENU root, HMENU target, int depth = 0) {
    if (root == target) {
        return true;
    }
    Menu* m = Find(root);
    // The depth limit ends the recursion even if the menus already form a cycle.
    if (!m || depth > 32) {
        return false;
    }
    for (const MenuItem& it : m->items) {
        if (it.popup && Contains(it.popup, target, depth + 1)) {
            return true;
        }
    }
    return false;
}

// The item that AppendMenu, InsertMenu and ModifyMenu describe; false for bad arguments.
bool MakeItem(HMENU owner, UINT flags, UINT_PTR idNewItem, LPCSTR newItem, MenuItem& out) {
    out = MenuItem{};
    out.flags = flags & (kStateBits | kKindBits);
    if (flags & MF_SEPARATOR) {
        // A separator keeps only its break flags; id, text and state are dropped.
        out.flags = MF_SEPARATOR | (flags & (MF_MENUBREAK | MF_MENUBARBREAK));
        return true;
    }
    if (flags & MF_POPUP) {
        auto popup = reinterpret_cast<HMENU>(idNewItem);
        // For a popup, idNewItem carries the menu handle. If A already holds B, putting A into B
        // is refused because Contains(A, B) is true; putting a menu into itself fails the same
        // way.
        if (!Find(popup) || Contains(popup, owner)) {
            return false;
        }
        out.popup = popup;
    } else {
        // Command ids are 16 bits wide, so 0x12345 is stored as 0x2345.
        out.id = UINT(idNewItem & 0xFFFF);
    }
    if (flags & MF_BITMAP) {
        // With MF_BITMAP the string pointer is really a bitmap handle and must not be read as
        // text.
        out.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(newItem));
    } else if (flags & MF_OWNERDRAW) {
        out.flags &= ~UINT(MF_OWNERDRAW);  // drawn as an empty text item
    } else if (newItem) {
        out.text = newItem;
    }
    return true;
}

}  // namespace

HMENU CreateMenu() {
    return platform::menu::Create();
}

HMENU CreatePopupMenu() {
    return platform::menu::Create();
}

BOOL DestroyMenu(HMENU menu) {
    return platform::menu::Destroy(menu) ? TRUE : FALSE;
}

BOOL IsMenu(HMENU menu) {
    return Find(menu) ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    // The largest position is beyond any item, and InsertMenu cuts it down to the end of the list.
    return InsertMenu(menu, UINT(-1), flags | MF_BYPOSITION, idNewItem, newItem);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    Menu* m = Find(menu);
    if (!m) {
        return FALSE;
    }
    Menu* target = m;
    std::size_t index = m->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: 10 in a menu of three items becomes 3.
        index = std::min<std::size_t>(position, m->items.size());
    } else {
        ItemRef ref = Locate(menu, position, MF_BYCOMMAND);
        if (!ref.menu) {
            return FALSE;
        }
        // The new item goes into the menu in which Locate found the command, not necessarily the
        // one passed in.
        target = ref.menu;
        index = ref.index;
    }
    MenuItem item;
    if (!MakeItem(target->handle, flags, idNewItem, newItem, item)) {
        return FALSE;
    }
    target = Find(target->handle);  // MakeItem may have built a template's menu
    if (!target) {
        return FALSE;
    }
    // The index dates from before MakeItem, so it is limited again to the list as it is now.
    index = std::min(index, target->items.size());
    target->items.insert(target->items.begin() + std::ptrdiff_t(index), std::move(item));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
    ItemRef ref = Locate(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    MenuItem item;
    if (!MakeItem(ref.menu->handle, flags, idNewItem, newItem, item)) {
        return FALSE;
    }
    // Located afresh, since MakeItem can build a menu and the earlier reference may no longer
    // hold.
    ref = Locate(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    MenuItem& old = ref.menu->items[ref.index];
    // Noted before the item is overwritten. A popup that the new item reuses must survive, so only
    // a different one is destroyed.
    HMENU oldPopup = old.IsPopup() && old.popup != item.popup ? old.popup : nullptr;
    old = std::move(item);
    if (oldPopup) {
        DestroyMenu(oldPopup);
    }
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    ItemRef ref = Locate(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    // A popup of the erased item is not destroyed, so its handle stays usable and the caller has
    // to look after it.
    ref.menu->items.erase(ref.menu->items.begin() + std::ptrdiff_t(ref.index));
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    ItemRef ref = Locate(menu, position, flags);
    if (!ref.menu) {
        return FALSE;
    }
    // Taken before the erase, which destroys the item that holds the handle.
    HMENU popup = ref.item()->IsPopup() ? ref.item()->popup : nullptr;
    ref.menu->items.erase(ref.menu->items.begin() + std::ptrdiff_t(ref.index));
    if (popup) {
        DestroyMenu(popup);
    }
    return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable) {
    // One argument serves twice: it tells Locate how to read the id and carries the new state.
    ItemRef ref = Locate(menu, idEnableItem, enable);
    if (!ref.menu) {
        return UINT(-1);
    }
    MenuItem& it = *ref.item();
    UINT old = it.flags & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is zero, so passing it clears both bits; the other flags stay untouched.
    it.flags = (it.flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) {
    ItemRef ref = Locate(menu, idCheckItem, check);
    if (!ref.menu) {
        return DWORD(-1);
    }
    MenuItem& it = *ref.item();
    DWORD old = it.flags & MF_CHECKED;
    // MF_UNCHECKED is zero, so leaving MF_CHECKED out removes the mark.
    it.flags = (it.flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
    return old;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    ItemRef ref = Locate(menu, id, flags);
    if (!ref.menu) {
        return UINT(-1);
    }
    const MenuItem& it = *ref.item();
    if (it.IsPopup()) {
        Menu* sub = Find(it.popup);
        UINT count = sub ? UINT(std::min<std::size_t>(sub->items.size(), 0xFF)) : 0;
        // The item count goes in the high byte and the flags in the low one: a grayed popup with
        // three items gives 0x0311. The count is capped at 255 to fit its byte.
        return (count << 8) | (it.flags & 0xFF);
    }
    return it.flags & ~UINT(MF_POPUP);
}

int GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, int maxCount, UINT flags) {
    ItemRef ref = Locate(menu, idItem, flags);
    if (!ref.menu) {
        if (buffer && maxCount > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    const std::string& text = ref.item()->text;
    if (!buffer) {
        // Without a buffer the result is the full length, not counting the terminator.
        return int(text.size());
    }
    if (maxCount <= 0) {
        return 0;
    }
    // One byte is kept for the terminator, so a maxCount of 5 turns "Window" into "Wind" and
    // returns 4.
    std::size_t n = std::min<std::size_t>(text.size(), std::size_t(maxCount - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return int(n);
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = Find(menu);
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int pos) {
    Menu* m = Find(menu);
    // The sign is tested before the cast, which would turn a negative position into a huge one.
    if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) {
        return UINT(-1);
    }
    const MenuItem& it = m->items[std::size_t(pos)];
    if (it.IsPopup()) {
        return UINT(-1);
    }
    // A separator gives 0, while a popup gives -1 just like a bad position, so callers cannot tell
    // those two apart.
    return it.IsSeparator() ? 0 : it.id;
}

HMENU GetSubMenu(HMENU menu, int pos) {
    Menu* m = Find(menu);
    if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) {
        return nullptr;
    }
    const MenuItem& it = m->items[std::size_t(pos)];
    return it.IsPopup() ? it.popup : nullptr;
}
