// STATIC (text, icon, rectangles and frames) and the static text of the grey dialogs.
// Statics are transparent to the mouse and ask their parent for colours before painting.
#include <cstdlib>
#include <string>

#include "controls/control_classes.h"
#include "controls/control_util.h"

namespace platform::controls {
namespace {

struct Static {
    HFONT font = nullptr;
    HICON icon = nullptr;
};

PerWindow<Static>& Statics() {
    static PerWindow<Static> map;
    return map;
}

DWORD TypeOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE)) & SS_TYPEMASK;
}

// The icon a template names: "#id" or a resource name, in the module and then the system's.
HICON LoadNamedIcon(HINSTANCE instance, const char* name) {
    if (!name || !*name) {
        return nullptr;
    }
    LPCSTR res = name;
    if (name[0] == '#') {
        char* end = nullptr;
        long id = std::strtol(name + 1, &end, 10);
        if (end && *end == '\0' && id > 0 && id <= 0xFFFF) {
            res = MAKEINTRESOURCE(id);
        }
    }
    HICON icon = instance ? LoadIcon(instance, res) : nullptr;
    if (!icon) {
        icon = LoadIcon(nullptr, res);
    }
    return icon;
}

void PaintStatic(HWND h, HDC dc) {
    Static* st = Statics().Find(h);
    if (!st) {
        return;
    }
    HFONT old = SelectFontOrNull(dc, st->font);
    HBRUSH bg = AskCtlColor(h, dc);
    if ((st = Statics().Find(h)) == nullptr) {
        return;
    }
    RECT r = ClientOf(h);
    DWORD type = TypeOf(h);
    DWORD style = DWORD(GetWindowLong(h, GWL_STYLE));
    switch (type) {
        case SS_BLACKRECT:
            FillSys(dc, r, COLOR_WINDOWFRAME);
            break;
        case SS_GRAYRECT:
            FillSys(dc, r, COLOR_BACKGROUND);
            break;
        case SS_WHITERECT:
            FillSys(dc, r, COLOR_WINDOW);
            break;
        case SS_BLACKFRAME:
            FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
            break;
        case SS_GRAYFRAME:
            FrameRect(dc, &r, GetSysColorBrush(COLOR_BACKGROUND));
            break;
        case SS_WHITEFRAME:
            FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
            break;
        case SS_ICON:
            FillRect(dc, &r, bg);
            if (st->icon) {
                DrawIcon(dc, 0, 0, st->icon);
            }
            break;
        default: {
            FillRect(dc, &r, bg);
            std::string text = TextOf(h);
            UINT fmt = DT_EXPANDTABS;
            if (style & SS_NOPREFIX)
                fmt |= DT_NOPREFIX;
            if (type == SS_CENTER)
                fmt |= DT_CENTER | DT_WORDBREAK;
            else if (type == SS_RIGHT)
                fmt |= DT_RIGHT | DT_WORDBREAK;
            else if (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
                fmt |= DT_LEFT | DT_SINGLELINE;
            else
                fmt |= DT_LEFT | DT_WORDBREAK;
            SetBkMode(dc, TRANSPARENT);
            if (!IsWindowEnabled(h)) {
                SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            }
            DrawText(dc, text.c_str(), int(text.size()), &r, fmt);
            break;
        }
    }
    if (old) {
        SelectObject(dc, old);
    }
}

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Static* st = Statics().Find(h);
    if (!st && msg != WM_NCCREATE) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCCREATE: {
            UseClassCursor(h, IDC_ARROW);
            Statics().Make(h);
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
            if (cs && (DWORD(cs->style) & SS_TYPEMASK) == SS_ICON) {
                // The text names the icon; the window takes the icon's size.
                Statics().Find(h)->icon = LoadNamedIcon(cs->hInstance, cs->lpszName);
            }
            return DefWindowProc(h, msg, wp, lp);
        }
        case WM_CREATE:
            if (TypeOf(h) == SS_ICON && st->icon) {
                SetWindowPos(h, nullptr, 0, 0, GetSystemMetrics(SM_CXICON),
                             GetSystemMetrics(SM_CYICON),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            }
            return 0;
        case WM_NCDESTROY:
            Statics().Erase(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETFONT:
            st->font = reinterpret_cast<HFONT>(wp);
            if (LOWORD(DWORD(lp))) {
                InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(st->font);
        case STM_SETICON: {
            HICON old = st->icon;
            st->icon = reinterpret_cast<HICON>(wp);
            InvalidateRect(h, nullptr, TRUE);
            return reinterpret_cast<LRESULT>(old);
        }
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(st->icon);
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(h, msg, wp, lp);
            if (TypeOf(h) == SS_ICON) {
                if (Static* s2 = Statics().Find(h)) {
                    s2->icon = LoadNamedIcon(GetWindowInstance(h), reinterpret_cast<LPCSTR>(lp));
                }
            }
            InvalidateRect(h, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            PaintStatic(h, dc);
            EndPaint(h, &ps);
            return 0;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

// ---- Shade: grey panels, groups and lines ------------------------------------------------

void PaintShade(HWND h, HDC dc) {
    RECT r = ClientOf(h);
    DWORD type = DWORD(GetWindowLong(h, GWL_STYLE)) & BSS_TYPEMASK;
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    switch (type) {
        case BSS_HDIP:
        case BSS_HBUMP: {
            int y = (r.top + r.bottom) / 2 - 1;
            bool dip = type == BSS_HDIP;
            FillSolid(dc, RECT{r.left, y, r.right, y + 1}, dip ? dark : light);
            FillSolid(dc, RECT{r.left, y + 1, r.right, y + 2}, dip ? light : dark);
            break;
        }
        case BSS_VDIP:
        case BSS_VBUMP: {
            int x = (r.left + r.right) / 2 - 1;
            bool dip = type == BSS_VDIP;
            FillSolid(dc, RECT{x, r.top, x + 1, r.bottom}, dip ? dark : light);
            FillSolid(dc, RECT{x + 1, r.top, x + 2, r.bottom}, dip ? light : dark);
            break;
        }
        case BSS_RGROUP:
            DrawEdge3D(dc, r, light, dark, 1);
            break;
        default:  // BSS_GROUP: a recessed frame
            DrawEdge3D(dc, r, dark, light, 1);
            break;
    }
}

LRESULT CALLBACK ShadeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE:
            UseClassCursor(h, IDC_ARROW);
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            PaintShade(h, dc);
            EndPaint(h, &ps);
            return 0;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void RegisterStaticClasses() {
    RegisterControlClass("STATIC", StaticProc, 0);
    RegisterControlClass(STATIC_CLASS, StaticProc, 0);
    RegisterControlClass(SHADE_CLASS, ShadeProc, 0);
}

}  // namespace platform::controls
