// What the frame shows of a maximised child: the child's system menu as a small box at the left
// of the frame's menu bar, a restore button at its right end, and "Frame - [Child]" as the
// frame's caption.
#include <algorithm>

#include "menu/menu_store.h"
#include "mdi/mdi_state.h"

namespace platform::mdi {
namespace {

// UpdateFrame compares the child that should be shown with c.shown and c.shownMenu, takes the old
// decorations off and puts new ones on. While a child is shown, c.frameTitle holds the frame's own
// title, because the real caption also contains the child's name. The decorations in a menu are
// recognised by their bitmap handles, so the two bitmaps are made once and reused.
// TakeDecorationsOff can also be called alone, before the frame's menu is replaced.
int BoxWidth() {
    return GetSystemMetrics(SM_CXSIZE);
}
int BoxHeight() {
    return GetSystemMetrics(SM_CYMENU) - 1;
}

void Fill(HDC dc, RECT r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

// A grey box with the small bar of a child's system menu.
void DrawSystemBox(HDC dc, int w, int h) {
    Fill(dc, RECT{0, 0, w, h}, COLOR_BTNFACE);
    // For an 18 by 18 box the bar spans 5 to 13 across and 8 to 11 down, with its shadow one pixel
    // lower and to the right.
    int cy = h / 2 - 1;
    RECT bar{w / 2 - 4, cy, w / 2 + 4, cy + 3};
    FrameRect(dc, &bar, GetSysColorBrush(COLOR_BTNTEXT));
    Fill(dc, RECT{bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, RECT{bar.left + 1, bar.bottom, bar.right + 1, bar.bottom + 1}, COLOR_BTNSHADOW);
}

// A raised grey button with the restore arrows (one up above one down).
void DrawRestoreButton(HDC dc, int w, int h) {
    Fill(dc, RECT{0, 0, w, h}, COLOR_BTNFACE);
    Fill(dc, RECT{0, 0, w - 1, 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, RECT{0, 0, 1, h - 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, RECT{1, h - 2, w, h}, COLOR_BTNSHADOW);
    Fill(dc, RECT{w - 2, 1, w, h}, COLOR_BTNSHADOW);
    int cx = w / 2 - 1, cy = h / 2;
    const int n = 4;
    // The three passes draw rows 1, 3 and 5 pixels wide above the centre and 5, 3 and 1 below it,
    // which gives two arrowheads pointing apart.
    for (int i = 0; i < n - 1; ++i) {
        Fill(dc, RECT{cx - i, cy - n + i, cx + i + 1, cy - n + i + 1}, COLOR_BTNTEXT);
        Fill(dc, RECT{cx - (n - 2 - i), cy + 1 + i, cx + (n - 2 - i) + 1, cy + 2 + i},
             COLOR_BTNTEXT);
    }
}

HBITMAP MakeBitmap(void (*draw)(HDC, int, int)) {
    int w = BoxWidth(), h = BoxHeight();
    HDC screen = GetDC(nullptr);
    // Made for the screen DC, because a new memory DC is monochrome and would give a bitmap
    // without colours.
    HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    draw(dc, w, h);
    // The bitmap must be out of the DC before it can be used elsewhere.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bmp;
}

// GetObject fails for a handle that has been deleted, so a cached bitmap can be checked before
// reuse.
bool Valid(HBITMAP bmp) {
    BITMAP bm{};
    return bmp && GetObject(bmp, sizeof bm, &bm) != 0;
}

HBITMAP SystemBoxBitmap() {
    static HBITMAP bmp = nullptr;
    if (!Valid(bmp)) {
        bmp = MakeBitmap(&DrawSystemBox);
    }
    return bmp;
}

HBITMAP RestoreBitmap() {
    static HBITMAP bmp = nullptr;
    if (!Valid(bmp)) {
        bmp = MakeBitmap(&DrawRestoreButton);
    }
    return bmp;
}

std::string TextOf(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    // One extra character makes room for the terminator, which the resize below cuts off again.
    std::string text(std::size_t(std::max(n, 0)) + 1, '\0');
    GetWindowText(hwnd, text.data(), n + 1);
    text.resize(std::size_t(std::max(n, 0)));
    return text;
}

// Sets the frame's caption without passing through its window procedure (which keeps the
// frame's own title while a child is shown).
void SetRawText(HWND frame, const std::string& text) {
    DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Matching the handle instead of a position still works after the program has added or removed
// items of its own.
bool IsDecoration(const menu::MenuItem& it) {
    return (it.flags & MF_BITMAP) && it.bitmap &&
           (it.bitmap == SystemBoxBitmap() || it.bitmap == RestoreBitmap());
}

}  // namespace

void TakeDecorationsOff(Client& c) {
    HWND frame = FrameOf(c);
    if (c.shownMenu) {
        if (menu::Menu* m = menu::Find(c.shownMenu)) {
            // Going backwards, a removal shifts only items already visited. The menu is looked up
            // again each time because removing an item changes it.
            for (int i = int(m->items.size()) - 1; i >= 0; --i) {
                m = menu::Find(c.shownMenu);
                if (m && std::size_t(i) < m->items.size() &&
                    IsDecoration(m->items[std::size_t(i)])) {
                    RemoveMenu(c.shownMenu, UINT(i), MF_BYPOSITION);  // keeps the child's menu
                }
            }
        }
    }
    // The plain title goes back before c.shown is cleared, since that field tells whether the
    // caption was composed.
    if (c.shown && IsWindow(frame)) {
        SetRawText(frame, c.frameTitle);
    }
    c.shown = nullptr;
    c.shownMenu = nullptr;
    if (IsWindow(frame)) {
        DrawMenuBar(frame);
    }
}

void SetFrameTitle(Client& c, const std::string& title) {
    // The title is stored even when no child is shown. Callers may pass c.frameTitle itself, which
    // assigns it to itself harmlessly.
    c.frameTitle = title;
    HWND frame = FrameOf(c);
    if (!c.shown || !IsWindow(frame)) {
        return;
    }
    std::string child = TextOf(c.shown);
    // "Editor" with a child "a.txt" gives "Editor - [a.txt]"; a child without text leaves just
    // "Editor".
    SetRawText(frame, child.empty() ? title : title + " - [" + child + "]");
}

void UpdateFrame(Client& c) {
    HWND frame = FrameOf(c);
    if (!IsWindow(frame)) {
        return;
    }
    HWND want = c.active && IsWindow(c.active) && IsZoomed(c.active) ? c.active : nullptr;
    HMENU bar = GetMenu(frame);
    // Same child and same menu: at most the caption needs composing again. If the program has
    // given the frame another menu, the test fails and the decorations move to the new one.
    if (want == c.shown && (!want || bar == c.shownMenu)) {
        if (want) {
            SetFrameTitle(c, c.frameTitle);
        }
        return;
    }
    // Read before the decorations go. With a child shown, the caption includes its name, so the
    // stored title is taken instead.
    std::string title = c.shown ? c.frameTitle : TextOf(frame);
    TakeDecorationsOff(c);
    if (!want) {
        return;
    }
    // A frame without a menu shows the child in its caption only.
    if (bar && IsMenu(bar)) {
        if (HMENU sys = GetSystemMenu(want, FALSE)) {
            InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP,
                       reinterpret_cast<UINT_PTR>(sys),
                       reinterpret_cast<LPCSTR>(SystemBoxBitmap()));
        }
        // MF_HELP moves the item to the right end. Choosing it sends SC_RESTORE to the frame as a
        // command, which DefFrameProc forwards to the child.
        AppendMenu(bar, MF_BITMAP | MF_HELP, SC_RESTORE, reinterpret_cast<LPCSTR>(RestoreBitmap()));
        c.shownMenu = bar;
    }
    // Must be set before SetFrameTitle, which otherwise only stores the title.
    c.shown = want;
    SetFrameTitle(c, title);
    DrawMenuBar(frame);
}

}  // namespace platform::mdi
