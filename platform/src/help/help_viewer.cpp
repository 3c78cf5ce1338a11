// The help window: the page's title in bold over a rule, then its paragraphs word-wrapped, on
// the window colour; a scroll bar at the right when the page is taller than the window, and the
// arrow, page, Home and End keys to scroll.
#include "help/help_viewer.h"

#include <algorithm>

namespace platform::help {
namespace {

// Keeps one help window whose state lives in a single Viewer reached through V(). ShowPage stores
// the page, makes the fonts and calls Update, which lays the page out, sets the scroll range and
// asks for a repaint. Paint then draws from the stored layout. Keys and scroll bar messages both
// pass through Scroll to SetPos, which clamps the position. The fonts must exist before Update
// measures text, and they are freed when the window is destroyed.
constexpr const char* kClass = "HelpViewer";
constexpr int kScrollId = 100;
constexpr int kMargin = 10;
constexpr int kTitleGap = 8;      // between the title and the rule, and the rule and the text
constexpr int kParagraphGap = 8;  // between paragraphs
constexpr int kLine = 16;         // one line of scrolling

// The layout fields hold only for the page and width last given to LayOut. Their y values count
// from the top of the page; the scroll position is applied only when painting.
struct Viewer {
    HWND hwnd = nullptr;
    HWND scroll = nullptr;
    Page page;
    HFONT titleFont = nullptr;
    HFONT textFont = nullptr;
    int pos = 0;
    // Zero when the page fits; Paint also takes a value above zero to mean that the scroll bar
    // takes up room.
    int max = 0;
    // Layout of the page at the present width: tops of the parts in page coordinates.
    int titleHeight = 0;
    int ruleY = 0;
    // One rectangle for each entry of page.paragraphs, in the same order; Paint pairs the two by
    // index.
    std::vector<RECT> paragraphs;
    int height = 0;
};

Viewer& V() {
    static Viewer v;
    return v;
}

// Creates only the fonts that are missing, so ShowPage can call it every time. The negative
// heights ask for character height rather than cell height.
void MakeFonts() {
    Viewer& v = V();
    if (!v.titleFont) {
        v.titleFont =
            CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, "Arial");
    }
    if (!v.textFont) {
        v.textFont =
            CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, "Arial");
    }
}

// Clearing the handles lets the next MakeFonts create the fonts again for a new window.
void FreeFonts() {
    Viewer& v = V();
    if (v.titleFont) {
        DeleteObject(v.titleFont);
        v.titleFont = nullptr;
    }
    if (v.textFont) {
        DeleteObject(v.textFont);
        v.textFont = nullptr;
    }
}

// DT_CALCRECT makes DrawText extend the rectangle to the wrapped height without drawing. The other
// flags must match those in Paint, or the text would wrap differently from what was measured. A
// very narrow window can give a width below 1, hence the lower bound.
int TextHeight(HDC dc, HFONT font, const std::string& text, int width) {
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, std::max(width, 1), 0};
    DrawText(dc, text.c_str(), int(text.size()), &r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, old);
    return r.bottom - r.top;
}

// Lays the page out for a text column of the given width; returns the page's height.
int LayOut(int width) {
    Viewer& v = V();
    HDC dc = GetDC(v.hwnd);
    int y = kMargin;
    v.titleHeight = v.page.title.empty() ? 0 : TextHeight(dc, v.titleFont, v.page.title, width);
    y += v.titleHeight + kTitleGap;
    // With a title 16 pixels high the rule is at 10 + 16 + 8 = 34 and the first paragraph starts
    // at 34 + 1 + 8 = 43.
    v.ruleY = y;
    y += 1 + kTitleGap;
    v.paragraphs.clear();
    for (const std::string& p : v.page.paragraphs) {
        int h = TextHeight(dc, v.textFont, p, width);
        v.paragraphs.push_back(RECT{kMargin, y, kMargin + width, y + h});
        y += h + kParagraphGap;
    }
    ReleaseDC(v.hwnd, dc);
    // The gap added after the last paragraph is replaced by the bottom margin.
    return y - kParagraphGap + kMargin;
}

void SetPos(int pos) {
    Viewer& v = V();
    pos = std::clamp(pos, 0, v.max);
    // Scrolling past either end leaves the position unchanged after clamping, so it causes no
    // repaint.
    if (pos == v.pos) {
        return;
    }
    v.pos = pos;
    if (v.scroll) {
        SetScrollPos(v.scroll, SB_CTL, pos, TRUE);
    }
    InvalidateRect(v.hwnd, nullptr, TRUE);
}

// Lays the page out for the window's size and shows the scroll bar when the page needs it.
void Update() {
    Viewer& v = V();
    if (!v.hwnd) {
        return;
    }
    RECT rc;
    GetClientRect(v.hwnd, &rc);
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    // The first pass assumes no scroll bar. Only if the page is too tall is it laid out again in
    // the narrower column: with a client width of 504 and a bar of 16, the text width goes from
    // 484 to 468.
    int height = LayOut(rc.right - 2 * kMargin);
    bool needBar = height > rc.bottom;
    if (needBar) {
        height = LayOut(rc.right - bar - 2 * kMargin);
    }
    v.height = height;
    v.max = needBar ? height - rc.bottom : 0;
    // A larger window can shrink the range: position 300 with a new maximum of 120 becomes 120.
    v.pos = std::clamp(v.pos, 0, v.max);
    if (needBar) {
        // The bar is created on first need and afterwards only hidden or shown. As a child window
        // it is destroyed together with the help window.
        if (!v.scroll) {
            v.scroll =
                CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 0, 0, v.hwnd,
                             reinterpret_cast<HMENU>(std::intptr_t(kScrollId)), nullptr, nullptr);
        }
        if (v.scroll) {
            MoveWindow(v.scroll, rc.right - bar, 0, bar, rc.bottom, TRUE);
            SetScrollRange(v.scroll, SB_CTL, 0, v.max, FALSE);
            SetScrollPos(v.scroll, SB_CTL, v.pos, TRUE);
            ShowWindow(v.scroll, SW_SHOWNA);
        }
    } else if (v.scroll) {
        ShowWindow(v.scroll, SW_HIDE);
    }
    InvalidateRect(v.hwnd, nullptr, TRUE);
}

void Paint(HWND hwnd) {
    Viewer& v = V();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    SetBkMode(dc, TRANSPARENT);
    // Moves page coordinates up by the scroll position, so at position 100 a paragraph at 150 is
    // drawn at 50.
    SetViewportOrgEx(dc, 0, -v.pos, nullptr);
    RECT rc;
    GetClientRect(hwnd, &rc);
    // Gives the same right edge as the column LayOut measured, so the title wraps into the height
    // reserved for it.
    int right = rc.right - kMargin - (v.max > 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    HGDIOBJ old = SelectObject(dc, v.titleFont);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (!v.page.title.empty()) {
        RECT t{kMargin, kMargin, right, kMargin + v.titleHeight};
        DrawText(dc, v.page.title.c_str(), int(v.page.title.size()), &t,
                 DT_WORDBREAK | DT_NOPREFIX);
    }
    RECT rule{kMargin, v.ruleY, right, v.ruleY + 1};
    FillRect(dc, &rule, GetSysColorBrush(COLOR_BTNSHADOW));
    SelectObject(dc, v.textFont);
    // Both lengths are checked because ShowPage replaces the page before Update rebuilds the
    // rectangles.
    for (std::size_t i = 0; i < v.paragraphs.size() && i < v.page.paragraphs.size(); ++i) {
        RECT r = v.paragraphs[i];
        // rcPaint is in window coordinates and the rectangle in page coordinates, so the position
        // is subtracted before comparing.
        if (r.bottom - v.pos < ps.rcPaint.top || r.top - v.pos > ps.rcPaint.bottom) {
            continue;
        }
        const std::string& p = v.page.paragraphs[i];
        DrawText(dc, p.c_str(), int(p.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
    }
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

void Scroll(int code, int thumb) {
    Viewer& v = V();
    RECT rc;
    GetClientRect(v.hwnd, &rc);
    // A page step keeps one line of the old view visible: 400 pixels of window scroll by 384. In a
    // tiny window the step is still one line.
    int page = std::max(kLine, int(rc.bottom) - kLine);
    switch (code) {
        case SB_LINEUP:
            SetPos(v.pos - kLine);
            break;
        case SB_LINEDOWN:
            SetPos(v.pos + kLine);
            break;
        case SB_PAGEUP:
            SetPos(v.pos - page);
            break;
        case SB_PAGEDOWN:
            SetPos(v.pos + page);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            SetPos(thumb);
            break;
        case SB_TOP:
            SetPos(0);
            break;
        case SB_BOTTOM:
            SetPos(v.max);
            break;
        default:
            break;
    }
}

LRESULT CALLBACK ViewerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Viewer& v = V();
    switch (msg) {
        case WM_SIZE:
            // During CreateWindow v.hwnd is still null, so early size messages are ignored and
            // ShowPage calls Update itself. Minimizing is ignored too, which keeps the layout and
            // position.
            if (wp != SIZE_MINIMIZED && hwnd == v.hwnd) {
                Update();
            }
            return 0;
        case WM_PAINT:
            if (hwnd == v.hwnd) {
                Paint(hwnd);
                return 0;
            }
            break;
        case WM_VSCROLL:
            Scroll(LOWORD(DWORD(wp)), SHORT(HIWORD(DWORD(wp))));
            return 0;
        case WM_KEYDOWN:
            switch (wp) {
                case VK_UP:
                    Scroll(SB_LINEUP, 0);
                    return 0;
                case VK_DOWN:
                    Scroll(SB_LINEDOWN, 0);
                    return 0;
                case VK_PRIOR:
                    Scroll(SB_PAGEUP, 0);
                    return 0;
                case VK_NEXT:
                    Scroll(SB_PAGEDOWN, 0);
                    return 0;
                case VK_HOME:
                    Scroll(SB_TOP, 0);
                    return 0;
                case VK_END:
                    Scroll(SB_BOTTOM, 0);
                    return 0;
                case VK_ESCAPE:
                    DestroyWindow(hwnd);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_DESTROY:
            // Closing by Esc, by the caption button or by CloseViewer ends here. No quit message
            // is posted, since closing help must not end the program's message loop.
            if (hwnd == v.hwnd) {
                v.hwnd = nullptr;
                v.scroll = nullptr;
                v.pos = v.max = 0;
                FreeFonts();
            }
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

bool RegisterViewerClass() {
    WNDCLASS wc{};
    // Registering a class name twice fails, so a class left from an earlier window is reused.
    if (GetClassInfo(nullptr, kClass, &wc)) {
        return true;
    }
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ViewerProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour given in place of a brush must be its index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_WINDOW + 1));
    wc.lpszClassName = kClass;
    return RegisterClass(&wc) != 0;
}

}  // namespace

HWND ShowPage(const Page& page) {
    Viewer& v = V();
    v.page = page;
    v.pos = 0;
    MakeFonts();
    // A handle whose window no longer exists is dropped together with its scroll bar, and a new
    // window is made.
    if (!v.hwnd || !IsWindow(v.hwnd)) {
        v.hwnd = nullptr;
        v.scroll = nullptr;
        if (!RegisterViewerClass()) {
            return nullptr;
        }
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        // On an 800 by 600 screen this gives a window of 520 by 560 with its left edge at 800 -
        // 520 - 16 = 264.
        int w = std::min(520, std::max(200, sw - 32));
        int h = std::min(560, std::max(150, sh - 32));
        HWND hwnd =
            CreateWindow(kClass, page.caption.c_str(), WS_OVERLAPPEDWINDOW,
                         std::max(0, sw - w - 16), 16, w, h, nullptr, nullptr, nullptr, nullptr);
        if (!hwnd) {
            return nullptr;
        }
        v.hwnd = hwnd;
        Update();
        ShowWindow(hwnd, SW_SHOWNORMAL);
    } else {
        SetWindowText(v.hwnd, page.caption.c_str());
        Update();
        // Restoring sends WM_SIZE, which lays the page out again for the real window size.
        if (IsIconic(v.hwnd)) {
            ShowWindow(v.hwnd, SW_RESTORE);
        }
        BringWindowToTop(v.hwnd);
        SetActiveWindow(v.hwnd);
    }
    return v.hwnd;
}

void CloseViewer() {
    if (HWND h = V().hwnd; h && IsWindow(h)) {
        DestroyWindow(h);
    }
    // WM_DESTROY has already cleared the handle of a live window; this also clears one that had
    // gone stale.
    V().hwnd = nullptr;
}

HWND ViewerWindow() {
    Viewer& v = V();
    if (v.hwnd && !IsWindow(v.hwnd)) {
        v.hwnd = nullptr;
    }
    return v.hwnd;
}

// The page is not cleared when the window closes, so this still returns the last one shown.
const Page& ShownPage() {
    return V().page;
}

ScrollInfo PageScroll() {
    return ScrollInfo{V().pos, V().max};
}

}  // namespace platform::help
