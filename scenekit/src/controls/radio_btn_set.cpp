/*
 * Fills a group box with radio items, checking the one at the selected index.
 */
#include "scenekit/radio_btn_set.h"

#include "scenekit/obj_window.h"
#include "scenekit/radio_item.h"

TRadioBtnSet::TRadioBtnSet(TObjWindow* parent, int id, const TRect& rect, int count, int selected,
                           int numOfCols, const int* colSizes)
    : TGroupBoxWithItems(parent, id, rect, count, selected, numOfCols, colSizes) {
    SetMargins(4, 0, 4, 0);
    for (int i = 0; i < count; ++i) {
        AddItem(new TRBImpl(parent, TRect(), ItemId(i), i == selected ? 1 : 0,
                            parent ? parent->GetModule() : nullptr, this));
    }
    // Items are created with empty rectangles, so the layout must follow both the margins and the
    // loop.
    SetupSize();
}
