// Drawing buttons: push buttons with their rounded outline, check boxes and radio buttons of the
// standard and the custom looks, group boxes, and owner-drawn buttons (WM_DRAWITEM).
#include <algorithm>
#include <string>

#include "controls/button.h"

namespace platform::controls::button {
namespace {

UINT ItemState(HWND h, const Button& b) {
    UINT s = 0;
    if (b.pushed)
        s |= ODS_SELECTED;
    if (HasFocus(h))
        s |= ODS_FOCUS;
    if (!IsWindowEnabled(h))
        s |= ODS_DISABLED;
    if (b.check)  // only check boxes and radio buttons have one
        s |= ODS_CHECKED;
    return s;
}

// The structure lives on the stack, so the owner may use it only while it handles the message. A
// button without a parent gets no drawing beyond what Paint did before.
void SendDrawItem(HWND h, HDC dc, UINT action, UINT state) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(GetDlgCtrlID(h));
    dis.itemID = 0;
    dis.itemAction = action;
    dis.itemState = state;
    dis.hwndItem = h;
    dis.hDC = dc;
    dis.rcItem = ClientOf(h);
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
}

// ---- Self-drawn looks ----------------------------------------------------------------------

void DrawLabel(HDC dc, const std::string& text, RECT r, UINT format, bool enabled, bool focus,
               bool ownColor) {
    SetBkMode(dc, TRANSPARENT);
    // Grey wins over every other colour. An enabled label without ownColor keeps the text colour
    // that the parent left in the DC when it answered WM_CTLCOLOR.
    if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else if (ownColor) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawText(dc, text.c_str(), int(text.size()), &r, format | DT_SINGLELINE);
    if (focus && !text.empty()) {
        // The focus rectangle hugs the text, not the label area. DT_CALCRECT measures the text
        // without the centring flags, and the offsets are then worked out by hand: a text 40 wide
        // in an area from 0 to 100 gives 30 to 70, and 29 to 71 once inflated.
        RECT box = r;
        DrawText(dc, text.c_str(), int(text.size()), &box,
                 (format & ~UINT(DT_VCENTER | DT_CENTER)) | DT_SINGLELINE | DT_CALCRECT);
        int w = box.right - box.left, hgt = box.bottom - box.top;
        RECT f = r;
        if (format & DT_CENTER) {
            f.left = r.left + (r.right - r.left - w) / 2;
        }
        f.right = f.left + w;
        if (format & DT_VCENTER) {
            f.top = r.top + (r.bottom - r.top - hgt) / 2;
        }
        f.bottom = f.top + hgt;
        InflateRect(&f, 1, 1);
        // A text larger than its area would otherwise put the focus rectangle over the button's
        // edges.
        IntersectRect(&f, &f, &r);
        DrawFocusRect(dc, &f);
    }
}

void PaintPush(HDC dc, HWND h, const Button& b, bool isDefault, HBRUSH bg) {
    RECT r = ClientOf(h);
    FillRect(dc, &r, bg);
    // Too small for an outline and a face: only the background is drawn.
    if (r.right - r.left < 4 || r.bottom - r.top < 4) {
        return;
    }
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // The outline leaves the corner pixels to the background: rounded corners.
    FillSolid(dc, RECT{r.left + 1, r.top, r.right - 1, r.top + 1}, frame);
    FillSolid(dc, RECT{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, frame);
    FillSolid(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, frame);
    FillSolid(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, frame);
    RECT in = r;
    InflateRect(&in, -1, -1);
    // The default button gets a second frame inside the outline, which moves the face, the edges
    // and the label area in by one more pixel.
    if (isDefault) {
        HBRUSH fb = CreateSolidBrush(frame);
        FrameRect(dc, &in, fb);
        DeleteObject(fb);
        InflateRect(&in, -1, -1);
    }
    FillSys(dc, in, COLOR_BTNFACE);
    RECT text = in;
    // Pushed: a shadow along top and left only, and the label moves one pixel right and down.
    if (b.pushed) {
        COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
        FillSolid(dc, RECT{in.left, in.top, in.right, in.top + 1}, sh);
        FillSolid(dc, RECT{in.left, in.top, in.left + 1, in.bottom}, sh);
        OffsetRect(&text, 1, 1);
    } else {
        // Released: one light and dark edge, then a second shadow line just inside it at the
        // bottom and right, so that the dark side is two pixels thick.
        DrawEdge3D(dc, in, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW), 1);
        COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
        FillSolid(dc, RECT{in.left + 1, in.bottom - 2, in.right - 1, in.bottom - 1}, sh);
        FillSolid(dc, RECT{in.right - 2, in.top + 1, in.right - 1, in.bottom - 1}, sh);
    }
    InflateRect(&text, -2, -2);
    DrawLabel(dc, TextOf(h), text, DT_CENTER | DT_VCENTER, IsWindowEnabled(h) != 0, HasFocus(h),
              true);
}

void DrawCheckMark(HDC dc, const RECT& box, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    int l = box.left, t = box.top;
    // Two strokes, the second one pixel lower, make the mark two pixels thick. LineTo leaves out
    // its end point, so the mark covers columns 2 to 8 of the box.
    for (int k = 0; k < 2; ++k) {
        MoveToEx(dc, l + 2, t + 5 + k, nullptr);
        LineTo(dc, l + 4, t + 7 + k);
        LineTo(dc, l + 9, t + 2 + k);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawCross(HDC dc, const RECT& box, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    // LineTo does not draw its end point, so each diagonal aims one pixel beyond its last one.
    // Both then keep the same one-pixel margin: in a box from 0 to 11 they cover 1 to 9.
    MoveToEx(dc, box.left + 1, box.top + 1, nullptr);
    LineTo(dc, box.right - 1, box.bottom - 1);
    MoveToEx(dc, box.right - 2, box.top + 1, nullptr);
    LineTo(dc, box.left, box.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void PaintCheckOrRadio(HDC dc, HWND h, const Button& b, Kind kind, HBRUSH bg) {
    RECT r = ClientOf(h);
    FillRect(dc, &r, bg);
    TEXTMETRIC tm = MetricsOf(b.font);
    // The box is 13 pixels, or less in a lower window, and never under 1. A client height of 20
    // gives size 13 and a top offset of (20 - 13) / 2 = 3.
    const int size = std::min<int>(13, std::max<int>(r.bottom - r.top, 1));
    bool leftText = (StyleOf(h) & BS_LEFTTEXT) != 0;
    int bx = leftText ? r.right - size : r.left;
    int by = r.top + (r.bottom - r.top - size) / 2;
    RECT box{bx, by, bx + size, by + size};
    bool custom = b.family != Family::Standard;
    bool enabled = IsWindowEnabled(h) != 0;
    COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (IsRadioKind(kind)) {
        // A system colour brush, which is not deleted here; the pen below is created and must be.
        HBRUSH face = GetSysColorBrush(b.pushed ? COLOR_BTNFACE : COLOR_WINDOW);
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
        HGDIOBJ op = SelectObject(dc, pen);
        HGDIOBJ ob = SelectObject(dc, face);
        if (custom) {
            // A diamond.
            int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2, d = size / 2;
            // For a box from 0 to 13 the centre is (6, 6) and d is 6, so the corners are (6, 0),
            // (12, 6), (6, 12) and (0, 6). The mark's corners lie 3 pixels further in, at (6, 3),
            // (9, 6), (6, 9) and (3, 6).
            POINT pts[4] = {{cx, cy - d}, {cx + d, cy}, {cx, cy + d}, {cx - d, cy}};
            Polygon(dc, pts, 4);
            if (b.check) {
                HBRUSH dot = CreateSolidBrush(ink);
                SelectObject(dc, dot);
                POINT in[4] = {
                    {cx, cy - d + 3}, {cx + d - 3, cy}, {cx, cy + d - 3}, {cx - d + 3, cy}};
                Polygon(dc, in, 4);
                // The brush must leave the DC before it is deleted; the same holds for the dot's
                // pen and brush in the round look.
                SelectObject(dc, face);
                DeleteObject(dot);
            }
        } else {
            Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
            // A second ring one pixel further in thickens the outline while the button is pushed.
            if (b.pushed) {
                Ellipse(dc, box.left + 1, box.top + 1, box.right - 2, box.bottom - 2);
            }
            if (b.check) {
                HBRUSH dot = CreateSolidBrush(ink);
                // The dot is outlined in its own colour, since the frame pen would put a ring of
                // another colour around it when disabled.
                HPEN dp = CreatePen(PS_SOLID, 1, ink);
                SelectObject(dc, dot);
                SelectObject(dc, dp);
                Ellipse(dc, box.left + 3, box.top + 3, box.right - 4, box.bottom - 4);
                SelectObject(dc, pen);
                SelectObject(dc, face);
                DeleteObject(dp);
                DeleteObject(dot);
            }
        }
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(pen);
    } else if (custom) {
        RECT inner = box;
        FillSys(dc, inner, b.pushed ? COLOR_BTNFACE : COLOR_WINDOW);
        // Shadow is passed as the light colour and highlight as the dark one, which turns the
        // raised edge into a sunken one.
        DrawEdge3D(dc, inner, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), 1);
        InflateRect(&inner, -1, -1);
        COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
        FillSolid(dc, RECT{inner.left, inner.top, inner.right, inner.top + 1}, frame);
        FillSolid(dc, RECT{inner.left, inner.top, inner.left + 1, inner.bottom}, frame);
        // Tested first, because BST_INDETERMINATE is nonzero too and would pass as plainly
        // checked.
        if (b.check == BST_INDETERMINATE) {
            DrawCheckMark(dc, box, GetSysColor(COLOR_GRAYTEXT));
        } else if (b.check) {
            DrawCheckMark(dc, box, ink);
        }
    } else {
        FillSys(dc, box, b.check == BST_INDETERMINATE ? COLOR_BTNFACE : COLOR_WINDOW);
        HBRUSH fb = GetSysColorBrush(COLOR_WINDOWFRAME);
        FrameRect(dc, &box, fb);
        if (b.pushed) {
            RECT in = box;
            InflateRect(&in, -1, -1);
            FrameRect(dc, &in, fb);
        }
        if (b.check) {
            RECT in = box;
            InflateRect(&in, -1, -1);
            DrawCross(dc, in, b.check == BST_INDETERMINATE ? GetSysColor(COLOR_GRAYTEXT) : ink);
        }
    }
    RECT text = r;
    // Half an average character, at least 2 pixels: a width of 8 gives a gap of 4.
    int gap = std::max<int>(tm.tmAveCharWidth / 2, 2);
    if (leftText) {
        text.right = box.left - gap;
    } else {
        text.left = box.right + gap;
    }
    DrawLabel(dc, TextOf(h), text, DT_LEFT | DT_VCENTER, enabled, HasFocus(h), false);
}

void PaintGroup(HDC dc, HWND h, const Button& b, HBRUSH bg) {
    RECT r = ClientOf(h);
    TEXTMETRIC tm = MetricsOf(b.font);
    // The frame starts half a text line down, so that its top line runs behind the middle of the
    // caption: 8 pixels down for a height of 16.
    RECT frame{r.left, r.top + tm.tmHeight / 2, r.right, r.bottom};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    std::string text = TextOf(h);
    if (text.empty()) {
        return;
    }
    RECT tr{r.left + tm.tmAveCharWidth, r.top, r.right - tm.tmAveCharWidth, r.top + tm.tmHeight};
    RECT calc = tr;
    DrawText(dc, text.c_str(), int(text.size()), &calc, DT_SINGLELINE | DT_CALCRECT);
    // The caption area shrinks to the measured text plus 2 pixels, but a long caption is still cut
    // at the right margin.
    tr.right = std::min(tr.right, calc.right + 2);
    RECT back = tr;
    back.left -= 2;
    // Wipes the piece of frame behind the caption, so this comes after FrameRect and before the
    // text.
    FillRect(dc, &back, bg);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(h)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawText(dc, text.c_str(), int(text.size()), &tr, DT_SINGLELINE | DT_LEFT);
}

}  // namespace

void Paint(HWND h, HDC dc, UINT action) {
    Button* b = Buttons().Find(h);
    if (!b) {
        return;
    }
    // Null when no font was selected; then there is nothing to restore at the end.
    HFONT old = SelectFontOrNull(dc, b->font);
    if (OwnerDrawn(h, *b)) {
        // The background is filled only for a whole drawing. For a change of selection or focus
        // the owner draws over what is already there.
        if (action == ODA_DRAWENTIRE) {
            HBRUSH bg = AskCtlColor(h, dc);
            RECT r = ClientOf(h);
            FillRect(dc, &r, bg);
        }
        // The parent's WM_CTLCOLOR handler may have destroyed the button, so the old pointer
        // cannot be used.
        if ((b = Buttons().Find(h)) != nullptr) {
            SendDrawItem(h, dc, action, ItemState(h, *b));
        }
    } else {
        HBRUSH bg = AskCtlColor(h, dc);
        if ((b = Buttons().Find(h)) != nullptr) {
            // The painters work on a copy, which stays valid even if a message sent while drawing,
            // such as the one for the window text, removes the entry.
            Button copy = *b;
            Kind k = KindOf(h, copy);
            if (k == Kind::Group) {
                PaintGroup(dc, h, copy, bg);
            } else if (IsCheckKind(k) || IsRadioKind(k)) {
                PaintCheckOrRadio(dc, h, copy, k, bg);
            } else {
                PaintPush(dc, h, copy, k == Kind::DefPush, bg);
            }
        }
    }
    if (old) {
        SelectObject(dc, old);
    }
}

// Draws at once, outside WM_PAINT.
void Redraw(HWND h, UINT action) {
    // A hidden button keeps its new state and shows it at its next WM_PAINT.
    if (!IsWindowVisible(h)) {
        return;
    }
    HDC dc = GetDC(h);
    Paint(h, dc, action);
    ReleaseDC(h, dc);
}

}  // namespace platform::controls::button
