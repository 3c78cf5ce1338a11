// The ObjectWindows controls: owner-draw requests reaching the control objects, check boxes and
// radio buttons telling their group box, the custom control classes, list boxes measured while
// they are made, statics and edits.
#include "owl/button.h"
#include "owl/checkbox.h"
#include "owl/edit.h"
#include "owl/groupbox.h"
#include "owl/listbox.h"
#include "owl/radiobut.h"
#include "owl/static.h"
#include "owl/applicat.h"
#include "owl_fixture.h"

namespace {

using namespace owltest;
namespace h = platform::harness;

// The equality operator lets whole vectors of calls be compared, so a missing, extra or misplaced
// request fails the test.
struct DrawCall {
    char kind;  // 'E' entire, 'F' focus, 'S' select
    UINT state;
    bool operator==(const DrawCall&) const = default;
};
// Found by GoogleTest when a comparison fails. A select request with focus and selection prints as
// "S/17", from 16 + 1.
[[maybe_unused]] void PrintTo(const DrawCall& d, std::ostream* os) {
    *os << d.kind << "/" << d.state;
}

class TDrawnButton : public TButton {
  public:
    TDrawnButton(TWindow* parent, int id) : TButton(parent, id, "", 10, 10, 80, 30) {
        // The button type is one number held in the low style bits, not a set of flags, so the old
        // type is masked out before the new one is put in.
        Attr.Style = (Attr.Style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW;
    }
    // The three overrides only record the request and its state; nothing is painted.
    void ODADrawEntire(DRAWITEMSTRUCT& d) override { calls.push_back({'E', d.itemState}); }
    void ODAFocus(DRAWITEMSTRUCT& d) override { calls.push_back({'F', d.itemState}); }
    void ODASelect(DRAWITEMSTRUCT& d) override { calls.push_back({'S', d.itemState}); }
    std::vector<DrawCall> calls;
};

// A parent with a command log; it has no WM_DRAWITEM entry of its own.
class TParent : public TTopWindow {
  public:
    TParent() : TTopWindow(0, 0, 400, 300) {}
    // Logs the command first and then passes it on, so normal handling is unchanged.
    LRESULT EvCommand(uint id, HWND ctl, uint code) override {
        commands.push_back({id, code});
        return TTopWindow::EvCommand(id, ctl, code);
    }
    std::vector<std::pair<uint, uint>> commands;
};

class ControlTest : public OwlTest {
  protected:
    // The custom controls setting is global. It is switched off here so that the next test again
    // gets the standard classes, and the application is asked only if there is one.
    void TearDown() override {
        if (TApplication* app = GetApplicationObject())
            app->EnableCustomControls(false);
        platform::owl::CustomControlsFlag() = false;
        OwlTest::TearDown();
    }
    // Controls made with this as their parent are deleted by it, which is why the tests use plain
    // new and no delete.
    TParent parent_;
};

TEST_F(ControlTest, OwnerDrawRequestsReachTheButtonObject) {
    auto* b = new TDrawnButton(&parent_, 101);
    parent_.Create();
    h::PumpUntilIdle();
    ASSERT_FALSE(b->calls.empty());
    // The first painting asks for the entire button, with neither focus nor selection.
    EXPECT_EQ(b->calls.back(), (DrawCall{'E', 0}));
    b->calls.clear();
    for (POINT p : {POINT{10, 10}, POINT{300, 10}, POINT{10, 10}}) {
        // The log is empty only in the first round, so that one presses the button. The other two
        // rounds drag the held mouse out to x = 300, beyond the width of 80, and back in.
        if (p.x == 10 && b->calls.empty())
            h::MouseDown(b->HWindow, p);
        else
            h::MouseMove(b->HWindow, p);
        h::PumpUntilIdle();
    }
    h::MouseUp(b->HWindow, POINT{10, 10});
    h::PumpUntilIdle();
    // Pressing gives focus and then selection, leaving removes the selection, coming back restores
    // it, and the release removes it again. The release is inside the button, so it also counts as
    // a click.
    EXPECT_EQ(b->calls, (std::vector<DrawCall>{{'F', ODS_FOCUS},
                                               {'S', ODS_SELECTED | ODS_FOCUS},
                                               {'S', ODS_FOCUS},
                                               {'S', ODS_SELECTED | ODS_FOCUS},
                                               {'S', ODS_FOCUS}}));
    ASSERT_FALSE(parent_.commands.empty());
    EXPECT_EQ(parent_.commands.back(), (std::pair<uint, uint>{101, BN_CLICKED}));
}

class TLoggingGroup : public TGroupBox {
  public:
    TLoggingGroup(TWindow* parent, int id) : TGroupBox(parent, id, "Set", 0, 0, 200, 120) {}
    void SelectionChanged(int controlId) override {
        // The check state is read from the control at the moment of the notice, which shows that
        // it had already changed when the group was told.
        changes.push_back(
            {controlId, ::SendDlgItemMessage(GetParentH(), controlId, BM_GETCHECK, 0, 0)});
        // The base class passes the notice on to the parent window, which the test checks in the
        // command log.
        TGroupBox::SelectionChanged(controlId);
    }
    std::vector<std::pair<int, LRESULT>> changes;
};

TEST_F(ControlTest, CheckBoxesAndRadioButtonsTellTheirGroup) {
    auto* group = new TLoggingGroup(&parent_, 200);
    auto* check = new TCheckBox(&parent_, 201, "check", 10, 20, 100, 20, group);
    auto* r1 = new TRadioButton(&parent_, 202, "r1", 10, 45, 100, 20, group);
    auto* r2 = new TRadioButton(&parent_, 203, "r2", 10, 70, 100, 20, group);
    parent_.Create();
    h::PumpUntilIdle();
    EXPECT_STREQ(check->GetClassName(), "BUTTON");
    h::Click(check->HWindow, POINT{5, 10});
    h::AdvanceTime(1000);
    h::PumpUntilIdle();
    EXPECT_EQ(group->changes, (std::vector<std::pair<int, LRESULT>>{{201, 1}}));
    EXPECT_EQ(check->GetCheck(), uint(BF_CHECKED));
    // The group passes it on to the parent: its own id, the control's id as the code.
    EXPECT_EQ(parent_.commands.back(), (std::pair<uint, uint>{200, 201}));

    group->changes.clear();
    h::Click(r2->HWindow, POINT{5, 10});
    // Time passes between the two clicks so that they count as separate clicks and not as a double
    // click.
    h::AdvanceTime(1000);
    h::Click(r2->HWindow, POINT{5, 10});  // again: still checked, reported again
    h::PumpUntilIdle();
    EXPECT_EQ(group->changes, (std::vector<std::pair<int, LRESULT>>{{203, 1}, {203, 1}}));
    // Choosing r2 does not produce a notice for r1: the group heard only of 203.
    EXPECT_EQ(r1->GetCheck(), uint(BF_UNCHECKED));

    // From the program: BM_SETCHECK, then the group.
    group->changes.clear();
    r1->Check();
    r2->Uncheck();
    // Calls from the program are reported like clicks, and clearing a button is reported too, here
    // as {203, 0}.
    EXPECT_EQ(group->changes, (std::vector<std::pair<int, LRESULT>>{{202, 1}, {203, 0}}));
    check->Toggle();
    EXPECT_EQ(check->GetCheck(), uint(BF_UNCHECKED));
}

TEST_F(ControlTest, CustomControlsChangeTheClassesOfCheckBoxesAndRadioButtons) {
    parent_.Create();
    auto* before = new TCheckBox(&parent_, 301, "a", 0, 0, 50, 20);
    before->Create();
    // Switched on after the first check box exists, so that the two kinds can be compared side by
    // side.
    platform::owl::CustomControlsFlag() = true;
    auto* check = new TCheckBox(&parent_, 302, "b", 0, 30, 50, 20);
    auto* radio = new TRadioButton(&parent_, 303, "c", 0, 60, 50, 20);
    auto* text = new TStatic(&parent_, 304, "d", 0, 90, 50, 20);
    // The parent's window is already there, so these children are not created along with it and
    // need their own calls.
    for (TWindow* w : std::initializer_list<TWindow*>{check, radio, text}) w->Create();
    char cls[32] = {};
    GetClassName(check->HWindow, cls, sizeof cls);
    EXPECT_STREQ(cls, CHECK_CLASS);
    GetClassName(radio->HWindow, cls, sizeof cls);
    EXPECT_STREQ(cls, RADIO_CLASS);
    GetClassName(text->HWindow, cls, sizeof cls);
    EXPECT_STREQ(cls, STATIC_CLASS);
    // The class is chosen when the window is made: the first one stays a BUTTON.
    GetClassName(before->HWindow, cls, sizeof cls);
    EXPECT_STREQ(cls, "BUTTON");
}

// A list box whose items are as high as their data says, as the navigator's is.
class TTallList : public TListBox {
  public:
    TTallList(TWindow* parent) : TListBox(parent, 10, 0, 0, 200, 150) {
        // Without LBS_HASSTRINGS the pointer given to AddString is kept as the item's data and not
        // read as text. Without LBS_SORT the items stay in the order added.
        Attr.Style = (Attr.Style & ~DWORD(LBS_SORT | LBS_HASSTRINGS)) | LBS_OWNERDRAWVARIABLE |
                     LBS_NOINTEGRALHEIGHT;
    }
    void MeasureItem(MEASUREITEMSTRUCT& m) override {
        measured.push_back(m.itemID);
        // The item's data is its height in pixels, so data 34 makes an item 34 high.
        m.itemHeight = UINT(m.itemData);
    }
    void DrawItem(DRAWITEMSTRUCT& d) override { drawn.push_back(d.itemID); }
    void EvSelChange() { ++selChanges; }
    void EvDblClk() { ++dblClicks; }
    std::vector<UINT> measured, drawn;
    int selChanges = 0, dblClicks = 0;
    DECLARE_RESPONSE_TABLE(TTallList);
};
// The notifications are handled by the list box object itself, although Windows sends them to the
// parent.
DEFINE_RESPONSE_TABLE1(TTallList, TListBox)
    EV_NOTIFY_AT_CHILD(LBN_SELCHANGE, EvSelChange)
    EV_NOTIFY_AT_CHILD(LBN_DBLCLK, EvDblClk)
END_RESPONSE_TABLE;

TEST_F(ControlTest, ListBoxObjectMeasuresDrawsAndHearsItsNotifications) {
    auto* list = new TTallList(&parent_);
    parent_.Create();
    // The number is passed in the shape of a pointer but is never followed; it becomes the item's
    // data and through MeasureItem its height.
    EXPECT_EQ(list->AddString(reinterpret_cast<const char*>(34)), 0);
    EXPECT_EQ(list->AddString(reinterpret_cast<const char*>(20)), 1);
    // Each item is measured once, as it is added.
    EXPECT_EQ(list->measured, (std::vector<UINT>{0, 1}));
    EXPECT_EQ(list->GetItemData(1), 20);
    TRect r;
    list->GetItemRect(1, r);
    // Item 1 begins where item 0 ends, at 34, and is 20 high, so it ends at 54.
    EXPECT_EQ(r.top, 34);
    EXPECT_EQ(r.bottom, 54);
    h::PumpUntilIdle();
    EXPECT_EQ(list->drawn, (std::vector<UINT>{0, 1}));
    // y = 40 falls in item 1, which covers 34 to 54. The double click below, at y = 10, falls in
    // item 0 and so changes the selection once more.
    h::Click(list->HWindow, POINT{20, 40});
    h::PumpUntilIdle();
    EXPECT_EQ(list->selChanges, 1);
    EXPECT_EQ(list->GetSelIndex(), 1);
    h::DoubleClick(list->HWindow, POINT{20, 10});
    h::PumpUntilIdle();
    EXPECT_EQ(list->selChanges, 2);
    EXPECT_EQ(list->dblClicks, 1);
    // The result is the number of items left, not an index.
    EXPECT_EQ(list->DeleteString(0), 1);
    EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(ControlTest, StringListBoxStaticAndEdit) {
    auto* list = new TListBox(&parent_, 20, 0, 0, 150, 100);
    // The last argument is a text limit that includes the terminating null, so 6 leaves room for
    // five characters. "much too long" is therefore cut to "much ", with its space.
    auto* label = new TStatic(&parent_, 21, "label", 0, 110, 100, 20, 6);
    auto* edit = new TEdit(&parent_, 22, "start", 0, 140, 150, 24, 8);
    parent_.Create();
    list->AddString("pear");
    list->AddString("apple");
    EXPECT_EQ(list->GetString(0), "apple");  // sorted by default
    EXPECT_EQ(list->GetStringLen(1), 4);
    // -1 starts the search at the top of the list. The prefix "pe" skips "apple" and finds "pear"
    // at index 1.
    EXPECT_EQ(list->FindString("pe", -1), 1);
    EXPECT_EQ(list->SetSelString("p", -1), 1);
    char buf[8] = {};
    // The size 3 includes the terminating null, so two characters of "pear" are copied and 2 is
    // returned.
    EXPECT_EQ(list->GetSelString(buf, 3), 2);
    EXPECT_STREQ(buf, "pe");

    label->SetText("much too long");
    EXPECT_EQ(label->GetText(), "much ");
    EXPECT_EQ(label->GetTextLen(), 5);

    // From 0 to -1 selects the whole text, so the insertion replaces "start" instead of adding to
    // it.
    edit->SetSelection(0, uint(-1));
    edit->Insert("abcdefghij");
    EXPECT_EQ(edit->GetText(), "abcdefg");  // the limit of 8 keeps 7
    // Both begin at 9, a value the selection cannot give, so the checks prove that GetSelection
    // wrote them.
    uint s = 9, e = 9;
    edit->SetSelection(2, 4);
    edit->GetSelection(s, e);
    EXPECT_EQ(s, 2u);
    EXPECT_EQ(e, 4u);
    // Removes positions 2 and 3, the "cd" of "abcdefg".
    edit->DeleteSelection();
    EXPECT_EQ(edit->GetText(), "abefg");
    // The changes above came from the program and not from typing, and they leave the edit
    // unmodified.
    EXPECT_FALSE(edit->IsModified());
    char line[16] = {};
    EXPECT_TRUE(edit->GetLine(line, sizeof line, 0));
    EXPECT_STREQ(line, "abefg");
}

TEST_F(ControlTest, ResourceControlWithoutItsDialogItemThrows) {
    // A control made with only an id expects its window to come from a dialog resource. This
    // parent is an ordinary window with no item 4242, so creating it, and the child with it,
    // throws.
    auto* orphan = new TButton(&parent_, 4242);
    EXPECT_THROW(parent_.Create(), TXWindow);
    EXPECT_TRUE(orphan->IsFromResource());
}

}  // namespace
