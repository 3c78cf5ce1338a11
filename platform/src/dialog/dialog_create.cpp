// Creating dialogs from templates: the dialog font and its base units, the window, the controls,
// WM_INITDIALOG and the first focus; dialog units.
#include <algorithm>
#include <cstring>
#include <string>

#include "dialog/dialog_manager.h"
#include "dialog/dialog_state.h"
#include "kernel/resource_access.h"

namespace platform::dialog {
namespace {

int MulDivRound(int a, int b, int c) {
    long long v = static_cast<long long>(a) * b;
    long long h = c / 2;
    return int((v >= 0 ? v + h : v - h) / c);
}

SIZE BaseUnitsOf(HFONT font) {
    TEXTMETRIC tm{};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    return SIZE{std::max<LONG>(tm.tmAveCharWidth, 1), std::max<LONG>(tm.tmHeight, 1)};
}

// The template's font: its point size at the screen's resolution, bold as dialog fonts are.
HFONT MakeTemplateFont(const DialogTemplateData& t) {
    HDC dc = CreateCompatibleDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    DeleteDC(dc);
    if (dpi <= 0) {
        dpi = 96;
    }
    LOGFONT lf{};
    lf.lfHeight = -MulDivRound(std::clamp(t.pointSize, 1, 200), dpi, 72);
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strncpy(lf.lfFaceName, t.faceName.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

std::string ClassNameOf(const NameOrId& cls) {
    if (cls.isId) {
        return "#" + std::to_string(cls.id);
    }
    return cls.name.empty() ? std::string("#32770") : cls.name;
}

HWND TopLevelOwner(HWND parent) {
    HWND h = parent;
    while (h && (GetWindowLong(h, GWL_STYLE) & WS_CHILD)) {
        h = GetParent(h);
    }
    return h;
}

// Keeps a pop-up dialog on the screen.
void KeepOnScreen(RECT& r) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = std::max<int>(0, std::min<int>(r.left, sw - w));
    int y = std::max<int>(0, std::min<int>(r.top, sh - h));
    r = RECT{x, y, x + w, y + h};
}

}  // namespace

HWND CreateFromTemplate(const DialogTemplateData& t, HINSTANCE instance, HWND parent, DLGPROC proc,
                        LPARAM param, bool pixels) {
    if (parent && !IsWindow(parent)) {
        return nullptr;
    }
    HFONT font = t.hasFont && !pixels ? MakeTemplateFont(t) : nullptr;
    SIZE bu = BaseUnitsOf(font);
    auto mx = [&](int v) { return pixels ? v : MulDivRound(v, bu.cx, 4); };
    auto my = [&](int v) { return pixels ? v : MulDivRound(v, bu.cy, 8); };

    DWORD style = t.style & ~DWORD(WS_VISIBLE);
    bool visible = (t.style & WS_VISIBLE) != 0;
    bool child = (style & WS_CHILD) != 0;
    DWORD ex = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    if (!child && !(style & WS_POPUP)) {
        style |= WS_POPUP;  // a dialog is a pop-up window unless it is a child
    }
    HMENU menu = nullptr;
    if (!child && !t.menu.Empty()) {
        menu = LoadMenu(instance, t.menu.AsResource());
    }
    RECT r{mx(t.x), my(t.y), mx(t.x) + mx(t.cx), my(t.y) + my(t.cy)};
    AdjustWindowRectEx(&r, style, menu != nullptr, ex);
    if (!child) {
        if (t.style & DS_CENTER) {
            int w = r.right - r.left, h = r.bottom - r.top;
            int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
            r = RECT{(sw - w) / 2, (sh - h) / 2, (sw - w) / 2 + w, (sh - h) / 2 + h};
        } else if (parent && !(t.style & DS_ABSALIGN)) {
            POINT o{0, 0};
            ClientToScreen(parent, &o);
            OffsetRect(&r, o.x, o.y);
        }
        KeepOnScreen(r);
    }

    std::string cls = ClassNameOf(t.className);
    HWND createParent = child ? parent : TopLevelOwner(parent);
    HWND dlg =
        CreateWindowEx(ex, cls.c_str(), t.caption.c_str(), style, r.left, r.top, r.right - r.left,
                       r.bottom - r.top, createParent, child ? nullptr : menu, instance, nullptr);
    if (!dlg) {
        if (font)
            DeleteObject(font);
        if (menu)
            DestroyMenu(menu);
        return nullptr;
    }
    DialogData& d = MakeDialogData(dlg);
    d.proc = proc;
    d.font = font;
    d.ownsFont = font != nullptr;
    d.baseUnits = bu;
    d.owner = child ? parent : GetWindow(dlg, GW_OWNER);
    SetWindowLong(dlg, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) {
        SendMessage(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }

    int defId = 0;
    for (const ItemTemplate& it : t.items) {
        if (!IsWindow(dlg)) {
            return nullptr;
        }
        std::string text = it.text.isId ? "#" + std::to_string(it.text.id) : it.text.name;
        HWND c = CreateWindowEx(WS_EX_NOPARENTNOTIFY, it.className.c_str(), text.c_str(),
                                it.style | WS_CHILD, mx(it.x), my(it.y), mx(it.cx), my(it.cy), dlg,
                                reinterpret_cast<HMENU>(static_cast<std::intptr_t>(it.id)),
                                instance, nullptr);
        if (!c) {
            if (IsWindow(dlg))
                DestroyWindow(dlg);
            return nullptr;
        }
        if (font) {
            SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        }
        if (!defId && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
            defId = it.id;
        }
    }
    if (DialogData* dd = FindDialogData(dlg); dd && !dd->defId) {
        dd->defId = defId;
        dd->shownDefault = defId ? GetDlgItem(dlg, defId) : nullptr;
    }

    HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
    LRESULT focusIt = SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dlg)) {
        return nullptr;
    }
    if (focusIt) {
        if (DialogData* dd = FindDialogData(dlg)) {
            dd->focusSave = first;
        }
        if (visible || IsWindowVisible(dlg)) {
            SetDialogFocus(dlg, first);
        }
    }
    if (visible && !IsWindowVisible(dlg)) {
        ShowWindow(dlg, SW_SHOWNORMAL);
        if (IsWindow(dlg)) {
            UpdateWindow(dlg);
        }
    }
    return IsWindow(dlg) ? dlg : nullptr;
}

}  // namespace platform::dialog

using namespace platform::dialog;

namespace {

std::optional<DialogTemplateData> TemplateOf(HINSTANCE instance, LPCSTR name) {
    auto bytes = platform::kernel::DialogTemplate(instance, name);
    if (bytes.empty()) {
        return std::nullopt;
    }
    return ParseDialogTemplate(bytes);
}

std::optional<DialogTemplateData> TemplateAt(const void* data) {
    if (!data) {
        return std::nullopt;
    }
    // A template in memory carries no size: it is read up to its own end.
    return ParseDialogTemplate(
        std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), 0x10000));
}

}  // namespace

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, parent, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam) {
    auto t = TemplateOf(instance, templateName);
    return t ? CreateFromTemplate(*t, instance, parent, proc, initParam, false) : nullptr;
}

HWND CreateDialogIndirect(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                          DLGPROC proc) {
    return CreateDialogIndirectParam(instance, dialogTemplate, parent, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam) {
    auto t = TemplateAt(dialogTemplate);
    return t ? CreateFromTemplate(*t, instance, parent, proc, initParam, false) : nullptr;
}

namespace {

INT_PTR RunTemplate(std::optional<DialogTemplateData> t, HINSTANCE instance, HWND parent,
                    DLGPROC proc, LPARAM param) {
    if (!t) {
        return -1;
    }
    bool child = (t->style & WS_CHILD) != 0;
    t->style &= ~DWORD(WS_VISIBLE);  // the modal loop shows it
    HWND dlg = CreateFromTemplate(*t, instance, parent, proc, param, false);
    if (!dlg) {
        return -1;
    }
    HWND owner = child ? nullptr : GetWindow(dlg, GW_OWNER);
    return RunModal(dlg, owner);
}

}  // namespace

INT_PTR DialogBox(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, parent, proc, 0);
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam) {
    return RunTemplate(TemplateOf(instance, templateName), instance, parent, proc, initParam);
}

INT_PTR DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                          DLGPROC proc) {
    return DialogBoxIndirectParam(instance, dialogTemplate, parent, proc, 0);
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam) {
    return RunTemplate(TemplateAt(dialogTemplate), instance, parent, proc, initParam);
}

LONG GetDialogBaseUnits() {
    SIZE s = BaseUnitsOf(nullptr);
    return LONG(MAKELONG(WORD(s.cx), WORD(s.cy)));
}

BOOL MapDialogRect(HWND dialog, RECT* rc) {
    if (!rc || !IsWindow(dialog)) {
        return FALSE;
    }
    SIZE bu = BaseUnitsOf(nullptr);
    if (DialogData* d = FindDialogData(dialog)) {
        bu = d->baseUnits;
    }
    rc->left = MulDivRound(rc->left, bu.cx, 4);
    rc->right = MulDivRound(rc->right, bu.cx, 4);
    rc->top = MulDivRound(rc->top, bu.cy, 8);
    rc->bottom = MulDivRound(rc->bottom, bu.cy, 8);
    return TRUE;
}
