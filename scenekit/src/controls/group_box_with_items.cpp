/*
 * Lays out a set of switches in columns inside a group box and tracks which one is selected. Items
 * are added first, then SetupSize places them and fits the box height around them. A user's choice
 * arrives through SelectionChanged and a programmed one through SetState; both end in Report,
 * which informs the host and then raises the event. Graying and showing the box are passed on to
 * the items.
 */
#include "scenekit/group_box_with_items.h"

#include <algorithm>

#include "classlib/checks.h"
#include "hostlink/display_settings.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/obj_switch.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\ORBTNSET";
}  // namespace

DEFINE_RESPONSE_TABLE1(TGroupBoxWithItems, TObjGroupBox)
    EV_WM_ENABLE
    EV_WM_SHOWWINDOW
END_RESPONSE_TABLE;

// Ids are laid out in a row: for a box with id 100 the caption uses 101 and the items start at
// 102. The colSizes array is read later by SetupSize, so it must still be valid then.
TGroupBoxWithItems::TGroupBoxWithItems(TObjWindow* parent, int id, const TRect& rect,
                                       int btnQuantity, int btnSelected, int numOfCols,
                                       const int* colSizes)
    : TObjGroupBox(parent, id, rect,
                   TmpString(id + 1, parent ? parent->GetModule() : nullptr).c_str(),
                   TButtonStyle::style == 1 ? rsOutline : rsEtchedSunken),
      TIntegerControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      count(std::int16_t(btnQuantity)),
      selection(std::int16_t(btnSelected)),
      numOfCols(std::int16_t(numOfCols)),
      colSizes(colSizes) {
    PRECONDITION(btnSelected >= 0 && btnSelected < btnQuantity,
                 "btnSelected >= 0 && btnSelected < btnQuantity");
    PRECONDITION(numOfCols <= btnQuantity, "numOfCols <= btnQuantity");
    items.reserve(std::size_t(std::max(btnQuantity, 0)));
}

void TGroupBoxWithItems::SetMargins(int left, int top, int right, int bottom) {
    marginLeft = std::int16_t(left);
    marginTop = std::int16_t(top);
    marginRight = std::int16_t(right);
    marginBottom = std::int16_t(bottom);
}

void TGroupBoxWithItems::SetupSize() {
    const TRect inner = GetInnerRect();
    const int cols = std::max<int>(numOfCols, 1);
    const int w = (inner.Width() - marginLeft - marginRight) / cols;
    const int n = int(items.size());
    int placed = 0;
    int bottom = marginTop + inner.top;
    for (int c = 0; c < cols && placed < n; ++c) {
        // Without colSizes the columns take n / cols rounded up and the last one gets the rest: 7
        // items in 3 columns give 3, 3 and 1.
        int inColumn = colSizes ? colSizes[c] : c == cols - 1 ? n - placed : (n - 1) / cols + 1;
        // Keeps a size table that asks for too much within the items left: sizes 4 and 4 with 5
        // items place 4 and 1.
        inColumn = std::clamp(inColumn, 0, n - placed);
        int y = marginTop + inner.top;
        for (int k = 0; k < inColumn; ++k, ++placed) {
            TWindowAttr& a = items[std::size_t(placed)]->Attr;
            // The coordinates are relative to the parent window, not to the box, so the box's own
            // origin is added.
            a.X = Attr.X + inner.left + marginLeft + w * c;
            a.Y = Attr.Y + y;
            a.W = w;
            y += a.H;
        }
        bottom = std::max(bottom, y);
    }
    // The tallest column decides the height; the 2 extra pixels match the frame inset taken off in
    // GetInnerRect.
    frameRect.bottom = bottom + marginBottom + 2;
    Attr.H = frameRect.bottom;
}

void TGroupBoxWithItems::SetupWindow() {
    const bool grayed = IsGrayed();
    const bool works = WorksNow();
    for (TObjSwitchBase* item : items) {
        item->Gray(grayed ? 1 : 0);
        // The style bits repeat the gray and work states, so an item window created after this
        // starts out disabled or hidden as needed.
        item->Attr.Style =
            grayed ? item->Attr.Style | WS_DISABLED : item->Attr.Style & ~DWORD(WS_DISABLED);
        item->EnableWork(works ? 1 : 0);
        item->Attr.Style =
            works ? item->Attr.Style | WS_VISIBLE : item->Attr.Style & ~DWORD(WS_VISIBLE);
    }
    TObjGroupBox::SetupWindow();
}

void TGroupBoxWithItems::EvEnable(bool enabled) {
    TObjGroupBox::EvEnable(enabled);
    for (TObjSwitchBase* item : items) {
        item->Gray(enabled ? 0 : 1);
    }
}

void TGroupBoxWithItems::EvShowWindow(bool show, uint) {
    DefaultProcessing();
    for (TObjSwitchBase* item : items) {
        item->EnableWork(show ? 1 : 0);
    }
}

void TGroupBoxWithItems::SelectionChanged(int itemId) {
    TObjGroupBox::SelectionChanged(itemId);
    const int index = itemId - Attr.Id - 2;
    if (index == selection || index < 0 || index >= count) {
        return;
    }
    selection = std::int16_t(index);
    // SetState clears this flag while it checks an item, so the selection is recorded here but
    // reported only once, by SetState with its own event.
    if (reporting == 0) {
        return;
    }
    Report(TEvent::evDefault);
}

void TGroupBoxWithItems::SetState(int index, TEvent ev) {
    if (index == selection || index < 0 || index >= int(items.size())) {
        return;
    }
    // The old item is unchecked while it is still the current selection, so a SelectionChanged
    // call for it is ignored as a repeat. The new index is not stored here: that is left to the
    // SelectionChanged call that SetCheck makes on the group.
    if (selection >= 0 && selection < int(items.size())) {
        items[std::size_t(selection)]->SetCheck(BF_UNCHECKED);
    }
    reporting = 0;
    items[std::size_t(index)]->SetCheck(BF_CHECKED);
    reporting = 1;
    Report(ev);
}

void TGroupBoxWithItems::RfSetState(const TEvInfoBase* info) {
    if (const TEvInfo<int>* value = EvInfoCast<int>(info, kSource, 144)) {
        SetState(*value->GetData(), value->GetEvent());
    }
}

int TGroupBoxWithItems::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

void TGroupBoxWithItems::Set(short index) {
    // Requests are dropped unless the window exists, is enabled and works now; RfSetState goes to
    // SetState without this check.
    if (CanSet()) {
        SetState(index, TEvent::evSet);
    }
}

void TGroupBoxWithItems::Report(TEvent ev) {
    if (THostWindow* host = GetHost()) {
        host->ICChanged(Attr.Id, selection, 1);
    }
    const int value = selection;
    RaiseEvent(ev, TEvInfo<int>(&value));
}
