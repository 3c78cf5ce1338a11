// TGroupBoxWithItems: a group box of switch items in columns that is an integer control of the
// host: its value is the index of the selected item. The items are siblings of the group box in
// the parent window (the parent owns them); item i of a group with id N has the id N + 2 + i,
// and the group's caption is string N + 1 of the parent's module.
#pragma once

#include <cstdint>
#include <vector>

#include "hostlink/control_bases.h"
#include "scenekit/event.h"
#include "scenekit/group_box.h"

class TObjSwitchBase;
class TEvInfoBase;

class TGroupBoxWithItems : public TObjGroupBox, public TIntegerControlBase {
  public:
    // colSizes: items in each column, or null for columns of equal length; kept, not copied.
    TGroupBoxWithItems(TObjWindow* parent, int id, const TRect& rect, int count, int selected,
                       int numOfCols, const int* colSizes);

    using TObjGroupBox::GetId;

    // Places the items in their columns and sets the group's height.
    void SetupSize();
    void SetupWindow() override;

    // An item of the group was checked, by the user or by the program.
    void SelectionChanged(int itemId) override;
    // Selects the item at index by the program; an index outside 0 .. count - 1 is ignored.
    void SetState(int index, TEvent ev);
    void RfSetState(const TEvInfoBase* info);  // int payload

    int CanSet() const override;
    void Set(short index) override;
    short Get() const override { return selection; }
    short Min() const override { return 0; }
    short Max() const override { return short(count - 1); }
    int IsCorrect(short v) const override { return v >= 0 && v < count; }

    int GetCount() const { return count; }
    const std::vector<TObjSwitchBase*>& GetItems() const { return items; }
    int ItemId(int index) const { return Attr.Id + 2 + index; }

  protected:
    void EvEnable(bool enabled);
    void EvShowWindow(bool show, uint status);

    // Appends an item (the concrete sets, at construction).
    void AddItem(TObjSwitchBase* item) { items.push_back(item); }
    void SetMargins(int left, int top, int right, int bottom);

  private:
    // Reports the selection to the host and raises ev with it.
    void Report(TEvent ev);

    std::vector<TObjSwitchBase*> items;
    std::int16_t count;
    std::int16_t selection;
    std::int16_t numOfCols;
    const int* colSizes;
    std::int16_t marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    std::int16_t reporting = 1;

    DECLARE_RESPONSE_TABLE(TGroupBoxWithItems);
};
