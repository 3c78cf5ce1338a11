// Response tables: the order in which chained tables answer, the handler signatures, commands,
// child notifications and command enablers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl_fixture.h"

namespace {

using owltest::OwlTest;

std::vector<std::string> g_calls;

constexpr uint CM_FIRST = 100;
constexpr uint CM_SECOND = 200;
constexpr uint CM_OWN = 300;
constexpr uint CM_NOBODY = 400;
constexpr uint kThumbTrack = 5;  // SB_THUMBTRACK
constexpr uint kClicked = 0;     // BN_CLICKED

// Two bases over the shared virtual TWindow, answering some of the same messages.
class TBaseA : virtual public TWindow {
  public:
    TBaseA() { owltest::MakeTopLevel(Attr, 0, 0, 100, 80); }
    void EvTimer(uint id) { g_calls.push_back("A timer " + std::to_string(id)); }
    void CmFirst() { g_calls.push_back("A first"); }
    // Two entries for one command in one table: the first listed answers.
    void CmSecondEarly() { g_calls.push_back("A second early"); }
    void CmSecondLate() { g_calls.push_back("A second late"); }

    DECLARE_RESPONSE_TABLE(TBaseA);
};
DEFINE_RESPONSE_TABLE1(TBaseA, TWindow)
    EV_WM_TIMER
    EV_COMMAND(CM_FIRST, CmFirst)
    EV_COMMAND(CM_SECOND, CmSecondEarly)
    EV_COMMAND(CM_SECOND, CmSecondLate)
END_RESPONSE_TABLE;

class TBaseB : virtual public TWindow {
  public:
    TBaseB() { owltest::MakeTopLevel(Attr, 0, 0, 100, 80); }
    void EvTimer(uint id) { g_calls.push_back("B timer " + std::to_string(id)); }
    void EvSize(uint type, TSize& size) {
        g_calls.push_back("B size " + std::to_string(type) + " " + std::to_string(size.cx) + "x" +
                          std::to_string(size.cy));
    }
    void EvChar(uint key, uint repeat, uint) {
        g_calls.push_back("B char " + std::to_string(key) + " " + std::to_string(repeat));
    }
    void CmFirst() { g_calls.push_back("B first"); }
    void CmOwn() { g_calls.push_back("B own"); }

    DECLARE_RESPONSE_TABLE(TBaseB);
};
DEFINE_RESPONSE_TABLE1(TBaseB, TWindow)
    EV_WM_TIMER
    EV_WM_SIZE
    EV_WM_CHAR
    EV_COMMAND(CM_FIRST, CmFirst)
    EV_COMMAND(CM_OWN, CmOwn)
END_RESPONSE_TABLE;

// The same two bases chained in the two orders.
class TAThenB : public TBaseA, public TBaseB {
  public:
    TAThenB() : TWindow(nullptr, nullptr) { owltest::MakeTopLevel(Attr, 0, 0, 100, 80); }
    void CmOwn() { g_calls.push_back("AB own"); }

    DECLARE_RESPONSE_TABLE(TAThenB);
};
DEFINE_RESPONSE_TABLE2(TAThenB, TBaseA, TBaseB)
    EV_COMMAND(CM_OWN, CmOwn)
END_RESPONSE_TABLE;

class TBThenA : public TBaseA, public TBaseB {
  public:
    TBThenA() : TWindow(nullptr, nullptr) { owltest::MakeTopLevel(Attr, 0, 0, 100, 80); }

    DECLARE_RESPONSE_TABLE(TBThenA);
};
DEFINE_RESPONSE_TABLE2(TBThenA, TBaseB, TBaseA)
END_RESPONSE_TABLE;

class ResponseTableTest : public OwlTest {
  protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(ResponseTableTest, ChainedTablesAnswerOwnFirstThenBasesInTheOrderNamed) {
    TAThenB ab;
    TBThenA ba;
    ab.Create();
    ba.Create();
    g_calls.clear();

    struct Case {
        TWindow* window;
        uint msg;
        WPARAM wParam;
        const char* expected;
    };
    const Case cases[] = {
        {&ab, WM_TIMER, 7, "A timer 7"},  // both bases: the first named
        {&ba, WM_TIMER, 7, "B timer 7"},  // the other order
        {&ab, WM_COMMAND, CM_FIRST, "A first"},
        {&ba, WM_COMMAND, CM_FIRST, "B first"},
        {&ab, WM_COMMAND, CM_OWN, "AB own"},             // own table before any base
        {&ba, WM_COMMAND, CM_OWN, "B own"},              // only one base has it
        {&ab, WM_COMMAND, CM_SECOND, "A second early"},  // first entry of a table
    };
    for (const Case& c : cases) {
        g_calls.clear();
        ::SendMessage(c.window->GetHandle(), c.msg, c.wParam, 0);
        ASSERT_EQ(g_calls.size(), 1u) << c.expected;
        EXPECT_EQ(g_calls[0], c.expected);
    }
    g_calls.clear();
    EXPECT_EQ(::SendMessage(ab.GetHandle(), WM_COMMAND, CM_NOBODY, 0), 0);
    EXPECT_TRUE(g_calls.empty());
}

// The shared virtual base is reached through the first base before the second base's table
// is searched; the second base's handlers of common messages must still answer.
TEST_F(ResponseTableTest, TheSharedBaseDoesNotHideTheSecondBasesHandlers) {
    TAThenB ab;
    ab.Create();
    g_calls.clear();
    ab.MoveWindow(0, 0, 120, 90);
    ASSERT_FALSE(g_calls.empty());
    EXPECT_EQ(g_calls.back(), "B size 0 120x90");
}

// ---- Handler signatures ---------------------------------------------------------------------

struct Cracked {
    uint a = 0, b = 0, c = 0;
    TPoint point;
    HWND hwnd = nullptr;
    bool flag = false;
};

class TCracking : public owltest::TTopWindow {
  public:
    Cracked got;
    uint hitAnswer = HTCLIENT;

    void EvLButtonDown(uint keys, TPoint& p) {
        got.a = keys;
        got.point = p;
    }
    void EvKeyDown(uint key, uint repeat, uint flags) {
        got.a = key;
        got.b = repeat;
        got.c = flags;
    }
    void EvActivate(uint active, bool minimized, HWND other) {
        got.a = active;
        got.flag = minimized;
        got.hwnd = other;
    }
    bool EvSetCursor(HWND hwnd, uint hit, uint mouseMsg) {
        got.hwnd = hwnd;
        got.a = hit;
        got.b = mouseMsg;
        return true;
    }
    uint EvNCHitTest(TPoint& p) {
        got.point = p;
        return hitAnswer;
    }
    void EvGetMinMaxInfo(MINMAXINFO& info) { info.ptMinTrackSize = {33, 44}; }
    void EvHScroll(uint code, uint pos, HWND ctl) {
        got.a = code;
        got.b = pos;
        got.hwnd = ctl;
    }
    LRESULT EvRaw(WPARAM w, LPARAM l) { return LRESULT(w + l); }
    LRESULT EvNamed(WPARAM w, LPARAM) { return LRESULT(w * 2); }

    DECLARE_RESPONSE_TABLE(TCracking);
};
DEFINE_RESPONSE_TABLE1(TCracking, TWindow)
    EV_WM_LBUTTONDOWN
    EV_WM_KEYDOWN
    EV_WM_ACTIVATE
    EV_WM_SETCURSOR
    EV_WM_NCHITTEST
    EV_WM_GETMINMAXINFO
    EV_WM_HSCROLL
    EV_MESSAGE(WM_USER + 5, EvRaw)
    EV_REGISTERED("OwlTestNamed", EvNamed)
END_RESPONSE_TABLE;

TEST_F(ResponseTableTest, HandlersReceiveTheMessagesFieldsWithWindowsSigns) {
    TCracking w;
    w.Create();
    HWND h = w.GetHandle();

    // Points are signed: a captured mouse left of and above the window.
    ::SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(WORD(-5), WORD(-300)));
    EXPECT_EQ(w.got.a, uint(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(w.got.point, TPoint(-5, -300));

    ::SendMessage(h, WM_KEYDOWN, VK_F4, MAKELPARAM(3, 0x4000 | 0x3E));
    EXPECT_EQ(w.got.a, uint(VK_F4));
    EXPECT_EQ(w.got.b, 3u);
    EXPECT_EQ(w.got.c, uint(0x4000 | 0x3E));

    HWND other = reinterpret_cast<HWND>(std::intptr_t(0x1234));
    ::SendMessage(h, WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), reinterpret_cast<LPARAM>(other));
    EXPECT_EQ(w.got.a, uint(WA_CLICKACTIVE));
    EXPECT_TRUE(w.got.flag);
    EXPECT_EQ(w.got.hwnd, other);

    // HTERROR is negative in the low word.
    EXPECT_EQ(::SendMessage(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h),
                            MAKELPARAM(WORD(HTERROR), WM_LBUTTONDOWN)),
              1);
    EXPECT_EQ(int(w.got.a), HTERROR);
    EXPECT_EQ(w.got.b, uint(WM_LBUTTONDOWN));

    // HTTRANSPARENT comes back as -1, not as 0xFFFFFFFF.
    w.hitAnswer = uint(HTTRANSPARENT);
    EXPECT_EQ(::SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(WORD(-2), 40)), LRESULT(-1));
    EXPECT_EQ(w.got.point, TPoint(-2, 40));

    MINMAXINFO info{};
    ::SendMessage(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 33);
    EXPECT_EQ(info.ptMinTrackSize.y, 44);

    ::SendMessage(h, WM_HSCROLL, MAKEWPARAM(kThumbTrack, 77), reinterpret_cast<LPARAM>(h));
    EXPECT_EQ(w.got.a, uint(kThumbTrack));
    EXPECT_EQ(w.got.b, 77u);
    EXPECT_EQ(w.got.hwnd, h);

    EXPECT_EQ(::SendMessage(h, WM_USER + 5, 4, 5), 9);
    // Registered messages: one number per name whatever its case.
    UINT named = ::platform::owl::RegisteredMessage("owltestnamed");
    EXPECT_EQ(named, ::platform::owl::RegisteredMessage("OwlTestNamed"));
    EXPECT_NE(named, ::platform::owl::RegisteredMessage("OwlTestOther"));
    EXPECT_GE(named, 0xC000u);
    EXPECT_EQ(::SendMessage(h, named, 21, 0), 42);
}

// ---- Commands and child notifications -----------------------------------------------------

constexpr int ID_BUTTON = 11;
constexpr int ID_LIST = 12;
constexpr uint NOTE_A = 5;
constexpr uint NOTE_B = 6;

class TSelfNotifying : public owltest::TChildWindow {
  public:
    using TChildWindow::TChildWindow;
    void NoteB() { g_calls.push_back("child B"); }
    DECLARE_RESPONSE_TABLE(TSelfNotifying);
};
DEFINE_RESPONSE_TABLE1(TSelfNotifying, TWindow)
    EV_NOTIFY_AT_CHILD(NOTE_B, NoteB)
END_RESPONSE_TABLE;

class TNotified : public owltest::TTopWindow {
  public:
    TNotified() {
        button = new owltest::TChildWindow(this, ID_BUTTON, 0, 0, 20, 20);
        list = new TSelfNotifying(this, ID_LIST, 20, 0, 20, 20);
    }
    void ButtonClicked() { g_calls.push_back("button command"); }
    void ListA() { g_calls.push_back("parent A"); }
    void ListB() { g_calls.push_back("parent B"); }
    void ListAny(uint code) { g_calls.push_back("parent any " + std::to_string(code)); }

    TWindow* button;
    TWindow* list;
    DECLARE_RESPONSE_TABLE(TNotified);
};
DEFINE_RESPONSE_TABLE1(TNotified, TWindow)
    EV_COMMAND(ID_BUTTON, ButtonClicked)
    EV_CHILD_NOTIFY(ID_LIST, NOTE_A, ListA)
    EV_CHILD_NOTIFY(ID_LIST, NOTE_B, ListB)
    EV_CHILD_NOTIFY_ALL_CODES(ID_LIST, ListAny)
END_RESPONSE_TABLE;

TEST_F(ResponseTableTest, ChildNotificationsGoToTheChildsOwnTableFirstThenTheParents) {
    TNotified w;
    w.Create();
    auto notify = [&](TWindow* child, uint code) {
        g_calls.clear();
        ::SendMessage(w.GetHandle(), WM_COMMAND, MAKEWPARAM(child->GetId(), code),
                      reinterpret_cast<LPARAM>(child->GetHandle()));
        return g_calls.empty() ? std::string("none") : g_calls[0];
    };
    EXPECT_EQ(notify(w.list, NOTE_A), "parent A");
    EXPECT_EQ(notify(w.list, NOTE_B), "child B");  // the child answers its own notification
    EXPECT_EQ(notify(w.list, 9), "parent any 9");
    EXPECT_EQ(notify(w.button, kClicked), "button command");  // a click is a command
    EXPECT_EQ(notify(w.button, 3), "none");
}

// ---- Command enablers -----------------------------------------------------------------------

constexpr uint CM_ENABLED_BY_CHILD = 500;
constexpr uint CM_ENABLED_BY_PARENT = 501;
constexpr uint CM_ENABLED_BY_APP = 502;

class TEnablingChild : public owltest::TChildWindow {
  public:
    using TChildWindow::TChildWindow;
    void CeChild(TCommandEnabler& ce) {
        g_calls.push_back("child");
        ce.Enable(false);
    }
    DECLARE_RESPONSE_TABLE(TEnablingChild);
};
DEFINE_RESPONSE_TABLE1(TEnablingChild, TWindow)
    EV_COMMAND_ENABLE(CM_ENABLED_BY_CHILD, CeChild)
END_RESPONSE_TABLE;

class TEnablingParent : public owltest::TTopWindow {
  public:
    TEnablingParent() { child = new TEnablingChild(this, 1, 0, 0, 10, 10); }
    void CeChildToo(TCommandEnabler& ce) {
        g_calls.push_back("parent");
        ce.Enable(true);
    }
    void CeParent(TCommandEnabler& ce) {
        g_calls.push_back("parent");
        ce.SetCheck(TCommandEnabler::Checked);
    }
    TWindow* child;
    DECLARE_RESPONSE_TABLE(TEnablingParent);
};
DEFINE_RESPONSE_TABLE1(TEnablingParent, TWindow)
    EV_COMMAND_ENABLE(CM_ENABLED_BY_CHILD, CeChildToo)
    EV_COMMAND_ENABLE(CM_ENABLED_BY_PARENT, CeParent)
END_RESPONSE_TABLE;

class TEnablingApp : public TApplication {
  public:
    TEnablingApp() : TApplication("enabling") {}
    void CeApp(TCommandEnabler& ce) {
        g_calls.push_back("app");
        ce.SetText("from the application");
    }
    DECLARE_RESPONSE_TABLE(TEnablingApp);
};
DEFINE_RESPONSE_TABLE1(TEnablingApp, TApplication)
    EV_COMMAND_ENABLE(CM_ENABLED_BY_APP, CeApp)
END_RESPONSE_TABLE;

TEST_F(ResponseTableTest, EnablersAreAskedFromTheTargetUpToTheWindowThenTheApplication) {
    TEnablingApp app;
    TEnablingParent w;
    w.Create();
    HWND target = w.child->GetHandle();

    TCommandEnabler byChild(CM_ENABLED_BY_CHILD);
    g_calls.clear();
    w.RouteCommandEnable(target, byChild);
    EXPECT_EQ(g_calls, std::vector<std::string>{"child"});  // handled: the parent is not asked
    EXPECT_TRUE(byChild.GetHandled());
    EXPECT_FALSE(byChild.GetEnabled());

    TCommandEnabler byParent(CM_ENABLED_BY_PARENT);
    g_calls.clear();
    w.RouteCommandEnable(target, byParent);
    EXPECT_EQ(g_calls, std::vector<std::string>{"parent"});
    EXPECT_EQ(byParent.GetCheck(), TCommandEnabler::Checked);

    TCommandEnabler byApp(CM_ENABLED_BY_APP);
    g_calls.clear();
    w.RouteCommandEnable(target, byApp);
    EXPECT_EQ(g_calls, std::vector<std::string>{"app"});
    EXPECT_EQ(byApp.GetText(), "from the application");

    TCommandEnabler nobody(CM_NOBODY);
    w.RouteCommandEnable(target, nobody);
    EXPECT_FALSE(nobody.GetHandled());
    EXPECT_TRUE(nobody.GetEnabled());

    // Through the window's own EvCommandEnable (WM_COMMAND_ENABLE carries the enabler).
    TCommandEnabler direct(CM_ENABLED_BY_PARENT);
    ::SendMessage(w.GetHandle(), WM_COMMAND_ENABLE, 0, reinterpret_cast<LPARAM>(&direct));
    EXPECT_TRUE(direct.GetHandled());
    EXPECT_EQ(::SendMessage(w.GetHandle(), WM_COMMAND_ENABLE, 0, 0), 0);  // no enabler: ignored
}

}  // namespace
