/*
 * Builds a group of bitmap radio items, one for each index below count, and sizes it once the
 * margins and items are in place.
 */
#include "scenekit/tool_btn_set.h"

#include "scenekit/obj_window.h"
#include "scenekit/tool_btn_set_item.h"

TToolBtnSet::TToolBtnSet(TObjWindow* parent, int id, const TRect& rect, int count, int selected,
                         int numOfCols, const int* colSizes)
    : TGroupBoxWithItems(parent, id, rect, count, selected, numOfCols, colSizes) {
    SetMargins(3, 3, 3, 3);
    for (int i = 0; i < count; ++i) {
        // A selected index outside 0 to count - 1 leaves every item off.
        AddItem(new TBmpRBImpl(parent, TRect(), ItemId(i), i == selected ? 1 : 0,
                               parent ? parent->GetModule() : nullptr, this));
    }
    SetupSize();
}
