// The titles of minimised children: small text centred under each icon, drawn by the client,
// highlighted like an active caption for the active child. The client remembers where it drew
// each title, so that a title that moves, changes or goes is erased where it was.
#include <algorithm>
#include <string>

#include "mdi/mdi_state.h"

namespace platform::mdi {
namespace {

// The small font of the titles, selected into a DC while it lives.
class TitleFont {
  public:
    explicit TitleFont(HDC dc)
        : dc_(dc),
          font_(CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, "MS Sans Serif")),
          old_(SelectObject(dc, font_)) {}
    ~TitleFont() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    TitleFont(const TitleFont&) = delete;
    TitleFont& operator=(const TitleFont&) = delete;

  private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

std::string TextOf(HWND hwnd) {
    int n = std::max(GetWindowTextLength(hwnd), 0);
    std::string text(std::size_t(n) + 1, '\0');
    GetWindowText(hwnd, text.data(), n + 1);
    text.resize(std::size_t(n));
    return text;
}

bool ShowsTitle(HWND child) {
    return IsWindow(child) && IsIconic(child) && IsWindowVisible(child);
}

}  // namespace

RECT IconTitleRect(HWND child) {
    if (!ShowsTitle(child)) {
        return RECT{0, 0, 0, 0};
    }
    RECT icon;
    GetWindowRect(child, &icon);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&icon), 2);
    const std::string text = TextOf(child);
    SIZE extent{0, 0};
    TEXTMETRIC tm{};
    HDC dc = GetDC(nullptr);
    {
        TitleFont font(dc);
        GetTextExtentPoint(dc, text.c_str(), int(text.size()), &extent);
        GetTextMetrics(dc, &tm);
    }
    ReleaseDC(nullptr, dc);
    // The active icon's title is shown whole (inside the client); the others keep to their
    // icon's spacing.
    RECT area{};
    GetClientRect(GetParent(child), &area);
    const Client* c = ClientOfChild(child);
    const bool active = c && c->active == child;
    const int room = active ? int(area.right) : GetSystemMetrics(SM_CXICONSPACING) - 2;
    const int w = std::max(std::min<int>(extent.cx + 4, room), 0);
    const int centre = (icon.left + icon.right) / 2;
    int left = centre - w / 2;
    if (active) {
        left = std::clamp<int>(left, 0, std::max<int>(int(area.right) - w, 0));
    }
    const int top = icon.bottom + 2;
    return RECT{left, top, left + w, top + tm.tmHeight + 1};
}

void RefreshIconTitle(Client& c, HWND child) {
    const RECT now = IconTitleRect(child);
    RECT& was = c.iconTitles[child];
    InvalidateRect(c.hwnd, &was, TRUE);
    InvalidateRect(c.hwnd, &now, TRUE);
    was = now;
    if (IsRectEmpty(&now)) {
        c.iconTitles.erase(child);
    }
}

void PaintIconTitles(const Client& c, HDC dc) {
    TitleFont font(dc);
    for (HWND child : c.children) {
        RECT r = IconTitleRect(child);
        if (IsRectEmpty(&r)) {
            continue;
        }
        const bool active = child == c.active;
        if (active) {
            FillRect(dc, &r, GetSysColorBrush(COLOR_ACTIVECAPTION));
        }
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
        // A title too long for its place shows its beginning.
        const std::string text = TextOf(child);
        SIZE extent{0, 0};
        GetTextExtentPoint(dc, text.c_str(), int(text.size()), &extent);
        RECT inner = r;
        InflateRect(&inner, -2, 0);
        const UINT align = extent.cx <= inner.right - inner.left ? DT_CENTER : DT_LEFT;
        DrawText(dc, text.c_str(), int(text.size()), &inner,
                 align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

}  // namespace platform::mdi
