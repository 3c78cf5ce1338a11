// Window classes: registration, class information and class longs and words.
#include <cstring>

#include "platform/cp1251.h"
#include "user/user_state.h"
#include "user/window_tree.h"

namespace platform::user {

// Keeps a table of window classes in the shared state and lets callers register, look up, query,
// change and remove them. The table is keyed by the lower-cased class name, so registration and
// lookup by string must both go through the same folding. Windows point at their class record, so
// a change made through one window's handle is seen by every window of that class. Class data has
// two parts: the fixed fields, reached by negative indices, and a byte block of extra storage,
// reached by offsets from zero up.
std::string LowerName(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast to unsigned char keeps Cyrillic bytes from turning into negative numbers where
        // char is signed: 0xC0 is passed as 192, not -64.
        c = char(Cp1251ToLower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::shared_ptr<WindowClass> FindClass(LPCSTR name) {
    State& s = S();
    if (!name) {
        return nullptr;
    }
    // A small integer in place of a string pointer is an atom. The table isn't keyed by atom, so
    // this case scans it linearly.
    if (IS_INTRESOURCE(name)) {
        ATOM atom = ATOM(reinterpret_cast<std::uintptr_t>(name));
        for (auto& [key, cls] : s.classes) {
            if (cls->atom == atom) {
                return cls;
            }
        }
        return nullptr;
    }
    auto it = s.classes.find(LowerName(name));
    return it == s.classes.end() ? nullptr : it->second;
}

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

ATOM RegisterClass(const WNDCLASS* wc) {
    // Both extra sizes must lie in 0 to 4096 inclusive; a failed check returns atom 0 and leaves
    // the table unchanged.
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0 ||
        wc->cbWndExtra > 4096 || wc->cbClsExtra > 4096) {
        return 0;
    }
    State& s = S();
    std::string name =
        IS_INTRESOURCE(wc->lpszClassName)
            ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(wc->lpszClassName))
            : std::string(wc->lpszClassName);
    std::string key = LowerName(name);
    // Duplicates are judged on the folded key, so "Button" and "BUTTON" collide and the second
    // registration fails.
    if (s.classes.count(key)) {
        return 0;
    }
    auto cls = std::make_shared<WindowClass>();
    cls->name = name;
    cls->atom = s.nextAtom++;
    cls->wc = *wc;
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
        cls->menuName = wc->lpszMenuName;
    }
    // The caller's string pointers are dropped because those buffers may not outlive the call; the
    // record holds its own copies. An integer menu resource id is no pointer to memory, so it
    // stays in the structure.
    cls->wc.lpszClassName = nullptr;
    cls->wc.lpszMenuName =
        wc->lpszMenuName && IS_INTRESOURCE(wc->lpszMenuName) ? wc->lpszMenuName : nullptr;
    cls->clsExtra.assign(std::size_t(wc->cbClsExtra), 0);
    s.classes[key] = cls;
    return cls->atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto cls = FindClass(className);
    // A class still counted as in use by windows can't be removed.
    if (!cls || cls->windows > 0) {
        return FALSE;
    }
    // The key is rebuilt from the stored name because className may be an atom.
    S().classes.erase(LowerName(cls->name));
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    auto cls = FindClass(className);
    if (!cls || !out) {
        return FALSE;
    }
    *out = cls->wc;
    // A lookup by atom has no caller string to hand back, so it exposes the record's own name.
    // That pointer, like the menu name below, is valid only while the class record lives.
    out->lpszClassName = IS_INTRESOURCE(className) ? cls->name.c_str() : className;
    if (!cls->menuName.empty()) {
        out->lpszMenuName = cls->menuName.c_str();
    }
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = Find(hwnd);
    if (!w || !buffer || size <= 0) {
        return 0;
    }
    // One byte is reserved for the terminator: with size 4, "Button" gives n = 3, and the buffer
    // receives "But" plus a zero.
    int n = std::min<int>(int(w->cls->name.size()), size - 1);
    std::memcpy(buffer, w->cls->name.data(), std::size_t(n));
    buffer[n] = 0;
    return n;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    const WNDCLASS& wc = w->cls->wc;
    if (index >= 0) {
        // The whole value must fit in the block: with 8 extra bytes and a 4-byte LONG, index 4
        // passes and index 5 returns 0.
        if (std::size_t(index) + sizeof(LONG) > w->cls->clsExtra.size()) {
            return 0;
        }
        LONG v;
        // memcpy is used because the offset need not be aligned for a LONG.
        std::memcpy(&v, w->cls->clsExtra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
        case GCL_HBRBACKGROUND:
            return reinterpret_cast<LONG_PTR>(wc.hbrBackground);
        case GCL_HCURSOR:
            return reinterpret_cast<LONG_PTR>(wc.hCursor);
        case GCL_HICON:
            return reinterpret_cast<LONG_PTR>(wc.hIcon);
        case GCL_HMODULE:
            return reinterpret_cast<LONG_PTR>(wc.hInstance);
        case GCL_CBWNDEXTRA:
            return wc.cbWndExtra;
        case GCL_CBCLSEXTRA:
            return wc.cbClsExtra;
        case GCL_WNDPROC:
            return reinterpret_cast<LONG_PTR>(wc.lpfnWndProc);
        case GCL_STYLE:
            return LONG_PTR(wc.style);
        case GCW_ATOM:
            return w->cls->atom;
        default:
            return 0;
    }
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // The old value must be read before any write, since it is the return value.
    LONG_PTR old = GetClassLong(hwnd, index);
    WNDCLASS& wc = w->cls->wc;
    if (index >= 0) {
        if (std::size_t(index) + sizeof(LONG) > w->cls->clsExtra.size()) {
            return 0;
        }
        LONG v = LONG(value);
        std::memcpy(w->cls->clsExtra.data() + index, &v, sizeof v);
        return old;
    }
    switch (index) {
        case GCL_HBRBACKGROUND:
            wc.hbrBackground = reinterpret_cast<HBRUSH>(value);
            break;
        case GCL_HCURSOR:
            wc.hCursor = reinterpret_cast<HCURSOR>(value);
            break;
        case GCL_HICON:
            wc.hIcon = reinterpret_cast<HICON>(value);
            break;
        case GCL_WNDPROC:
            wc.lpfnWndProc = reinterpret_cast<WNDPROC>(value);
            break;
        case GCL_STYLE:
            wc.style = UINT(value);
            break;
        // The extra sizes, module and atom can be read but not set; they end up here and stay
        // unchanged.
        default:
            return 0;
    }
    return old;
}

WORD GetClassWord(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    if (index >= 0) {
        if (std::size_t(index) + 2 > w->cls->clsExtra.size()) {
            return 0;
        }
        WORD v;
        std::memcpy(&v, w->cls->clsExtra.data() + index, 2);
        return v;
    }
    // Fixed fields are cut to their low 16 bits.
    return WORD(GetClassLong(hwnd, index));
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    WORD old = GetClassWord(hwnd, index);
    if (index >= 0) {
        if (std::size_t(index) + 2 > w->cls->clsExtra.size()) {
            return 0;
        }
        std::memcpy(w->cls->clsExtra.data() + index, &value, 2);
        return old;
    }
    SetClassLong(hwnd, index, value);
    return old;
}
