// TranslateAccelerator: key and character messages matched against an accelerator table of
// 5-byte entries (flags, key, command), the last one flagged 0x80.
#include <vector>

#include "kernel/resource_access.h"
#include "menu/menu_store.h"
#include "menu/menu_tracker.h"

namespace {

using platform::menu::Find;
using platform::menu::Menu;

constexpr BYTE kLast = 0x80;

// Positions of the popups leading from menu to the item with command id (empty when the item
// sits in menu itself); false when the command is not in the menu.
bool PathTo(HMENU menu, UINT id, std::vector<std::pair<HMENU, int>>& path, int depth = 0) {
    Menu* m = Find(menu);
    if (!m || depth > 32) {
        return false;
    }
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const auto& it = m->items[i];
        if (it.IsPopup()) {
            path.emplace_back(it.popup, int(i));
            if (PathTo(it.popup, id, path, depth + 1)) {
                return true;
            }
            path.pop_back();
        } else if (!it.IsSeparator() && it.id == id) {
            return true;
        }
    }
    return false;
}

bool Disabled(HMENU menu, UINT id) {
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    return state != UINT(-1) && (state & (MF_GRAYED | MF_DISABLED));
}

// The command of a matched entry: the menu holding it is brought up to date first, as if it
// were opened, and a disabled item sends nothing.
void Deliver(HWND hwnd, UINT cmd) {
    if (!IsWindowEnabled(hwnd)) {
        return;
    }
    bool quiet = platform::menu::MenuLoopActive() || GetCapture() != nullptr || IsIconic(hwnd);
    HMENU sys =
        (GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU) ? GetSystemMenu(hwnd, FALSE) : nullptr;
    std::vector<std::pair<HMENU, int>> path;
    if (sys && PathTo(sys, cmd, path)) {
        if (!quiet) {
            SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(sys), 0);
            if (IsWindow(hwnd) && IsMenu(sys)) {
                platform::menu::UpdateSystemMenu(hwnd, sys);
                SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sys),
                            MAKELPARAM(0, TRUE));
            }
        }
        if (IsWindow(hwnd) && !Disabled(sys, cmd)) {
            SendMessage(hwnd, WM_SYSCOMMAND, cmd, 0);
        }
        return;
    }
    HMENU menu = GetMenu(hwnd);
    path.clear();
    if (Find(menu) && PathTo(menu, cmd, path)) {
        if (!quiet) {
            SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            for (const auto& [popup, pos] : path) {
                if (!IsWindow(hwnd) || !IsMenu(popup)) {
                    break;
                }
                SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                            MAKELPARAM(WORD(pos), FALSE));
            }
        }
        if (!IsWindow(hwnd) || Disabled(menu, cmd)) {
            return;
        }
    }
    SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(WORD(cmd), 1), 0);
}

}  // namespace

int TranslateAccelerator(HWND hwnd, HACCEL accel, MSG* msg) {
    if (!msg || !IsWindow(hwnd)) {
        return 0;
    }
    bool keyMsg = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool charMsg = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!keyMsg && !charMsg) {
        return 0;
    }
    auto table = platform::kernel::AcceleratorTable(accel);
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0 || (msg->lParam & (LPARAM(1) << 29)) != 0;
    for (std::size_t i = 0; i + 5 <= table.size(); i += 5) {
        BYTE flags = table[i];
        WORD key = WORD(table[i + 1] | (table[i + 2] << 8));
        WORD cmd = WORD(table[i + 3] | (table[i + 4] << 8));
        bool match;
        if (flags & FVIRTKEY) {
            match = keyMsg && key == msg->wParam && bool(flags & FSHIFT) == shift &&
                    bool(flags & FCONTROL) == control && bool(flags & FALT) == alt;
        } else {
            match = charMsg && key == (msg->wParam & 0xFF) && bool(flags & FALT) == alt;
        }
        if (match) {
            Deliver(hwnd, cmd);
            return 1;
        }
        if (flags & kLast) {
            break;
        }
    }
    return 0;
}
