// System metrics and system colours with the Windows 3.1 values (VGA) and default colour scheme.
#include <array>

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "user/user_state.h"

namespace {

// Both arrays are indexed by COLOR_x, so the order of the initialisers matters. The extra element
// is there because COLOR_ENDCOLORS is itself a valid index.
struct SysColors {
    std::array<COLORREF, COLOR_ENDCOLORS + 1> colors{
        RGB(192, 192, 192),  // COLOR_SCROLLBAR
        RGB(192, 192, 192),  // COLOR_BACKGROUND
        RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
        RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
        RGB(255, 255, 255),  // COLOR_MENU
        RGB(255, 255, 255),  // COLOR_WINDOW
        RGB(0, 0, 0),        // COLOR_WINDOWFRAME
        RGB(0, 0, 0),        // COLOR_MENUTEXT
        RGB(0, 0, 0),        // COLOR_WINDOWTEXT
        RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
        RGB(255, 251, 240),  // COLOR_APPWORKSPACE
        RGB(0, 0, 128),      // COLOR_HIGHLIGHT
        RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),  // COLOR_BTNFACE
        RGB(128, 128, 128),  // COLOR_BTNSHADOW
        RGB(128, 128, 128),  // COLOR_GRAYTEXT
        RGB(0, 0, 0),        // COLOR_BTNTEXT
        RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    };
    // Slots stay null until GetSysColorBrush is first asked for that colour.
    std::array<HBRUSH, COLOR_ENDCOLORS + 1> brushes{};
};

// Built on first use, so a colour can be asked for while other globals are still being
// constructed, whatever their order.
SysColors& Colors() {
    static SysColors c;
    return c;
}

// Lets the drawing calls take (HBRUSH)(COLOR_x + 1) as the brush of system colour x, from the
// moment the library is loaded.
[[maybe_unused]] const bool g_lookupInstalled = [] {
    // The variable exists only so that its initialiser makes this call; its value carries no
    // information.
    platform::gdi::SetSysColorLookup(&GetSysColor);
    return true;
}();

// A system colour brush: never deleted by DeleteObject, remade when the colour changes.
HBRUSH MakeBrush(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    if (auto* o = platform::gdi::FindObject(b)) {
        o->stock = true;
    }
    return b;
}

}  // namespace

// Only the screen size is read at run time; the other metrics are constants. An unknown index
// gives 0, which a caller cannot tell from a metric that is really 0.
int GetSystemMetrics(int index) {
    SIZE screen = platform::gdi::ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
            return int(screen.cx);
        case SM_CYSCREEN:
            return int(screen.cy);
        case SM_CXVSCROLL:
            return 17;
        case SM_CYHSCROLL:
            return 17;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
            return 1;
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
            return 4;
        case SM_CYDLGFRAME:
            return 4;
        case SM_CYVTHUMB:
            return 17;
        case SM_CXHTHUMB:
            return 17;
        case SM_CXICON:
            return 32;
        case SM_CYICON:
            return 32;
        case SM_CXCURSOR:
            return 32;
        case SM_CYCURSOR:
            return 32;
        case SM_CYMENU:
            return 18;
        case SM_CXFULLSCREEN:
            return int(screen.cx);
        case SM_CYFULLSCREEN:
            // The screen height less the SM_CYCAPTION height of 20, so 480 lines leave 460. The
            // two numbers have to change together.
            return int(screen.cy) - 20;
        case SM_CYKANJIWINDOW:
            return 0;
        case SM_MOUSEPRESENT:
            return 1;
        case SM_CYVSCROLL:
            return 17;
        case SM_CXHSCROLL:
            return 17;
        case SM_DEBUG:
            return 0;
        case SM_SWAPBUTTON:
            return 0;
        case SM_CXMIN:
            return 100;
        case SM_CYMIN:
            return 27;
        case SM_CXSIZE:
            return 18;
        case SM_CYSIZE:
            return 18;
        case SM_CXFRAME:
            return 4;
        case SM_CYFRAME:
            return 4;
        case SM_CXMINTRACK:
            return 100;
        case SM_CYMINTRACK:
            return 27;
        case SM_CXDOUBLECLK:
            return 4;
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXICONSPACING:
            return 68;
        case SM_CYICONSPACING:
            return 72;
        case SM_MENUDROPALIGNMENT:
            return 0;
        case SM_PENWINDOWS:
            return 0;
        case SM_DBCSENABLED:
            return 0;
        // A fixed answer, like SM_MOUSEPRESENT; no device is asked.
        case SM_CMOUSEBUTTONS:
            return 3;
        default:
            return 0;
    }
}

// An index out of range gives 0, which is also the value of black, so the result does not show the
// error.
COLORREF GetSysColor(int index) {
    if (index < 0 || index > COLOR_ENDCOLORS) {
        return 0;
    }
    return Colors().colors[std::size_t(index)];
}

// Returns one shared brush per colour, made on first request and kept for later calls.
HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index > COLOR_ENDCOLORS) {
        return nullptr;
    }
    SysColors& c = Colors();
    // A reference into the cache, so that the assignment below also stores the new brush.
    HBRUSH& b = c.brushes[std::size_t(index)];
    // The handle is checked again on every call; if it no longer names a brush, a new one is made
    // in the current colour.
    if (!b || !platform::gdi::FindBrush(b)) {
        b = MakeBrush(c.colors[std::size_t(index)]);
    }
    return b;
}

// Stores the colours, recolours the cached brushes, then tells the top-level windows and asks for
// a repaint. A count of 0 is valid even with null arrays and still sends the notice and repaints.
BOOL SetSysColors(int count, const int* indexes, const COLORREF* colors) {
    if (count < 0 || (count > 0 && (!indexes || !colors))) {
        return FALSE;
    }
    SysColors& c = Colors();
    for (int i = 0; i < count; ++i) {
        int idx = indexes[i];
        // A bad index is skipped and the others still apply. If an index occurs twice, the later
        // entry wins.
        if (idx < 0 || idx > COLOR_ENDCOLORS) {
            continue;
        }
        c.colors[std::size_t(idx)] = colors[i];
        // The brush is recoloured in place, so handles already given out stay valid and paint in
        // the new colour. If the slot has no brush yet, GetSysColorBrush later makes one from the
        // colour stored above.
        if (auto* brush = platform::gdi::FindBrush(c.brushes[std::size_t(idx)])) {
            brush->color = colors[i];
        }
    }
    // Walks a copy, because a window procedure may create or destroy top-level windows while
    // handling the message, which would upset a loop over the live list. For a window destroyed
    // meanwhile, SendMessage finds nothing and returns 0.
    for (HWND h : std::vector<HWND>(platform::user::S().topLevels)) {
        SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
    }
    // Comes after the notices, so that windows can renew colours or brushes of their own before
    // they are asked to redraw.
    InvalidateRect(nullptr, nullptr, TRUE);
    return TRUE;
}
