// Double clicks and quick clicks on every kind of control whose object handles its own
// notification and ends with default processing: the default goes on to the parent, once, and
// never back into the control's mouse message.
#include <string>
#include <vector>

#include "owl/checkbox.h"
#include "owl/listbox.h"
#include "owl_fixture.h"

namespace {

using namespace owltest;
namespace h = platform::harness;

// What the controls and their parent heard, in order: "c1:0" is code 0 at control 1's own
// handler, "p1:0" the same notification reaching the parent.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Passes each notification on by default processing; deeper than one means the default came
// back into the handler, which is then cut short.
struct TPassOn {
    void Pass(TWindow& w, uint code) {
        Heard().push_back("c" + std::to_string(w.Attr.Id) + ":" + std::to_string(code));
        if (depth > 0) {
            reentered = true;
            return;
        }
        ++depth;
        w.DefaultProcessing();
        --depth;
    }
    int depth = 0;
    bool reentered = false;
};

// Any button: the style and the class name choose push, check, radio, owner-draw, standard or
// custom.
class TPassingButton : public TCheckBox, public TPassOn {
  public:
    TPassingButton(TWindow* parent, int id, DWORD type, const char* cls)
        : TCheckBox(parent, id, "item", 10, 10, 120, 24), Class(cls) {
        Attr.Style = WS_CHILD | WS_VISIBLE | type;
    }
    const char* GetClassName() override { return Class; }
    void Clicked() { Pass(*this, BN_CLICKED); }
    void DoubleClicked() { Pass(*this, BN_DOUBLECLICKED); }
    void DrawItem(DRAWITEMSTRUCT&) override {}

  private:
    const char* Class;
    DECLARE_RESPONSE_TABLE(TPassingButton);
};
DEFINE_RESPONSE_TABLE1(TPassingButton, TCheckBox)
    EV_NOTIFY_AT_CHILD(BN_CLICKED, Clicked)
    EV_NOTIFY_AT_CHILD(BN_DOUBLECLICKED, DoubleClicked)
END_RESPONSE_TABLE;

class TPassingList : public TListBox, public TPassOn {
  public:
    TPassingList(TWindow* parent, int id) : TListBox(parent, id, 10, 10, 120, 80) {}
    void SelChange() { Pass(*this, LBN_SELCHANGE); }
    void DoubleClicked() { Pass(*this, LBN_DBLCLK); }

  private:
    DECLARE_RESPONSE_TABLE(TPassingList);
};
DEFINE_RESPONSE_TABLE1(TPassingList, TListBox)
    EV_NOTIFY_AT_CHILD(LBN_SELCHANGE, SelChange)
    EV_NOTIFY_AT_CHILD(LBN_DBLCLK, DoubleClicked)
END_RESPONSE_TABLE;

class TListeningParent : public TTopWindow {
  public:
    TListeningParent() : TTopWindow(0, 0, 300, 200) {}
    void Notified(uint code) { Heard().push_back("p1:" + std::to_string(code)); }
    DECLARE_RESPONSE_TABLE(TListeningParent);
};
DEFINE_RESPONSE_TABLE1(TListeningParent, TTopWindow)
    EV_CHILD_NOTIFY_ALL_CODES(1, Notified)
END_RESPONSE_TABLE;

struct ButtonCase {
    const char* name;
    DWORD type;
    const char* cls;
    std::vector<std::string> onDoubleClick;
};

// The standard class sends a double click of a push button or a check box as a second click;
// radio buttons, owner-drawn buttons and the custom classes send BN_DOUBLECLICKED.
const std::vector<std::string> kTwoClicks = {"c1:0", "p1:0", "c1:0", "p1:0"};
const std::vector<std::string> kClickAndDouble = {"c1:0", "p1:0", "c1:5", "p1:5"};

class DoubleClickTest : public OwlTest {
  protected:
    void SetUp() override { Heard().clear(); }
    TListeningParent parent_;
};

TEST_F(DoubleClickTest, ButtonsPassTheirNotificationsOnOnce) {
    const ButtonCase cases[] = {
        {"push", BS_PUSHBUTTON, "BUTTON", kTwoClicks},
        {"default push", BS_DEFPUSHBUTTON, "BUTTON", kTwoClicks},
        {"check", BS_AUTOCHECKBOX, "BUTTON", kTwoClicks},
        {"radio", BS_AUTORADIOBUTTON, "BUTTON", kClickAndDouble},
        {"owner-draw", BS_OWNERDRAW, "BUTTON", kClickAndDouble},
        {"custom check", BS_AUTOCHECKBOX, CHECK_CLASS, kClickAndDouble},
        {"custom radio", BS_AUTORADIOBUTTON, RADIO_CLASS, kClickAndDouble},
        {"owner-drawn custom radio", BS_AUTORADIOBUTTON | BBS_OWNERDRAW, RADIO_CLASS,
         kClickAndDouble},
    };
    parent_.Create();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* b = new TPassingButton(&parent_, 1, c.type, c.cls);
        b->Create();
        h::PumpUntilIdle();
        Heard().clear();
        h::DoubleClick(b->HWindow, POINT{5, 10});
        h::PumpUntilIdle();
        EXPECT_FALSE(b->reentered);
        EXPECT_EQ(Heard(), c.onDoubleClick);

        // Two quick clicks are a double click too.
        Heard().clear();
        h::AdvanceTime(1000);
        h::Click(b->HWindow, POINT{5, 10});
        h::Click(b->HWindow, POINT{5, 10});
        h::PumpUntilIdle();
        EXPECT_FALSE(b->reentered);
        EXPECT_EQ(Heard(), c.onDoubleClick);
        delete b;
        h::AdvanceTime(1000);
    }
}

TEST_F(DoubleClickTest, ListBoxPassesItsNotificationsOnOnce) {
    auto* list = new TPassingList(&parent_, 1);
    parent_.Create();
    list->AddString("one");
    list->AddString("two");
    list->SetFocus();
    h::PumpUntilIdle();
    Heard().clear();
    const int row = list->GetItemHeight(0);
    h::DoubleClick(list->HWindow, POINT{5, row + row / 2});
    h::PumpUntilIdle();
    EXPECT_FALSE(list->reentered);
    const std::string sel = std::to_string(LBN_SELCHANGE), dbl = std::to_string(LBN_DBLCLK);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"c1:" + sel, "p1:" + sel, "c1:" + dbl, "p1:" + dbl}));
    EXPECT_EQ(list->GetSelIndex(), 1);
}

}  // namespace
