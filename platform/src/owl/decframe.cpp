// TDecoratedFrame: decorations above and below the client window, and the hints of menu items
// and gadgets in the status bar.
#include "owl/decframe.h"

#include <algorithm>

#include "owl/applicat.h"
#include "owl/gadgetwi.h"
#include "owl/statusba.h"

DEFINE_RESPONSE_TABLE1(TDecoratedFrame, TFrameWindow)
    EV_WM_SIZE
    EV_MESSAGE(WM_MENUSELECT, EvMenuSelectMsg)
    EV_MESSAGE(WM_EXITMENULOOP, EvExitMenuLoop)
END_RESPONSE_TABLE;

TDecoratedFrame::TDecoratedFrame() = default;

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* clientWnd,
                                 bool trackMenuSelection, TModule* module) {
    TWindow::Init(parent, title, module);
    TFrameWindow::Init(clientWnd, false);
    Init(trackMenuSelection);
}

void TDecoratedFrame::Init(bool trackMenuSelection) {
    TrackMenuSelection = trackMenuSelection;
}

void TDecoratedFrame::SetupWindow() {
    TFrameWindow::SetupWindow();
    Layout();
}

TWindow* TDecoratedFrame::SetClientWindow(TWindow* clientWnd) {
    TWindow* previous = TFrameWindow::SetClientWindow(clientWnd);
    Layout();
    return previous;
}

// ---- Decorations --------------------------------------------------------------------------

void TDecoratedFrame::DropStale() {
    // A decoration whose object was deleted or moved elsewhere is no longer one.
    std::erase_if(Decorations, [this](const TDecoration& d) {
        return !FirstThat([&](TWindow* w, void*) { return w == d.Window; });
    });
}

void TDecoratedFrame::Insert(TWindow& decoration, TLocation location) {
    DropStale();
    auto it = std::find_if(Decorations.begin(), Decorations.end(),
                           [&](const TDecoration& d) { return d.Window == &decoration; });
    if (it != Decorations.end()) {
        Decorations.erase(it);
    }
    if (decoration.GetParentO() != this) {
        decoration.SetParent(this);
    }
    decoration.Attr.Style = (decoration.Attr.Style & ~DWORD(WS_POPUP)) | WS_CHILD;
    decoration.EnableAutoCreate();
    Decorations.push_back(TDecoration{&decoration, location});
    if (HWindow) {
        if (!decoration.HWindow) {
            decoration.Create();
        }
        Layout();
    }
}

int TDecoratedFrame::DecorationHeight(TWindow& decoration) {
    if (auto* gadgets = dynamic_cast<TGadgetWindow*>(&decoration)) {
        TSize size;
        gadgets->GetDesiredSize(size);
        return size.cy;
    }
    return decoration.HWindow ? decoration.GetWindowRect().Height() : decoration.Attr.H;
}

void TDecoratedFrame::Layout() {
    if (!HWindow || InLayout || ::IsIconic(HWindow)) {
        return;
    }
    InLayout = true;
    DropStale();
    TRect area = GetClientRect();
    const int width = area.Width();
    int top = 0;
    int bottom = area.Height();
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    for (TLocation where : {Top, Bottom}) {
        for (const TDecoration& d : Decorations) {
            TWindow& w = *d.Window;
            if (d.Location != where || !w.HWindow || !(w.GetStyle() & WS_VISIBLE)) {
                continue;
            }
            bool bordered = (w.GetStyle() & WS_BORDER) != 0;
            int bx = bordered ? ::GetSystemMetrics(SM_CXBORDER) : 0;
            int by = bordered ? ::GetSystemMetrics(SM_CYBORDER) : 0;
            int h = std::max(0, DecorationHeight(w));
            if (where == Top) {
                int y = top - by;
                w.SetWindowPos(nullptr, -bx, y, width + 2 * bx, h, flags);
                top = y + h;
            } else {
                int y = bottom - h + by;
                w.SetWindowPos(nullptr, -bx, y, width + 2 * bx, h, flags);
                bottom = y;
            }
        }
    }
    if (ClientWnd && ClientWnd->HWindow) {
        ClientWnd->SetWindowPos(nullptr, 0, top, width, std::max(0, bottom - top), flags);
    }
    InLayout = false;
}

void TDecoratedFrame::EvSize(uint sizeType, TSize& size) {
    TFrameWindow::EvSize(sizeType, size);
    if (sizeType != SIZE_MINIMIZED) {
        Layout();
    }
}

// ---- Hints --------------------------------------------------------------------------------

TStatusBar* TDecoratedFrame::GetStatusBar() const {
    return dynamic_cast<TStatusBar*>(ChildWithId(IDW_STATUSBAR));
}

void TDecoratedFrame::SetHintCommand(int id) {
    TStatusBar* bar = GetStatusBar();
    if (!bar) {
        return;
    }
    if (id <= 0) {
        bar->SetHintText(nullptr);
        return;
    }
    TModule* module = GetModule() ? GetModule() : GetApplicationObject();
    std::string hint;
    if (module) {
        hint = module->LoadString(unsigned(id));
    } else {
        char buffer[256] = {};
        ::LoadString(::GetModuleHandle(nullptr), UINT(id), buffer, int(sizeof buffer));
        hint = buffer;
    }
    bar->SetHintText(hint.c_str());
}

void TDecoratedFrame::EvMenuSelect(UINT_PTR item, uint flags, HMENU hMenu) {
    if (flags == 0xFFFF && !hMenu) {
        SetHintCommand(-1);
        return;
    }
    int id = 0;
    if (flags & (MF_SEPARATOR | MF_SYSMENU)) {
        id = 0;  // no hints for separators and the system menu
    } else if (flags & MF_POPUP) {
        HMENU popup = reinterpret_cast<HMENU>(item);
        UINT first = ::GetMenuItemCount(popup) > 0 ? ::GetMenuItemID(popup, 0) : UINT(-1);
        id = first != UINT(-1) && first > 1 ? int(first) - 1 : 0;
    } else {
        id = int(item & 0xFFFF);
    }
    if (id > 0) {
        SetHintCommand(id);
    } else if (TStatusBar* bar = GetStatusBar()) {
        bar->SetHintText("");  // an item without a hint empties the bar while it is selected
    }
}

LRESULT TDecoratedFrame::EvMenuSelectMsg(WPARAM wParam, LPARAM lParam) {
    if (!TrackMenuSelection) {
        return DefaultProcessing();
    }
    EvMenuSelect(UINT_PTR(wParam), MenuSelectFlags(lParam), MenuSelectMenu(lParam));
    return 0;
}

LRESULT TDecoratedFrame::EvExitMenuLoop(WPARAM, LPARAM) {
    if (TrackMenuSelection) {
        SetHintCommand(-1);
    }
    return DefaultProcessing();
}
