// Window data: enabled, minimised and maximised states, properties, text, window longs and
// words.
#include <cstring>

#include "user/user_state.h"
#include "user/window_tree.h"

namespace platform::user {
namespace {

// Reads and changes the data kept in a window's record. Each public call first looks the handle up
// and gives 0, FALSE or null when there is no such window. Text and the enabled state involve the
// window procedure through messages, while properties, styles and extra bytes are accessed
// directly in the record. The word calls share the extra bytes with the long calls and rely on
// GetWindowLong for reading negative indices.
std::string PropKey(LPCSTR name) {
    // A name may be a small integer in pointer form, which must not be read as a string; the value
    // 5 becomes the key "#5".
    if (IS_INTRESOURCE(name)) {
        return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    }
    return LowerName(name);
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

// Returns whether the window was disabled before, not whether the call succeeded. The style
// changes before any message goes out, so handlers see the new state.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Nothing to change: enabling an enabled window compares true with true and returns FALSE,
    // without WM_ENABLE.
    if (bool(enable) == !wasDisabled) {
        return wasDisabled;
    }
    if (enable) {
        w->style &= ~DWORD(WS_DISABLED);
    } else {
        w->style |= WS_DISABLED;
        if (S().capture && (S().capture == hwnd || IsChild(hwnd, S().capture))) {
            HWND old = S().capture;
            // Cleared before the send, so the WM_CANCELMODE handler finds no capture in the shared
            // state.
            S().capture = nullptr;
            Send(old, WM_CANCELMODE);
        }
        // Read only now, since the handler above may have moved the focus. Focus on a descendant
        // is dropped too, as it could not stay inside a disabled window.
        HWND focus = S().focus;
        if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
            FocusWindow(nullptr);
        }
    }
    // The messages above may have destroyed the window.
    if (Find(hwnd)) {
        Send(hwnd, WM_ENABLE, enable ? TRUE : FALSE);
    }
    return wasDisabled;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return FALSE;
    }
    // An existing entry with the same key is overwritten; its old handle is neither returned nor
    // released.
    w->props[PropKey(name)] = data;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return nullptr;
    }
    auto it = w->props.find(PropKey(name));
    // Null means either no such property or a stored null.
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (!w || !name) {
        return nullptr;
    }
    auto it = w->props.find(PropKey(name));
    if (it == w->props.end()) {
        return nullptr;
    }
    HANDLE h = it->second;
    // Only the entry goes; the handle is returned to the caller, who decides what becomes of it.
    w->props.erase(it);
    return h;
}

HINSTANCE GetWindowInstance(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->instance : nullptr;
}

// Text.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    // The result is whatever the window procedure answers to WM_SETTEXT; null text is sent as an
    // empty string.
    return BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!Find(hwnd) || !buffer || size <= 0) {
        return 0;
    }
    // Leaves a valid empty string if the procedure does not fill the buffer.
    buffer[0] = 0;
    return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!Find(hwnd)) {
        return 0;
    }
    return int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Window longs.
LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // Non-negative indices are byte offsets into the class's extra bytes. Where LONG_PTR has 8
    // bytes and LONG has 4, 12 extra bytes give a full value at index 0 or 4, a LONG at index 8,
    // and 0 at index 10, where 10 + 4 exceeds 12.
    if (index >= 0) {
        if (std::size_t(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            LONG_PTR v;
            // Copied bytewise because the offset need not be aligned.
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        if (std::size_t(index) + sizeof(LONG) <= w->extra.size()) {
            LONG v;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        return 0;
    }
    switch (index) {
        case GWL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWL_HWNDPARENT:
            // For a top-level window this is the owner.
            return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
        case GWL_ID:
            return w->id;
        case GWL_STYLE:
            return LONG_PTR(w->style);
        case GWL_EXSTYLE:
            return LONG_PTR(w->exStyle);
        case GWL_USERDATA:
            return w->userData;
        default:
            return 0;
    }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // Taken before any change, as it is the return value.
    LONG_PTR old = GetWindowLong(hwnd, index);
    if (index >= 0) {
        // Picks the width by the same tests as GetWindowLong, so the value returned covers the
        // bytes written. An offset out of range writes nothing and returns 0.
        if (std::size_t(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            std::memcpy(w->extra.data() + index, &value, sizeof value);
        } else if (std::size_t(index) + sizeof(LONG) <= w->extra.size()) {
            LONG v = LONG(value);
            std::memcpy(w->extra.data() + index, &v, sizeof v);
        }
        return old;
    }
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is ignored, since messages would have nothing to call.
            if (value) {
                w->proc = reinterpret_cast<WNDPROC>(value);
            }
            break;
        case GWL_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            break;
        case GWL_ID:
            w->id = value;
            break;
        case GWL_STYLE: {
            // The visible, minimised and maximised states keep their own calls.
            const DWORD kept = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;
            DWORD v = DWORD(value);
            if (w->destroying) {
                break;
            }
            // Writing 0 to a visible, disabled window clears WS_DISABLED but leaves WS_VISIBLE
            // set.
            w->style = (w->style & kept) | (v & ~kept);
            break;
        }
        case GWL_EXSTYLE:
            w->exStyle = DWORD(value);
            break;
        case GWL_USERDATA:
            w->userData = value;
            break;
        case GWL_HWNDPARENT: {
            // A new owner: null or an existing window, whose top-level window owns this one.
            HWND owner = reinterpret_cast<HWND>(value);
            // Children have a parent instead of an owner and are refused. The 0 returned is also
            // what a window without a previous owner gives, so it does not prove failure.
            if (!IsTop(*w) || (owner && !Find(owner))) {
                return 0;
            }
            owner = owner ? TopLevelOf(owner) : nullptr;
            // Follows the chain of owners upwards. If A owns B, making B the owner of A visits B,
            // then A, and is refused; a loop would keep this walk from ending.
            for (HWND o = owner; o; o = Find(o) ? Find(o)->owner : nullptr) {
                if (o == hwnd) {
                    return 0;  // no window owns itself, directly or through others
                }
            }
            w->owner = owner;
            break;
        }
        default:
            return 0;
    }
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    if (index >= 0) {
        // With 4 extra bytes, index 2 is the last that fits.
        if (std::size_t(index) + 2 > w->extra.size()) {
            return 0;
        }
        WORD v;
        std::memcpy(&v, w->extra.data() + index, 2);
        return v;
    }
    // Only the low 16 bits of the long value survive.
    return WORD(GetWindowLong(hwnd, index));
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    WORD old = GetWindowWord(hwnd, index);
    if (index >= 0) {
        if (std::size_t(index) + 2 <= w->extra.size()) {
            std::memcpy(w->extra.data() + index, &value, 2);
        }
        return old;
    }
    // The id is the one negative index that can be written here, and it loses its upper bits.
    // Others change nothing and still return the old word.
    if (index == GWW_ID) {
        w->id = value;
    }
    return old;
}
