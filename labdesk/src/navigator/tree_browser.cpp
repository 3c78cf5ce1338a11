// The navigator's list of places.
#include "tree_browser.h"

#include "labdesk_state.h"
#include "node_description.h"
#include "node_reference.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "tree_frame.h"
#include "tree_of_nodes.h"
#include "tree_record.h"

DEFINE_RESPONSE_TABLE1(TTreeBrowser, TListBox)
    EV_WM_LBUTTONDOWN
    EV_WM_KEYDOWN
    EV_WM_CHAR
    EV_NOTIFY_AT_CHILD(LBN_SELCHANGE, CmSelChange)
    EV_NOTIFY_AT_CHILD(LBN_DBLCLK, CmDblClk)
END_RESPONSE_TABLE;

namespace {

// A marker that cannot be loaded becomes null, which DrawItem tests; the list then works without
// that picture.
std::unique_ptr<TIcon> LoadMarker(int id) {
    try {
        return std::make_unique<TIcon>(GetLabdeskModule(), TResId(id));
    } catch (const TXGdi&) {
        return nullptr;
    }
}

}  // namespace

TTreeBrowser::TTreeBrowser(TTreeFrame* frame, TSize size, TTreeOfNodes* tree, int treeLines,
                           int showAll)
    : TListBox(nullptr, kId, 0, 0, size.cx, size.cy),
      ExpandedMarker(LoadMarker(IDI_NODE_EXPANDED)),
      CollapsedMarker(LoadMarker(IDI_NODE_COLLAPSED)),
      Frame(frame),
      Tree(tree),
      TreeLines(std::int16_t(treeLines)),
      ShowAll(std::int16_t(showAll)) {
    // Without LBS_HASSTRINGS the list box keeps the lParam of LB_INSERTSTRING as item data instead
    // of copying text. Sorting is off because line n of the list box must stay Lines[n].
    // LBS_NOTIFY is what makes it report the selection changes and double clicks in the response
    // table.
    Attr.Style = (Attr.Style & ~DWORD(LBS_SORT | LBS_HASSTRINGS)) | LBS_NOTIFY |
                 LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT;
}

TTreeBrowser::~TTreeBrowser() = default;

void TTreeBrowser::SetupWindow() {
    TListBox::SetupWindow();
    if (Tree) {
        InsertChildren(&Tree->GetRoot(), 0, -1);
    }
}

void TTreeBrowser::MeasureItem(MEASUREITEMSTRUCT& measureInfo) {
    measureInfo.itemHeight = kLineHeight;
}

TTreeBrowser::TItem* TTreeBrowser::ItemAt(int index) const {
    if (index < 0 || index >= int(Lines.size())) {
        return nullptr;
    }
    return Lines[std::size_t(index)].get();
}

void TTreeBrowser::InsertChildren(TNodeReference* place, int level, int index) {
    if (!place) {
        return;
    }
    for (const auto& child : place->GetChildren()) {
        if (!ShowAll && child->GetVisibility() == nvHidden) {
            continue;
        }
        const int at = index + 1;
        auto item = std::make_unique<TItem>(TItem{child.get(), std::int16_t(level), 0});
        const LPARAM data = reinterpret_cast<LPARAM>(item.get());
        // Lines owns the item through a pointer, so the address given to the list box stays good
        // when the vector grows. It is filled before the message goes out, so a handler called
        // during the insertion already finds the new item.
        Lines.insert(Lines.begin() + at, std::move(item));
        if (HWindow) {
            SendMessage(LB_INSERTSTRING, WPARAM(at), data);
        }
        index = at;
    }
}

void TTreeBrowser::RemoveLine(int index) {
    // The list box lets go of the line first, because the erase below destroys the item its data
    // points to.
    if (HWindow) {
        SendMessage(LB_DELETESTRING, WPARAM(index));
    }
    Lines.erase(Lines.begin() + index);
}

bool TTreeBrowser::Expandable(const TNodeReference* place) const {
    return place->HasChildren() && (place->GetVisibility() != nvClosed || ShowAll);
}

void TTreeBrowser::Toggle(int index) {
    TItem* item = ItemAt(index);
    if (!item || !Expandable(item->place)) {
        return;
    }
    // Painting is held back while lines come and go one by one, and switched on again at the end.
    if (HWindow) {
        SendMessage(WM_SETREDRAW, FALSE);
    }
    if (item->expanded) {
        item->expanded = 0;
        // Descendants are the lines that follow with a deeper level. With levels 1, 2, 3, 2, 1,
        // collapsing the first line removes three and stops at the last. The index stays at index
        // + 1 because each removal moves the next line up. Expanded states below are lost with
        // their items, so the children come back collapsed.
        while (TItem* next = ItemAt(index + 1)) {
            if (next->level <= item->level) {
                break;
            }
            RemoveLine(index + 1);
        }
    } else {
        item->expanded = 1;
        InsertChildren(item->place, item->level + 1, index);
    }
    if (HWindow) {
        SendMessage(WM_SETREDRAW, TRUE);
    }
}

void TTreeBrowser::ActivateItem(int index) {
    TItem* item = ItemAt(index);
    if (!item || !item->place->GetDescription()) {
        return;
    }
    TNodeReference* place = item->place;
    if (place->GetDescription()->Activate(place)) {
        // The activation may have changed the lines; toggle the place only where it still is.
        if (ItemAt(index) == item) {
            Toggle(index);
        }
    }
}

void TTreeBrowser::EvLButtonDown(uint modKeys, TPoint& point) {
    // Set before the base class handles the press, since that handling can lead to CmSelChange,
    // which consumes the flag. The column lies at the left edge for every level: x = 41 counts as
    // the marker, x = 42 does not.
    if (point.x < kMarkerColumn) {
        MarkerClickedFlag = 1;
    }
    TListBox::EvLButtonDown(modKeys, point);
}

void TTreeBrowser::Select(int index) {
    // An index without a line, such as -1 from a search that found no parent, leaves the selection
    // alone.
    if (ItemAt(index)) {
        SetSelIndex(index);
    }
}

void TTreeBrowser::ExpandSelected(bool expand) {
    const int index = GetSelIndex();
    const TItem* item = ItemAt(index);
    if (item && (item->expanded != 0) != expand) {
        Toggle(index);
    }
}

// The keys handled here return without reaching the list box, which would otherwise move the
// selection on the left and right arrows.
void TTreeBrowser::EvKeyDown(uint key, uint repeatCount, uint flags) {
    const int index = GetSelIndex();
    const TItem* item = ItemAt(index);
    switch (key) {
        case VK_RETURN:
            ActivateItem(index);
            return;
        case VK_RIGHT:
            if (item && item->expanded) {
                const TItem* next = ItemAt(index + 1);
                // An expanded place may have no child line when all its children are hidden, so
                // the next line counts as a child only if it is deeper.
                if (next && next->level > item->level) {
                    Select(index + 1);
                }
            } else {
                ExpandSelected(true);
            }
            return;
        case VK_LEFT:
            if (item && item->expanded) {
                ExpandSelected(false);
            } else if (item) {
                int parent = index - 1;
                while (ItemAt(parent) && ItemAt(parent)->level >= item->level) {
                    --parent;
                }
                Select(parent);
            }
            return;
        default:
            TListBox::EvKeyDown(key, repeatCount, flags);
    }
}

void TTreeBrowser::EvChar(uint key, uint repeatCount, uint flags) {
    switch (key) {
        case '+':
            ExpandSelected(true);
            return;
        case '-':
            ExpandSelected(false);
            return;
        default:
            TListBox::EvChar(key, repeatCount, flags);
    }
}

void TTreeBrowser::CmSelChange() {
    // Selection changes made with the keyboard come here too; without the flag they do not toggle
    // anything.
    if (MarkerClickedFlag) {
        MarkerClickedFlag = 0;
        Toggle(GetSelIndex());
    }
}

void TTreeBrowser::CmDblClk() {
    if (!MarkerClickedFlag) {
        ActivateItem(GetSelIndex());
    }
}

// `rect` must already be indented to the item's level. Column k lies 17 + 34 * k to the left of
// it: k = 0 belongs to the place itself, higher k to its ancestors. A place with later siblings
// gets a line over the full height, a last child one that ends at the middle, and an ancestor that
// is a last child none. For level 2 with rect.left 110 the columns are at 93 and 59.
void TTreeBrowser::DrawTreeLines(TDC& dc, const TRect& rect, const TItem& item) {
    TPen pen(TColor(::GetSysColor(COLOR_BTNSHADOW)), 1, PS_SOLID);
    dc.SelectObject(pen);
    const int middle = rect.top + rect.Height() / 2;
    dc.MoveTo(rect.left - 17, middle);
    dc.LineTo(rect.left, middle);
    const TNodeReference* p = item.place;
    for (int k = 0; k < item.level && p; ++k) {
        const int x = rect.left - 17 - kIndent * k;
        if (!p->IsLastChild()) {
            dc.MoveTo(x, rect.top);
            dc.LineTo(x, rect.bottom);
        } else if (k == 0) {
            dc.MoveTo(x, rect.top);
            dc.LineTo(x, middle);
        }
        p = p->GetParent();
    }
    // The pen is a local object and must be out of the device context before it is destroyed.
    dc.RestorePen();
}

void TTreeBrowser::DrawItem(DRAWITEMSTRUCT& drawInfo) {
    const TItem* item = ItemAt(int(drawInfo.itemID));
    // An empty list box can ask for item -1 to be drawn; ItemAt answers null for it.
    if (!item) {
        return;
    }
    TDC dc(drawInfo.hDC);
    TRect rect(drawInfo.rcItem);
    if (Frame) {
        dc.FillRect(rect, Frame->GetBkgndBrush());
    } else {
        dc.FillRect(rect, TBrush(TColor(::GetSysColor(COLOR_WINDOW))));
    }

    const TNodeReference* place = item->place;
    if (place->HasChildren() && (place->GetVisibility() == nvShown || ShowAll)) {
        const TIcon* marker = item->expanded ? ExpandedMarker.get() : CollapsedMarker.get();
        if (marker) {
            dc.DrawIcon(rect.left + kMarkerLeft,
                        rect.top + (rect.Height() - TNodeDescription::kPictureSize) / 2, *marker);
        }
    }

    // A level 2 line in a rectangle starting at 0 gets its picture area at 2 * 34 + 42 = 110 and
    // its text at 148.
    rect.left += item->level * kIndent + kMarkerColumn;
    if (TreeLines && item->level != 0) {
        DrawTreeLines(dc, rect, *item);
    }

    TRect textRect = rect;
    textRect.left += kTextOffset;
    const bool selected = (drawInfo.itemState & ODS_SELECTED) != 0;
    TColor oldBk, oldText;
    int oldMode = 0;
    if (selected) {
        dc.FillRect(textRect, TBrush(TColor(::GetSysColor(COLOR_HIGHLIGHT))));
        oldBk = dc.SetBkColor(TColor(::GetSysColor(COLOR_HIGHLIGHT)));
        oldText = dc.SetTextColor(TColor(::GetSysColor(COLOR_HIGHLIGHTTEXT)));
    } else {
        oldMode = dc.SetBkMode(TRANSPARENT);
    }
    if (TNodeDescription* description = place->GetDescription()) {
        description->DrawNode(dc, rect);
    }
    if (drawInfo.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(textRect);
    }
    // Each branch restores just what it changed above, as the device context belongs to the list
    // box.
    if (selected) {
        dc.SetBkColor(oldBk);
        dc.SetTextColor(oldText);
    } else {
        dc.SetBkMode(oldMode);
    }
}
