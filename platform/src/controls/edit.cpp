// EDIT, single line: a caret, a selection made with the mouse or Shift and the arrows, typing
// in code page 1251, horizontal scrolling (ES_AUTOHSCROLL), EN_UPDATE and EN_CHANGE after every
// change of the text.
#include <algorithm>
#include <cstring>
#include <string>

#include "controls/control_classes.h"
#include "controls/control_util.h"
#include "platform/cp1251.h"

namespace platform::controls {
namespace {

constexpr int kMargin = 1;
constexpr int kDefaultLimit = 30000;

struct Edit {
    std::string text;
    int anchor = 0;
    int caret = 0;
    int scroll = 0;  // index of the first character shown
    int limit = kDefaultLimit;
    bool modified = false;
    bool tracking = false;
    char password = 0;
    HFONT font = nullptr;
};

PerWindow<Edit>& Edits() {
    static PerWindow<Edit> map;
    return map;
}

DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}

int SelStart(const Edit& e) {
    return std::min(e.anchor, e.caret);
}
int SelEnd(const Edit& e) {
    return std::max(e.anchor, e.caret);
}

std::string Shown(const Edit& e) {
    return e.password ? std::string(e.text.size(), e.password) : e.text;
}

// Measures on a memory DC with the control's font.
class Measure {
  public:
    explicit Measure(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
        old_ = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        GetTextMetrics(dc_, &tm_);
    }
    ~Measure() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int Width(const std::string& s, std::size_t from, std::size_t to) const {
        if (to <= from)
            return 0;
        SIZE sz{};
        GetTextExtentPoint(dc_, s.c_str() + from, int(to - from), &sz);
        return sz.cx;
    }
    const TEXTMETRIC& Metrics() const { return tm_; }

  private:
    HDC dc_;
    HGDIOBJ old_;
    TEXTMETRIC tm_{};
};

int TextTop(HWND h, const Measure& m) {
    return std::max<int>(0, (ClientOf(h).bottom - m.Metrics().tmHeight) / 2);
}

int XOf(const Edit& e, const Measure& m, int index) {
    std::string s = Shown(e);
    int scroll = std::min<int>(e.scroll, int(s.size()));
    return kMargin +
           m.Width(s, std::size_t(scroll), std::size_t(std::clamp(index, scroll, int(s.size()))));
}

int IndexAt(const Edit& e, const Measure& m, int x) {
    std::string s = Shown(e);
    int n = int(s.size());
    if (x < kMargin) {
        return std::max(e.scroll - 1, 0);
    }
    int prev = kMargin;
    for (int i = e.scroll; i < n; ++i) {
        int next = kMargin + m.Width(s, std::size_t(e.scroll), std::size_t(i + 1));
        if (x < (prev + next) / 2)
            return i;
        prev = next;
    }
    return n;
}

// Scrolls so that the caret can be seen.
void KeepCaretVisible(HWND h, Edit& e, const Measure& m) {
    int width = ClientOf(h).right - 2 * kMargin;
    e.scroll = std::clamp(e.scroll, 0, int(e.text.size()));
    if (e.caret < e.scroll) {
        e.scroll = std::max(
            0, e.caret - std::max(width / std::max<int>(m.Metrics().tmAveCharWidth, 1) / 3, 1));
    }
    while (e.scroll < e.caret && XOf(e, m, e.caret) > kMargin + width) {
        ++e.scroll;
    }
}

void PlaceCaret(HWND h, const Edit& e) {
    if (!HasFocus(h))
        return;
    Measure m(e.font);
    SetCaretPos(XOf(e, m, e.caret), TextTop(h, m));
}

void Paint(HWND h, HDC dc) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    HFONT old = SelectFontOrNull(dc, e->font);
    HBRUSH bg = AskCtlColor(h, dc);
    if ((e = Edits().Find(h)) == nullptr)
        return;
    RECT c = ClientOf(h);
    FillRect(dc, &c, bg);
    Measure m(e->font);
    std::string s = Shown(*e);
    int y = TextTop(h, m);
    int scroll = std::min<int>(e->scroll, int(s.size()));
    bool showSel = (HasFocus(h) || (StyleOf(h) & ES_NOHIDESEL)) && SelStart(*e) != SelEnd(*e);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(h)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    COLORREF normal = GetTextColor(dc);
    auto segment = [&](int from, int to, bool selected) {
        from = std::max(from, scroll);
        to = std::min<int>(to, int(s.size()));
        if (to <= from)
            return;
        int x0 = XOf(*e, m, from), x1 = XOf(*e, m, to);
        if (selected) {
            FillSys(dc, RECT{x0, y, x1, y + m.Metrics().tmHeight}, COLOR_HIGHLIGHT);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, normal);
        }
        TextOut(dc, x0, y, s.c_str() + from, to - from);
    };
    if (showSel) {
        segment(0, SelStart(*e), false);
        segment(SelStart(*e), SelEnd(*e), true);
        segment(SelEnd(*e), int(s.size()), false);
    } else {
        segment(0, int(s.size()), false);
    }
    SetTextColor(dc, normal);
    if (old)
        SelectObject(dc, old);
}

void Redraw(HWND h) {
    if (!IsWindowVisible(h))
        return;
    HideCaret(h);
    HDC dc = GetDC(h);
    Paint(h, dc);
    ReleaseDC(h, dc);
    if (IsWindow(h)) {
        if (Edit* e = Edits().Find(h))
            PlaceCaret(h, *e);
        ShowCaret(h);
    }
}

void Changed(HWND h) {
    NotifyParent(h, EN_UPDATE);
    if (IsWindow(h))
        NotifyParent(h, EN_CHANGE);
}

// Replaces the selection with `ins`; false when nothing could change.
bool ReplaceSelection(HWND h, std::string ins, bool user) {
    Edit* e = Edits().Find(h);
    if (!e)
        return false;
    DWORD style = StyleOf(h);
    if (user && (style & ES_READONLY)) {
        MessageBeep(0);
        return false;
    }
    for (char& c : ins) {
        unsigned char u = static_cast<unsigned char>(c);
        if (style & ES_UPPERCASE)
            c = char(Cp1251ToUpper(u));
        else if (style & ES_LOWERCASE)
            c = char(Cp1251ToLower(u));
    }
    int s = SelStart(*e), t = SelEnd(*e);
    std::size_t keep = e->text.size() - std::size_t(t - s);
    std::size_t limit = std::size_t(std::max(e->limit, 0));
    std::size_t room = limit > keep ? limit - keep : 0;
    bool truncated = ins.size() > room;
    if (truncated)
        ins.resize(room);
    std::string next = e->text.substr(0, std::size_t(s)) + ins + e->text.substr(std::size_t(t));
    if (!(style & ES_AUTOHSCROLL)) {
        Measure m(e->font);
        int width = ClientOf(h).right - 2 * kMargin;
        std::string shown = e->password ? std::string(next.size(), e->password) : next;
        if (m.Width(shown, 0, shown.size()) > width) {
            NotifyParent(h, EN_MAXTEXT);
            return false;
        }
    }
    if (truncated) {
        NotifyParent(h, EN_MAXTEXT);
        if ((e = Edits().Find(h)) == nullptr)
            return false;
    }
    if (next == e->text) {
        return false;
    }
    e->text = std::move(next);
    e->caret = e->anchor = s + int(ins.size());
    e->modified = e->modified || user;
    {
        Measure m(e->font);
        KeepCaretVisible(h, *e, m);
    }
    Redraw(h);
    Changed(h);
    return true;
}

void MoveCaret(HWND h, int to, bool extend) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    to = std::clamp(to, 0, int(e->text.size()));
    e->caret = to;
    if (!extend)
        e->anchor = to;
    Measure m(e->font);
    KeepCaretVisible(h, *e, m);
    Redraw(h);
}

void SetSelection(HWND h, int start, int end) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    int n = int(e->text.size());
    if (start == -1) {
        e->anchor = e->caret;  // no selection
    } else {
        e->anchor = std::clamp(start, 0, n);
        e->caret = end == -1 ? n : std::clamp(end, 0, n);
    }
    Measure m(e->font);
    KeepCaretVisible(h, *e, m);
    Redraw(h);
}

LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Edit* e = Edits().Find(h);
    if (!e && msg != WM_NCCREATE) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCCREATE: {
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
        case WM_NCDESTROY:
            Edits().Erase(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_SETTEXT: {
            const char* s = reinterpret_cast<const char*>(lp);
            e->text = s ? s : "";
            if (int(e->text.size()) > e->limit)
                e->text.resize(std::size_t(std::max(e->limit, 0)));
            e->anchor = e->caret = e->scroll = 0;
            e->modified = false;
            DefWindowProc(h, msg, wp, lp);
            Redraw(h);
            if (IsWindow(h))
                Changed(h);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* out = reinterpret_cast<char*>(lp);
            if (!out || wp == 0)
                return 0;
            std::size_t n = std::min<std::size_t>(e->text.size(), std::size_t(wp) - 1);
            std::memcpy(out, e->text.data(), n);
            out[n] = '\0';
            return LRESULT(n);
        }
        case WM_GETTEXTLENGTH:
            return LRESULT(e->text.size());
        case WM_SETFONT:
            e->font = reinterpret_cast<HFONT>(wp);
            if (HasFocus(h)) {
                Measure m(e->font);
                DestroyCaret();
                CreateCaret(h, nullptr, 1, m.Metrics().tmHeight);
                ShowCaret(h);
            }
            if (LOWORD(DWORD(lp)))
                Redraw(h);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(e->font);
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            Paint(h, dc);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_SETFOCUS: {
            Measure m(e->font);
            CreateCaret(h, nullptr, 1, m.Metrics().tmHeight);
            PlaceCaret(h, *e);
            ShowCaret(h);
            Redraw(h);
            if (IsWindow(h))
                NotifyParent(h, EN_SETFOCUS);
            if (IsWindow(h))
                TellDialogOfFocus(h);
            return 0;
        }
        case WM_KILLFOCUS:
            e->tracking = false;
            DestroyCaret();
            Redraw(h);
            if (IsWindow(h))
                NotifyParent(h, EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (!HasFocus(h))
                SetFocus(h);
            if ((e = Edits().Find(h)) == nullptr)
                return 0;
            Measure m(e->font);
            int i = IndexAt(*e, m, SHORT(LOWORD(DWORD(lp))));
            if (msg == WM_LBUTTONDBLCLK) {
                // A word: the run of non-blank characters around the point.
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
        case WM_MOUSEMOVE:
            if (e->tracking && GetCapture() == h) {
                Measure m(e->font);
                MoveCaret(h, IndexAt(*e, m, SHORT(LOWORD(DWORD(lp)))), true);
            }
            return 0;
        case WM_LBUTTONUP:
            if (e->tracking) {
                e->tracking = false;
                if (GetCapture() == h)
                    ReleaseCapture();
            }
            return 0;
        case WM_KEYDOWN: {
            bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
            int n = int(e->text.size());
            switch (wp) {
                case VK_LEFT:
                    if (!shift && SelStart(*e) != SelEnd(*e))
                        MoveCaret(h, SelStart(*e), false);
                    else
                        MoveCaret(h, e->caret - 1, shift);
                    return 0;
                case VK_RIGHT:
                    if (!shift && SelStart(*e) != SelEnd(*e))
                        MoveCaret(h, SelEnd(*e), false);
                    else
                        MoveCaret(h, e->caret + 1, shift);
                    return 0;
                case VK_HOME:
                    MoveCaret(h, 0, shift);
                    return 0;
                case VK_END:
                    MoveCaret(h, n, shift);
                    return 0;
                case VK_DELETE:
                    if (SelStart(*e) == SelEnd(*e)) {
                        if (e->caret >= n)
                            return 0;
                        e->anchor = e->caret + 1;
                    }
                    ReplaceSelection(h, "", true);
                    return 0;
                default:
                    return DefWindowProc(h, msg, wp, lp);
            }
        }
        case WM_CHAR: {
            unsigned char ch = static_cast<unsigned char>(wp);
            if (ch == '\b') {
                if (SelStart(*e) == SelEnd(*e)) {
                    if (e->caret == 0)
                        return 0;
                    e->anchor = e->caret - 1;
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
        case EM_SETREADONLY: {
            DWORD st = StyleOf(h);
            SetWindowLong(h, GWL_STYLE,
                          LONG_PTR(wp ? (st | ES_READONLY) : (st & ~DWORD(ES_READONLY))));
            return TRUE;
        }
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
        case EM_GETLINE: {
            char* out = reinterpret_cast<char*>(lp);
            if (!out)
                return 0;
            WORD size = 0;
            std::memcpy(&size, out, sizeof size);
            std::size_t n = std::min<std::size_t>(e->text.size(), size);
            std::memcpy(out, e->text.data(), n);
            return LRESULT(n);
        }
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

void RegisterEditClass() {
    RegisterControlClass("EDIT", EditProc, CS_DBLCLKS);
}

}  // namespace platform::controls
