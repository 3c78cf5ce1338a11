// The navigator: the frame and its owner-drawn browser, expanding and collapsing places by
// double clicks and marker clicks, hidden and closed places, tree lines and colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostlink/string_helpers.h"
#include "navigator_test_data.h"
#include "tree_record.h"
#include "node_description.h"
#include "node_reference.h"
#include "owl/mdi.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "platform/msgbox_script.h"
#include "tree_browser.h"
#include "tree_frame.h"
#include "tree_of_nodes.h"

namespace {

namespace h = platform::harness;
using navtest::Section;
using navtest::TreeRow;

constexpr int kLine = TTreeBrowser::kLineHeight;

// Parent 0 puts the place at the top level. Its name is string 3023, which the tests expect to
// read "ph.mh.acceleration".
TreeRow Simulation(std::int32_t id, std::int32_t parent, std::int32_t visibility = 0) {
    return TreeRow{1, id, parent, visibility, 0, 0, 0, 3023};  // no simulation list: no entry
}

// Fixture: Open() turns records into bytes, bytes into a TTreeOfNodes, and shows that in a
// TTreeFrame, whose browser the helpers then click and read. Lines are counted from 0 at the top
// of the window, so the helpers assume a list that is not scrolled.
class Navigator : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::msgbox::Reset();
        client_ = new TMDIClient;
        desk_ = h::OpenTestDesktop("Lumetra", TResId(0), *client_, 900, 700);
    }
    // The frame was given tree_.get(), so the windows are taken down here while the tree still
    // exists.
    void TearDown() override { desk_.reset(); }

    // Opens the navigator on a tree of these records.
    void Open(const std::vector<TreeRow>& rows, int treeLines = 1, int showAll = 0) {
        const navtest::Bytes bytes = navtest::TreeFile(rows);
        tree_ = TTreeOfNodes::FromBytes(bytes.data(), bytes.size());
        frame_ =
            new TTreeFrame(*client_, "Navigator", TSize(400, 300), tree_.get(), treeLines, showAll);
        frame_->Create();
        h::PumpUntilIdle();
        browser_ = frame_->GetBrowser();
        ASSERT_NE(browser_, nullptr);
        ASSERT_TRUE(browser_->GetHandle());
    }

    HWND List() const { return browser_->GetHandle(); }
    POINT At(int line, int x) const { return POINT{x, line * kLine + kLine / 2}; }
    void Click(int line, int x) {
        h::AdvanceTime(1000);  // no double click with the previous click
        h::Click(List(), At(line, x));
        h::PumpUntilIdle();
    }
    void DoubleClick(int line, int x) {
        h::AdvanceTime(1000);
        h::DoubleClick(List(), At(line, x));
        h::PumpUntilIdle();
    }
    // The names shown, with their levels.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        // ItemAt() gives null past the last line, which ends the loop. The number found is then
        // checked against the list box's own count, so the browser's items and the window's cannot
        // drift apart unnoticed.
        for (int i = 0; browser_->ItemAt(i); ++i) {
            const TTreeBrowser::TItem* item = browser_->ItemAt(i);
            out.push_back(std::to_string(item->level) + ":" +
                          item->place->GetDescription()->GetName());
        }
        EXPECT_EQ(int(out.size()), int(browser_->SendMessage(LB_GETCOUNT)));
        return out;
    }
    std::size_t Boxes() const { return platform::msgbox::ShownBoxes().size(); }
    COLORREF Pixel(int x, int y) const { return h::GetWindowPixel(List(), x, y); }
    // Whether the marker column of a line shows anything but the background.
    bool HasMarker(int line) const {
        const COLORREF bg = ::GetSysColor(COLOR_WINDOW);
        for (int y = line * kLine; y < (line + 1) * kLine; ++y) {
            for (int x = 0; x < TTreeBrowser::kMarkerColumn; ++x) {
                if (Pixel(x, y) != bg) {
                    return true;
                }
            }
        }
        return false;
    }

    // Declared first so that it is destroyed last, after the desk and the tree.
    h::Session session_;
    std::unique_ptr<TTreeOfNodes> tree_;
    std::unique_ptr<TMDIFrame> desk_;
    TMDIClient* client_ = nullptr;
    TTreeFrame* frame_ = nullptr;
    TTreeBrowser* browser_ = nullptr;
};

// Names of the program's string table: 3001 "Механика" and so on.
std::string N(int level, int id) {
    // The name is read from the string table, so the expected lines hold whatever the table says:
    // N(1, 3002) is "1:" followed by string 3002.
    return std::to_string(level) + ":" + TmpString(id, &GetLabdeskModule());
}

TEST_F(Navigator, ASectionExpandsAndCollapsesByDoubleClick) {
    Open({Section(1, 0, 3001), Section(2, 1, 3002), Section(3, 1, 3003), Section(4, 2, 3004),
          Section(5, 0, 3005)});
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(0, 3005)}));
    EXPECT_EQ(browser_->ItemAt(-1), nullptr);
    EXPECT_EQ(browser_->ItemAt(2), nullptr);

    // x = 200 lies right of the marker column, so this is an activation, and activating a section
    // expands it.
    DoubleClick(0, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(1, 3002), N(1, 3003), N(0, 3005)}));
    DoubleClick(1, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(1, 3002), N(2, 3004), N(1, 3003),
                                                 N(0, 3005)}));
    // Collapsing removes every deeper line below it, and only those.
    DoubleClick(0, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(0, 3005)}));
    EXPECT_FALSE(browser_->ItemAt(0)->expanded);
    // Expanding again lists the children collapsed.
    DoubleClick(0, 200);
    // 3002 was open when its parent was collapsed; it comes back closed, so 3004 is not listed.
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(1, 3002), N(1, 3003), N(0, 3005)}));
    EXPECT_EQ(Boxes(), 0u);
}

// The keys the navigator's help names: Enter activates, '+' and '-' (keypad or main keyboard) and
// the arrows expand and collapse, up and down move the selection.
TEST_F(Navigator, KeysExpandCollapseActivateAndMove) {
    Open({Section(1, 0, 3001), Section(2, 1, 3002), Section(4, 2, 3004), Simulation(3, 1),
          Section(5, 0, 3005)});
    ::SetFocus(List());
    browser_->SetSelIndex(0);
    const std::vector<std::string> collapsed{N(0, 3001), N(0, 3005)};
    const std::vector<std::string> expanded{N(0, 3001), N(1, 3002), N(1, 3023), N(0, 3005)};
    const std::vector<std::string> nested{N(0, 3001), N(1, 3002), N(2, 3004), N(1, 3023),
                                          N(0, 3005)};
    struct TStep {
        const char* what;
        UINT key;           // a key pressed, or 0
        const char* typed;  // else text typed
        std::vector<std::string> lines;
        int selected;
    };
    // Each step starts from the lines and selection the one before left, so the order matters. The
    // right arrow first opens 3001, then moves to 3002; the left arrow goes back to 3001, then
    // closes it. The last step finds 3002 selected and collapsed, with 3004 below it in the tree:
    // the arrow opens it and the selection stays at 1.
    const TStep steps[] = {
        {"keypad plus expands", VK_ADD, nullptr, expanded, 0},
        {"plus again keeps it expanded", VK_ADD, nullptr, expanded, 0},
        {"keypad minus collapses", VK_SUBTRACT, nullptr, collapsed, 0},
        {"minus again keeps it collapsed", VK_SUBTRACT, nullptr, collapsed, 0},
        {"typed plus expands", 0, "+", expanded, 0},
        {"typed minus collapses", 0, "-", collapsed, 0},
        {"right expands", VK_RIGHT, nullptr, expanded, 0},
        {"right on an expanded place goes to its first child", VK_RIGHT, nullptr, expanded, 1},
        {"left on a collapsed place goes to its parent", VK_LEFT, nullptr, expanded, 0},
        {"left collapses", VK_LEFT, nullptr, collapsed, 0},
        {"left on a top place stays", VK_LEFT, nullptr, collapsed, 0},
        {"Enter activates a section: it expands", VK_RETURN, nullptr, expanded, 0},
        {"down moves as in a list box", VK_DOWN, nullptr, expanded, 1},
        {"down again", VK_DOWN, nullptr, expanded, 2},
        {"up", VK_UP, nullptr, expanded, 1},
        {"right on a place without children stays",
         VK_RIGHT,
         nullptr,
         {N(0, 3001), N(1, 3002), N(2, 3004), N(1, 3023), N(0, 3005)},
         1},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.key) {
            h::KeyPress(step.key);
        } else {
            h::TypeText(step.typed);
        }
        h::PumpUntilIdle();
        EXPECT_EQ(Lines(), step.lines);
        EXPECT_EQ(browser_->GetSelIndex(), step.selected);
    }
    EXPECT_EQ(Boxes(), 0u);
    // Enter on the simulation activates it: without an installed simulation it says so.
    browser_->SetSelIndex(3);
    // The last step left 3001, 3002, 3004 and 3023 listed, so index 3 is the simulation.
    h::KeyPress(VK_RETURN);
    h::PumpUntilIdle();
    EXPECT_EQ(Boxes(), 1u);
}

TEST_F(Navigator, AnEmptyTreeGivesAnEmptyListAndClicksDoNothing) {
    Open({});
    EXPECT_TRUE(Lines().empty());
    DoubleClick(0, 200);
    Click(0, 10);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Boxes(), 0u);
}

// A click at x = 20 falls in the marker column and sets a flag; the change of selection that
// follows toggles the line and clears the flag, which is why the line must not be selected
// beforehand.
TEST_F(Navigator, AMarkerClickOnAnUnselectedLineTogglesWithoutActivating) {
    // A simulation without entry says so when it is activated.
    Open({Simulation(1, 0), Section(2, 1, 3002), Section(3, 0, 3003)});
    ASSERT_EQ(Lines().size(), 2u);
    Click(0, 20);
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_FALSE(browser_->MarkerClicked());
    Click(2, 20);  // a line without children: selected, nothing to toggle
    EXPECT_EQ(Lines().size(), 3u);
    Click(0, 20);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Boxes(), 0u);
    // A double click beside the marker column activates.
    DoubleClick(0, 200);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text, "No simulation for this node");
}

// Without a change of selection the flag is not cleared: it survives the double click, holds back
// the activation, and acts when the selection next changes.
TEST_F(Navigator, AMarkerClickOnTheSelectedLineLeavesTheFlagForTheNextSelection) {
    Open({Section(1, 0, 3001), Section(2, 1, 3002), Simulation(3, 0), Section(4, 3, 3004)});
    ASSERT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), "0:ph.mh.acceleration"}));
    Click(1, 200);  // selects the simulation
    EXPECT_EQ(browser_->GetSelIndex(), 1);
    Click(1, 20);  // the selection does not change: nothing happens, the flag stays
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(browser_->MarkerClicked());
    DoubleClick(1, 200);  // not activated while the flag is set
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_TRUE(browser_->MarkerClicked());
    // x = 200 is outside the marker column, yet 3001 opens, because the flag from the earlier
    // marker click is still set.
    Click(0, 200);  // the next selection change toggles the new selection
    EXPECT_FALSE(browser_->MarkerClicked());
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(1, 3002), "0:ph.mh.acceleration"}));
}

// A hidden place is left out with all below it, so 3003 and 3004 are absent. A closed one is
// listed but shows no marker and cannot be opened, though it has child 3006.
TEST_F(Navigator, HiddenAndClosedPlacesWhileShowAllIsOff) {
    const std::vector<TreeRow> rows{Section(1, 0, 3001, nvShown),  Section(2, 1, 3002),
                                    Section(3, 0, 3003, nvHidden), Section(4, 3, 3004),
                                    Simulation(5, 0, nvClosed),    Section(6, 5, 3006)};
    Open(rows, 1, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), "0:ph.mh.acceleration"}));
    EXPECT_TRUE(HasMarker(0));
    EXPECT_FALSE(HasMarker(1));
    browser_->Toggle(1);
    Click(1, 20);
    EXPECT_EQ(Lines().size(), 2u);
    DoubleClick(1, 200);  // a closed place can still be activated
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(Navigator, ShowAllListsAndOpensEveryPlace) {
    Open({Section(1, 0, 3001, nvShown), Section(3, 0, 3003, nvHidden), Section(4, 3, 3004),
          Section(5, 0, 3005, nvClosed), Section(6, 5, 3006)},
         1, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(0, 3003), N(0, 3005)}));
    EXPECT_FALSE(HasMarker(0));  // no children
    EXPECT_TRUE(HasMarker(1));
    EXPECT_TRUE(HasMarker(2));
    DoubleClick(2, 200);
    DoubleClick(1, 200);
    EXPECT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(0, 3003), N(1, 3004), N(0, 3005),
                                                 N(1, 3006)}));
}

TEST_F(Navigator, TreeLinesShowTeeAndEllShapes) {
    // 1 { 2 { 4 }, 3 }: lines 1, 2, 4, 3.
    Open({Section(1, 0, 3001), Section(2, 1, 3002), Section(3, 1, 3003), Section(4, 2, 3004)});
    DoubleClick(0, 200);
    DoubleClick(1, 200);
    ASSERT_EQ(Lines(), (std::vector<std::string>{N(0, 3001), N(1, 3002), N(2, 3004), N(1, 3003)}));
    Click(0, 200);  // the selection away from the lines checked
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF bg = ::GetSysColor(COLOR_WINDOW);
    // Each level is 34 wide and the content of level 0 begins at 42; a vertical stands 17 left of
    // where its level's content begins. That gives 34 + 42 - 17 = 59 for level 1 and 68 + 42 - 17
    // = 93 for level 2.
    const int x1 = 1 * 34 + 42 - 17;  // level 1
    const int x2 = 2 * 34 + 42 - 17;  // level 2
    auto top = [](int line) { return line * kLine; };
    // One pixel is probed per feature, with y taken from the line's top and the stub at 17. 3002
    // has a later sibling, so it gets a tee and its vertical runs on past 3004 to 3003; 3004 and
    // 3003 are last children and get an ell, which stops at the stub.
    struct Case {
        const char* what;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {"tee: vertical above the stub", x1, top(1) + 2, shadow},
        {"tee: vertical below the stub", x1, top(1) + 30, shadow},
        {"tee: the stub", x1 + 8, top(1) + 17, shadow},
        {"tee: the stub ends before the content", x1 + 17, top(1) + 17, bg},
        {"ell: vertical above the stub", x2, top(2) + 2, shadow},
        {"ell: nothing below the stub", x2, top(2) + 30, bg},
        {"ell: the stub", x2 + 8, top(2) + 17, shadow},
        {"an ancestor that is not last: its line goes on", x1, top(2) + 30, shadow},
        {"last child of its parent: ell", x1, top(3) + 2, shadow},
        {"last child of its parent: nothing below", x1, top(3) + 30, bg},
        {"level 0 has no stub", 42 - 4, top(0) + 17, bg},
        {"level 0 has no vertical", 42 - 17, top(0) + 2, bg},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.what;
    }
}

TEST_F(Navigator, NoTreeLinesWhenTheyAreOff) {
    Open({Section(1, 0, 3001), Section(2, 1, 3002), Section(3, 1, 3003)}, 0, 0);
    DoubleClick(0, 200);
    Click(0, 200);
    const COLORREF bg = ::GetSysColor(COLOR_WINDOW);
    for (int y = kLine; y < 3 * kLine; ++y) {
        // Columns 42 to 75 are the whole indent of level 1, where the verticals and stubs of the
        // two children would be drawn.
        for (int x = 42; x < 76; ++x) {
            ASSERT_EQ(Pixel(x, y), bg) << x << "," << y;
        }
    }
}

TEST_F(Navigator, ASystemColourChangeRepaintsTheBackground) {
    Open({Section(1, 0, 3001), Section(2, 0, 3002)});
    // Kept so that the colour can be put back at the end; it is a system setting, not one of this
    // window.
    const COLORREF before = ::GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(Pixel(2, 2), before);
    EXPECT_EQ(Pixel(200, 250), before);  // below the lines
    const int index = COLOR_WINDOW;
    const COLORREF green = RGB(0, 160, 0);
    ::SetSysColors(1, &index, &green);
    h::PumpUntilIdle();
    // The background of the lines and the empty area below them are checked separately, as both
    // have to follow the change.
    EXPECT_EQ(Pixel(2, 2), green);
    EXPECT_EQ(Pixel(2, kLine + 2), green);
    EXPECT_EQ(Pixel(200, 250), green);
    EXPECT_EQ(frame_->GetBkgndColor(), TColor(green));
    ::SetSysColors(1, &index, &before);
    h::PumpUntilIdle();
    EXPECT_EQ(Pixel(2, 2), before);
}

TEST_F(Navigator, TheSelectedLineIsHighlightedBesideThePicture) {
    Open({Section(1, 0, 3001), Section(2, 0, 3002)});
    Click(1, 200);
    // At level 0 the content begins at 42 and the picture takes the next 38, so the text part
    // starts at 80. The highlight must begin there and reach the right side, while column 78,
    // beside the picture, keeps the window colour.
    const int textLeft = 42 + 38;
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(Pixel(textLeft + 1, kLine + 1), highlight);
    EXPECT_EQ(Pixel(395, kLine + 3), highlight);
    EXPECT_NE(Pixel(textLeft + 1, 1), highlight);
    EXPECT_EQ(Pixel(textLeft - 2, kLine + 1), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
