// TTreeBrowser: the navigator's owner-drawn list box. One line per listed place: the marker of a
// place with children (expanded or collapsed), optional tree lines, the node's picture and name.
// A double click or Enter activates a node; a click in the marker column, '+' and '-' or the right
// and left arrows expand and collapse it. The right arrow on an expanded place goes to its first
// child, the left arrow on a place that is not expanded goes to its parent; up and down move the
// selection as in any list box.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "owl/listbox.h"

class TIcon;
class TNodeReference;
class TTreeFrame;
class TTreeOfNodes;

class TTreeBrowser : public TListBox {
  public:
    static constexpr int kId = 10;
    static constexpr int kLineHeight = 34;
    static constexpr int kMarkerColumn = 42;
    static constexpr int kMarkerLeft = 5;
    static constexpr int kIndent = 34;
    static constexpr int kTextOffset = 38;

    struct TItem {
        TNodeReference* place;
        std::int16_t level;     // 0 for children of the root
        std::int16_t expanded;  // non-zero while the place's children are listed
    };

    TTreeBrowser(TTreeFrame* frame, TSize size, TTreeOfNodes* tree, int treeLines, int showAll);
    ~TTreeBrowser() override;

    void SetupWindow() override;
    void MeasureItem(MEASUREITEMSTRUCT& measureInfo) override;
    void DrawItem(DRAWITEMSTRUCT& drawInfo) override;

    // The item of a line; null for a negative index or one past the lines.
    TItem* ItemAt(int index) const;
    // Lists the children of `place` at `level` after line `index` (-1: at the top), skipping
    // hidden places unless all are shown.
    void InsertChildren(TNodeReference* place, int level, int index);
    // Expands or collapses the place of a line.
    void Toggle(int index);
    // Activates the node of a line; a non-zero answer toggles it.
    void ActivateItem(int index);

    void SetFrame(TTreeFrame* frame) { Frame = frame; }
    bool MarkerClicked() const { return MarkerClickedFlag != 0; }
    bool ShowsAll() const { return ShowAll != 0; }
    int LineCount() const { return int(Lines.size()); }

    void EvLButtonDown(uint modKeys, TPoint& point);
    void EvKeyDown(uint key, uint repeatCount, uint flags);
    void EvChar(uint key, uint repeatCount, uint flags);
    void CmSelChange();
    void CmDblClk();

  private:
    // Whether the place shows a marker and can be expanded.
    bool Expandable(const TNodeReference* place) const;
    void DrawTreeLines(TDC& dc, const TRect& rect, const TItem& item);
    void RemoveLine(int index);
    // Expands (or collapses) the selected place when it is not so already.
    void ExpandSelected(bool expand);
    void Select(int index);

    std::unique_ptr<TIcon> ExpandedMarker;
    std::unique_ptr<TIcon> CollapsedMarker;
    TTreeFrame* Frame;
    TTreeOfNodes* Tree;
    std::int16_t MarkerClickedFlag = 0;
    std::int16_t TreeLines;
    std::int16_t ShowAll;
    std::vector<std::unique_ptr<TItem>> Lines;  // in line order; each line's item data

    DECLARE_RESPONSE_TABLE(TTreeBrowser);
};
