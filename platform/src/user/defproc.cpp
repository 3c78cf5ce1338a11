// DefWindowProc and the non-client area: frame metrics, WM_NCCALCSIZE, the Windows 3.1 frame
// drawing, hit testing, caption buttons, the move and size loops and system commands.
#include <algorithm>
#include <cstring>

#include "display/backend.h"
#include "platform/input.h"
#include "user/nc_hooks.h"
#include "user/user_state.h"

namespace platform::user {

// Gives windows their default behaviour: DefWindowProc finds the window and hands each message to
// a small handler. FrameOf supplies the frame sizes for calculating the client area, painting and
// hit testing, and LayoutOf adds the button rectangles, so the buttons respond where they are
// painted. A press on the frame travels from DefNcButtonDown as WM_SYSCOMMAND to DefSysCommand,
// which runs the move and size loop or changes the show state. Sending a message can destroy the
// window, so several steps look it up again afterwards. A table of hooks lets a menu layer take
// part, and each hook is tested before it is called.
NcHooks& Hooks() {
    static NcHooks h;
    return h;
}

namespace {

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

// Parts of the non-client area, in window coordinates (0, 0 at the window's top-left).
struct NcLayout {
    FrameMetrics f{};
    int w = 0, h = 0;
    bool caption = false;
    RECT cap{};  // the caption bar without the line below it
    // Each rectangle is meaningful only while its flag below is set.
    RECT sys{}, min{}, max{};
    bool hasSys = false, hasMin = false, hasMax = false;
};

// Computed afresh from the style and the window rectangle for each use, so a result must not be
// kept across a change of either.
NcLayout LayoutOf(const Window& w) {
    NcLayout l;
    l.f = FrameOf(w.style, w.exStyle);
    l.w = Width(w.wr);
    l.h = Height(w.wr);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Testing for a nonzero result
    // would take a window with just a border for a captioned one.
    l.caption = (w.style & WS_CAPTION) == WS_CAPTION;
    if (!l.caption) {
        return l;
    }
    // With a frame of 4 and SM_CYCAPTION 20, f.caption is 19: the bar covers rows 4 to 21, the
    // line below it is row 22, and what follows starts at row 23.
    l.cap = RECT{l.f.x, l.f.y, l.w - l.f.x, l.f.y + l.f.caption - 1};
    int bw = GetSystemMetrics(SM_CXSIZE);
    int right = l.cap.right;
    l.hasSys = (w.style & WS_SYSMENU) != 0;
    l.hasMax = (w.style & WS_MAXIMIZEBOX) != 0;
    l.hasMin = (w.style & WS_MINIMIZEBOX) != 0;
    if (l.hasSys) {
        l.sys = RECT{l.cap.left, l.cap.top, l.cap.left + bw, l.cap.bottom};
    }
    if (l.hasMax) {
        l.max = RECT{right - bw, l.cap.top, right, l.cap.bottom};
        // The extra pixel leaves room for the separator DefNcPaint draws to the left of the
        // button. Without a maximise box the minimise box takes the right end itself.
        right -= bw + 1;
    }
    if (l.hasMin) {
        l.min = RECT{right - bw, l.cap.top, right, l.cap.bottom};
    }
    return l;
}

bool In(const RECT& r, POINT p) {
    return PtInRect(&r, p) != 0;
}

void Fill(HDC dc, RECT r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

// A caption button: grey face, white top-left and grey bottom-right bevel, a black triangle.
void PaintBox(HDC dc, RECT r, int kind, bool pressed) {
    Fill(dc, r, COLOR_BTNFACE);
    // A pressed button swaps its light edges for dark ones, and its symbol moves one pixel right
    // and down.
    HBRUSH hi = GetSysColorBrush(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    HBRUSH lo = GetSysColorBrush(pressed ? COLOR_BTNFACE : COLOR_BTNSHADOW);
    RECT t{r.left, r.top, r.right - 1, r.top + 1};
    FillRect(dc, &t, hi);
    t = RECT{r.left, r.top, r.left + 1, r.bottom - 1};
    FillRect(dc, &t, hi);
    t = RECT{r.left + 1, r.bottom - 2, r.right, r.bottom};
    FillRect(dc, &t, lo);
    t = RECT{r.right - 2, r.top + 1, r.right, r.bottom};
    FillRect(dc, &t, lo);
    HBRUSH black = GetSysColorBrush(COLOR_BTNTEXT);
    int cx = (r.left + r.right) / 2 - 1 + (pressed ? 1 : 0);
    int cy = (r.top + r.bottom) / 2 + (pressed ? 1 : 0);
    // Draws one row of a triangle, 2 * half + 1 pixels wide and centred on cx.
    auto row = [&](int y, int half) {
        RECT rr{cx - half, y, cx + half + 1, y + 1};
        FillRect(dc, &rr, black);
    };
    const int n = 4;
    if (kind == 0) {  // minimise: down
        for (int i = 0; i < n; ++i) {
            // Widths 7, 5, 3 and 1 on rows cy - 2 to cy + 1: the point is at the bottom.
            row(cy - n / 2 + i, n - 1 - i);
        }
    } else if (kind == 1) {  // maximise: up
        for (int i = 0; i < n; ++i) {
            // The same rows with widths 1, 3, 5 and 7: the point is at the top.
            row(cy - n / 2 + i, i);
        }
    } else {  // restore: up above down
        for (int i = 0; i < n - 1; ++i) {
            // Two triangles of three rows each: widths 1, 3, 5 on rows cy - 4 to cy - 2, and 5, 3,
            // 1 on rows cy + 1 to cy + 3. The two rows between them stay empty.
            row(cy - n + i, i);
            row(cy + 1 + i, n - 2 - i);
        }
    }
}

// Draws a bar three pixels high: an outline in the button text colour around one light row, with a
// shadow row beneath it set one pixel to the right.
void PaintSysBox(HDC dc, RECT r) {
    Fill(dc, r, COLOR_BTNFACE);
    int cy = (r.top + r.bottom) / 2 - 1;
    RECT bar{r.left + 3, cy, r.right - 3, cy + 3};
    FrameRect(dc, &bar, GetSysColorBrush(COLOR_BTNTEXT));
    RECT inner{bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1};
    Fill(dc, inner, COLOR_BTNHIGHLIGHT);
    RECT shadow{bar.left + 1, bar.bottom, bar.right + 1, bar.bottom + 1};
    Fill(dc, shadow, COLOR_BTNSHADOW);
}

// The outline dragged by the move and size loops (self-inverse).
void InvertFrame(HDC dc, const RECT& r, int t) {
    // The side strips leave out the rows of the top and bottom strips. A corner covered twice
    // would be inverted twice and so vanish from the outline.
    RECT parts[4] = {{r.left, r.top, r.right, r.top + t},
                     {r.left, r.bottom - t, r.right, r.bottom},
                     {r.left, r.top + t, r.left + t, r.bottom - t},
                     {r.right - t, r.top + t, r.right, r.bottom - t}};
    for (const RECT& p : parts) {
        if (!IsRectEmpty(&p)) {
            InvertRect(dc, &p);
        }
    }
}

// One message of a modal tracking loop; false when nothing more can arrive.
bool NextTrackMessage(MSG& m) {
    // The queue is emptied before anything else is tested, so the headless exit is reached only
    // once no message is left to return.
    for (;;) {
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            return true;
        }
        // On the headless screen input comes only from this thread: nothing more will arrive.
        if (display::Current().Headless() && !input::Pending()) {
            return false;
        }
        WaitMessage();
    }
}

// The tracking loops swallow these messages instead of dispatching them, so no window reacts to
// input that belongs to the drag or the button press.
bool IsMouseOrKey(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_KEYFIRST && m <= WM_KEYLAST) ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// The sides a size drag moves, by hit-test code (the bottom-right corner from the keyboard).
struct Sides {
    bool left = false, right = false, top = false, bottom = false;
};

Sides SidesOf(bool sizing, int code) {
    Sides s;
    if (!sizing) {
        return s;
    }
    // The codes are those DefNcButtonDown makes from the hit test: 1 left, 2 right, 3 top, 4
    // top-left, 5 top-right, 6 bottom, 7 bottom-left, 8 bottom-right. A corner sets two sides.
    s.left = code == 1 || code == 4 || code == 7;
    s.right = code == 2 || code == 5 || code == 8;
    s.top = code == 3 || code == 4 || code == 5;
    s.bottom = code == 6 || code == 7 || code == 8;
    if (!s.left && !s.right && !s.top && !s.bottom) {
        s.right = s.bottom = true;
    }
    return s;
}

// The outline shown while dragging; gone, with the capture, when the drag ends.
struct Outline {
    HWND hwnd;
    // The screen's DC, owned by the outline: the destructor releases it.
    HDC dc;
    // Must be exactly the rectangle last inverted on the screen, because erasing means inverting
    // it again.
    RECT drawn;
    int thick;
    bool shown = false;
    void Show(const RECT& r) {
        // The old outline is erased before the new one is drawn; otherwise both would stay on the
        // screen.
        if (shown) {
            InvertFrame(dc, drawn, thick);
        }
        drawn = r;
        InvertFrame(dc, drawn, thick);
        shown = true;
    }
    // The outline is erased while the DC is still held. The capture is released only if this
    // window still has it, as another window may have taken it in the meantime.
    ~Outline() {
        if (shown) {
            InvertFrame(dc, drawn, thick);
        }
        ReleaseDC(nullptr, dc);
        if (GetCapture() == hwnd) {
            ReleaseCapture();
        }
    }
};

// A move or size drag: the window's rectangle follows the pointer (or the arrow keys) from
// where the drag started, within the tracking sizes.
class MoveSizeDrag {
  public:
    enum class Step { Go, Cancel, Commit };

    // A nonzero code means a mouse drag, whose press point comes in lp as two signed 16-bit screen
    // coordinates; otherwise the drag starts from the current cursor position. Members are
    // initialised in the order they are declared, so byMouse_ must stay before anchor_, and
    // anchor_ before keys_.
    MoveSizeDrag(HWND hwnd, const Window& w, bool sizing, int code, LPARAM lp)
        : hwnd_(hwnd),
          sizing_(sizing),
          byMouse_(code != 0),
          start_(w.wr),
          cur_(w.wr),
          anchor_(byMouse_ ? POINT{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))}
                           : S().cursorPos),
          keys_(anchor_),
          mmi_(MinMaxInfo(hwnd)),
          sides_(SidesOf(sizing, code)),
          outline_{hwnd, GetDC(nullptr), w.wr, std::max(FrameOf(w.style, w.exStyle).x, 3)} {}

    // Tracks until the drag ends; true when it ends with a new rectangle to take.
    bool Track() {
        // The capture brings pointer messages to this window even when the pointer is outside it.
        // Losing it ends the drag.
        SetCapture(hwnd_);
        outline_.Show(cur_);
        for (;;) {
            MSG m;
            if (!NextTrackMessage(m)) {
                // When no more input can come, a mouse drag counts as released where it stands,
                // while a keyboard drag is dropped.
                return Changed(byMouse_);
            }
            // A message dispatched in an earlier round may have destroyed the window or moved the
            // capture elsewhere. Either way the drag ends without a change.
            if (!Find(hwnd_) || GetCapture() != hwnd_) {
                return false;
            }
            const Step step = Take(m);
            if (step != Step::Go) {
                return Changed(step == Step::Commit);
            }
        }
    }

    // Gives the window the rectangle tracked (the outline still shown).
    void Place() const {
        // Call only after Track has returned true: Changed has then just checked that the window
        // still exists.
        Window* cw = Find(hwnd_);
        POINT o{0, 0};
        // The tracked rectangle is in screen coordinates, but SetWindowPos takes a child's
        // position relative to its parent's client area.
        if (!IsTop(*cw)) {
            if (Window* p = Find(cw->parent)) {
                o = POINT{p->cr.left, p->cr.top};
            }
        }
        SetWindowPos(hwnd_, nullptr, cur_.left - o.x, cur_.top - o.y, Width(cur_), Height(cur_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

  private:
    // A drag that ends where it began counts as no change, so a plain click on the caption does
    // not reposition the window.
    bool Changed(bool commit) const { return commit && !EqualRect(&cur_, &start_) && Find(hwnd_); }

    Step Take(MSG& m) {
        // The pointer is read from m.pt, which is in screen coordinates like the anchor; the
        // message's own lParam is relative to the client area.
        if (m.message == WM_MOUSEMOVE && m.hwnd == hwnd_) {
            Follow(m.pt);
        } else if (m.message == WM_LBUTTONUP && byMouse_) {
            // The release point is followed too, so the result is right even if no move message
            // came just before it.
            Follow(m.pt);
            return Step::Commit;
        } else if (m.message == WM_LBUTTONDOWN && !byMouse_) {
            // A keyboard drag ends at a click with the rectangle as last shown.
            return Step::Commit;
        } else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            return Key(m.wParam);
        } else if (!IsMouseOrKey(m.message)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        return Step::Go;
    }

    // Escape cancels, Enter takes the rectangle, the arrows move the pointer by 8 pixels.
    Step Key(WPARAM key) {
        if (key == VK_ESCAPE) {
            return Step::Cancel;
        }
        if (key == VK_RETURN) {
            return Step::Commit;
        }
        // The steps add up in keys_, so three presses of the right arrow put the outline 24 pixels
        // from its start.
        const int step = 8;
        if (key == VK_LEFT) {
            keys_.x -= step;
        } else if (key == VK_RIGHT) {
            keys_.x += step;
        } else if (key == VK_UP) {
            keys_.y -= step;
        } else if (key == VK_DOWN) {
            keys_.y += step;
        }
        Follow(keys_);
        return Step::Go;
    }

    void Follow(POINT p) {
        // The offset is taken from where the drag began, not from the last position. When the
        // pointer goes past a size limit and returns, the edge meets it again without drift.
        cur_ = Tracked(p.x - anchor_.x, p.y - anchor_.y);
        // An unchanged outline is left alone, which spares an erase and a redraw that would
        // flicker.
        if (!EqualRect(&cur_, &outline_.drawn)) {
            outline_.Show(cur_);
        }
    }

    RECT Tracked(int dx, int dy) const {
        RECT r = start_;
        // A move keeps the size and has no limits; the tracking sizes apply only to sizing.
        if (!sizing_) {
            OffsetRect(&r, dx, dy);
            return r;
        }
        const POINT mn = mmi_.ptMinTrackSize, mx = mmi_.ptMaxTrackSize;
        if (sides_.left) {
            // The opposite edge stays fixed and the limits become positions. With the right edge
            // at 400 and widths from 100 to 300, the left edge is held between 100 and 300.
            r.left = std::clamp<int>(start_.left + dx, start_.right - mx.x, start_.right - mn.x);
        }
        if (sides_.right) {
            r.right = std::clamp<int>(start_.right + dx, start_.left + mn.x, start_.left + mx.x);
        }
        if (sides_.top) {
            r.top = std::clamp<int>(start_.top + dy, start_.bottom - mx.y, start_.bottom - mn.y);
        }
        if (sides_.bottom) {
            r.bottom = std::clamp<int>(start_.bottom + dy, start_.top + mn.y, start_.top + mx.y);
        }
        return r;
    }

    HWND hwnd_;
    bool sizing_;
    // Decides where the anchor comes from and whether a release or a click ends the drag.
    bool byMouse_;
    // Stays unchanged throughout, as the base Tracked applies every offset to.
    RECT start_;
    // The rectangle as of the last Follow, and the one Place applies.
    RECT cur_;
    POINT anchor_;  // where the drag started: the press a mouse drag began with
    POINT keys_;    // the pointer the arrow keys move
    // Asked for once, when the drag starts, and used until it ends.
    MINMAXINFO mmi_;
    Sides sides_;
    Outline outline_;
};

// A code from a mouse press (SC_MOVE + HTCAPTION, SC_SIZE + edge) tracks until the button is
// released; without one the keyboard moves the outline until Enter or a click.
void MoveSizeLoop(HWND hwnd, bool sizing, int code, LPARAM lp) {
    Window* w = Find(hwnd);
    // A maximised window can be neither moved nor sized, and an icon can be moved but not sized.
    if (!w || (sizing && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) ||
        (!sizing && (w->style & WS_MAXIMIZE))) {
        return;
    }
    // The outline lives as long as this object, so it is erased and the capture released only
    // after Place has run.
    MoveSizeDrag drag(hwnd, *w, sizing, code, lp);
    if (drag.Track()) {
        drag.Place();
    }
}

// Presses a caption button until the mouse button goes up; true when released over it.
bool TrackBox(HWND hwnd, int hit) {
    // While the capture is held the pointer's messages arrive here, so a release outside the
    // button is seen as well.
    SetCapture(hwnd);
    bool over = true;
    bool released = false;
    for (;;) {
        MSG m;
        // The press also ends, without a click, when the window is gone or has lost the capture.
        if (!NextTrackMessage(m) || !Find(hwnd) || GetCapture() != hwnd) {
            break;
        }
        if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
            // The window itself is asked where the pointer is, so a procedure with its own hit
            // testing is respected. Sliding off the button and back on makes it count as over
            // again.
            over = Send(hwnd, WM_NCHITTEST, 0, MAKELPARAM(WORD(m.pt.x), WORD(m.pt.y))) == hit;
            if (m.message == WM_LBUTTONUP) {
                released = true;
                break;
            }
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            break;
        } else if (!IsMouseOrKey(m.message)) {
            DispatchMessage(&m);
        }
    }
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    // Escape and a lost capture leave released false, so they cancel the press even with the
    // pointer still on the button.
    return released && over;
}

LRESULT DefSetCursor(HWND hwnd, WPARAM wp, LPARAM lp) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    // A parent that returns nonzero has dealt with the cursor. A parent using this default asks
    // its own parent in turn, so the question climbs to the top-level window first.
    if (!IsTop(*w) && Send(w->parent, WM_SETCURSOR, wp, lp)) {
        return TRUE;
    }
    if (reinterpret_cast<HWND>(wp) != hwnd) {
        return FALSE;  // asked on behalf of a child: the child sets its own cursor
    }
    // The low word is read as signed because HTERROR is negative.
    int hit = SHORT(LOWORD(DWORD(lp)));
    LPCSTR id = IDC_ARROW;
    switch (hit) {
        case HTCLIENT: {
            // A class without a cursor leaves the pointer as it is, so the window can set its own.
            HCURSOR c = w->cls ? w->cls->wc.hCursor : nullptr;
            if (c) {
                SetCursor(c);
                return TRUE;
            }
            return FALSE;
        }
        case HTLEFT:
        case HTRIGHT:
            id = IDC_SIZEWE;
            break;
        case HTTOP:
        case HTBOTTOM:
            id = IDC_SIZENS;
            break;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            id = IDC_SIZENWSE;
            break;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            id = IDC_SIZENESW;
            break;
        case HTERROR:
            // The beep is for a button press only; plain moves over such a window stay silent.
            if (HIWORD(DWORD(lp)) == WM_LBUTTONDOWN) {
                MessageBeep(0);
            }
            break;
        default:
            break;
    }
    if (HCURSOR c = LoadCursor(nullptr, id)) {
        SetCursor(c);
    }
    return FALSE;
}

}  // namespace

int MenuBarHeight(HWND hwnd) {
    Window* w = Find(hwnd);
    // A bar takes height only on a top-level window with a nonzero id, and only when a hook is
    // there to measure it. In all other cases the frame is laid out without one.
    if (!w || !IsTop(*w) || !w->id || !Hooks().menuBarHeight) {
        return 0;
    }
    return Hooks().menuBarHeight(hwnd);
}

// The first matching style wins: the sizing frame, then the dialog frame, then the thin border. A
// captioned window has both the WS_DLGFRAME and WS_BORDER bits, so without the other styles it
// gets the thin border.
FrameMetrics FrameOf(DWORD style, DWORD exStyle) {
    FrameMetrics f{0, 0, 0};
    if (style & WS_THICKFRAME) {
        f.x = GetSystemMetrics(SM_CXFRAME);
        f.y = GetSystemMetrics(SM_CYFRAME);
    } else if ((exStyle & WS_EX_DLGMODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_BORDER))) {
        f.x = GetSystemMetrics(SM_CXDLGFRAME);
        f.y = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (style & WS_BORDER) {
        f.x = GetSystemMetrics(SM_CXBORDER);
        f.y = GetSystemMetrics(SM_CYBORDER);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        f.caption = GetSystemMetrics(SM_CYCAPTION) - 1;
    }
    return f;
}

// Shrinks the window rectangle to the client rectangle in place, by the frame and caption, then
// the menu bar, then the scroll bars. A minimised window keeps its whole rectangle.
LRESULT DefNcCalcSize(Window& w, RECT* rc) {
    if (!rc || (w.style & WS_MINIMIZE)) {
        return 0;
    }
    FrameMetrics f = FrameOf(w.style, w.exStyle);
    rc->left += f.x;
    rc->right -= f.x;
    rc->top += f.y + f.caption;
    rc->bottom -= f.y;
    rc->top += MenuBarHeight(w.hwnd);
    if (w.style & WS_VSCROLL) {
        // In a framed window the bar takes one border width less: a bar 17 wide with a border of 1
        // takes 16 pixels.
        rc->right -= GetSystemMetrics(SM_CXVSCROLL) - (f.x ? GetSystemMetrics(SM_CXBORDER) : 0);
    }
    if (w.style & WS_HSCROLL) {
        rc->bottom -= GetSystemMetrics(SM_CYHSCROLL) - (f.y ? GetSystemMetrics(SM_CYBORDER) : 0);
    }
    // A window too small for its frame gets an empty client area, not one with its edges crossed.
    rc->right = std::max(rc->right, rc->left);
    rc->bottom = std::max(rc->bottom, rc->top);
    return 0;
}

LRESULT DefNcHitTest(HWND hwnd, POINT pt) {
    Window* w = Find(hwnd);
    if (!w || !In(w->wr, pt)) {
        return HTNOWHERE;
    }
    // The whole icon acts as a caption, so a press drags it and a double click restores it.
    if (w->style & WS_MINIMIZE) {
        return HTCAPTION;
    }
    if (In(w->cr, pt)) {
        return HTCLIENT;
    }
    NcLayout l = LayoutOf(*w);
    // The layout counts from the window's top-left, so the screen point is moved there. The scroll
    // bar and menu tests further down still use pt, because cr is in screen coordinates.
    POINT p{pt.x - w->wr.left, pt.y - w->wr.top};
    bool inFrame = p.x < l.f.x || p.x >= l.w - l.f.x || p.y < l.f.y || p.y >= l.h - l.f.y;
    if (inFrame) {
        // HTBORDER starts nothing in DefNcButtonDown, so a fixed or maximised window cannot be
        // sized by its edge.
        if (!(w->style & WS_THICKFRAME) || (w->style & WS_MAXIMIZE)) {
            return HTBORDER;
        }
        // A corner reaches this far along both of its edges: with SM_CYCAPTION 20 and a frame of
        // 4, the 24 pixels nearest the corner size in both directions.
        int c = GetSystemMetrics(SM_CYCAPTION) + l.f.y;
        bool nearLeft = p.x < c, nearRight = p.x >= l.w - c;
        bool nearTop = p.y < c, nearBottom = p.y >= l.h - c;
        if (p.y < l.f.y) {
            return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
        }
        if (p.y >= l.h - l.f.y) {
            return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
        }
        if (p.x < l.f.x) {
            return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
        }
        return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    if (l.caption && p.y < l.f.y + l.f.caption) {
        if (l.hasSys && In(l.sys, p)) {
            return HTSYSMENU;
        }
        if (l.hasMin && In(l.min, p)) {
            return HTMINBUTTON;
        }
        if (l.hasMax && In(l.max, p)) {
            return HTMAXBUTTON;
        }
        return HTCAPTION;
    }
    // Frame and caption are already ruled out, so what is left above the client area is the menu
    // bar.
    if (pt.y < w->cr.top) {
        return HTMENU;
    }
    if ((w->style & WS_VSCROLL) && pt.x >= w->cr.right) {
        // To the right of the client area and below it as well is the corner where the two scroll
        // bars meet.
        return pt.y >= w->cr.bottom ? HTSIZE : HTVSCROLL;
    }
    if ((w->style & WS_HSCROLL) && pt.y >= w->cr.bottom) {
        return HTHSCROLL;
    }
    return HTNOWHERE;
}

void DefNcPaint(HWND hwnd) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w || !IsVisibleChain(hwnd) || (w->style & WS_MINIMIZE) || hwnd == s.desktop) {
        return;
    }
    // With no frame at all the two rectangles coincide and there is nothing to paint.
    if (EqualRect(&w->wr, &w->cr)) {
        return;
    }
    NcLayout l = LayoutOf(*w);
    bool active = w->ncActive;
    HDC dc = GetWindowDC(hwnd);
    RECT client = w->cr;
    OffsetRect(&client, -w->wr.left, -w->wr.top);
    // The window DC covers the client area too, so that part is cut out and nothing painted below
    // can touch the window's contents.
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    HBRUSH frame = GetSysColorBrush(COLOR_WINDOWFRAME);
    RECT all{0, 0, l.w, l.h};
    if (l.f.x > 0) {
        FrameRect(dc, &all, frame);
    }
    // Wider frames are an outer line, a coloured ring and an inner line. With a frame of 4 the
    // lines are pixels 0 and 3 and the colour fills 1 and 2.
    if (l.f.x > 1) {
        int fill = (w->style & WS_THICKFRAME)
                       ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                       : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        RECT ring[4] = {{1, 1, l.w - 1, l.f.y - 1},
                        {1, l.h - l.f.y + 1, l.w - 1, l.h - 1},
                        {1, l.f.y - 1, l.f.x - 1, l.h - l.f.y + 1},
                        {l.w - l.f.x + 1, l.f.y - 1, l.w - 1, l.h - l.f.y + 1}};
        for (const RECT& r : ring) {
            Fill(dc, r, fill);
        }
        RECT inner{l.f.x - 1, l.f.y - 1, l.w - l.f.x + 1, l.h - l.f.y + 1};
        FrameRect(dc, &inner, frame);
        if ((w->style & WS_THICKFRAME) && !(w->style & WS_MAXIMIZE)) {
            // The marks that separate the corner handles.
            int c = GetSystemMetrics(SM_CYCAPTION) + l.f.y;
            // Each mark is one pixel thick and crosses the frame at the distance where
            // DefNcHitTest changes from corner to edge, so the two must use the same c.
            RECT marks[8] = {{c, 0, c + 1, l.f.y},
                             {l.w - c - 1, 0, l.w - c, l.f.y},
                             {c, l.h - l.f.y, c + 1, l.h},
                             {l.w - c - 1, l.h - l.f.y, l.w - c, l.h},
                             {0, c, l.f.x, c + 1},
                             {l.w - l.f.x, c, l.w, c + 1},
                             {0, l.h - c - 1, l.f.x, l.h - c},
                             {l.w - l.f.x, l.h - c - 1, l.w, l.h - c}};
            for (const RECT& r : marks) {
                FillRect(dc, &r, frame);
            }
        }
    }
    if (l.caption) {
        Fill(dc, l.cap, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        RECT line{l.cap.left, l.cap.bottom, l.cap.right, l.cap.bottom + 1};
        FillRect(dc, &line, frame);
        // The title gets what the buttons leave. Each button moves one end of this rectangle past
        // its separator, and the minimise box comes last because it lies furthest in.
        RECT text = l.cap;
        if (l.hasSys) {
            PaintSysBox(dc, l.sys);
            RECT sep{l.sys.right, l.cap.top, l.sys.right + 1, l.cap.bottom};
            FillRect(dc, &sep, frame);
            text.left = l.sys.right + 1;
        }
        if (l.hasMax) {
            PaintBox(dc, l.max, (w->style & WS_MAXIMIZE) ? 2 : 1, false);
            RECT sep{l.max.left - 1, l.cap.top, l.max.left, l.cap.bottom};
            FillRect(dc, &sep, frame);
            text.right = l.max.left - 1;
        }
        if (l.hasMin) {
            PaintBox(dc, l.min, 0, false);
            RECT sep{l.min.left - 1, l.cap.top, l.min.left, l.cap.bottom};
            FillRect(dc, &sep, frame);
            text.right = l.min.left - 1;
        }
        if (!w->text.empty() && text.right > text.left) {
            int saved = SaveDC(dc);  // the title's clip must not hide the menu bar
            HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
            IntersectClipRect(dc, text.left, text.top, text.right, text.bottom);
            std::string title = w->text;
            DrawText(dc, title.c_str(), int(title.size()), &text,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (oldFont) {
                SelectObject(dc, oldFont);
            }
            RestoreDC(dc, saved);
        }
    }
    // The window is looked up again after the drawing above. If it is gone, only the DC remains to
    // be released.
    w = Find(hwnd);
    if (w) {
        int menu = MenuBarHeight(hwnd);
        if (menu > 0) {
            RECT bar{l.f.x, l.f.y + l.f.caption, l.w - l.f.x, l.f.y + l.f.caption + menu};
            // A bar that has a height but no painter is still filled, so the strip does not keep
            // old pixels.
            if (Hooks().paintMenuBar) {
                Hooks().paintMenuBar(hwnd, dc, bar);
            } else {
                Fill(dc, bar, COLOR_MENU);
            }
        }
        if (w->style & (WS_VSCROLL | WS_HSCROLL)) {
            RECT c = w->cr;
            OffsetRect(&c, -w->wr.left, -w->wr.top);
            if (w->style & WS_VSCROLL) {
                // The vertical bar runs down to the frame and takes the corner with it, while the
                // horizontal one stops at the client's right edge, so they do not overlap.
                Fill(dc, RECT{c.right, c.top, l.w - l.f.x, l.h - l.f.y}, COLOR_SCROLLBAR);
            }
            if (w->style & WS_HSCROLL) {
                Fill(dc, RECT{c.left, c.bottom, c.right, l.h - l.f.y}, COLOR_SCROLLBAR);
            }
        }
    }
    ReleaseDC(hwnd, dc);
}

LRESULT DefSysCommand(HWND hwnd, WPARAM cmd, LPARAM lp) {
    // The low four bits tell where a command came from and are masked off before the comparison.
    // SC_MOVE + HTCAPTION still matches SC_MOVE and passes code 2, while a bare SC_MOVE passes 0
    // and starts a keyboard drag.
    switch (cmd & 0xFFF0) {
        case SC_MOVE:
            MoveSizeLoop(hwnd, false, int(cmd & 0x0F), lp);
            return 0;
        case SC_SIZE:
            MoveSizeLoop(hwnd, true, int(cmd & 0x0F), lp);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
            return 0;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            return 0;
        case SC_CLOSE:
            Send(hwnd, WM_CLOSE);
            return 0;
        case SC_MOUSEMENU:
        case SC_KEYMENU:
            if (Hooks().systemMenu) {
                return Hooks().systemMenu(hwnd, cmd, lp);
            }
            return 0;
        default:
            return 0;
    }
}

// Presses become WM_SYSCOMMAND messages sent to the window, not direct calls, so its procedure can
// change or refuse the command before it is carried out.
LRESULT DefNcButtonDown(HWND hwnd, WPARAM hit, LPARAM lp) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    int h = int(static_cast<std::intptr_t>(hit));
    switch (h) {
        case HTCAPTION: {
            const bool icon = (w->style & WS_MINIMIZE) != 0;
            // Copied before the send, because the whole drag runs inside it and may move or even
            // destroy the window.
            const RECT before = w->wr;
            Send(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lp);
            // An icon that was clicked, not dragged, opens its system menu.
            if (icon && (w = Find(hwnd)) != nullptr && (w->style & WS_MINIMIZE) &&
                (w->style & WS_SYSMENU) && EqualRect(&before, &w->wr)) {
                Send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lp);
            }
            break;
        }
        case HTSYSMENU:
            Send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lp);
            break;
        case HTMENU:
            Send(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lp);
            break;
        case HTMINBUTTON:
            // The command is sent only when the button was released over the same box.
            if (TrackBox(hwnd, h)) {
                Send(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lp);
            }
            break;
        case HTMAXBUTTON:
            if (TrackBox(hwnd, h)) {
                Send(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lp);
            }
            break;
        default:
            // The hit codes HTLEFT to HTBOTTOMRIGHT are consecutive and become 1 to 8, as SidesOf
            // expects: HTTOPLEFT, three after HTLEFT, gives 4.
            if (h >= HTLEFT && h <= HTBOTTOMRIGHT) {
                Send(hwnd, WM_SYSCOMMAND, SC_SIZE + WPARAM(h - HTLEFT + 1), lp);
            }
            break;
    }
    return 0;
}

LRESULT DefNcButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lp) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    int h = int(static_cast<std::intptr_t>(hit));
    if (h == HTCAPTION && (w->style & WS_MINIMIZE)) {
        Send(hwnd, WM_SYSCOMMAND, SC_RESTORE, lp);  // a double click opens an icon
    } else if (h == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        bool restore = (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0;
        Send(hwnd, WM_SYSCOMMAND, restore ? SC_RESTORE : SC_MAXIMIZE, lp);
    } else if (h == HTSYSMENU && (w->style & WS_SYSMENU)) {
        Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
    }
    return 0;
}

// Sizes are measured against the screen, or against the parent's client area for a child.
void DefaultMinMax(const Window& w, MINMAXINFO& mmi) {
    FrameMetrics f = FrameOf(w.style, w.exStyle);
    SIZE screen = gdi::ScreenSize();
    int pw = screen.cx, ph = screen.cy;
    if (!IsTop(w)) {
        if (Window* p = Find(w.parent)) {
            pw = Width(p->cr);
            ph = Height(p->cr);
        }
    }
    mmi = MINMAXINFO{};
    // A maximised window is larger than its area by a frame on every side, which pushes the frame
    // out of view. On a screen 640 wide with a frame of 4 it is 648 wide and starts at -4.
    mmi.ptMaxSize = POINT{pw + 2 * f.x, ph + 2 * f.y};
    mmi.ptMaxPosition = POINT{-f.x, -f.y};
    mmi.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    // The largest tracking size is at least the screen plus the frame, even for a child of a small
    // parent.
    mmi.ptMaxTrackSize = POINT{std::max<LONG>(mmi.ptMaxSize.x, screen.cx + 2 * f.x),
                               std::max<LONG>(mmi.ptMaxSize.y, screen.cy + 2 * f.y)};
}

// The defaults are filled in first, so a window that ignores WM_GETMINMAXINFO gets them unchanged
// and one that answers may alter single fields. An unknown window gives all zeros.
MINMAXINFO MinMaxInfo(HWND hwnd) {
    MINMAXINFO mmi{};
    Window* w = Find(hwnd);
    if (!w) {
        return mmi;
    }
    DefaultMinMax(*w, mmi);
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

namespace {

LRESULT TakeCreateText(Window& w, LPARAM lp) {
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lp);
    // The name may be a resource number instead of a pointer, which must not be read as text.
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
        w.text = cs->lpszName;
    }
    // A zero answer to WM_NCCREATE would stop the window from being created.
    return TRUE;
}

LRESULT CalcSize(Window& w, WPARAM wp, LPARAM lp) {
    // A nonzero wParam means lParam points to a larger structure whose first rectangle is the one
    // to shrink; otherwise it points to that rectangle directly.
    if (wp) {
        auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(lp);
        return p ? DefNcCalcSize(w, &p->rgrc[0]) : 0;
    }
    return DefNcCalcSize(w, reinterpret_cast<RECT*>(lp));
}

LRESULT NcActivate(HWND hwnd, Window& w, WPARAM wp) {
    // Stored before painting, because DefNcPaint picks its colours from this flag.
    w.ncActive = wp != 0;
    DefNcPaint(hwnd);
    return TRUE;
}

// A window paints nothing of its own; an icon shows its class icon.
LRESULT PaintIcon(HWND hwnd) {
    PAINTSTRUCT ps;
    // Called even when nothing will be drawn: it validates the update region, and without that
    // WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &ps);
    Window* w = Find(hwnd);
    if (dc && w && (w->style & WS_MINIMIZE) && w->cls && w->cls->wc.hIcon) {
        DrawIcon(dc, 0, 0, w->cls->wc.hIcon);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT EraseWithClassBrush(HWND hwnd, const Window& w, WPARAM wp) {
    HBRUSH brush = w.cls ? RealBrush(w.cls->wc.hbrBackground) : nullptr;
    // Zero reports that the background has not been erased.
    if (!brush || !wp) {
        return 0;
    }
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(reinterpret_cast<HDC>(wp), &rc, brush);
    return 1;
}

// An owned window hides while its owner is minimised and shows again when it is restored.
LRESULT FollowOwner(HWND hwnd, Window& w, WPARAM wp, LPARAM lp) {
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    // Only a window that is visible now gets the mark, so one already hidden for another reason
    // does not appear when the owner is restored.
    if (lp == SW_PARENTCLOSING && (w.style & WS_VISIBLE) && !wp) {
        w.hiddenByOwner = true;
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | keep);
    } else if (lp == SW_PARENTOPENING && w.hiddenByOwner && wp) {
        w.hiddenByOwner = false;
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | keep);
    }
    return 0;
}

LRESULT SetText(HWND hwnd, Window& w, LPARAM lp) {
    // A null pointer clears the text.
    w.text = lp ? reinterpret_cast<const char*>(lp) : "";
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        DefNcPaint(hwnd);
    }
    return TRUE;
}

LRESULT GetText(const Window& w, WPARAM wp, LPARAM lp) {
    char* buf = reinterpret_cast<char*>(lp);
    if (!buf || wp == 0) {
        return 0;
    }
    // wParam is the buffer size with the terminator: "Setup" with a size of 4 copies "Set" and
    // returns 3.
    std::size_t n = std::min<std::size_t>(w.text.size(), std::size_t(wp) - 1);
    std::memcpy(buf, w.text.data(), n);
    buf[n] = 0;
    return LRESULT(n);
}

LRESULT FocusOnActivate(HWND hwnd, WPARAM wp) {
    // A nonzero high word means the window is minimised, and an icon does not take the focus.
    if (LOWORD(DWORD(wp)) != WA_INACTIVE && !HIWORD(DWORD(wp))) {
        SetFocus(hwnd);
    }
    return 0;
}

// A child asks its parent first.
LRESULT MouseActivate(const Window& w, WPARAM wp, LPARAM lp) {
    if (!IsTop(w)) {
        if (LRESULT r = Send(w.parent, WM_MOUSEACTIVATE, wp, lp)) {
            return r;
        }
    }
    return MA_ACTIVATE;
}

LRESULT CancelMode(HWND hwnd) {
    if (S().capture == hwnd) {
        ReleaseCapture();
    }
    return 0;
}

// A new size keeps within the tracking sizes of a sizeable or overlapped window.
LRESULT LimitSize(HWND hwnd, const Window& w, LPARAM lp) {
    auto* p = reinterpret_cast<WINDOWPOS*>(lp);
    // Icons, maximised windows and calls that keep the size pass through unchanged, as do popups
    // and children without a sizing frame.
    if (p && !(p->flags & SWP_NOSIZE) && !(w.style & (WS_MINIMIZE | WS_MAXIMIZE)) &&
        ((w.style & WS_THICKFRAME) || !(w.style & (WS_POPUP | WS_CHILD)))) {
        MINMAXINFO mmi = MinMaxInfo(hwnd);
        // std::clamp needs its lower bound not above the upper one. If the window reports a
        // minimum above its maximum, the maximum wins.
        p->cx = std::clamp<int>(p->cx, std::min(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x),
                                mmi.ptMaxTrackSize.x);
        p->cy = std::clamp<int>(p->cy, std::min(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y),
                                mmi.ptMaxTrackSize.y);
    }
    return 0;
}

// WM_SIZE and WM_MOVE after a change of place.
LRESULT ReportPlace(HWND hwnd, LPARAM lp) {
    auto* p = reinterpret_cast<WINDOWPOS*>(lp);
    if (!p) {
        return 0;
    }
    bool size = !(p->flags & SWP_NOSIZE), move = !(p->flags & SWP_NOMOVE);
    if (!size && !move) {
        return 0;
    }
    Window* cw = Find(hwnd);
    if (size) {
        WPARAM type = (cw->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (cw->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                  : SIZE_RESTORED;
        Send(hwnd, WM_SIZE, type, MAKELPARAM(WORD(Width(cw->cr)), WORD(Height(cw->cr))));
    }
    // The WM_SIZE handler may have destroyed the window, so it is found again before its position
    // is read.
    if (move && (cw = Find(hwnd)) != nullptr) {
        POINT o{0, 0};
        if (!IsTop(*cw)) {
            if (Window* pw = Find(cw->parent)) {
                o = POINT{pw->cr.left, pw->cr.top};
            }
        }
        // The position reported is that of the client area, for a child relative to the parent's
        // client area.
        Send(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(cw->cr.left - o.x), WORD(cw->cr.top - o.y)));
    }
    return 0;
}

LRESULT ControlColors(WPARAM wp) {
    HDC dc = reinterpret_cast<HDC>(wp);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    // The caller fills the control's background with this brush, which matches the background
    // colour set for its text.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

LRESULT KeyDown() {
    // Another key pressed while Alt is down means Alt is no longer alone, so its release must not
    // open the menu.
    S().altAlone = false;
    return 0;
}

// Alt pressed alone is remembered for its release; Alt+F4 closes the top-level window.
LRESULT SysKeyDown(HWND hwnd, WPARAM wp, LPARAM lp) {
    State& s = S();
    if (wp == VK_MENU) {
        // Bit 30 is set on auto-repeat. A repeat keeps the flag as it is, so holding Alt after
        // another key has cleared it does not set it again.
        s.altAlone = s.altAlone || !(lp & (LPARAM(1) << 30));
    } else {
        s.altAlone = false;
    }
    // Bit 29 tells that Alt is held down.
    if (wp == VK_F4 && (lp & (LPARAM(1) << 29))) {
        Send(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

// Alt pressed and released alone, or F10: the menu bar takes the keyboard (the menu layer
// decides instead when it is plugged in).
LRESULT SysKeyUp(HWND hwnd, WPARAM wp) {
    State& s = S();
    if (!Hooks().menuKey && ((wp == VK_MENU && s.altAlone) || wp == VK_F10)) {
        s.altAlone = false;
        // The command goes to the top-level window, since a child with the focus has no menu bar.
        // An lParam of 0 means no mnemonic was typed.
        Send(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    return 0;
}

// Alt with a character: the system menu (space) or a menu mnemonic.
LRESULT SysChar(HWND hwnd, WPARAM wp, LPARAM lp) {
    // Alt+Tab and Alt+Escape (27) switch windows, so they must not open a menu.
    if (!Hooks().menuKey && (lp & (LPARAM(1) << 29)) && wp != '\t' && wp != 27) {
        Send(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wp & 0xFF));
    }
    return 0;
}

}  // namespace

// Handlers receive the window found here, and that reference holds only until something they send
// destroys it. Messages without a default action return 0.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Find(hwnd);
    if (!w) {
        return 0;
    }
    // The menu layer sees the Alt key messages first, and a nonzero answer from it ends their
    // handling.
    if ((msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP || msg == WM_SYSCHAR) && Hooks().menuKey &&
        Hooks().menuKey(hwnd, msg, wp, lp)) {
        return 0;
    }
    switch (msg) {
        case WM_NCCREATE:
            return TakeCreateText(*w, lp);
        case WM_NCCALCSIZE:
            return CalcSize(*w, wp, lp);
        case WM_NCHITTEST:
            return DefNcHitTest(hwnd, POINT{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))});
        case WM_NCPAINT:
            DefNcPaint(hwnd);
            return 0;
        case WM_NCACTIVATE:
            return NcActivate(hwnd, *w, wp);
        case WM_NCLBUTTONDOWN:
            return DefNcButtonDown(hwnd, wp, lp);
        case WM_NCLBUTTONDBLCLK:
            return DefNcButtonDblClk(hwnd, wp, lp);
        case WM_SYSCOMMAND:
            return DefSysCommand(hwnd, wp, lp);
        case WM_PAINT:
            return PaintIcon(hwnd);
        case WM_ERASEBKGND:
            return EraseWithClassBrush(hwnd, *w, wp);
        case WM_ICONERASEBKGND:
            return 0;
        case WM_SHOWWINDOW:
            return FollowOwner(hwnd, *w, wp, lp);
        case WM_SETTEXT:
            return SetText(hwnd, *w, lp);
        case WM_GETTEXT:
            return GetText(*w, wp, lp);
        case WM_GETTEXTLENGTH:
            return LRESULT(w->text.size());
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_QUERYENDSESSION:
        case WM_QUERYOPEN:
            // TRUE agrees to the end of the session and to the opening of an icon; 0 would refuse
            // them.
            return TRUE;
        case WM_ACTIVATE:
            return FocusOnActivate(hwnd, wp);
        case WM_MOUSEACTIVATE:
            return MouseActivate(*w, wp, lp);
        case WM_SETCURSOR:
            return DefSetCursor(hwnd, wp, lp);
        case WM_CANCELMODE:
            return CancelMode(hwnd);
        case WM_WINDOWPOSCHANGING:
            return LimitSize(hwnd, *w, lp);
        case WM_WINDOWPOSCHANGED:
            return ReportPlace(hwnd, lp);
        case WM_CTLCOLOR:
            return ControlColors(wp);
        case WM_KEYDOWN:
            return KeyDown();
        case WM_SYSKEYDOWN:
            return SysKeyDown(hwnd, wp, lp);
        case WM_SYSKEYUP:
            return SysKeyUp(hwnd, wp);
        case WM_SYSCHAR:
            return SysChar(hwnd, wp, lp);
        default:
            return 0;
    }
}
