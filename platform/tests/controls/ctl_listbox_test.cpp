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

}  // namespace
