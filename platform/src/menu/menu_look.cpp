// Measuring and drawing menu bars and popups: system font, white menu face, black text, grey
// text for grayed items, the highlight colours for the selected item.
#include "menu/menu_look.h"

#include <algorithm>

#include "platform/cp1251.h"

namespace platform::menu {

namespace {

// A screen DC with the system font, for measuring.
class MeasureDC {
  public:
    // The replaced font is kept because the destructor must select it back before the DC is
    // released. Copying is disabled since two copies would release the same DC twice.
    MeasureDC() : dc_(GetDC(nullptr)) { old_ = SelectObject(dc_, GetStockObject(SYSTEM_FONT)); }
    ~MeasureDC() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    operator HDC() const { return dc_; }

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// Row heights and paddings derive from these two values; the defaults stay in force when
// GetTextMetrics fails.
struct Metrics {
    int height = 16;
    int avg = 8;
};

Metrics FontMetrics(HDC dc) {
    TEXTMETRIC tm{};
    Metrics m;
    if (GetTextMetrics(dc, &tm)) {
        m.height = std::max<int>(tm.tmHeight, 1);
        m.avg = std::max<int>(tm.tmAveCharWidth, 1);
    }
    return m;
}

// The text before and after the first tab.
std::string LeftPart(const std::string& s) {
    // Without a tab, find returns npos and substr then takes the whole string.
    return s.substr(0, s.find('\t'));
}
std::string RightPart(const std::string& s) {
    std::size_t t = s.find('\t');
    return t == std::string::npos ? std::string() : s.substr(t + 1);
}

int TextWidth(HDC dc, const std::string& s) {
    if (s.empty()) {
        return 0;
    }
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT sizes r without drawing. Prefix handling stays on, as in the painting calls, so
    // the '&' marks add no width.
    DrawText(dc, s.c_str(), int(s.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

SIZE BitmapSize(HBITMAP bmp) {
    BITMAP bm{};
    // A null or unreadable bitmap counts as 0 by 0, so layouts fall back on their minimum sizes
    // and DrawBitmap draws nothing.
    if (bmp && GetObject(bmp, sizeof(bm), &bm)) {
        return SIZE{bm.bmWidth, bm.bmHeight};
    }
    return SIZE{0, 0};
}

void Fill(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

void DrawBitmap(HDC dc, HBITMAP bmp, const RECT& r) {
    SIZE sz = BitmapSize(bmp);
    if (sz.cx <= 0) {
        return;
    }
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bmp);
    // Centres the bitmap: 16 pixels in a width of 40 leave 12 on either side.
    int x = r.left + (r.right - r.left - sz.cx) / 2;
    int y = r.top + (r.bottom - r.top - sz.cy) / 2;
    BitBlt(dc, x, y, sz.cx, sz.cy, mem, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before that is deleted, because a bitmap can be
    // selected into only one DC at a time.
    SelectObject(mem, old);
    DeleteDC(mem);
}

// Text and background colours of an item.
int TextColor(const MenuItem& it, bool selected) {
    // Grey is tested before the selection, so a grayed item still looks grayed under the
    // highlight. MF_DISABLED alone doesn't change the colour.
    if (it.flags & MF_GRAYED) {
        return COLOR_GRAYTEXT;
    }
    return selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
}

void CheckMark(HDC dc, const RECT& col, COLORREF color) {
    // A tick three pixels thick: down to the right for three columns, then up for four.
    int cx = (col.left + col.right) / 2, cy = (col.top + col.bottom) / 2;
    HBRUSH b = CreateSolidBrush(color);
    for (int i = 0; i < 7; ++i) {
        int x = cx - 3 + i;
        // With cy 10 the seven columns start at y 8, 9, 10, 11, 10, 9 and 8.
        int y = i < 3 ? cy - 2 + i : cy - (i - 2) + 2;
        RECT r{x, y, x + 1, y + 3};
        FillRect(dc, &r, b);
    }
    DeleteObject(b);
}

void Arrow(HDC dc, const RECT& col, COLORREF color) {
    int cx = (col.left + col.right) / 2 - 2, cy = (col.top + col.bottom) / 2;
    HBRUSH b = CreateSolidBrush(color);
    for (int i = 0; i < 4; ++i) {
        // The columns are 7, 5, 3 and 1 pixels high, which makes a triangle pointing right.
        RECT r{cx + i, cy - 3 + i, cx + i + 1, cy + 4 - i};
        FillRect(dc, &r, b);
    }
    DeleteObject(b);
}

}  // namespace

// Places the items from left to right and starts a new row at a break flag or when the next item
// would pass the width. The right alignment of help items waits for closeRow, since the free space
// is known only once the row has ended. Only the width of bar is used, and an empty menu still
// gets one row.
BarLayout LayoutBar(const Menu& menu, const RECT& bar) {
    MeasureDC dc;
    Metrics fm = FontMetrics(dc);
    BarLayout out;
    // The pixel taken off here comes back in out.height as the line under the bar: with SM_CYMENU
    // 19 and a font height of 16, a row is 18, one row makes 19 and two make 37.
    const int rowH = std::max(GetSystemMetrics(SM_CYMENU) - 1, fm.height + 1);
    const int pad = fm.avg;
    const int width = std::max<int>(bar.right - bar.left, 1);
    int x = 0, row = 0;
    std::size_t rowStart = 0, help = menu.items.size();
    auto closeRow = [&](std::size_t end) {
        // Items from the MF_HELP item on sit at the right end of their row.
        if (help < end) {
            // In a width of 300 with the last item ending at 240, the help item and those after it
            // move right by 60. A row that is already full stays as it is.
            int shift = width - out.items[end - 1].right;
            for (std::size_t i = help; i < end && shift > 0; ++i) {
                OffsetRect(&out.items[i], shift, 0);
            }
        }
        help = menu.items.size();
        rowStart = end;
    };
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& it = menu.items[i];
        int w;
        if (it.flags & MF_BITMAP) {
            w = std::max<int>(BitmapSize(it.bitmap).cx, 1) + 2;
        } else if (it.IsSeparator()) {
            w = pad;
        } else {
            w = TextWidth(dc, LeftPart(it.text)) + 2 * pad;
        }
        // A break flag on the item that opens a row is ignored, as it would leave an empty row
        // before it.
        bool breakHere = (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) && i > rowStart;
        // The x > 0 test keeps an item wider than the bar in its row when it comes first there.
        if (breakHere || (x > 0 && x + w > width)) {
            closeRow(i);
            x = 0;
            ++row;
        }
        // This follows the wrap, so a help item that moved down belongs to its new row. Only the
        // first one in a row counts; later items move along with it.
        if ((it.flags & MF_HELP) && help > i) {
            help = i;
        }
        out.items.push_back(RECT{x, row * rowH, x + w, (row + 1) * rowH});
        x += w;
    }
    closeRow(menu.items.size());
    out.height = (row + 1) * rowH + 1;
    return out;
}

int BarItemAt(const BarLayout& layout, POINT pt) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        // PtInRect leaves out the right and bottom edges, so a point on the border of two
        // neighbours belongs to the right one only.
        if (PtInRect(&layout.items[i], pt)) {
            return int(i);
        }
    }
    return -1;
}

void PaintBar(HDC dc, const Menu& menu, const BarLayout& layout, const RECT& bar, int selected) {
    // The DC belongs to the caller, so its font, background mode and text colour are kept here and
    // put back at the end.
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = GetTextColor(dc);
    RECT face{bar.left, bar.top, bar.right, bar.top + layout.height - 1};
    Fill(dc, face, COLOR_MENU);
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& it = menu.items[i];
        RECT r = layout.items[i];
        OffsetRect(&r, bar.left, bar.top);
        // An item wider than the bar is cut at the right edge so its highlight doesn't run into
        // the frame.
        r.right = std::min(r.right, bar.right);
        bool sel = int(i) == selected && !it.IsSeparator();
        if (sel) {
            Fill(dc, r, COLOR_HIGHLIGHT);
        }
        if (it.flags & MF_BITMAP) {
            DrawBitmap(dc, it.bitmap, r);
        } else if (!it.IsSeparator()) {
            SetTextColor(dc, GetSysColor(TextColor(it, sel)));
            std::string text = LeftPart(it.text);
            DrawText(dc, text.c_str(), int(text.size()), &r,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    RECT line{bar.left, bar.top + layout.height - 1, bar.right, bar.top + layout.height};
    Fill(dc, line, COLOR_WINDOWFRAME);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// Works in two passes: the first cuts the items into columns and measures them, the second gives
// out rectangles once the column widths are known. Text before the tab and text after it are
// measured apart, so shortcuts line up at the right.
PopupLayout LayoutPopup(const Menu& menu) {
    MeasureDC dc;
    Metrics fm = FontMetrics(dc);
    PopupLayout out;
    const int itemH = fm.height + 2;
    const int sepH = std::max(itemH / 2, 3);
    out.check = std::max(2 * fm.avg, 12);
    const int gap = 2 * fm.avg;

    // Columns: items between breaks, each as wide as its widest item.
    struct Column {
        std::size_t first, last;  // [first, last)
        int left = 0, right = 0;
        int width = 0;
    };
    std::vector<Column> cols;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= menu.items.size(); ++i) {
        // The loop runs one step past the last item to close the final column; the first test
        // keeps the flags from being read at that index.
        bool end = i == menu.items.size() ||
                   (i > start && (menu.items[i].flags & (MF_MENUBREAK | MF_MENUBARBREAK)));
        if (end) {
            Column c{start, i};
            int left = 0, right = 0;
            for (std::size_t k = start; k < i; ++k) {
                const MenuItem& it = menu.items[k];
                if (it.flags & MF_BITMAP) {
                    left = std::max<int>(left, BitmapSize(it.bitmap).cx);
                } else if (!it.IsSeparator()) {
                    left = std::max(left, TextWidth(dc, LeftPart(it.text)));
                    right = std::max(right, TextWidth(dc, RightPart(it.text)));
                }
            }
            // With an average width of 8, check and gap are both 16, so a longest name of 60 and a
            // longest shortcut of 40 give 16 + 60 + 16 + 40 + 16 = 148.
            c.width = out.check + left + (right > 0 ? gap + right : 0) + out.check;
            cols.push_back(c);
            start = i;
        }
    }
    out.items.resize(menu.items.size());
    // Places start at 1 to leave the outermost pixel for the frame.
    int x = 1, height = 0;
    for (Column& c : cols) {
        int y = 1;
        for (std::size_t k = c.first; k < c.last; ++k) {
            const MenuItem& it = menu.items[k];
            int h = it.IsSeparator() ? sepH : itemH;
            if (it.flags & MF_BITMAP) {
                h = std::max<int>(BitmapSize(it.bitmap).cy + 2, itemH);
            }
            out.items[k] = RECT{x, y, x + c.width, y + h};
            y += h;
        }
        height = std::max(height, y - 1);
        x += c.width + 1;  // a one-pixel gap (the bar of MF_MENUBARBREAK) between columns
    }
    // x already holds the left frame pixel and the gap after the last column, which becomes the
    // right frame pixel: one column of 148 gives 150. The height still needs 2 for top and bottom.
    out.size = SIZE{std::max(x, 2 + out.check * 2), std::max(height, 1) + 2};
    return out;
}

int PopupItemAt(const Menu& menu, const PopupLayout& layout, POINT pt) {
    for (std::size_t i = 0; i < layout.items.size() && i < menu.items.size(); ++i) {
        if (PtInRect(&layout.items[i], pt)) {
            return int(i);
        }
    }
    return -1;
}

void PaintPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int selected) {
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = GetTextColor(dc);
    RECT all{0, 0, layout.size.cx, layout.size.cy};
    Fill(dc, all, COLOR_MENU);
    FrameRect(dc, &all, GetSysColorBrush(COLOR_WINDOWFRAME));
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& it = menu.items[i];
        RECT r = layout.items[i];
        // The first column starts at 1 and has no gap on its left to draw the bar in.
        if ((it.flags & MF_MENUBARBREAK) && r.left > 1) {
            RECT bar{r.left - 1, 1, r.left, layout.size.cy - 1};
            Fill(dc, bar, COLOR_WINDOWFRAME);
        }
        if (it.IsSeparator()) {
            int y = (r.top + r.bottom) / 2;
            RECT line{r.left, y, r.right, y + 1};
            Fill(dc, line, COLOR_MENUTEXT);
            continue;
        }
        bool sel = int(i) == selected;
        if (sel) {
            Fill(dc, r, COLOR_HIGHLIGHT);
        }
        COLORREF color = GetSysColor(TextColor(it, sel));
        SetTextColor(dc, color);
        RECT checkCol{r.left, r.top, r.left + layout.check, r.bottom};
        if (it.flags & MF_CHECKED) {
            CheckMark(dc, checkCol, color);
        }
        // Name and shortcut share this rectangle, one aligned left and one right; LayoutPopup made
        // it wide enough to keep them apart.
        RECT text{r.left + layout.check, r.top, r.right - layout.check, r.bottom};
        if (it.flags & MF_BITMAP) {
            DrawBitmap(dc, it.bitmap, text);
        } else {
            std::string left = LeftPart(it.text), right = RightPart(it.text);
            DrawText(dc, left.c_str(), int(left.size()), &text,
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            if (!right.empty()) {
                DrawText(dc, right.c_str(), int(right.size()), &text,
                         DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            }
        }
        if (it.IsPopup()) {
            RECT arrowCol{r.right - layout.check, r.top, r.right, r.bottom};
            Arrow(dc, arrowCol, color);
        }
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

int MnemonicOf(const MenuItem& item) {
    if (item.IsSeparator() || (item.flags & MF_BITMAP)) {
        return -1;
    }
    const std::string& s = item.text;
    // Stopping one short of the end means a trailing '&' has no mnemonic. A doubled '&' is skipped
    // as a pair because it prints a plain ampersand: "A && &b" yields B.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '\t') {
            break;
        }
        if (s[i] == '&') {
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            // The cast keeps letters above 127 positive, so they can't be mistaken for the -1 of
            // no mnemonic.
            return Cp1251ToUpper(static_cast<unsigned char>(s[i + 1]));
        }
    }
    return -1;
}

int MnemonicKey(int ch) {
    // Goes through the same upper-casing as MnemonicOf, so the two results can be compared
    // directly.
    return Cp1251ToUpper(static_cast<unsigned char>(ch & 0xFF));
}

}  // namespace platform::menu
