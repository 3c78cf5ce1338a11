// TControl: creation or binding to a dialog's resource control, and owner-draw dispatch.
#include "owl/control.h"

#include <string>

#include "owl/applicat.h"

namespace {

TControl* ControlOf(TWindow* parent, HWND item, UINT id) {
    if (item) {
        if (auto* c = dynamic_cast<TControl*>(TWindow::GetWindowPtr(item))) {
            return c;
        }
    }
    // Before its handle is bound (a list box measuring during its creation) by id.
    return dynamic_cast<TControl*>(parent->ChildWithId(int(SHORT(WORD(id)))));
}

}  // namespace

namespace platform::owl {

bool ForwardOwnerDraw(TWindow* parent, uint msg, WPARAM, LPARAM lParam, LRESULT& result) {
    if (!parent || !lParam) {
        return false;
    }
    // The control's handlers run for the parent's message, whose default is the parent's.
    const auto byParent = [parent] { return parent->DefaultProcessing(); };
    switch (msg) {
        case WM_DRAWITEM: {
            auto& d = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            if (d.CtlType == ODT_MENU)
                return false;
            TControl* c = ControlOf(parent, d.hwndItem, d.CtlID);
            if (!c)
                return false;
            RoutedHandling scope(c, byParent);
            c->DrawItem(d);
            result = TRUE;
            return true;
        }
        case WM_MEASUREITEM: {
            auto& m = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (m.CtlType == ODT_MENU)
                return false;
            TControl* c = ControlOf(parent, nullptr, m.CtlID);
            if (!c)
                return false;
            RoutedHandling scope(c, byParent);
            c->MeasureItem(m);
            result = TRUE;
            return true;
        }
        case WM_COMPAREITEM: {
            auto& ci = *reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
            TControl* c = ControlOf(parent, ci.hwndItem, ci.CtlID);
            if (!c)
                return false;
            RoutedHandling scope(c, byParent);
            result = c->CompareItem(ci);
            return true;
        }
        case WM_DELETEITEM: {
            auto& di = *reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
            TControl* c = ControlOf(parent, di.hwndItem, di.CtlID);
            if (!c)
                return false;
            RoutedHandling scope(c, byParent);
            c->DeleteItem(di);
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

bool& CustomControlsFlag() {
    static bool enabled = false;
    return enabled;
}

}  // namespace platform::owl

TControl::TControl() = default;

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                   TModule* module) {
    InitControl(parent, id, title, x, y, w, h, module);
}

TControl::TControl(TWindow* parent, int resourceId, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
}

TControl::~TControl() = default;

void TControl::InitControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                           TModule* module) {
    TWindow::Init(parent, title, module);
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    FromResource = false;
}

void TControl::InitControlFromResource(TWindow* parent, int resourceId, TModule* module) {
    TWindow::Init(parent, nullptr, module);
    Attr.Id = resourceId;
    Attr.Style = 0;
    FromResource = true;
}

bool TControl::Create() {
    if (HWindow) {
        return true;
    }
    if (!FromResource) {
        return TWindow::Create();
    }
    HWND parent = Parent ? Parent->HWindow : nullptr;
    HWND h = parent ? ::GetDlgItem(parent, Attr.Id) : nullptr;
    if (!h) {
        throw TXWindow(this, "Control " + std::to_string(Attr.Id) +
                                 " is not in the dialog resource of its parent");
    }
    AttachHandle(h);
    SetFlag(wfAlias);  // the dialog made the window and destroys it
    Attr.Style = DWORD(::GetWindowLong(h, GWL_STYLE));
    Title = GetWindowText();
    SetFlag(wfFullyCreated);
    SetupWindow();
    platform::owl::ResumeThrow();
    return true;
}

int TControl::CompareItem(COMPAREITEMSTRUCT&) {
    return 0;
}

void TControl::DeleteItem(DELETEITEMSTRUCT&) {}

void TControl::DrawItem(DRAWITEMSTRUCT& drawInfo) {
    switch (drawInfo.itemAction) {
        case ODA_DRAWENTIRE:
            ODADrawEntire(drawInfo);
            break;
        case ODA_FOCUS:
            ODAFocus(drawInfo);
            break;
        case ODA_SELECT:
            ODASelect(drawInfo);
            break;
        default:
            break;
    }
}

void TControl::MeasureItem(MEASUREITEMSTRUCT&) {}
void TControl::ODADrawEntire(DRAWITEMSTRUCT&) {}
void TControl::ODAFocus(DRAWITEMSTRUCT&) {}
void TControl::ODASelect(DRAWITEMSTRUCT&) {}

void TApplication::EnableCustomControls(bool enable, uint) {
    platform::owl::CustomControlsFlag() = enable;
}

bool TApplication::CustomControlsEnabled() const {
    return platform::owl::CustomControlsFlag();
}
