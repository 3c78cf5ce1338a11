// List boxes: owner-drawn items of their own heights, notifications, item data, deletion, the
// scroll bar, WM_SETREDRAW, sorting and searching of strings, and bad indexes.
#include "ctl_fixture.h"
#include "platform/cp1251.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

class ListBoxTest : public CtlTest {
  protected:
    HWND OwnerDrawn(int x, int y, int w, int hgt, DWORD extra = 0) {
        return Child("LISTBOX", "",
                     LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT | extra, x, y, w,
                     hgt, 10);
    }
    static LRESULT Add(HWND lb, ULONG_PTR data) {
        return SendMessage(lb, LB_ADDSTRING, 0, LPARAM(data));
    }
    static RECT ItemRect(HWND lb, int i) {
        RECT r{};
        SendMessage(lb, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
        return r;
    }
};

TEST_F(ListBoxTest, VariableHeightsComeFromMeasureItemAndPlaceTheItems) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    Heights() = {{0xA, 34}, {0xB, 10}, {0xC, 50}};
    EXPECT_EQ(Add(lb, 0xA), 0);
    EXPECT_EQ(Add(lb, 0xB), 1);
    EXPECT_EQ(SendMessage(lb, LB_INSERTSTRING, 1, LPARAM(0xC)), 1);
    auto measures = Of(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 3u);
    EXPECT_EQ(measures[0].ctlType, UINT(ODT_LISTBOX));
    EXPECT_EQ(measures[0].ctlId, 10u);
    EXPECT_EQ(measures[2].itemId, 1u);  // the inserted one, at its index
    EXPECT_EQ(measures[2].data, 0xCu);
    // Order now A, C, B.
    EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 1, 0), 0xC);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 0, 0), 34);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 1, 0), 50);
    EXPECT_EQ(ItemRect(lb, 0).top, 0);
    EXPECT_EQ(ItemRect(lb, 1).top, 34);
    EXPECT_EQ(ItemRect(lb, 2).top, 84);
    EXPECT_EQ(ItemRect(lb, 2).bottom, 94);
    // Heights are kept to 1 .. 255.
    Heights()[0xD] = 1000;
    Heights()[0xE] = 0;
    Add(lb, 0xD);
    Add(lb, 0xE);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 3, 0), 255);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 4, 0), 1);

    Log().clear();
    Pump();
    std::vector<UINT> drawn;
    for (const Logged& l : Of(WM_DRAWITEM, lb)) {
        EXPECT_EQ(l.action, UINT(ODA_DRAWENTIRE));
        drawn.push_back(l.itemId);
        EXPECT_EQ(l.rc.top, ItemRect(lb, int(l.itemId)).top);
    }
    // Only what fits in 150 pixels is drawn: 0..2 (0-94) and 3 (94-349) starts inside.
    EXPECT_EQ(drawn, (std::vector<UINT>{0, 1, 2, 3}));
}

TEST_F(ListBoxTest, ClicksSelectDrawAndNotifyOnlyOnChange) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    Heights() = {{1, 34}, {2, 34}, {3, 34}};
    Add(lb, 1);
    Add(lb, 2);
    Add(lb, 3);
    Pump();
    Log().clear();
    h::Click(lb, POINT{50, 40});  // item 1
    Pump();
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}));
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 1);
    // The selection is drawn before it is reported.
    auto draws = Of(WM_DRAWITEM, lb);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().itemId, 1u);
    EXPECT_TRUE(draws.back().state & ODS_SELECTED);
    EXPECT_TRUE(draws.back().state & ODS_FOCUS);

    Log().clear();
    h::AdvanceTime(1000);
    h::Click(lb, POINT{50, 50});  // the same item again
    Pump();
    EXPECT_TRUE(Notifications(lb).empty());

    Log().clear();
    h::AdvanceTime(1000);
    h::Click(lb, POINT{50, 75});  // item 2: item 1 is drawn unselected, then 2 selected
    Pump();
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_SELCHANGE}));
    draws = Of(WM_DRAWITEM, lb);
    bool oldCleared = false;
    for (const Logged& l : draws) {
        if (l.itemId == 1 && !(l.state & ODS_SELECTED))
            oldCleared = true;
    }
    EXPECT_TRUE(oldCleared);
    EXPECT_EQ(draws.back().itemId, 2u);

    Log().clear();
    h::AdvanceTime(1000);
    h::DoubleClick(lb, POINT{50, 10});  // item 0
    Pump();
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}));
    // A click or double click below the last item changes and reports nothing.
    Log().clear();
    h::AdvanceTime(1000);
    h::DoubleClick(lb, POINT{50, 140});
    Pump();
    EXPECT_TRUE(Notifications(lb).empty());
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 0);
    // Selecting from the program does not notify.
    Log().clear();
    EXPECT_EQ(SendMessage(lb, LB_SETCURSEL, 2, 0), 2);
    EXPECT_TRUE(Notifications(lb).empty());
}

TEST_F(ListBoxTest, KeyboardMovesTheSelectionAndNotifies) {
    HWND lb = Child("LISTBOX", "", LBS_NOTIFY, 10, 10, 150, 100, 11);
    for (const char* s : {"a", "b", "c", "d"}) {
        SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    }
    SetFocus(lb);
    Pump();
    Log().clear();
    h::KeyPress(VK_DOWN);
    h::KeyPress(VK_DOWN);
    h::KeyPress(VK_END);
    h::KeyPress(VK_END);
    h::KeyPress(VK_HOME);
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Notifications(lb).size(), 4u);  // the second End changed nothing
    h::TypeText("c");
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessage(lb, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxTest, DeletingAndResettingTellTheOwnerAndKeepTheSelectionRight) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    for (ULONG_PTR d : {11, 22, 33, 44}) Add(lb, d);
    SendMessage(lb, LB_SETCURSEL, 2, 0);
    Log().clear();
    EXPECT_EQ(SendMessage(lb, LB_DELETESTRING, 0, 0), 3);
    auto del = Of(WM_DELETEITEM);
    ASSERT_EQ(del.size(), 1u);
    EXPECT_EQ(del[0].itemId, 0u);
    EXPECT_EQ(del[0].data, 11u);
    EXPECT_EQ(del[0].item, lb);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 1);  // moved up with its item
    EXPECT_EQ(SendMessage(lb, LB_DELETESTRING, 1, 0), 2);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), LB_ERR);  // the selected item went
    Log().clear();
    SendMessage(lb, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Of(WM_DELETEITEM).size(), 2u);
    EXPECT_EQ(SendMessage(lb, LB_GETCOUNT, 0, 0), 0);
    Add(lb, 55);
    Log().clear();
    DestroyWindow(lb);
    ASSERT_EQ(Of(WM_DELETEITEM).size(), 1u);
    EXPECT_EQ(Of(WM_DELETEITEM)[0].data, 55u);
}

TEST_F(ListBoxTest, BadIndexesAnswerLbErr) {
    HWND lb = Child("LISTBOX", "", LBS_NOTIFY, 10, 10, 150, 100, 11);
    SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("only"));
    char buf[16];
    RECT r{};
    struct Case {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    const Case cases[] = {
        {LB_DELETESTRING, 5, 0},
        {LB_DELETESTRING, WPARAM(-1), 0},
        {LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buf)},
        {LB_GETTEXTLEN, 7, 0},
        {LB_GETITEMDATA, 1, 0},
        {LB_SETITEMDATA, 1, 5},
        {LB_SETCURSEL, 3, 0},
        {LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)},
        {LB_INSERTSTRING, 5, reinterpret_cast<LPARAM>("x")},
        {LB_SETTOPINDEX, 4, 0},
        {LB_SETSEL, TRUE, 0},
        {LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("zz")},
        {LB_SETITEMHEIGHT, 0, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(lb, c.msg, c.wp, c.lp), LB_ERR) << "message " << c.msg;
    }
    EXPECT_EQ(SendMessage(lb, LB_GETCOUNT, 0, 0), 1);
}

TEST_F(ListBoxTest, StringsSortWithoutCaseInCodePage1251AndAreFound) {
    HWND lb = Child("LISTBOX", "", LBS_SORT | LBS_NOTIFY, 10, 10, 150, 100, 11);
    std::vector<std::string> words = {platform::Utf8ToCp1251("яблоко"),
                                      platform::Utf8ToCp1251("Банан"), "apple",
                                      platform::Utf8ToCp1251("банка"), "Zed"};
    for (const std::string& w : words) {
        SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.c_str()));
    }
    std::vector<std::string> got;
    for (int i = 0; i < 5; ++i) {
        char buf[32] = {};
        EXPECT_EQ(SendMessage(lb, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf)),
                  SendMessage(lb, LB_GETTEXTLEN, i, 0));
        got.push_back(buf);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"apple", "Zed", platform::Utf8ToCp1251("Банан"),
                                             platform::Utf8ToCp1251("банка"),
                                             platform::Utf8ToCp1251("яблоко")}));
    std::string prefix = platform::Utf8ToCp1251("БАН");
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(prefix.c_str())),
              2);
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, 2, reinterpret_cast<LPARAM>(prefix.c_str())), 3);
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, 3, reinterpret_cast<LPARAM>(prefix.c_str())),
              2);  // wraps
    EXPECT_EQ(
        SendMessage(lb, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(prefix.c_str())),
        LB_ERR);
    EXPECT_EQ(SendMessage(lb, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("z")), 1);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(ListBoxTest, ScrollBarShowsWhileTheItemsDoNotFit) {
    HWND lb = OwnerDrawn(10, 10, 200, 100, WS_VSCROLL | WS_BORDER);
    Pump();
    auto hasBar = [&] { return (GetWindowLong(lb, GWL_STYLE) & WS_VSCROLL) != 0; };
    RECT full{};
    GetClientRect(lb, &full);
    EXPECT_FALSE(hasBar());  // nothing to scroll yet
    Heights() = {{1, 40}, {2, 40}, {3, 40}, {4, 40}};
    Add(lb, 1);
    Add(lb, 2);
    EXPECT_FALSE(hasBar());
    Add(lb, 3);
    EXPECT_TRUE(hasBar());
    RECT narrow{};
    GetClientRect(lb, &narrow);
    EXPECT_LT(narrow.right, full.right);
    Add(lb, 4);
    int minPos = -1, maxPos = -1;
    GetScrollRange(lb, SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(minPos, 0);
    EXPECT_EQ(maxPos, 2);  // items 2 and 3 fill the last page

    // The down arrow of the bar scrolls one item.
    Pump();
    RECT wr{};
    GetWindowRect(lb, &wr);
    POINT arrow{wr.right - 5, wr.bottom - 5};
    h::Click(arrow);
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(GetScrollPos(lb, SB_VERT), 1);
    EXPECT_EQ(ItemRect(lb, 1).top, 0);
    EXPECT_EQ(ItemRect(lb, 0).top, -40);
    // Selecting a hidden item scrolls it into view.
    SendMessage(lb, LB_SETCURSEL, 3, 0);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 2);
    SendMessage(lb, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 0);
    // Deleting until all fit hides the bar again.
    SendMessage(lb, LB_DELETESTRING, 0, 0);
    SendMessage(lb, LB_DELETESTRING, 0, 0);
    EXPECT_FALSE(hasBar());
}

TEST_F(ListBoxTest, NoDrawingWhileRedrawIsOff) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    Pump();
    SendMessage(lb, WM_SETREDRAW, FALSE, 0);
    Log().clear();
    for (ULONG_PTR d : {1, 2, 3}) Add(lb, d);
    SendMessage(lb, LB_SETCURSEL, 1, 0);
    SendMessage(lb, LB_DELETESTRING, 0, 0);
    Pump();
    EXPECT_TRUE(Of(WM_DRAWITEM).empty());
    SendMessage(lb, WM_SETREDRAW, TRUE, 0);
    Pump();
    EXPECT_EQ(Of(WM_DRAWITEM).size(), 2u);
}

TEST_F(ListBoxTest, FixedOwnerDrawMeasuresOnceAndIntegralHeightTrimsTheWindow) {
    Heights()[0] = 18;
    HWND lb = Child("LISTBOX", "", LBS_OWNERDRAWFIXED, 10, 10, 100, 100, 12);
    auto measures = Of(WM_MEASUREITEM);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 0, 0), 18);
    RECT r{};
    GetClientRect(lb, &r);
    EXPECT_EQ(r.bottom % 18, 0);
    EXPECT_EQ(r.bottom, 90);
    HWND free =
        Child("LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, 10, 10, 100, 100, 13);
    GetClientRect(free, &r);
    EXPECT_EQ(r.bottom, 100);
    Add(lb, 7);
    EXPECT_EQ(Of(WM_MEASUREITEM).size(), 2u);  // the second list's, none for the item
}

// A list of ten strings, 20 pixels each, five to a page.
class TenItemList : public ListBoxTest {
  protected:
    HWND Make(DWORD extra = 0) {
        HWND lb =
            Child("LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | extra, 10, 10, 150, 100, 14);
        for (const char* s : {"a0", "b1", "c2", "d3", "e4", "f5", "g6", "h7", "i8", "j9"}) {
            SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        }
        EXPECT_EQ(SendMessage(lb, LB_SETITEMHEIGHT, 0, 20), LB_OKAY);
        Pump();
        Log().clear();
        return lb;
    }
};

TEST_F(TenItemList, KeysMoveTheSelectionByItemsAndPages) {
    struct Case {
        int from;
        UINT vk;
        int to;
    };
    const Case cases[] = {
        {3, VK_DOWN, 4}, {3, VK_RIGHT, 4}, {3, VK_UP, 2},   {3, VK_LEFT, 2},  {0, VK_UP, 0},
        {9, VK_DOWN, 9}, {0, VK_NEXT, 4},  {8, VK_NEXT, 9}, {6, VK_PRIOR, 2}, {1, VK_PRIOR, 0},
        {5, VK_HOME, 0}, {2, VK_END, 9},   {4, VK_F1, 4},
    };
    HWND lb = Make();
    for (const Case& c : cases) {
        SendMessage(lb, LB_SETCURSEL, WPARAM(c.from), 0);
        Log().clear();
        SendMessage(lb, WM_KEYDOWN, c.vk, 0);
        EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), c.to) << c.from << " key " << c.vk;
        EXPECT_EQ(Notifications(lb).size(), c.to != c.from ? 1u : 0u) << c.from << " key " << c.vk;
        int top = int(SendMessage(lb, LB_GETTOPINDEX, 0, 0));
        EXPECT_TRUE(c.to >= top && c.to < top + 5) << c.from << " key " << c.vk;
    }
    // With no caret yet, any move key selects the first item.
    for (UINT vk : {VK_DOWN, VK_NEXT, VK_UP}) {
        HWND fresh = Make();
        SendMessage(fresh, WM_KEYDOWN, vk, 0);
        EXPECT_EQ(SendMessage(fresh, LB_GETCURSEL, 0, 0), 0) << "key " << vk;
        DestroyWindow(fresh);
    }
    // Without items keys do nothing.
    SendMessage(lb, LB_RESETCONTENT, 0, 0);
    Log().clear();
    SendMessage(lb, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(Notifications(lb).empty());
}

TEST_F(TenItemList, TheOwnerMayTakeOrRedirectKeysWithWantKeyboardInput) {
    struct Case {
        LRESULT answer;
        int to;
    };
    const Case cases[] = {{-1, 4}, {-2, 3}, {7, 7}, {50, 9}};
    HWND lb = Make(LBS_WANTKEYBOARDINPUT);
    for (const Case& c : cases) {
        WPARAM asked = 0;
        TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
            if (msg != WM_VKEYTOITEM)
                return std::nullopt;
            EXPECT_EQ(reinterpret_cast<HWND>(lp), lb);
            asked = wp;
            return c.answer;
        };
        SendMessage(lb, LB_SETCURSEL, 3, 0);
        SendMessage(lb, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(asked, MAKEWPARAM(VK_DOWN, 3)) << c.answer;
        EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), c.to) << c.answer;
    }
}

TEST_F(TenItemList, ScrollCodesMoveTheTopIndexAndTheBar) {
    struct Case {
        int from;
        WPARAM code;
        int top;
    };
    const Case cases[] = {
        {0, SB_LINEDOWN, 1},
        {3, SB_LINEUP, 2},
        {0, SB_LINEUP, 0},
        {0, SB_PAGEDOWN, 5},
        {5, SB_PAGEUP, 0},
        {2, SB_BOTTOM, 5},
        {4, SB_TOP, 0},
        {0, MAKEWPARAM(SB_THUMBPOSITION, 3), 3},
        {0, MAKEWPARAM(SB_THUMBTRACK, 9), 5},
        {3, SB_ENDSCROLL, 3},
    };
    HWND lb = Make(WS_VSCROLL);
    ASSERT_TRUE(GetWindowLong(lb, GWL_STYLE) & WS_VSCROLL);
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(lb, LB_SETTOPINDEX, WPARAM(c.from), 0), LB_OKAY);
        SendMessage(lb, WM_VSCROLL, c.code, 0);
        EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), c.top) << c.from << " code " << c.code;
        EXPECT_EQ(GetScrollPos(lb, SB_VERT), c.top) << c.from << " code " << c.code;
    }
}

TEST_F(TenItemList, DraggingSelectsAndScrollsPastTheEdges) {
    HWND lb = Make();
    h::MouseDown(lb, POINT{50, 10});
    Pump();
    EXPECT_EQ(GetCapture(), lb);
    struct Step {
        POINT at;
        int sel, top;
    };
    const Step steps[] = {
        {{50, 50}, 2, 0},   // over item 2
        {{500, 70}, 3, 0},  // right of the list: the item at that height
        {{50, 150}, 5, 1},  // below: one line down, the last item shown
        {{50, -10}, 0, 0},  // above: one line up, the first item shown
    };
    for (const Step& s : steps) {
        h::MouseMove(lb, s.at);
        Pump();
        EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), s.sel) << s.at.x << "," << s.at.y;
        EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), s.top) << s.at.x << "," << s.at.y;
    }
    h::MouseUp(lb, POINT{50, -10});
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
    h::MouseMove(lb, POINT{50, 50});
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE,
                                                    LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
}

TEST_F(TenItemList, CancelModeAndLosingTheFocusEndADrag) {
    HWND lb = Make();
    for (bool byFocus : {false, true}) {
        h::AdvanceTime(1000);
        h::MouseDown(lb, POINT{50, 10});
        Pump();
        ASSERT_EQ(GetCapture(), lb);
        Log().clear();
        if (byFocus) {
            SetFocus(parent_);
        } else {
            SendMessage(lb, WM_CANCELMODE, 0, 0);
        }
        EXPECT_EQ(GetCapture(), nullptr) << byFocus;
        h::MouseMove(lb, POINT{50, 50});
        h::MouseUp(lb, POINT{50, 50});
        Pump();
        EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 0) << byFocus;
        EXPECT_EQ(Notifications(lb),
                  byFocus ? std::vector<UINT>{LBN_KILLFOCUS} : std::vector<UINT>{})
            << byFocus;
    }
}

TEST_F(TenItemList, ListMessagesInTurn) {
    HWND lb = Make();
    RECT rect{};
    ExpectAnswers(lb, {
                          {LB_GETCARETINDEX, 0, 0, 0},  // no caret yet
                          {LB_SETCURSEL, WPARAM(-1), 0, LB_ERR},
                          {LB_GETCURSEL, 0, 0, LB_ERR},
                          {LB_SETCURSEL, 2, 0, 2},
                          {LB_GETSEL, 2, 0, 1},
                          {LB_GETSEL, 1, 0, 0},
                          {LB_GETSEL, 10, 0, LB_ERR},
                          {LB_GETCARETINDEX, 0, 0, 2},
                          {LB_SETCARETINDEX, 8, 0, LB_OKAY},
                          {LB_GETCARETINDEX, 0, 0, 8},
                          {LB_GETTOPINDEX, 0, 0, 4},  // the caret was scrolled into view
                          {LB_SETCARETINDEX, 10, 0, LB_ERR},
                          {LB_GETCURSEL, 0, 0, 2},
                          {LB_SETTOPINDEX, 9, 0, LB_OKAY},
                          {LB_GETTOPINDEX, 0, 0, 5},  // no empty space below the last item
                          {LB_SETTOPINDEX, 1, 0, LB_OKAY},
                          {LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect), LB_OKAY},
                          {LB_GETITEMRECT, 3, 0, LB_ERR},
                          {LB_SETITEMHEIGHT, 0, 0, LB_ERR},
                          {LB_SETITEMHEIGHT, 0, 256, LB_ERR},
                          {LB_SETITEMHEIGHT, 0, 255, LB_OKAY},
                          {LB_GETITEMHEIGHT, 7, 0, 255},  // one height for all items
                          {LB_SETITEMHEIGHT, 0, 20, LB_OKAY},
                          {LB_SETHORIZONTALEXTENT, 300, 0, 0},
                          {LB_GETHORIZONTALEXTENT, 0, 0, 300},
                          {LB_SETTABSTOPS, 0, 0, TRUE},
                          {LB_SETCOLUMNWIDTH, 50, 0, 0},
                          {LB_GETSELCOUNT, 0, 0, LB_ERR},
                          {LB_GETSELITEMS, 0, 0, LB_ERR},
                          {LB_SELITEMRANGE, TRUE, 0, LB_ERR},
                          {LB_DIR, 0, 0, LB_ERR},
                          {LB_GETTEXTLEN, 4, 0, 2},
                          {LB_SETITEMDATA, 4, 77, LB_OKAY},
                          {LB_GETITEMDATA, 4, 0, 77},
                          {LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("E4"), 4},
                          {LB_SELECTSTRING, 6, reinterpret_cast<LPARAM>("zz"), LB_ERR},
                          {LB_GETCURSEL, 0, 0, 2},
                          {WM_GETFONT, 0, 0, 0},
                          {WM_ERASEBKGND, 0, 0, 1},
                          {LB_GETCOUNT, 0, 0, 10},
                      });
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.bottom, 60);
}

TEST_F(ListBoxTest, ItemsWithoutStringsAnswerTheirDataForText) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    for (ULONG_PTR d : {0x1111, 0x2222, 0x3333}) Add(lb, d);
    ULONG_PTR got = 0;
    EXPECT_EQ(SendMessage(lb, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&got)),
              LRESULT(sizeof(ULONG_PTR)));
    EXPECT_EQ(got, 0x2222u);
    EXPECT_EQ(SendMessage(lb, LB_GETTEXTLEN, 2, 0), LRESULT(sizeof(ULONG_PTR)));
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, WPARAM(-1), 0x3333), 2);
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRINGEXACT, 2, 0x1111), 0);  // wraps
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, WPARAM(-1), 0x4444), LB_ERR);
    Log().clear();
    EXPECT_EQ(SendMessage(lb, LB_SELECTSTRING, WPARAM(-1), 0x2222), 1);
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Notifications(lb).empty());
    // Each item has its own height, set by index.
    EXPECT_EQ(SendMessage(lb, LB_SETITEMHEIGHT, 1, 33), LB_OKAY);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 1, 0), 33);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(SendMessage(lb, LB_SETITEMHEIGHT, 3, 33), LB_ERR);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMHEIGHT, 3, 0), LB_ERR);
    EXPECT_EQ(ItemRect(lb, 2).top, 53);
}

TEST_F(ListBoxTest, FocusAndEnablingRedrawTheItemsWithTheirState) {
    HWND lb = OwnerDrawn(10, 10, 200, 150);
    for (ULONG_PTR d : {1, 2, 3}) Add(lb, d);
    Pump();
    Log().clear();
    SetFocus(lb);  // the caret goes to the first item
    auto draws = Of(WM_DRAWITEM, lb);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemId, 0u);
    EXPECT_EQ(draws[0].action, UINT(ODA_FOCUS));
    EXPECT_EQ(draws[0].state, UINT(ODS_FOCUS));
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_SETFOCUS}));
    Log().clear();
    SetFocus(parent_);
    draws = Of(WM_DRAWITEM, lb);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].action, UINT(ODA_FOCUS));
    EXPECT_EQ(draws[0].state, 0u);
    EXPECT_EQ(Notifications(lb), (std::vector<UINT>{LBN_KILLFOCUS}));
    Log().clear();
    EnableWindow(lb, FALSE);
    Pump();
    draws = Of(WM_DRAWITEM, lb);
    ASSERT_EQ(draws.size(), 3u);
    for (const Logged& l : draws) EXPECT_EQ(l.state, UINT(ODS_DISABLED));
}

TEST_F(ListBoxTest, FontSetsTheHeightOfStringItemsOnly) {
    HFONT big = CreateFont(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    ASSERT_TRUE(big);
    HDC dc = GetDC(parent_);
    HGDIOBJ old = SelectObject(dc, big);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(parent_, dc);
    Heights()[0] = 18;
    HWND strings = Child("LISTBOX", "", LBS_NOINTEGRALHEIGHT, 10, 10, 100, 100, 15);
    HWND fixed =
        Child("LISTBOX", "", LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT, 10, 10, 100, 100, 16);
    for (HWND lb : {strings, fixed}) {
        SendMessage(lb, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
        EXPECT_EQ(SendMessage(lb, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(big));
    }
    EXPECT_EQ(SendMessage(strings, LB_GETITEMHEIGHT, 0, 0), tm.tmHeight);
    EXPECT_EQ(SendMessage(fixed, LB_GETITEMHEIGHT, 0, 0), 18);
    DestroyWindow(strings);
    DestroyWindow(fixed);
    DeleteObject(big);
}

}  // namespace

namespace {

// Nine lines of 34 pixels in 298: a click on the ninth, partly shown, scrolls by one line, so
// that it shows whole, and keeps it selected (the resting pointer, now over the tenth, takes
// nothing).
TEST_F(ListBoxTest, AClickOnThePartlyShownLastLineScrollsJustEnough) {
    HWND lb = OwnerDrawn(10, 10, 400, 300, WS_BORDER | WS_VSCROLL);
    for (ULONG_PTR d = 1; d <= 12; ++d) {
        Heights()[d] = 34;
        Add(lb, d);
    }
    Pump();
    RECT c{};
    GetClientRect(lb, &c);
    const RECT partly = ItemRect(lb, 8);
    ASSERT_LT(partly.top, c.bottom);
    ASSERT_GT(partly.bottom, c.bottom);
    h::Click(lb, POINT{100, (partly.top + c.bottom) / 2});
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 8);
    EXPECT_EQ(SendMessage(lb, LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(ItemRect(lb, 8).top, 7 * 34);
    EXPECT_LE(ItemRect(lb, 8).bottom, c.bottom);
    // A drag goes on selecting what the pointer moves over.
    h::MouseDown(lb, POINT{100, 20});
    h::MouseMove(lb, POINT{100, 60});
    Pump();
    EXPECT_EQ(SendMessage(lb, LB_GETCURSEL, 0, 0), 2);
    h::MouseUp(lb, POINT{100, 60});
    Pump();
}

}  // namespace
