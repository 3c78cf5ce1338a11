// EDIT, single line: a caret, a selection made with the mouse or Shift and the arrows, typing
// in code page 1251, horizontal scrolling (ES_AUTOHSCROLL), EN_UPDATE and EN_CHANGE after every
// change of the text.
//
// The procedure: a handler for each message. Where the characters lie is in edit_layout.cpp,
// drawing in edit_draw.cpp, changing the text and the selection in edit_text.cpp.
#include <algorithm>
#include <cstring>
#include <string>

#include "controls/control_classes.h"
#include "controls/edit.h"

namespace platform::controls {
namespace edit {
namespace {

// WM_NCCREATE: the state, with the window text (kept to the limit) and ES_PASSWORD.
LRESULT MakeState(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    UseClassCursor(h, IDC_IBEAM);
    Edit& made = Edits().Make(h);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    if (cs && cs->lpszName) {
        made.text = cs->lpszName;
        if (int(made.text.size()) > made.limit)
            made.text.resize(std::size_t(made.limit));
    }
    if (cs && (DWORD(cs->style) & ES_PASSWORD))
        made.password = '*';
    return DefWindowProc(h, msg, wp, lp);
}

// WM_SETTEXT: a change by the program, reported, not marked as modified.
LRESULT SetText(HWND h, Edit& e, UINT msg, WPARAM wp, LPARAM lp) {
    const char* s = reinterpret_cast<const char*>(lp);
    e.text = s ? s : "";
    if (int(e.text.size()) > e.limit)
        e.text.resize(std::size_t(std::max(e.limit, 0)));
    e.anchor = e.caret = e.scroll = 0;
    e.modified = false;
    DefWindowProc(h, msg, wp, lp);
    Redraw(h);
    if (IsWindow(h))
        Changed(h);
    return TRUE;
}

// WM_GETTEXT.
LRESULT CopyText(const Edit& e, WPARAM wp, LPARAM lp) {
    char* out = reinterpret_cast<char*>(lp);
    if (!out || wp == 0)
        return 0;
    std::size_t n = std::min<std::size_t>(e.text.size(), std::size_t(wp) - 1);
    std::memcpy(out, e.text.data(), n);
    out[n] = '\0';
    return LRESULT(n);
}

// WM_SETFONT: the caret takes the font's height.
LRESULT SetFont(HWND h, Edit& e, WPARAM wp, LPARAM lp) {
    e.font = reinterpret_cast<HFONT>(wp);
    if (HasFocus(h)) {
        Measure m(e.font);
        DestroyCaret();
        CreateCaret(h, nullptr, 1, m.Metrics().tmHeight);
        ShowCaret(h);
    }
    if (LOWORD(DWORD(lp)))
        Redraw(h);
    return 0;
}

// WM_PAINT.
LRESULT PaintUpdate(HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    Paint(h, dc);
    EndPaint(h, &ps);
    return 0;
}

// WM_SETFOCUS: a caret, the selection shown.
LRESULT GainFocus(HWND h, const Edit& e) {
    Measure m(e.font);
    CreateCaret(h, nullptr, 1, m.Metrics().tmHeight);
    PlaceCaret(h, e);
    ShowCaret(h);
    Redraw(h);
    ReportFocus(h, EN_SETFOCUS);
    return 0;
}

// WM_KILLFOCUS: a drag ends, the caret goes, the selection is hidden.
LRESULT LoseFocus(HWND h, Edit& e) {
    e.tracking = false;
    DestroyCaret();
    Redraw(h);
    if (IsWindow(h))
        NotifyParent(h, EN_KILLFOCUS);
    return 0;
}

// WM_LBUTTONDOWN places the caret (Shift extends the selection) and starts a drag;
// WM_LBUTTONDBLCLK selects the word at the point: the run of non-blank characters around it.
LRESULT Press(HWND h, bool word, WPARAM wp, LPARAM lp) {
    if (!HasFocus(h))
        SetFocus(h);
    Edit* e = Edits().Find(h);
    if (!e)
        return 0;
    Measure m(e->font);
    int i = IndexAt(*e, m, SHORT(LOWORD(DWORD(lp))));
    if (word) {
        int s = i, t = i, n = int(e->text.size());
        while (s > 0 && e->text[std::size_t(s - 1)] != ' ') --s;
        while (t < n && e->text[std::size_t(t)] != ' ') ++t;
        SetSelection(h, s, t);
        return 0;
    }
    bool extend = (wp & MK_SHIFT) != 0;
    SetCapture(h);
    e->tracking = true;
    MoveCaret(h, i, extend);
    return 0;
}

// WM_MOUSEMOVE: while dragging the selection follows the mouse.
LRESULT Drag(HWND h, const Edit& e, LPARAM lp) {
    if (e.tracking && GetCapture() == h) {
        Measure m(e.font);
        MoveCaret(h, IndexAt(e, m, SHORT(LOWORD(DWORD(lp)))), true);
    }
    return 0;
}

// WM_LBUTTONUP.
LRESULT EndDrag(HWND h, Edit& e) {
    if (e.tracking) {
        e.tracking = false;
        if (GetCapture() == h)
            ReleaseCapture();
    }
    return 0;
}

// WM_KEYDOWN: the arrows, Home and End move the caret (Shift: the selection), Delete deletes.
LRESULT KeyDown(HWND h, Edit& e, UINT msg, WPARAM wp, LPARAM lp) {
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    int n = int(e.text.size());
    switch (wp) {
        case VK_LEFT:
            if (!shift && SelStart(e) != SelEnd(e))
                MoveCaret(h, SelStart(e), false);
            else
                MoveCaret(h, e.caret - 1, shift);
            return 0;
        case VK_RIGHT:
            if (!shift && SelStart(e) != SelEnd(e))
                MoveCaret(h, SelEnd(e), false);
            else
                MoveCaret(h, e.caret + 1, shift);
            return 0;
        case VK_HOME:
            MoveCaret(h, 0, shift);
            return 0;
        case VK_END:
            MoveCaret(h, n, shift);
            return 0;
        case VK_DELETE:
            if (SelStart(e) == SelEnd(e)) {
                if (e.caret >= n)
                    return 0;
                e.anchor = e.caret + 1;
            }
            ReplaceSelection(h, "", true);
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

// WM_CHAR: a character replaces the selection, Backspace deletes; other control characters are
// ignored.
LRESULT Type(HWND h, Edit& e, WPARAM wp) {
    unsigned char ch = static_cast<unsigned char>(wp);
    if (ch == '\b') {
        if (SelStart(e) == SelEnd(e)) {
            if (e.caret == 0)
                return 0;
            e.anchor = e.caret - 1;
        }
        ReplaceSelection(h, "", true);
        return 0;
    }
    if (ch < ' ' || ch == 0x7F) {
        return 0;
    }
    ReplaceSelection(h, std::string(1, char(ch)), true);
    return 0;
}

// EM_SETREADONLY.
LRESULT SetReadOnly(HWND h, bool on) {
    DWORD st = StyleOf(h);
    SetWindowLong(h, GWL_STYLE, LONG_PTR(on ? (st | ES_READONLY) : (st & ~DWORD(ES_READONLY))));
    return TRUE;
}

// EM_GETLINE: the buffer's first word gives its size; no terminating zero.
LRESULT CopyLine(const Edit& e, LPARAM lp) {
    char* out = reinterpret_cast<char*>(lp);
    if (!out)
        return 0;
    WORD size = 0;
    std::memcpy(&size, out, sizeof size);
    std::size_t n = std::min<std::size_t>(e.text.size(), size);
    std::memcpy(out, e.text.data(), n);
    return LRESULT(n);
}

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        return MakeState(h, msg, wp, lp);
    }
    Edit* e = Edits().Find(h);
    if (!e) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCDESTROY:
            Edits().Erase(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_SETTEXT:
            return SetText(h, *e, msg, wp, lp);
        case WM_GETTEXT:
            return CopyText(*e, wp, lp);
        case WM_GETTEXTLENGTH:
            return LRESULT(e->text.size());
        case WM_SETFONT:
            return SetFont(h, *e, wp, lp);
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(e->font);
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return PaintUpdate(h);
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_SETFOCUS:
            return GainFocus(h, *e);
        case WM_KILLFOCUS:
            return LoseFocus(h, *e);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            return Press(h, msg == WM_LBUTTONDBLCLK, wp, lp);
        case WM_MOUSEMOVE:
            return Drag(h, *e, lp);
        case WM_LBUTTONUP:
            return EndDrag(h, *e);
        case WM_KEYDOWN:
            return KeyDown(h, *e, msg, wp, lp);
        case WM_CHAR:
            return Type(h, *e, wp);
        case EM_GETSEL:
            return MAKELRESULT(WORD(SelStart(*e)), WORD(SelEnd(*e)));
        case EM_SETSEL:
            SetSelection(h, SHORT(LOWORD(DWORD(lp))),
                         SHORT(HIWORD(DWORD(lp))) == -1 ? -1 : int(HIWORD(DWORD(lp))));
            return 0;
        case EM_REPLACESEL: {
            const char* s = reinterpret_cast<const char*>(lp);
            ReplaceSelection(h, s ? s : "", false);
            return 0;
        }
        case EM_GETMODIFY:
            return e->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            e->modified = wp != 0;
            return 0;
        case EM_LIMITTEXT:
            e->limit = wp == 0 ? 0x7FFE : int(std::min<WPARAM>(wp, 0x7FFE));
            return 0;
        case EM_SETREADONLY:
            return SetReadOnly(h, wp != 0);
        case EM_SETPASSWORDCHAR:
            e->password = char(wp);
            Redraw(h);
            return 0;
        case EM_GETLINECOUNT:
            return 1;
        case EM_LINEINDEX:
            return 0;
        case EM_LINELENGTH:
            return LRESULT(e->text.size());
        case EM_GETLINE:
            return CopyLine(*e, lp);
        case EM_CANUNDO:
        case EM_UNDO:
            return FALSE;
        case EM_EMPTYUNDOBUFFER:
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace
}  // namespace edit

void RegisterEditClass() {
    RegisterControlClass("EDIT", edit::EditProc, CS_DBLCLKS);
}

}  // namespace platform::controls
