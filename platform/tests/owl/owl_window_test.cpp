// TWindow: virtual-base construction, creation and set-up order, creation attributes, the
// children, painting, closing, focus holding, cursors and windows it did not create.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "test_ids.h"
#include "owl_fixture.h"

namespace {

using owltest::OwlTest;
using owltest::TChildWindow;
using owltest::TTopWindow;

// Builds real windows in the fixture's session and checks what TWindow records about them, which
// handlers run and in what order. Small subclasses log, count or refuse inside the virtual methods
// and response-table handlers that the window code calls, and each test compares the record with a
// fixed expectation. The log below is shared by several classes and tests, so a test that reads it
// clears it just before the action under test. Handles are copied to locals wherever the C++
// object or its handle will be gone by the time of the check.
std::vector<std::string> g_log;

using WindowTest = OwlTest;

// ---- Virtual base ---------------------------------------------------------------------------

class TLeft : virtual public TWindow {
  public:
    // Init is called in the body because the most derived class constructs a virtual base: in
    // TJoined a TWindow initialiser given here would be ignored, while the body still runs.
    explicit TLeft(TWindow* parent) { TWindow::Init(parent, "left", nullptr); }
};
class TRight : virtual public TWindow {
  public:
    explicit TRight(TWindow* parent) {
        TWindow::Init(parent, "right", nullptr);
        // Set after Init, so the value that counts is the one left by the last constructor body to
        // run.
        Attr.Id = 9;
    }
};
class TJoined : public TLeft, public TRight {
  public:
    // TWindow is default-constructed once, then the bodies run in base order, TLeft before TRight.
    // Init therefore runs twice on the same object, first with "left" and then with "right".
    explicit TJoined(TWindow* parent) : TLeft(parent), TRight(parent) {}
};

TEST_F(WindowTest, AVirtualBaseInitialisedThroughTwoBasesIsOneChildWithOneSetOfAttributes) {
    TTopWindow parent;
    auto* joined = new TJoined(&parent);
    // Both Init calls name the same parent, and the second must not link the object into the child
    // list again.
    EXPECT_EQ(parent.NumChildren(), 1u);
    EXPECT_EQ(joined->GetParent(), &parent);
    EXPECT_STREQ(joined->GetCaption(), "right");
    // The second Init keeps what the first base's constructor set up.
    EXPECT_EQ(joined->Attr.Style, DWORD(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(joined->GetId(), 9);
    EXPECT_TRUE(joined->IsFlagSet(wfAutoCreate));
    // Only the parent is created explicitly; the child gets its window on the way because of
    // wfAutoCreate.
    parent.Create();
    EXPECT_TRUE(joined->IsWindow());
    EXPECT_EQ(::GetParent(joined->GetHandle()), parent.GetHandle());
}

// ---- Creation and set-up order --------------------------------------------------------------

class TLogged : public TChildWindow {
  public:
    // The id also sets the x position, so siblings 1 and 2 lie side by side at 10 and 20, each 10
    // wide.
    TLogged(TWindow* parent, const std::string& name, int id)
        : TChildWindow(parent, id, 10 * id, 0, 10, 10), name_(name) {}
    // Logging on both sides of the base call makes nesting visible: whatever the base set-up
    // creates appears between the two lines.
    void SetupWindow() override {
        g_log.push_back(name_ + " setup");
        TWindow::SetupWindow();
        g_log.push_back(name_ + " setup done");
    }
    void CleanupWindow() override {
        g_log.push_back(name_ + " cleanup");
        TWindow::CleanupWindow();
    }
    // The base result is passed on because it answers WM_CREATE, where -1 would abort the
    // creation.
    int EvCreate(CREATESTRUCT& cs) {
        g_log.push_back(name_ + " create");
        return TWindow::EvCreate(cs);
    }

  private:
    std::string name_;
    DECLARE_RESPONSE_TABLE(TLogged);
};
// The second argument names the table where the search goes on for messages not listed here, in
// this case TWindow's.
DEFINE_RESPONSE_TABLE1(TLogged, TWindow)
    EV_WM_CREATE
END_RESPONSE_TABLE;

// The parent's set-up reached twice, through two bases that both run the platform's set-up.
class TSetupA : virtual public TWindow {
  public:
    TSetupA() { owltest::MakeTopLevel(Attr, 0, 0, 200, 100); }
    void SetupWindow() override {
        TWindow::SetupWindow();
        g_log.push_back("A setup");
    }
};
class TSetupB : virtual public TWindow {
  public:
    void SetupWindow() override {
        // The base set-up runs a second time through this path, after TSetupA has already run it.
        TWindow::SetupWindow();
        g_log.push_back("B setup");
    }
};
class TSetupBoth : public TSetupA, public TSetupB {
  public:
    // As the most derived class this one passes the caption to the virtual base itself. The
    // children exist as objects before Create, so the set-up finds them; the third hangs below
    // first, not below this window.
    TSetupBoth() : TWindow(nullptr, "both") {
        owltest::MakeTopLevel(Attr, 0, 0, 200, 100);
        first = new TLogged(this, "first", 1);
        second = new TLogged(this, "second", 2);
        grandchild = new TLogged(first, "grandchild", 3);
    }
    void SetupWindow() override {
        g_log.push_back("both setup");
        TSetupA::SetupWindow();
        TSetupB::SetupWindow();
    }
    TLogged* first;
    TLogged* second;
    TLogged* grandchild;
};

TEST_F(WindowTest, SetupCreatesChildrenInOrderOnceEvenWhenReachedTwice) {
    g_log.clear();
    TSetupBoth w;
    ASSERT_TRUE(w.Create());
    // All child lines stand between "both setup" and "A setup", so the first pass through
    // TWindow::SetupWindow creates the children. Nothing stands between "A setup" and "B setup",
    // so the second pass creates none again. The grandchild's lines fall inside first's set-up,
    // before second is created.
    const std::vector<std::string> expected = {
        "both setup",       "first create",          "first setup",      "grandchild create",
        "grandchild setup", "grandchild setup done", "first setup done", "second create",
        "second setup",     "second setup done",     "A setup",          "B setup",
    };
    EXPECT_EQ(g_log, expected);
    // Children in creation order; the first created is on top among its siblings.
    EXPECT_EQ(w.GetFirstChild(), w.first);
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the sibling just below it.
    EXPECT_EQ(::GetWindow(w.GetHandle(), GW_CHILD), w.first->GetHandle());
    EXPECT_EQ(::GetWindow(w.first->GetHandle(), GW_HWNDNEXT), w.second->GetHandle());
    EXPECT_TRUE(w.IsFlagSet(wfFullyCreated));

    // Clean-up: the parent before its children, each once, also when the objects go later.
    g_log.clear();
    w.Destroy();
    // TSetupBoth does not log its own clean-up, so only the lines of its descendants appear.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"first cleanup", "grandchild cleanup", "second cleanup"}));
    EXPECT_FALSE(w.first->IsWindow());
    // The objects stay and can be created again.
    g_log.clear();
    // The child objects are reused: the pointers taken in the constructor are still valid, and the
    // grandchild gets a new window without a call of its own.
    ASSERT_TRUE(w.Create());
    EXPECT_TRUE(w.grandchild->IsWindow());
}

class TThrowingSetup : public TTopWindow {
  public:
    // Throws after the base set-up, when the window handle already exists, so a failing Create has
    // a real window to take down.
    void SetupWindow() override {
        TWindow::SetupWindow();
        throw std::runtime_error("set-up failed");
    }
};

TEST_F(WindowTest, AnExceptionDuringCreationReachesTheCallerAndLeavesNoWindow) {
    TThrowingSetup w;
    EXPECT_THROW(w.Create(), std::runtime_error);
    EXPECT_EQ(w.GetHandle(), nullptr);
    EXPECT_FALSE(platform::owl::HasPendingException());
    // Counts every top-level window through the address passed as LPARAM; the callback returns
    // TRUE to keep the enumeration going. Expecting zero relies on no other top-level window being
    // open in the session.
    int tops = 0;
    ::EnumWindows([](HWND, LPARAM count) -> BOOL { return ++*reinterpret_cast<int*>(count), TRUE; },
                  reinterpret_cast<LPARAM>(&tops));
    EXPECT_EQ(tops, 0);

    TChildWindow orphan(nullptr, 1, 0, 0, 10, 10);  // a child style without a parent
    EXPECT_THROW(orphan.Create(), TXWindow);
}

// ---- Creation attributes --------------------------------------------------------------------

class TNoDefaultPosChanged : public TChildWindow {
  public:
    using TChildWindow::TChildWindow;
    // DefWindowProc is what sends WM_SIZE and WM_MOVE in answer to this message. Attributes
    // updated only in the handlers of those two would stay at 0, 0, 10, 10 when this window is
    // moved.
    void EvWindowPosChanged(WINDOWPOS&) {}  // no default processing: no WM_MOVE, no WM_SIZE
    DECLARE_RESPONSE_TABLE(TNoDefaultPosChanged);
};
DEFINE_RESPONSE_TABLE1(TNoDefaultPosChanged, TWindow)
    EV_WM_WINDOWPOSCHANGED
END_RESPONSE_TABLE;

TEST_F(WindowTest, AttrFollowsMoveWindowAndSetWindowPos) {
    TTopWindow top(50, 40, 300, 200);
    auto* child = new TChildWindow(&top, 1, 5, 6, 30, 20);
    auto* silent = new TNoDefaultPosChanged(&top, 2, 0, 0, 10, 10);
    top.Create();

    struct Step {
        TWindow* window;
        int x, y, w, h;
    };
    // The order matters: the child's last step leaves -5, -7, 1, 2, which the checks after the
    // loop build on, and the parent moves only after that.
    const Step steps[] = {
        {child, 15, 25, 60, 40},  // child: parent client coordinates
        {child, -5, -7, 1, 2},
        {&top, 100, 120, 250, 150},  // top level: screen coordinates
        {silent, 30, 31, 32, 33},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(s.window->MoveWindow(s.x, s.y, s.w, s.h, true));
        EXPECT_EQ(s.window->Attr.X, s.x);
        EXPECT_EQ(s.window->Attr.Y, s.y);
        EXPECT_EQ(s.window->Attr.W, s.w);
        EXPECT_EQ(s.window->Attr.H, s.h);
    }
    // The child keeps its place in the parent when the parent moves.
    EXPECT_EQ(child->Attr.X, -5);

    // SWP_NOSIZE makes the zero width and height meaningless, so the size must stay 1 by 2 and not
    // become 0 by 0.
    child->SetWindowPos(nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // TRect serves here only to compare four numbers at once: they are X, Y, W and H, not the
    // corners of a rectangle.
    EXPECT_EQ(TRect(child->Attr.X, child->Attr.Y, child->Attr.W, child->Attr.H),
              TRect(70, 80, 1, 2));
    // The reverse case: SWP_NOMOVE makes the zero position meaningless, so 70, 80 stays.
    child->SetWindowPos(nullptr, 0, 0, 44, 55, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(TRect(child->Attr.X, child->Attr.Y, child->Attr.W, child->Attr.H),
              TRect(70, 80, 44, 55));

    // Before creation MoveWindow only sets the attributes.
    TTopWindow later;
    later.MoveWindow(1, 2, 3, 4);
    EXPECT_EQ(TRect(later.Attr.X, later.Attr.Y, later.Attr.W, later.Attr.H), TRect(1, 2, 3, 4));
}

TEST_F(WindowTest, AttrKeepsTheRestoredPlacementWhileMinimizedOrMaximized) {
    TTopWindow top(50, 40, 300, 200);
    top.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    top.Create();
    top.MoveWindow(60, 70, 320, 240);
    // The window goes straight from minimized to maximized without a restore between, so the
    // normal placement has to survive both changes.
    for (int cmd : {SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED}) {
        top.Show(cmd);
        EXPECT_EQ(TRect(top.Attr.X, top.Attr.Y, top.Attr.W, top.Attr.H), TRect(60, 70, 320, 240))
            << cmd;
    }
    top.Show(SW_RESTORE);
    EXPECT_EQ(TRect(top.Attr.X, top.Attr.Y, top.Attr.W, top.Attr.H), TRect(60, 70, 320, 240));
}

// ---- Children -------------------------------------------------------------------------------

TEST_F(WindowTest, ChildrenIterateInCreationOrderAndSurviveDeletionDuringIteration) {
    TTopWindow top;
    std::vector<TWindow*> kids;
    for (int id = 1; id <= 4; ++id) {
        kids.push_back(new TChildWindow(&top, id * 10, 0, 0, 5, 5));
    }
    EXPECT_EQ(top.GetFirstChild(), kids[0]);
    EXPECT_EQ(top.GetLastChild(), kids[3]);
    // The siblings form a ring, so a loop that waits for a null Next would not end; it has to stop
    // on reaching the first child again.
    EXPECT_EQ(kids[3]->Next(), kids[0]);  // wraps around
    EXPECT_EQ(kids[0]->Previous(), kids[3]);
    EXPECT_EQ(top.ChildWithId(30), kids[2]);
    EXPECT_EQ(top.ChildWithId(99), nullptr);
    // The ids are 10, 20, 30 and 40, so the first one above 15 belongs to the second child.
    EXPECT_EQ(top.FirstThat([](TWindow* w, void*) { return w->GetId() > 15; }), kids[1]);

    // The action deletes the next child: it is skipped, not touched after deletion.
    std::vector<int> seen;
    // While visiting 20 the action deletes 30, and the walk must go on with 40. A walk that
    // fetched the next child before calling the action would be left with a pointer to the deleted
    // object. From here on kids[2] must not be used.
    top.ForEach([&](TWindow* w, void*) {
        seen.push_back(w->GetId());
        if (w == kids[1]) {
            delete kids[2];
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 40}));
    // Deleting a child object also takes it out of its parent's list.
    EXPECT_EQ(top.NumChildren(), 3u);

    // Moving a child object to another parent.
    TTopWindow other;
    kids[3]->SetParent(&other);
    EXPECT_EQ(top.NumChildren(), 2u);
    EXPECT_EQ(other.GetFirstChild(), kids[3]);
}

TEST_F(WindowTest, ShutDownWindowDestroysAChildAndDeletesItsObject) {
    TTopWindow top;
    auto* child = new TChildWindow(&top, 1, 0, 0, 5, 5);
    top.Create();
    // Kept in a local because ShutDownWindow deletes the object; the child pointer is invalid
    // after that call.
    HWND h = child->GetHandle();
    child->ShutDownWindow();
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(top.NumChildren(), 0u);
}

// ---- Painting -------------------------------------------------------------------------------

class TPainting : public TTopWindow {
  public:
    TPainting() : TTopWindow(0, 0, 100, 80) {}
    // Keeps the arguments of the latest call only, so the tests check the count first to know that
    // the values belong to the paint they mean.
    void Paint(TDC& dc, bool erase, TRect& rect) override {
        ++paints;
        lastErase = erase;
        lastRect = rect;
        if (fill) {
            // Fills everything: only the invalid part may reach the screen.
            dc.FillRect(TRect(0, 0, 100, 80), TBrush(TColor(255, 0, 0)));
        }
    }
    int paints = 0;
    bool fill = true;
    bool lastErase = false;
    TRect lastRect;
};

// A class without a background brush: nothing erases, so Paint is told to.
class TUnerased : public TPainting {
  public:
    // Window classes are registered by name. Without a name of its own this window could get a
    // class registered earlier, together with that class's background brush.
    const char* GetClassName() override { return "OwlTestUnerased"; }
    // The base fills in the structure first; clearing the brush before that call would let the
    // base set it again.
    void GetWindowClass(WNDCLASS& wc) override {
        TWindow::GetWindowClass(wc);
        wc.hbrBackground = nullptr;
    }
};

TEST_F(WindowTest, PaintGetsTheInvalidRectangleAndDrawsOnlyThere) {
    TPainting w;
    // Set before Create so that the very first erase already uses blue.
    w.SetBkgndColor(TColor(0, 0, 255));
    w.Create();
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(w.paints, 1);
    EXPECT_FALSE(w.lastErase);  // erased with the background colour already
    EXPECT_EQ(w.lastRect, TRect(0, 0, 100, 80));

    // Paint black over the window from outside, then invalidate one rectangle.
    HWND h = w.GetHandle();
    // Drawing through a client DC invalidates nothing, so no paint follows. The black serves as a
    // marker: a pixel that is still black later was not touched by Paint or by an erase.
    TClientDC(h).FillRect(TRect(0, 0, 100, 80), TBrush(TColor(0, 0, 0)));
    w.InvalidateRect(TRect(10, 10, 30, 20), false);
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(w.paints, 2);
    EXPECT_EQ(w.lastRect, TRect(10, 10, 30, 20));
    using platform::harness::GetWindowPixel;
    // Right and bottom are exclusive: of the rectangle 10, 10, 30, 20 the last pixel inside is 29,
    // 19, and 30, 19 is already outside. Paint fills the whole window in red, so the black pixels
    // show that clipping held it back.
    EXPECT_EQ(GetWindowPixel(h, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetWindowPixel(h, 29, 19), RGB(255, 0, 0));
    EXPECT_EQ(GetWindowPixel(h, 30, 19), RGB(0, 0, 0));
    EXPECT_EQ(GetWindowPixel(h, 5, 5), RGB(0, 0, 0));

    // Erasing fills the invalid part with the background colour.
    w.fill = false;
    w.InvalidateRect(TRect(50, 50, 60, 60), true);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(GetWindowPixel(h, 55, 55), RGB(0, 0, 255));
    EXPECT_EQ(GetWindowPixel(h, 45, 55), RGB(0, 0, 0));

    // No background colour is set on this window either, so neither a colour nor a class brush can
    // do the erasing.
    TUnerased u;
    u.Create();
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(u.paints, 1);
    EXPECT_TRUE(u.lastErase);
}

// ---- Closing --------------------------------------------------------------------------------

class TRefusing : public TChildWindow {
  public:
    using TChildWindow::TChildWindow;
    bool CanClose() override { return allow; }
    bool allow = false;
};

TEST_F(WindowTest, CanCloseAsksTheChildrenAndCloseWindowHonoursTheAnswer) {
    // Allocated with new because WM_CLOSE at the end deletes the object. After that message only
    // the copied handle may be used.
    auto* top = new TTopWindow;
    auto* refusing = new TRefusing(top, 1, 0, 0, 5, 5);
    new TChildWindow(top, 2, 0, 0, 5, 5);
    top->Create();
    HWND h = top->GetHandle();
    // One refusing child is enough, although the other child does not object.
    EXPECT_FALSE(top->CanClose());
    top->CloseWindow();  // refused: the window stays
    EXPECT_TRUE(::IsWindow(h));
    refusing->allow = true;
    EXPECT_TRUE(top->CanClose());
    ::SendMessage(h, WM_CLOSE, 0, 0);  // not the main window: destroyed and deleted
    EXPECT_FALSE(::IsWindow(h));
}

// ---- Focus holding --------------------------------------------------------------------------

class THolding : public TChildWindow {
  public:
    THolding(TWindow* parent, const std::string& name, bool hold)
        : TChildWindow(parent, 0, 0, 0, 50, 50), name_(name), hold_(hold) {}
    // Notes that it was asked and about which windows, then gives the fixed answer; true means the
    // focus change is held here.
    bool HoldFocusHWnd(HWND lose, HWND gain) override {
        g_log.push_back(name_);
        lastLose = lose;
        lastGain = gain;
        return hold_;
    }
    HWND lastLose = nullptr;
    HWND lastGain = nullptr;

  private:
    std::string name_;
    bool hold_;
};

// A control that answers WM_KILLFOCUS itself without calling the base handler.
class TOwnKillFocus : public TChildWindow {
  public:
    using TChildWindow::TChildWindow;
    // TWindow's own handler is left out on purpose here, so asking the parents must not depend on
    // a control calling it.
    void EvKillFocus(HWND) {
        ++kills;
        DefaultProcessing();
    }
    int kills = 0;
    DECLARE_RESPONSE_TABLE(TOwnKillFocus);
};
DEFINE_RESPONSE_TABLE1(TOwnKillFocus, TWindow)
    EV_WM_KILLFOCUS
END_RESPONSE_TABLE;

TEST_F(WindowTest, HoldFocusHWndIsAskedUpTheParentChainUntilOneHolds) {
    TTopWindow top;
    auto* outer = new THolding(&top, "outer", false);
    auto* inner = new THolding(outer, "inner", false);
    auto* a = new TOwnKillFocus(inner, 1, 0, 0, 10, 10);
    auto* b = new TChildWindow(inner, 2, 10, 0, 10, 10);
    top.Create();
    ::SetActiveWindow(top.GetHandle());
    a->SetFocus();
    // Drops whatever the first focus change logged, so only the move from a to b is compared.
    g_log.clear();

    b->SetFocus();
    EXPECT_EQ(a->kills, 1);
    // The walk starts at the parent of the window losing the focus: inner answers false, so outer
    // is asked next.
    EXPECT_EQ(g_log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(inner->lastLose, a->GetHandle());
    EXPECT_EQ(inner->lastGain, b->GetHandle());

    // A parent that holds the focus ends the walk.
    auto* holdingTop = new THolding(&top, "holding", true);
    auto* c = new TChildWindow(holdingTop, 3, 0, 0, 10, 10);
    // The parent window exists already, so this late child needs its own Create, which also
    // creates c below it.
    holdingTop->Create();
    c->SetFocus();
    // Giving c the focus took it from b, which asked inner and outer again; those lines must not
    // count.
    g_log.clear();
    a->SetFocus();
    // Only the losing side is asked: inner and outer are parents of a, which gains the focus, and
    // do not appear.
    EXPECT_EQ(g_log, (std::vector<std::string>{"holding"}));
    EXPECT_EQ(holdingTop->lastLose, c->GetHandle());
    EXPECT_EQ(holdingTop->lastGain, a->GetHandle());
}

// ---- Cursor ---------------------------------------------------------------------------------

TEST_F(WindowTest, SetCursorShowsTheStockOrResourceCursorOverTheClientArea) {
    // Wraps the running test program, so that IDC_TEST is loaded from its own resources.
    TModule program("program", ::GetModuleHandle(nullptr));
    TTopWindow w(20, 20, 100, 100);
    w.Create();
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    HCURSOR own = program.LoadCursor(IDC_TEST);
    ASSERT_NE(own, nullptr);

    namespace h = platform::harness;
    ::SetCursor(nullptr);  // the cursor a previous session left is not shown on this screen
    // The pump is needed because the cursor is chosen while the mouse messages are handled, not
    // when the mouse is moved.
    auto moveTo = [](POINT screen) {
        h::MouseMove(screen);
        h::PumpUntilIdle();
    };
    moveTo(h::ToScreen(w.GetHandle(), {50, 50}));
    EXPECT_EQ(h::ShownCursor(), arrow);

    // Shown at once while the mouse is over the window.
    EXPECT_TRUE(w.SetCursor(nullptr, IDC_WAIT));
    EXPECT_EQ(w.GetCursor(), wait);
    // No mouse move comes between the call and this check, so SetCursor itself has to update the
    // screen.
    EXPECT_EQ(h::ShownCursor(), wait);
    EXPECT_FALSE(w.SetCursor(nullptr, IDC_WAIT));  // unchanged

    EXPECT_TRUE(w.SetCursor(&program, IDC_TEST));
    // One pixel beside the last position, so the mouse really moves.
    moveTo(h::ToScreen(w.GetHandle(), {51, 50}));
    EXPECT_EQ(h::ShownCursor(), own);

    // Outside the window it does not apply.
    moveTo(POINT{500, 500});
    // The window covers 20 to 120 in both directions, so 500, 500 lies well outside it.
    EXPECT_NE(h::ShownCursor(), own);

    // Back to the class cursor.
    EXPECT_TRUE(w.SetCursor(nullptr, TResId()));
    moveTo(h::ToScreen(w.GetHandle(), {50, 50}));
    EXPECT_EQ(h::ShownCursor(), arrow);
}

// ---- Windows it did not create ----------------------------------------------------------------

int g_foreignMessages = 0;

// The answer 77 differs from the 0 that DefWindowProc gives for such a message, so a caller can
// tell that this procedure ran.
LRESULT CALLBACK ForeignProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_USER + 1) {
        ++g_foreignMessages;
        return 77;
    }
    return ::DefWindowProc(hwnd, msg, wp, lp);
}

class TAlias : public TWindow {
  public:
    explicit TAlias(HWND h) : TWindow(h) {}
    // DefaultProcessing passes the message to the procedure the window had before and returns its
    // answer; adding 1 marks that this handler took part.
    LRESULT EvUser(WPARAM w, LPARAM) {
        seen = int(w);
        return DefaultProcessing() + 1;
    }
    int seen = 0;
    DECLARE_RESPONSE_TABLE(TAlias);
};
DEFINE_RESPONSE_TABLE1(TAlias, TWindow)
    EV_MESSAGE(WM_USER + 1, EvUser)
END_RESPONSE_TABLE;

TEST_F(WindowTest, AnAliasSubclassesAWindowAndGivesItBackUndestroyed) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &ForeignProc;
    wc.lpszClassName = "OwlTestForeign";
    ::RegisterClass(&wc);
    HWND h = ::CreateWindow("OwlTestForeign", "foreign", WS_POPUP | WS_VISIBLE, 5, 6, 70, 80,
                            nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    g_foreignMessages = 0;
    {
        // The inner block ends the alias while the window still exists, so the checks after it see
        // what the destructor left behind.
        TAlias alias(h);
        EXPECT_EQ(TWindow::GetWindowPtr(h), &alias);
        EXPECT_EQ(alias.GetWindowText(), "foreign");
        // The attributes are read from the existing window; it is a popup, so they are the screen
        // coordinates given to CreateWindow.
        EXPECT_EQ(TRect(alias.Attr.X, alias.Attr.Y, alias.Attr.W, alias.Attr.H),
                  TRect(5, 6, 70, 80));
        // Its table first, then the window's own procedure as the default processing.
        EXPECT_EQ(::SendMessage(h, WM_USER + 1, 3, 0), 78);
        EXPECT_EQ(alias.seen, 3);
        EXPECT_EQ(g_foreignMessages, 1);
    }
    EXPECT_TRUE(::IsWindow(h));
    EXPECT_EQ(TWindow::GetWindowPtr(h), nullptr);
    EXPECT_EQ(::GetWindowLong(h, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&ForeignProc));
    // The answer is 77 again and not 78, so the alias's table no longer takes part.
    EXPECT_EQ(::SendMessage(h, WM_USER + 1, 0, 0), 77);
    ::DestroyWindow(h);
}

TEST_F(WindowTest, CallsOnAWindowWithoutAHandleFailCleanly) {
    TTopWindow w;
    EXPECT_FALSE(w.IsWindow());
    EXPECT_EQ(w.GetWindowText(), "");
    EXPECT_EQ(w.GetClientRect(), TRect());
    EXPECT_FALSE(w.EnableWindow(false));
    EXPECT_EQ(w.SendMessage(WM_USER), 0);
    // Neither call has a result to check. A null handle must not be handed on to the Win32
    // InvalidateRect, which takes it to mean all windows.
    w.Invalidate();
    w.UpdateWindow();
    // Without a handle the text is kept in the object; Create then gives it to the window, as the
    // check after it shows.
    w.SetCaption("later");
    EXPECT_EQ(w.GetWindowText(), "later");
    w.Create();
    EXPECT_EQ(w.GetWindowText(), "later");
    // Copied first, because the window is destroyed behind the object's back and GetHandle returns
    // null afterwards.
    HWND h = w.GetHandle();
    ::DestroyWindow(h);
    EXPECT_EQ(w.GetHandle(), nullptr);  // detached on WM_NCDESTROY
    EXPECT_EQ(TWindow::GetWindowPtr(h), nullptr);
}

TEST_F(WindowTest, MessageBoxGoesToTheInstalledHandler) {
    TTopWindow w;
    w.SetCaption("Окно");
    w.Create();
    EXPECT_EQ(w.MessageBox("q", nullptr, MB_YESNO), IDYES);  // nothing installed
    std::string caption;
    // The handler answers IDNO where the default was IDYES, so the result tells which of the two
    // replied. The caption is copied into a string to be compared after the call.
    platform::owl::SetMessageBoxHandler([&](HWND owner, const char*, const char* cap, uint) {
        EXPECT_EQ(owner, w.GetHandle());
        caption = cap;
        return IDNO;
    });
    EXPECT_EQ(w.MessageBox("q", nullptr, MB_YESNO), IDNO);
    // The call passed a null caption, so the handler must get the window's own, with its non-ASCII
    // bytes unchanged.
    EXPECT_EQ(caption, "Окно");
}

}  // namespace
