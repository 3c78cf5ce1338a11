// Scroll bars: drawing, the press loop, window and control bar state, the SCROLLBAR class and
// the scroll bar functions.
#include "controls/scroll_bar.h"

#include <algorithm>
#include <map>
#include <utility>

#include "controls/control_classes.h"
#include "controls/control_util.h"
#include "platform/display.h"
#include "platform/input.h"

namespace platform::controls {
namespace {

std::map<std::pair<HWND, int>, ScrollState>& States() {
    static std::map<std::pair<HWND, int>, ScrollState> map;
    return map;
}

int Range(const ScrollState& s) {
    return std::max(s.max - s.min, 0);
}

void DrawArrow(HDC dc, RECT r, bool vertical, bool towardsEnd, bool pressed, bool enabled) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
    FillSys(dc, r, COLOR_BTNFACE);
    if (pressed) {
        COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
        FillSolid(dc, RECT{r.left, r.top, r.right, r.top + 1}, sh);
        FillSolid(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, sh);
    } else {
        DrawEdge3D(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW), 1);
    }
    int cx = (r.left + r.right) / 2 + (pressed ? 1 : 0),
        cy = (r.top + r.bottom) / 2 + (pressed ? 1 : 0);
    int n = std::max<int>(std::min<int>(r.right - r.left, r.bottom - r.top) / 4, 1);
    HBRUSH ink = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    for (int i = 0; i < n; ++i) {
        int half = towardsEnd ? n - 1 - i : i;
        RECT row = vertical ? RECT{cx - half - 1, cy - n / 2 + i, cx + half, cy - n / 2 + i + 1}
                            : RECT{cx - n / 2 + i, cy - half - 1, cx - n / 2 + i + 1, cy + half};
        FillRect(dc, &row, ink);
    }
}

// The SCROLLBAR control.
struct BarControl {
    ScrollPart pressed = kNoPart;
    int dragPos = -1;
};
PerWindow<BarControl>& Bars() {
    static PerWindow<BarControl> map;
    return map;
}

bool VerticalControl(HWND h) {
    return (GetWindowLong(h, GWL_STYLE) & SBS_VERT) != 0;
}

void PaintControl(HWND h, HDC dc) {
    BarControl* b = Bars().Find(h);
    ScrollState* s = ScrollStateOf(h, SB_CTL, true);
    if (!b || !s) {
        return;
    }
    ScrollState copy = *s;
    copy.enabled = copy.enabled && IsWindowEnabled(h);
    DrawScrollBar(dc, ClientOf(h), VerticalControl(h), copy, b->pressed, b->dragPos);
}

LRESULT CALLBACK ScrollBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE:
            UseClassCursor(h, IDC_ARROW);
            Bars().Make(h);
            ScrollStateOf(h, SB_CTL, true)->max = 0;
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCDESTROY:
            Bars().Erase(h);
            States().erase({h, SB_CTL});
            return DefWindowProc(h, msg, wp, lp);
        case WM_ERASEBKGND:
            return 1;
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            PaintControl(h, dc);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ScrollTrack t;
            t.hwnd = h;
            t.bar = ClientOf(h);
            t.vertical = VerticalControl(h);
            t.target = GetParent(h);
            t.msg = t.vertical ? WM_VSCROLL : WM_HSCROLL;
            t.control = h;
            t.toBar = [](POINT p) { return p; };
            t.state = [h] {
                ScrollState* s = ScrollStateOf(h, SB_CTL, false);
                return s ? *s : ScrollState{};
            };
            t.draw = [h](ScrollPart pressed, int thumbPos) {
                if (BarControl* b = Bars().Find(h)) {
                    b->pressed = pressed;
                    b->dragPos = thumbPos;
                    if (IsWindowVisible(h)) {
                        HDC dc = GetDC(h);
                        PaintControl(h, dc);
                        ReleaseDC(h, dc);
                    }
                }
            };
            TrackScrollBar(t, POINT{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))});
            return 0;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

void RedrawBar(HWND hwnd, int bar) {
    if (!IsWindowVisible(hwnd)) {
        return;
    }
    if (bar == SB_CTL) {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    } else {
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
}

}  // namespace

ScrollParts ScrollLayout(const RECT& bar, bool vertical, const ScrollState& s, int thumbPos) {
    ScrollParts p;
    int len = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    int thick = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    int arrow = std::min(thick, len / 2);
    if (vertical) {
        p.lineUp = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
        p.lineDown = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
        p.track = RECT{bar.left, bar.top + arrow, bar.right, bar.bottom - arrow};
    } else {
        p.lineUp = RECT{bar.left, bar.top, bar.left + arrow, bar.bottom};
        p.lineDown = RECT{bar.right - arrow, bar.top, bar.right, bar.bottom};
        p.track = RECT{bar.left + arrow, bar.top, bar.right - arrow, bar.bottom};
    }
    int trackLen = len - 2 * arrow;
    int thumb = thick;
    if (!s.enabled || Range(s) == 0 || trackLen < thumb) {
        return p;
    }
    int pos = thumbPos >= 0 ? thumbPos : s.pos;
    pos = std::clamp(pos, s.min, std::max(s.min, s.max));
    int off = int(static_cast<long long>(pos - s.min) * (trackLen - thumb) / Range(s));
    p.hasThumb = true;
    p.thumb = vertical ? RECT{bar.left, p.track.top + off, bar.right, p.track.top + off + thumb}
                       : RECT{p.track.left + off, bar.top, p.track.left + off + thumb, bar.bottom};
    return p;
}

ScrollPart ScrollHit(const ScrollParts& p, POINT pt, bool vertical) {
    if (PtInRect(&p.lineUp, pt))
        return kLineUp;
    if (PtInRect(&p.lineDown, pt))
        return kLineDown;
    if (!p.hasThumb || !PtInRect(&p.track, pt))
        return kNoPart;
    if (PtInRect(&p.thumb, pt))
        return kThumb;
    bool before = vertical ? pt.y < p.thumb.top : pt.x < p.thumb.left;
    return before ? kPageUp : kPageDown;
}

int ScrollPosAt(const RECT& bar, bool vertical, const ScrollState& s, POINT pt, POINT grab) {
    ScrollParts p = ScrollLayout(bar, vertical, s, s.min);
    if (!p.hasThumb) {
        return s.pos;
    }
    int trackLen = vertical ? p.track.bottom - p.track.top : p.track.right - p.track.left;
    int thumb = vertical ? p.thumb.bottom - p.thumb.top : p.thumb.right - p.thumb.left;
    int span = trackLen - thumb;
    if (span <= 0) {
        return s.pos;
    }
    int start = vertical ? p.track.top : p.track.left;
    int at = (vertical ? pt.y - grab.y : pt.x - grab.x) - start;
    at = std::clamp(at, 0, span);
    return s.min + int((static_cast<long long>(at) * Range(s) + span / 2) / span);
}

void DrawScrollBar(HDC dc, const RECT& bar, bool vertical, const ScrollState& s, ScrollPart pressed,
                   int thumbPos) {
    if (bar.right <= bar.left || bar.bottom <= bar.top) {
        return;
    }
    ScrollParts p = ScrollLayout(bar, vertical, s, thumbPos);
    bool usable = s.enabled && Range(s) > 0;
    FillSys(dc, p.track, COLOR_SCROLLBAR);
    RECT outline = p.track;
    if (vertical) {
        outline.top -= 1;
        outline.bottom += 1;
    } else {
        outline.left -= 1;
        outline.right += 1;
    }
    FrameRect(dc, &outline, GetSysColorBrush(COLOR_WINDOWFRAME));
    if ((pressed == kPageUp || pressed == kPageDown) && p.hasThumb) {
        RECT area = p.track;
        if (vertical) {
            if (pressed == kPageUp)
                area.bottom = p.thumb.top;
            else
                area.top = p.thumb.bottom;
            InflateRect(&area, -1, 0);
        } else {
            if (pressed == kPageUp)
                area.right = p.thumb.left;
            else
                area.left = p.thumb.right;
            InflateRect(&area, 0, -1);
        }
        InvertRect(dc, &area);
    }
    DrawArrow(dc, p.lineUp, vertical, false, pressed == kLineUp, usable);
    DrawArrow(dc, p.lineDown, vertical, true, pressed == kLineDown, usable);
    if (p.hasThumb) {
        RECT t = p.thumb;
        FrameRect(dc, &t, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&t, -1, -1);
        FillSys(dc, t, COLOR_BTNFACE);
        DrawEdge3D(dc, t, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW), 1);
    }
}

ScrollState* ScrollStateOf(HWND hwnd, int bar, bool make) {
    if (!IsWindow(hwnd) || bar < SB_HORZ || bar > SB_CTL) {
        return nullptr;
    }
    auto key = std::make_pair(hwnd, bar);
    auto it = States().find(key);
    if (it != States().end()) {
        return &it->second;
    }
    if (!make) {
        return nullptr;
    }
    return &States()[key];
}

void TrackScrollBar(const ScrollTrack& t, POINT start) {
    ScrollState s = t.state();
    ScrollParts parts = ScrollLayout(t.bar, t.vertical, s, -1);
    ScrollPart part = ScrollHit(parts, start, t.vertical);
    if (part == kNoPart || !s.enabled) {
        return;
    }
    auto send = [&](int code, int pos) {
        if (t.target && IsWindow(t.target)) {
            SendMessage(t.target, t.msg, MAKEWPARAM(WORD(code), WORD(pos)),
                        reinterpret_cast<LPARAM>(t.control));
        }
    };
    auto codeOf = [](ScrollPart p) {
        switch (p) {
            case kLineUp:
                return SB_LINEUP;
            case kPageUp:
                return SB_PAGEUP;
            case kPageDown:
                return SB_PAGEDOWN;
            default:
                return SB_LINEDOWN;
        }
    };
    POINT grab{start.x - parts.thumb.left, start.y - parts.thumb.top};
    int dragPos = s.pos;
    SetCapture(t.hwnd);
    if (part == kThumb) {
        t.draw(kThumb, dragPos);
    } else {
        t.draw(part, -1);
        send(codeOf(part), 0);
    }
    bool inside = true;
    DWORD nextRepeat = GetTickCount() + 400;
    for (;;) {
        if (!IsWindow(t.hwnd) || GetCapture() != t.hwnd) {
            break;
        }
        MSG m;
        if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP) {
                POINT pt =
                    t.toBar(POINT{SHORT(LOWORD(DWORD(m.lParam))), SHORT(HIWORD(DWORD(m.lParam)))});
                if (part == kThumb) {
                    int pos = ScrollPosAt(t.bar, t.vertical, t.state(), pt, grab);
                    if (pos != dragPos) {
                        dragPos = pos;
                        t.draw(kThumb, dragPos);
                        send(SB_THUMBTRACK, dragPos);
                    }
                } else {
                    ScrollParts now = ScrollLayout(t.bar, t.vertical, t.state(), -1);
                    bool in = ScrollHit(now, pt, t.vertical) == part;
                    if (in != inside) {
                        inside = in;
                        t.draw(in ? part : kNoPart, -1);
                    }
                }
                if (m.message == WM_LBUTTONUP) {
                    break;
                }
            } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
                break;
            } else if (m.message != WM_LBUTTONDOWN && m.message != WM_LBUTTONDBLCLK) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
            continue;
        }
        if (platform::display::IsHeadless() && !platform::input::Pending()) {
            break;  // nothing more will come: as if released
        }
        if (part != kThumb && inside && std::int32_t(GetTickCount() - nextRepeat) >= 0) {
            nextRepeat = GetTickCount() + 50;
            send(codeOf(part), 0);
            continue;
        }
        WaitMessage();
    }
    if (GetCapture() == t.hwnd) {
        ReleaseCapture();
    }
    if (part == kThumb) {
        send(SB_THUMBPOSITION, dragPos);
    }
    send(SB_ENDSCROLL, 0);
    if (IsWindow(t.hwnd)) {
        t.draw(kNoPart, -1);
    }
}

void RegisterScrollBarClass() {
    RegisterControlClass("SCROLLBAR", ScrollBarProc, CS_DBLCLKS);
}

void DropWindowScrollState(HWND hwnd) {
    States().erase({hwnd, SB_HORZ});
    States().erase({hwnd, SB_VERT});
}

}  // namespace platform::controls

using namespace platform::controls;

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    ScrollState* s = ScrollStateOf(hwnd, bar, true);
    if (!s || bar == SB_BOTH) {
        return 0;
    }
    int old = s->pos;
    s->pos = std::clamp(pos, s->min, std::max(s->min, s->max));
    if (redraw && s->pos != old) {
        RedrawBar(hwnd, bar);
    }
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollState* s = ScrollStateOf(hwnd, bar, false);
    return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    ScrollState* s = ScrollStateOf(hwnd, bar, true);
    if (!s) {
        return;
    }
    s->min = minPos;
    s->max = maxPos;
    s->pos = std::clamp(s->pos, s->min, std::max(s->min, s->max));
    if (redraw) {
        RedrawBar(hwnd, bar);
    }
}

void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    ScrollState* s = ScrollStateOf(hwnd, bar, false);
    if (minPos)
        *minPos = s ? s->min : 0;
    if (maxPos)
        *maxPos = s ? s->max : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsWindow(hwnd)) {
        return;
    }
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    DWORD bits = bar == SB_VERT   ? WS_VSCROLL
                 : bar == SB_HORZ ? WS_HSCROLL
                                  : (WS_VSCROLL | WS_HSCROLL);
    DWORD st = DWORD(GetWindowLong(hwnd, GWL_STYLE));
    DWORD ns = show ? (st | bits) : (st & ~bits);
    if (ns != st) {
        SetWindowLong(hwnd, GWL_STYLE, LONG_PTR(ns));
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    ScrollState* s = ScrollStateOf(hwnd, bar == SB_BOTH ? SB_VERT : bar, true);
    if (!s) {
        return FALSE;
    }
    s->enabled = arrows != ESB_DISABLE_BOTH;
    if (bar == SB_BOTH) {
        if (ScrollState* h = ScrollStateOf(hwnd, SB_HORZ, true)) {
            h->enabled = s->enabled;
        }
    }
    RedrawBar(hwnd, bar == SB_BOTH ? SB_VERT : bar);
    return TRUE;
}
