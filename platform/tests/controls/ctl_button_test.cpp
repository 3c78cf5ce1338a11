// Buttons: the owner-draw message sequences, automatic check boxes and radio buttons, radio sets
// of the custom class, group boxes, button states and styles, and the colours asked of the
// parent.
#include "ctl_fixture.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

// One WM_DRAWITEM reduced to what the owner acts on: the reason for drawing and the state to draw.
// The comparison and the printer let whole sequences be compared and shown when they differ.
struct Draw {
    UINT action, state;
    bool operator==(const Draw&) const = default;
};
[[maybe_unused]] void PrintTo(const Draw& d, std::ostream* os) {
    *os << "{action " << d.action << ", state " << d.state << "}";
}

class ButtonTest : public CtlTest {
  protected:
    // Returns the button's draw requests in the order they were logged. Clearing the log before a
    // step limits the result to that step.
    static std::vector<Draw> Draws(HWND button) {
        std::vector<Draw> out;
        for (const Logged& l : Of(WM_DRAWITEM, button)) {
            out.push_back(Draw{l.action, l.state});
        }
        return out;
    }
};

TEST_F(ButtonTest, OwnerDrawPressLeaveReenterReleaseSendsTheExactSequence) {
    HWND b = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 101);
    Pump();
    std::vector<Draw> paint = Draws(b);
    ASSERT_FALSE(paint.empty());
    // Just the last request is checked, as the first showing may paint more than once.
    EXPECT_EQ(paint.back(), (Draw{ODA_DRAWENTIRE, 0}));
    Log().clear();

    h::MouseDown(b, POINT{20, 15});
    Pump();
    // The press first takes the focus and then pushes the button, so the first request does not
    // carry ODS_SELECTED yet.
    EXPECT_EQ(Draws(b),
              (std::vector<Draw>{{ODA_FOCUS, ODS_FOCUS}, {ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    EXPECT_EQ(GetCapture(), b);
    Log().clear();

    // The button is 80 wide, so x = 200 lies outside. The capture taken by the press keeps the
    // moves coming to it, and it is drawn released but still focused.
    h::MouseMove(b, POINT{200, 15});  // out
    Pump();
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    h::MouseMove(b, POINT{250, 20});  // still out: nothing new
    Pump();
    // The log was not cleared after the first move out, so a count of one means that the second
    // move drew nothing.
    EXPECT_EQ(Draws(b).size(), 1u);
    Log().clear();

    h::MouseMove(b, POINT{30, 20});  // back in
    Pump();
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    EXPECT_TRUE(Notifications(b).empty());
    Log().clear();

    h::MouseUp(b, POINT{30, 20});
    Pump();
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    EXPECT_EQ(Notifications(b), (std::vector<UINT>{BN_CLICKED}));
    EXPECT_EQ(GetCapture(), nullptr);
    // The release is drawn before the click is reported.
    std::size_t drawAt = 0, clickAt = 0;
    // The log was cleared before the release, so both positions belong to it. Each variable keeps
    // the last match.
    for (std::size_t i = 0; i < Log().size(); ++i) {
        if (Log()[i].msg == WM_DRAWITEM)
            drawAt = i;
        if (Log()[i].msg == WM_COMMAND)
            clickAt = i;
    }
    EXPECT_LT(drawAt, clickAt);
    Log().clear();

    SetFocus(parent_);
    Pump();
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_FOCUS, 0}}));
}

// A press can end without a click in two ways: the mouse goes up outside the button, or the focus
// moves away while the button is held.
TEST_F(ButtonTest, ReleasingOutsideOrLosingTheFocusIsNoClick) {
    HWND b = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 101);
    Pump();
    h::MouseDown(b, POINT{20, 15});
    h::MouseMove(b, POINT{200, 15});
    h::MouseUp(b, POINT{200, 15});
    Pump();
    EXPECT_TRUE(Notifications(b).empty());
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);

    Log().clear();
    h::AdvanceTime(1000);  // not a double click
    h::MouseDown(b, POINT{20, 15});
    Pump();
    SetFocus(parent_);  // focus taken while held
    // The mouse goes up over the button, yet the press has already ended with the focus, so there
    // is nothing left to report.
    h::MouseUp(b, POINT{20, 15});
    Pump();
    EXPECT_TRUE(Notifications(b).empty());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Draws(b).back(), (Draw{ODA_FOCUS, 0}));
}

TEST_F(ButtonTest, DoubleClickOnOwnerDrawAndRadioReportsBnDoubleClicked) {
    HWND od = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 101);
    HWND cb = Child("BUTTON", "Box", BS_AUTOCHECKBOX, 10, 50, 80, 20, 102);
    Pump();
    h::DoubleClick(od, POINT{20, 15});
    Pump();
    // The first press and release make an ordinary click; the second press arrives as a double
    // click and gets its own code.
    EXPECT_EQ(Notifications(od), (std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}));
    // A check box takes the second click as a click: it toggles back.
    h::DoubleClick(cb, POINT{5, 10});
    Pump();
    EXPECT_EQ(Notifications(cb), (std::vector<UINT>{BN_CLICKED, BN_CLICKED}));
    EXPECT_EQ(SendMessage(cb, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ButtonTest, AutoCheckBoxIsToggledBeforeItsClickIsReported) {
    HWND cb = Child("BUTTON", "Box", BS_AUTOCHECKBOX, 10, 10, 100, 20, 7);
    std::vector<LRESULT> seen;
    TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_COMMAND && HIWORD(DWORD(wp)) == BN_CLICKED) {
            // The check is read while the parent is still handling WM_COMMAND, so the test sees
            // what an owner asking at that moment would see. The control's handle comes in lp and
            // the notification code in the high word of wp.
            seen.push_back(SendMessage(reinterpret_cast<HWND>(lp), BM_GETCHECK, 0, 0));
        }
        return std::nullopt;
    };
    Pump();
    for (int i = 0; i < 3; ++i) {
        h::Click(cb, POINT{5, 10});
        h::AdvanceTime(1000);  // no double click
    }
    Pump();
    // The first click already shows as checked. Were the click reported before the toggle, the
    // list would start with BST_UNCHECKED.
    EXPECT_EQ(seen, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED}));
}

TEST_F(ButtonTest, CheckBoxKindsAndTheSpaceBar) {
    // A style and the check value expected after each of three presses of the space bar. The
    // automatic three-state kind goes 0, 1, 2 and back to 0; kinds that are not automatic stay at
    // 0.
    struct Case {
        DWORD style;
        std::vector<LRESULT> afterClicks;
    };
    const Case cases[] = {
        {BS_CHECKBOX, {0, 0, 0}},  // reports, the owner checks it
        {BS_AUTOCHECKBOX, {1, 0, 1}},
        {BS_AUTO3STATE, {1, 2, 0}},
        {BS_3STATE, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Log().clear();
        HWND b = Child("BUTTON", "x", c.style, 10, 10, 100, 20, 9);
        Pump();
        // Keyboard input goes to the window with the focus, so the new button needs it before the
        // keys are pressed.
        SetFocus(b);
        std::vector<LRESULT> states;
        for (int i = 0; i < 3; ++i) {
            h::KeyPress(VK_SPACE);
            Pump();
            states.push_back(SendMessage(b, BM_GETCHECK, 0, 0));
        }
        EXPECT_EQ(states, c.afterClicks) << "style " << c.style;
        // Three clicks are reported for each kind, including those that leave the check to their
        // owner.
        EXPECT_EQ(Notifications(b).size(), 3u) << "style " << c.style;
        DestroyWindow(b);
    }
    HWND three = Child("BUTTON", "x", BS_3STATE, 10, 10, 100, 20, 9);
    SendMessage(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessage(three, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    HWND two = Child("BUTTON", "x", BS_CHECKBOX, 10, 40, 100, 20, 10);
    SendMessage(two, BM_SETCHECK, BST_INDETERMINATE, 0);
    // A box with two states cannot hold the third one; a request for it ends as checked.
    EXPECT_EQ(SendMessage(two, BM_GETCHECK, 0, 0), BST_CHECKED);
    HWND push = Child("BUTTON", "x", BS_PUSHBUTTON, 10, 70, 100, 20, 11);
    SendMessage(push, BM_SETCHECK, BST_CHECKED, 0);
    // Push buttons have no check, so setting one has no effect.
    EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), 0);
}

// Creation order and WS_GROUP split the four buttons into a1, a2 and b1, b2. The click on b2 must
// leave a1 checked, and the later click on a2 must clear a1 but leave b2.
TEST_F(ButtonTest, StandardAutoRadioButtonsUncheckTheirWsGroupOnly) {
    HWND a1 = Child("BUTTON", "a1", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 80, 20, 1);
    HWND a2 = Child("BUTTON", "a2", BS_AUTORADIOBUTTON, 10, 30, 80, 20, 2);
    HWND b1 = Child("BUTTON", "b1", BS_AUTORADIOBUTTON | WS_GROUP, 10, 60, 80, 20, 3);
    HWND b2 = Child("BUTTON", "b2", BS_AUTORADIOBUTTON, 10, 80, 80, 20, 4);
    Pump();
    h::Click(a1, POINT{5, 10});
    h::AdvanceTime(1000);
    h::Click(b2, POINT{5, 10});
    h::AdvanceTime(1000);
    Pump();
    EXPECT_EQ(SendMessage(a1, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(b2, BM_GETCHECK, 0, 0), 1);
    h::Click(a2, POINT{5, 10});
    Pump();
    EXPECT_EQ(SendMessage(a1, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(a2, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(b2, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(b1, BM_GETCHECK, 0, 0), 0);
    // The checked radio button is the tab stop of its group.
    EXPECT_TRUE(GetWindowLong(a2, GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLong(a1, GWL_STYLE) & WS_TABSTOP);
}

// Two radio sets as simulations build them: a group box, then its items, none of them with
// WS_GROUP. The custom radio class keeps each set to itself; the standard class would not.
TEST_F(ButtonTest, CustomRadioSetUnchecksOnlyItsOwnItems) {
    // The same layout is built once with each class, so the two expectations differ by class
    // alone.
    for (const char* cls : {RADIO_CLASS, "BUTTON"}) {
        Log().clear();
        std::vector<HWND> made;
        auto make = [&](const char* c, const char* text, DWORD style, int y, int id) {
            HWND w = Child(c, text, style, 10, y, 150, 20, id);
            made.push_back(w);
            return w;
        };
        make("BUTTON", "set 1", BS_GROUPBOX, 0, 500);
        HWND s1a = make(cls, "1a", BS_AUTORADIOBUTTON, 20, 502);
        HWND s1b = make(cls, "1b", BS_AUTORADIOBUTTON, 40, 503);
        make("BUTTON", "set 2", BS_GROUPBOX, 70, 600);
        HWND s2a = make(cls, "2a", BS_AUTORADIOBUTTON, 90, 602);
        HWND s2b = make(cls, "2b", BS_AUTORADIOBUTTON, 110, 603);
        // Each set starts with a checked item, so that the click on 2b has something to clear in
        // its own set and something to spare in the other.
        SendMessage(s1b, BM_SETCHECK, 1, 0);
        SendMessage(s2a, BM_SETCHECK, 1, 0);
        Pump();
        h::Click(s2b, POINT{5, 10});  // through the group box, which is above it
        Pump();
        EXPECT_EQ(Notifications(s2b), (std::vector<UINT>{BN_CLICKED})) << cls;
        EXPECT_EQ(SendMessage(s2b, BM_GETCHECK, 0, 0), 1) << cls;
        EXPECT_EQ(SendMessage(s2a, BM_GETCHECK, 0, 0), 0) << cls;
        bool custom = std::string(cls) == RADIO_CLASS;
        // The item in the first set tells the classes apart. With no WS_GROUP between the sets,
        // the standard class treats them as one group and clears 1b; the custom class leaves it
        // checked.
        EXPECT_EQ(SendMessage(s1b, BM_GETCHECK, 0, 0), custom ? 1 : 0) << cls;
        EXPECT_EQ(SendMessage(s1a, BM_GETCHECK, 0, 0), 0) << cls;
        // The windows of one round must go before the next, or they would be siblings of the new
        // radio buttons and could count as part of their group.
        for (HWND w : made) DestroyWindow(w);
    }
}

// Drawing by the owner is combined here with an automatic type, unlike BS_OWNERDRAW, which is a
// type of its own. The owner paints, but the control still toggles and passes its check on in the
// draw state.
TEST_F(ButtonTest, CheckBoxesDrawnByTheOwnerKeepTheirAutomaticCheck) {
    for (const char* cls : {CHECK_CLASS, "BUTTON"}) {
        SCOPED_TRACE(cls);
        Log().clear();
        HWND cb = Child(cls, "Box", BBS_OWNERDRAW | BS_AUTOCHECKBOX, 10, 10, 100, 20, 40);
        Pump();
        ASSERT_FALSE(Draws(cb).empty());
        EXPECT_EQ(Draws(cb).back(), (Draw{ODA_DRAWENTIRE, 0}));
        Log().clear();
        h::Click(cb, POINT{5, 10});
        Pump();
        EXPECT_EQ(SendMessage(cb, BM_GETCHECK, 0, 0), 1);
        ASSERT_FALSE(Draws(cb).empty());
        // Other bits such as the focus may be set as well, so just the check bit is tested.
        EXPECT_TRUE(Draws(cb).back().state & ODS_CHECKED);
        EXPECT_EQ(Notifications(cb), (std::vector<UINT>{BN_CLICKED}));
        // A double click is reported as such and changes nothing.
        h::AdvanceTime(1000);
        Log().clear();
        h::DoubleClick(cb, POINT{5, 10});
        Pump();
        EXPECT_EQ(Notifications(cb), (std::vector<UINT>{BN_CLICKED, BN_DOUBLECLICKED}));
        // The box was checked by the earlier click. The first half of the double click clears it,
        // from 1 to 0, and the second half is reported without toggling. The plain check box in
        // the double click test toggles on both halves.
        EXPECT_EQ(SendMessage(cb, BM_GETCHECK, 0, 0), 0);
        h::AdvanceTime(1000);
        DestroyWindow(cb);
    }
    HWND rb = Child(RADIO_CLASS, "Item", BBS_OWNERDRAW | BS_AUTORADIOBUTTON, 10, 40, 100, 20, 41);
    EXPECT_EQ(SendMessage(rb, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON, DLGC_RADIOBUTTON);
}

// The group box is created first and so lies above the button it surrounds. Mouse input reaches
// the button because the group box answers the hit test with HTTRANSPARENT.
TEST_F(ButtonTest, GroupBoxIsTransparentToTheMouse) {
    HWND group = Child("BUTTON", "Group", BS_GROUPBOX, 0, 0, 200, 100, 50);
    HWND inside = Child("BUTTON", "in", BS_PUSHBUTTON, 20, 30, 60, 24, 51);
    Pump();
    RECT r{};
    // The hit test takes screen coordinates, so the point is built from the window rectangle and
    // not from the client area.
    GetWindowRect(inside, &r);
    EXPECT_EQ(SendMessage(group, WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5)),
              HTTRANSPARENT);
    h::Click(inside, POINT{10, 10});
    h::AdvanceTime(1000);
    // The point (150, 80) is inside the group box but clear of the button, which covers 20 to 80
    // across and 30 to 54 down.
    h::Click(group, POINT{150, 80});  // on the group box itself: the parent below gets it
    Pump();
    EXPECT_EQ(Notifications(inside), (std::vector<UINT>{BN_CLICKED}));
    EXPECT_TRUE(Notifications(group).empty());
    EXPECT_EQ(SendMessage(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(ButtonTest, StateAndStyleMessages) {
    HWND b = Child("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 30, 1);
    Pump();
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    // Setting the state changes just the pushed look; BM_GETSTATE also returns other bits, hence
    // the mask.
    SendMessage(b, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    SendMessage(b, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // The message replaces the type bits of the style. The other bits, such as WS_VISIBLE checked
    // next, have to survive.
    EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_TRUE(GetWindowLong(b, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // The default push button has the thicker outline: two black lines at the left edge.
    Pump();
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // Row 15 is halfway down the button, away from the corners, so the two pixels cross the left
    // outline and nothing else.
    EXPECT_EQ(h::GetWindowPixel(b, 0, 15), frame);
    EXPECT_EQ(h::GetWindowPixel(b, 1, 15), frame);
    SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    Pump();
    EXPECT_EQ(h::GetWindowPixel(b, 0, 15), frame);
    // As a plain push button it keeps one outline column: x = 0 still has the frame colour and x =
    // 1 no longer does.
    EXPECT_NE(h::GetWindowPixel(b, 1, 15), frame);
    // A disabled button does not react.
    EnableWindow(b, FALSE);
    Log().clear();
    // Both ways in are tried: mouse input and a BM_CLICK sent straight to the button. Neither may
    // lead to a notification.
    h::Click(b, POINT{10, 10});
    SendMessage(b, BM_CLICK, 0, 0);
    Pump();
    EXPECT_TRUE(Notifications(b).empty());
}

TEST_F(ButtonTest, ControlsAskTheirParentForColoursBeforePainting) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The hook answers for the parent: wp is the control's device context, on which the text
    // background is set, and the returned brush fills the control's background.
    TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_CTLCOLOR) {
            SetBkColor(reinterpret_cast<HDC>(wp), RGB(255, 0, 0));
            return reinterpret_cast<LRESULT>(red);
        }
        return std::nullopt;
    };
    HWND text = Child("STATIC", "", SS_LEFT, 10, 10, 80, 20, -1);
    HWND check = Child("BUTTON", "", BS_CHECKBOX, 10, 40, 80, 20, 2);
    HWND list = Child("LISTBOX", "", LBS_NOTIFY, 10, 70, 80, 60, 3);
    HWND edit = Child("EDIT", "", WS_BORDER, 10, 140, 80, 24, 4);
    Pump();
    for (HWND c : {text, check, list, edit}) {
        EXPECT_FALSE(Of(WM_CTLCOLOR, c).empty());
        RECT r{};
        GetClientRect(c, &r);
        // The texts are empty and the point is two pixels in from the lower right corner of the
        // client area, so the colour found there comes from the parent's brush.
        EXPECT_EQ(h::GetWindowPixel(c, r.right - 2, r.bottom - 2), RGB(255, 0, 0));
    }
    // The hook hands out the red brush, so it is removed before the brush is deleted; a later
    // paint would otherwise get a dead handle.
    TheHook() = nullptr;
    DestroyWindow(text);
    DeleteObject(red);
}

// A dialog uses these codes to decide how keys and the default button work. The standard class
// answers by button type, while the custom classes answer the same for each type listed, even for
// a group box.
TEST_F(ButtonTest, DialogCodesByClassAndStyle) {
    struct Case {
        const char* cls;
        DWORD style;
        LRESULT code;
    };
    const Case cases[] = {
        {"BUTTON", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"BUTTON", BS_USERBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"BUTTON", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"BUTTON", BS_CHECKBOX, DLGC_BUTTON},
        {"BUTTON", BS_AUTO3STATE, DLGC_BUTTON},
        {"BUTTON", BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"BUTTON", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"BUTTON", BS_GROUPBOX, DLGC_STATIC},
        {"BUTTON", BS_OWNERDRAW, DLGC_BUTTON},
        {CHECK_CLASS, BS_PUSHBUTTON, DLGC_BUTTON},  // any type is a check box here
        {CHECK_CLASS, BS_GROUPBOX, DLGC_BUTTON},
        {RADIO_CLASS, BS_PUSHBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {RADIO_CLASS, BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
    };
    for (const Case& c : cases) {
        HWND b = Child(c.cls, "x", c.style, 10, 10, 80, 20, 60);
        EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), c.code) << c.cls << " " << c.style;
        DestroyWindow(b);
    }
}

// The message follows the same rules as a mouse click: automatic kinds change their check,
// BS_CHECKBOX reports but stays unchecked, and a disabled button or a group box does nothing.
TEST_F(ButtonTest, ClickMessageActsAsAClickOnEnabledButtonsOnly) {
    struct Case {
        DWORD style;
        bool enabled;
        LRESULT check;
        std::size_t clicks;
    };
    const Case cases[] = {
        {BS_AUTOCHECKBOX, true, BST_CHECKED, 1},
        {BS_AUTOCHECKBOX, false, BST_UNCHECKED, 0},
        {BS_AUTORADIOBUTTON, true, BST_CHECKED, 1},
        {BS_CHECKBOX, true, BST_UNCHECKED, 1},
        {BS_PUSHBUTTON, true, 0, 1},
        {BS_GROUPBOX, true, 0, 0},
    };
    for (const Case& c : cases) {
        HWND b = Child("BUTTON", "x", c.style, 10, 10, 80, 20, 61);
        EnableWindow(b, c.enabled);
        // Creating and enabling the button may log messages, so the log is cleared right before
        // the click that is counted.
        Log().clear();
        EXPECT_EQ(SendMessage(b, BM_CLICK, 0, 0), 0);
        EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), c.check) << c.style;
        // SendMessage returns after the click is handled, so the notification is already in the
        // log without pumping messages.
        EXPECT_EQ(Notifications(b).size(), c.clicks) << c.style;
        DestroyWindow(b);
    }
}

// WM_CANCELMODE ends a press from outside, as when a dialog opens. The button gives up the capture
// and is drawn released, still with the focus, and the mouse release that follows finds no press
// to complete.
TEST_F(ButtonTest, CancelModeReleasesAPressWithoutAClick) {
    HWND b = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 62);
    Pump();
    h::MouseDown(b, POINT{20, 15});
    Pump();
    ASSERT_EQ(GetCapture(), b);
    Log().clear();
    SendMessage(b, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    h::MouseUp(b, POINT{20, 15});
    Pump();
    EXPECT_TRUE(Notifications(b).empty());
}

TEST_F(ButtonTest, HeldSpaceBarRepeatsPushOnceAndClicksOnRelease) {
    HWND b = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 63);
    SetFocus(b);
    Pump();
    Log().clear();
    SendMessage(b, WM_KEYDOWN, VK_SPACE, 1);
    // Bit 30 of lParam says that the key was already down, which marks an automatic repeat; the
    // low bits hold a repeat count of 1. The button stays pushed and is not drawn again.
    SendMessage(b, WM_KEYDOWN, VK_SPACE, LPARAM(1) << 30 | 1);  // auto-repeat
    EXPECT_EQ(Draws(b), (std::vector<Draw>{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    SendMessage(b, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(Notifications(b), (std::vector<UINT>{BN_CLICKED}));
    SendMessage(b, WM_KEYUP, VK_SPACE, 0);  // no press before it
    // The log still holds the earlier click, so a count of one shows that the extra release added
    // none.
    EXPECT_EQ(Notifications(b).size(), 1u);
    // A repeat alone, as after the focus came with the key held, pushes nothing.
    Log().clear();
    SendMessage(b, WM_KEYDOWN, VK_SPACE, LPARAM(1) << 30 | 1);
    // No fresh key press came before this release, so it must not count as a click.
    SendMessage(b, WM_KEYUP, VK_SPACE, 0);
    EXPECT_TRUE(Draws(b).empty());
    EXPECT_TRUE(Notifications(b).empty());
    // Losing the focus while held drops the press.
    SendMessage(b, WM_KEYDOWN, VK_SPACE, 1);
    SetFocus(parent_);
    SendMessage(b, WM_KEYUP, VK_SPACE, 0);
    EXPECT_TRUE(Notifications(b).empty());
    // The whole state is compared, so neither the push nor the focus bit may remain.
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), 0);
}

TEST_F(ButtonTest, FontAndTextChangesRepaint) {
    HWND b = Child("BUTTON", "Go", BS_OWNERDRAW, 10, 10, 80, 30, 64);
    HFONT font = CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    Pump();
    // One message with its parameters, and whether the button must be drawn again after it. The
    // cases run on the same button, so each starts from what the one before it left.
    struct Case {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        bool repaints;
    };
    const Case cases[] = {
        {WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE, false},
        {WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE, true},
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Stop"), true},
        {WM_ENABLE, FALSE, 0, true},
        {BM_SETSTYLE, BS_OWNERDRAW, TRUE, false},  // no change of style
    };
    for (const Case& c : cases) {
        Log().clear();
        // The low word of lParam in WM_SETFONT asks for a redraw, which is why the same font
        // repaints in the second case and not in the first.
        SendMessage(b, c.msg, c.wp, c.lp);
        Pump();
        EXPECT_EQ(!Draws(b).empty(), c.repaints) << "message " << c.msg;
    }
    EXPECT_EQ(SendMessage(b, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // The answer 1 means that the background counts as erased, so nothing else has to fill it
    // before the owner draws.
    EXPECT_EQ(SendMessage(b, WM_ERASEBKGND, 0, 0), 1);
    // The button still uses the font, so the window goes first and the font after it.
    DestroyWindow(b);
    DeleteObject(font);
}

}  // namespace
