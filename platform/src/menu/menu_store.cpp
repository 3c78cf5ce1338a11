// Menu objects: the handle table, templates, lookup by command or position, and the system
// menu's default items.
#include "menu/menu_store.h"

#include <map>
#include <memory>

#include "base/handle_table.h"
#include "kernel/resource_access.h"
#include "platform/cp1251.h"

namespace platform::menu {

namespace {

// Handles of the table are multiples of 4; menus add 2 so that a menu handle never equals a
// handle of another table (the templates of the resource layer among them).
constexpr std::uintptr_t kTag = 2;

// The table owns the menus; the map only leads from a template's handle to the handle of the menu
// built from it.
struct Store {
    HandleTable<Menu> table;
    // Template handles that became menus: template handle -> table handle.
    std::map<std::uintptr_t, std::uintptr_t> fromTemplate;
};

Store& St() {
    // A local static is built on first use, so the store is ready even for calls made while other
    // statics are being set up.
    static Store s;
    return s;
}

std::uintptr_t Raw(HMENU h) {
    return reinterpret_cast<std::uintptr_t>(h);
}

Menu* FindOwn(std::uintptr_t v) {
    // Turns away handles of other tables before the lookup: 10 is 8 plus the tag and passes, 8
    // leaves remainder 0 and fails.
    if (v % 4 != kTag) {
        return nullptr;
    }
    return St().table.Find(v - kTag);
}

HMENU NewMenu(std::unique_ptr<Menu> m) {
    // Moving the unique_ptr leaves the Menu itself in place, so p can still be used to write the
    // handle, which is known only after Add.
    Menu* p = m.get();
    std::uintptr_t v = St().table.Add(std::move(m)) + kTag;
    p->handle = reinterpret_cast<HMENU>(v);
    return p->handle;
}

std::uint16_t Word(const std::uint8_t* p) {
    // Puts the low byte first and reads byte by byte, so p needs no alignment: 0x34, 0x12 gives
    // 0x1234.
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Reads one level of a template into menu; false when the data is malformed.
bool ReadLevel(const std::uint8_t* data, std::size_t size, std::size_t& pos, Menu& menu,
               int depth) {
    // Limits the recursion, so that deeply nested data can't use up the stack.
    if (depth > 32) {
        return false;
    }
    for (;;) {
        if (pos + 2 > size) {
            return false;
        }
        UINT flags = Word(data + pos);
        pos += 2;
        MenuItem item;
        // A popup entry has no id word: its text follows the flags at once. Reading one anyway
        // would shift everything after it.
        if (!(flags & MF_POPUP)) {
            if (pos + 2 > size) {
                return false;
            }
            item.id = Word(data + pos);
            pos += 2;
        }
        std::size_t start = pos;
        while (pos < size && data[pos] != 0) {
            ++pos;
        }
        // Text without a closing zero inside the data makes the template malformed.
        if (pos >= size) {
            return false;
        }
        item.text.assign(reinterpret_cast<const char*>(data + start), pos - start);
        ++pos;
        // MF_END is left out of the stored flags; it only steers this loop.
        item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                              MF_MENUBREAK | MF_HELP);
        if (!(flags & MF_POPUP) && item.id == 0 && item.text.empty()) {
            item.flags |= MF_SEPARATOR;
        }
        if (flags & MF_POPUP) {
            auto sub = std::make_unique<Menu>();
            bool ok = ReadLevel(data, size, pos, *sub, depth + 1);
            // The popup is registered and hung into its parent even when its level failed to read,
            // so the Destroy call in FromTemplate reaches the half-built branches too.
            HMENU h = NewMenu(std::move(sub));
            item.popup = h;
            menu.items.push_back(std::move(item));
            if (!ok) {
                return false;
            }
        } else {
            menu.items.push_back(std::move(item));
        }
        // Tested last, because a popup that ends its level must first have its own items read.
        if (flags & MF_END) {
            return true;
        }
    }
}

bool LocateCommand(Menu& menu, UINT id, ItemRef& out, int depth) {
    // The depth limit also ends the search when a popup contains one of its own ancestors.
    if (depth > 32) {
        return false;
    }
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& it = menu.items[i];
        // A popup is only searched, not matched by id itself; the first hit in depth-first order
        // wins.
        if (it.IsPopup()) {
            if (Menu* sub = Find(it.popup); sub && LocateCommand(*sub, id, out, depth + 1)) {
                return true;
            }
        } else if (!it.IsSeparator() && it.id == id) {
            out = ItemRef{&menu, i};
            return true;
        }
    }
    return false;
}

void DestroyTree(std::uintptr_t v, int depth) {
    // The menu leaves the table before its popups are visited, so a popup reached a second time is
    // no longer found and the recursion ends.
    std::unique_ptr<Menu> m = St().table.Remove(v - kTag);
    if (!m || depth > 32) {
        return;
    }
    for (MenuItem& it : m->items) {
        if (it.popup) {
            std::uintptr_t p = Raw(it.popup);
            if (FindOwn(p)) {
                DestroyTree(p, depth + 1);
            }
        }
    }
}

}  // namespace

// Looks among the table's own handles, then among templates already turned into menus, and at last
// builds a menu from the template bytes. A lookup can therefore create a menu; later lookups of
// that handle return the same object.
Menu* Find(HMENU menu) {
    std::uintptr_t v = Raw(menu);
    if (!v) {
        return nullptr;
    }
    if (Menu* m = FindOwn(v)) {
        return m;
    }
    Store& s = St();
    if (auto it = s.fromTemplate.find(v); it != s.fromTemplate.end()) {
        if (Menu* m = s.table.Find(it->second - kTag)) {
            return m;
        }
        // The built menu is gone from the table, so the stale entry is dropped and the template is
        // read afresh below.
        s.fromTemplate.erase(it);
    }
    auto bytes = kernel::MenuTemplate(menu);
    if (bytes.empty()) {
        return nullptr;
    }
    HMENU built = FromTemplate(bytes.data(), bytes.size());
    Menu* m = FindOwn(Raw(built));
    if (!m) {
        return nullptr;
    }
    // The menu keeps reporting the template's handle, the one callers hold, and not the table
    // handle it is stored under.
    m->handle = menu;
    s.fromTemplate[v] = Raw(built);
    return m;
}

HMENU Create() {
    return NewMenu(std::make_unique<Menu>());
}

bool Destroy(HMENU menu) {
    Menu* m = Find(menu);
    if (!m) {
        return false;
    }
    std::uintptr_t v = Raw(menu);
    Store& s = St();
    std::uintptr_t own = v;
    // The menu is stored under another handle than the caller's, so that one is read before the
    // entry goes. The template is released along with it, since Find builds a menu again whenever
    // it gets bytes.
    if (auto it = s.fromTemplate.find(v); it != s.fromTemplate.end()) {
        own = it->second;
        s.fromTemplate.erase(it);
        kernel::ReleaseMenuTemplate(menu);
    }
    DestroyTree(own, 0);
    return true;
}

// position is a command id unless MF_BYPOSITION is set. A miss returns an ItemRef with a null
// menu, which callers test.
ItemRef Locate(HMENU menu, UINT position, UINT flags) {
    Menu* m = Find(menu);
    if (!m) {
        return {};
    }
    if (flags & MF_BYPOSITION) {
        if (position >= m->items.size()) {
            return {};
        }
        return ItemRef{m, position};
    }
    ItemRef out;
    LocateCommand(*m, position, out, 0);
    return out;
}

bool IsSystemMenu(HMENU menu) {
    Menu* m = Find(menu);
    return m && m->system;
}

HMENU FromTemplate(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 4) {
        return nullptr;
    }
    // The word at offset 2 says how many further bytes to skip: 0 puts the first item at 4, 6 puts
    // it at 10. Data ending exactly there is a valid empty menu.
    std::size_t pos = 4 + Word(data + 2);
    auto m = std::make_unique<Menu>();
    bool ok = pos == size || ReadLevel(data, size, pos, *m, 0);
    // Stored before ok is tested, so that Destroy can free the root together with the popups
    // already registered.
    HMENU h = NewMenu(std::move(m));
    if (!ok) {
        Destroy(h);
        return nullptr;
    }
    return h;
}

void FillSystemMenu(Menu& menu) {
    struct Entry {
        UINT id;
        const char* utf8;
    };
    static const Entry kItems[] = {
        {SC_RESTORE, "&Восстановить"},
        {SC_MOVE, "&Переместить"},
        {SC_SIZE, "&Размер"},
        {SC_MINIMIZE, "Свер&нуть"},
        {SC_MAXIMIZE, "Разв&ернуть"},
        {0, nullptr},
        {SC_CLOSE, "&Закрыть\tAlt+F4"},
        {0, nullptr},
        {SC_TASKLIST, "Перейти &к...\tCtrl+Esc"},
    };
    // Clearing first makes a second call restore the default items instead of adding to them.
    menu.items.clear();
    for (const Entry& e : kItems) {
        MenuItem it;
        if (e.utf8) {
            it.id = e.id;
            it.text = Utf8ToCp1251(e.utf8);
        } else {
            it.flags = MF_SEPARATOR;
        }
        menu.items.push_back(std::move(it));
    }
    menu.system = true;
}

// Grays or enables the items from the window's present state. A maximized window with a thick
// frame and both boxes gets restore, minimize and close, while move, size and maximize are grayed.
void UpdateSystemMenu(HWND hwnd, HMENU menu) {
    if (!IsWindow(hwnd) || !Find(menu)) {
        return;
    }
    DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    bool iconic = IsIconic(hwnd) != 0;
    bool zoomed = IsZoomed(hwnd) != 0;
    bool noClose = (GetClassLong(hwnd, GCL_STYLE) & CS_NOCLOSE) != 0;
    // MF_BYCOMMAND is zero, so leaving it out still addresses the item by its id, wherever it
    // stands in the menu.
    auto set = [&](UINT id, bool on) { EnableMenuItem(menu, id, on ? MF_ENABLED : MF_GRAYED); };
    set(SC_RESTORE, iconic || zoomed);
    set(SC_MOVE, !zoomed);
    set(SC_SIZE, !iconic && !zoomed && (style & WS_THICKFRAME));
    set(SC_MINIMIZE, !iconic && (style & WS_MINIMIZEBOX));
    set(SC_MAXIMIZE, !zoomed && (style & WS_MAXIMIZEBOX));
    set(SC_CLOSE, !noClose);
}

}  // namespace platform::menu
