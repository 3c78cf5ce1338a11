// The simulation window: activation and running, the outward notifications, what set-up adds
// to the window and its frame, user control, focus, the panel list's checked operations and
// rendering into another device context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/checks.h"
#include "hostlink/bitmaps.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/hint_receiver.h"
#include "hostlink/memory_dc.h"
#include "hostlink/resource_ids.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/menu.h"
#include "platform/cp1251.h"
#include "simulation_fixture.h"

namespace {

using simtest::SimulationTest;
using simtest::TTestPanel;
using simtest::TTestSimWindow;
namespace h = platform::harness;

// ---- Activation and running ----------------------------------------------------------------

TEST_F(SimulationTest, ActivationAnnouncesEachChangeOnceOldWindowFirst) {
    TTestSimWindow a(&log, "a");
    TTestSimWindow b(&log, "b");
    a.Activate();
    a.Activate();
    EXPECT_EQ(log, (std::vector<std::string>{"a1"})) << "a second Activate announces nothing";
    b.Activate();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a0", "b1"}));
    EXPECT_EQ(TSimulationWindow::active, &b);
    EXPECT_TRUE(b.IsActive());
    EXPECT_FALSE(a.IsActive());
    TSimulationWindow::Deactivate();
    TSimulationWindow::Deactivate();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a0", "b1", "b0"}));
    EXPECT_EQ(TSimulationWindow::active, nullptr);
}

TEST_F(SimulationTest, TheActiveWindowIsForgottenWhenItIsDestroyed) {
    {
        TTestSimWindow a(&log, "a");
        a.Activate();
    }
    EXPECT_EQ(TSimulationWindow::active, nullptr) << "no dangling active window";
    // The deriving class was gone: only the base's empty OnActivate ran.
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    TTestSimWindow b(&log, "b");
    b.Activate();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(SimulationTest, CleanupOfTheActiveWindowDeactivatesIt) {
    MakeWindowInFrame();
    CreateFrame();
    window->Activate();
    frame->Destroy();
    h::PumpUntilIdle();
    EXPECT_EQ(TSimulationWindow::active, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"w1", "w0"})) << "the deriving class still hears it";
}

TEST_F(SimulationTest, RunCallsOnRunOnlyForAChange) {
    struct Case {
        std::vector<int> calls;
        std::vector<int> heard;
    } cases[] = {
        {{1}, {}},
        {{0, 0}, {0}},
        {{0, 1, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        TTestSimWindow w;
        EXPECT_EQ(w.IsRunning(), 1) << "running at construction";
        for (int v : c.calls) {
            w.Run(v);
        }
        EXPECT_EQ(w.runs, c.heard) << "calls: " << ::testing::PrintToString(c.calls);
    }
}

// ---- Notifications --------------------------------------------------------------------------

struct TRecorder : TControlChangeListener, THintReceiver {
    void CompleteProcess(TSimulationWindow* w) override { Add(w, "complete"); }
    void FCChanged(TSimulationWindow* w, int id, double v, int f) override {
        Add(w, "fc " + std::to_string(id) + " " + std::to_string(v) + " " + std::to_string(f));
    }
    void ICChanged(TSimulationWindow* w, int id, short v, int f) override {
        Add(w, "ic " + std::to_string(id) + " " + std::to_string(v) + " " + std::to_string(f));
    }
    void PCChanged(TSimulationWindow* w, int id, const TPoint& v, int f) override {
        Add(w, "pc " + std::to_string(id) + " " + std::to_string(v.x) + "," + std::to_string(v.y) +
                   " " + std::to_string(f));
    }
    void BCChanged(TSimulationWindow* w, int id, int v, int f) override {
        Add(w, "bc " + std::to_string(id) + " " + std::to_string(v) + " " + std::to_string(f));
    }
    void SCChanged(TSimulationWindow* w, int id, const std::string& v, int f) override {
        Add(w, "sc " + std::to_string(id) + " " + v + " " + std::to_string(f));
    }
    void PrintHint(const char* text) override { Add(nullptr, std::string("hint ") + text); }
    void ActivateExtendedHint(int id, TSimulationWindow* w) override {
        Add(w, "extended " + std::to_string(id));
    }
    void Add(TSimulationWindow* w, const std::string& what) {
        windows.push_back(w);
        heard.push_back(what);
    }
    std::vector<TSimulationWindow*> windows;
    std::vector<std::string> heard;
};

void SendAllNotifications(TSimulationWindow& w) {
    w.FCChanged(7, 2.5, 0);
    w.FCChanged(7, 3.5, 1);
    w.ICChanged(8, -3, 1);
    w.PCChanged(9, TPoint(4, -5), 0);
    w.BCChanged(10, 1, 1);
    w.SCChanged(11, "text", 0);
    w.CompleteProcess();
    w.PrintHint("over the lens");
    w.ActivateExtendedHint(12);
}

TEST_F(SimulationTest, NotificationsReachTheListenerAndReceiverWithTheWindow) {
    TTestSimWindow w;
    TRecorder recorder;
    w.controlChangeListener = &recorder;
    w.hintReceiver = &recorder;
    SendAllNotifications(w);
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"fc 7 2.500000 0", "fc 7 3.500000 1", "ic 8 -3 1",
                                        "pc 9 4,-5 0", "bc 10 1 1", "sc 11 text 0", "complete",
                                        "hint over the lens", "extended 12"}));
    for (std::size_t i = 0; i < recorder.windows.size(); ++i) {
        if (recorder.heard[i].rfind("hint", 0) != 0) {
            EXPECT_EQ(recorder.windows[i], &w) << recorder.heard[i];
        }
    }
}

TEST_F(SimulationTest, NotificationsWithoutListenerOrReceiverAreDropped) {
    TTestSimWindow w;
    EXPECT_EQ(w.controlChangeListener, nullptr);
    EXPECT_EQ(w.hintReceiver, nullptr);
    EXPECT_EQ(w.GetFrame(), nullptr);
    SendAllNotifications(w);  // nothing to call, nothing happens
    TRecorder hints;
    w.hintReceiver = &hints;  // only the receiver: control changes still go nowhere
    SendAllNotifications(w);
    EXPECT_EQ(hints.heard, (std::vector<std::string>{"hint over the lens", "extended 12"}));
}

// ---- Set-up ------------------------------------------------------------------------------------

std::vector<UINT> MenuIds(HMENU menu) {
    std::vector<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        ids.push_back(::GetMenuItemID(menu, i));
    }
    return ids;
}

std::string MenuText(HMENU menu, UINT id) {
    char text[128] = {};
    ::GetMenuString(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

TEST_F(SimulationTest, AWindowWithoutPanelsAddsNoAcceleratorsAndNoFrameItems) {
    MakeWindowInFrame();
    CreateFrame();
    EXPECT_EQ(window->GetAcceleratorTable(), nullptr);
    HMENU sys = ::GetSystemMenu(frame->GetHandle(), FALSE);
    ASSERT_NE(sys, nullptr);
    for (UINT id : MenuIds(sys)) {
        EXPECT_NE(id, UINT(CM_NEXTFRAME));
        EXPECT_NE(id, UINT(CM_PREVFRAME));
        EXPECT_NE(id, UINT(CM_RESETPOPUPS));
    }
}

TEST_F(SimulationTest, AWindowWithPanelsAddsThePanelCommandsToTheFrameOnce) {
    MakeWindowInFrame();
    AddPanel(TPoint(210, 0));
    CreateFrame();
    EXPECT_NE(window->GetAcceleratorTable(), nullptr);
    HMENU sys = ::GetSystemMenu(frame->GetHandle(), FALSE);
    std::vector<UINT> ids = MenuIds(sys);
    ASSERT_GE(ids.size(), 4u);
    const std::vector<UINT> tail(ids.end() - 4, ids.end());
    EXPECT_EQ(tail, (std::vector<UINT>{0, CM_NEXTFRAME, CM_PREVFRAME, CM_RESETPOPUPS}));
    EXPECT_EQ(::GetMenuState(sys, UINT(ids.size() - 4), MF_BYPOSITION) & MF_SEPARATOR,
              UINT(MF_SEPARATOR));
    EXPECT_EQ(MenuText(sys, CM_NEXTFRAME), platform::Utf8ToCp1251("&Следующая панель\tCtrl+TAB"));
    EXPECT_EQ(MenuText(sys, CM_PREVFRAME),
              platform::Utf8ToCp1251("&Предыдущая панель\tCtrl+Shift+TAB"));
    EXPECT_EQ(MenuText(sys, CM_RESETPOPUPS), platform::Utf8ToCp1251("Вернуть п&анели"));

    // A second window with panels set up in the same frame finds the items there.
    auto* second = new TTestSimWindow(&log, "second");
    second->SetParent(frame.get());
    second->frame = frame.get();
    new TTestPanel(second, TPoint(0, 160));
    ASSERT_TRUE(second->Create());
    EXPECT_EQ(MenuIds(sys), ids);
}

// ---- User control -------------------------------------------------------------------------------

TEST_F(SimulationTest, WithUserControlOffTheSystemCannotEnableTheWindowOrItsPanels) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    window->EnableUserControl(0);
    EXPECT_TRUE(window->Attr.Style & WS_DISABLED) << "before creation: the style";
    EXPECT_TRUE(panel->Attr.Style & WS_DISABLED);
    CreateFrame();
    EXPECT_FALSE(window->IsWindowEnabled());
    EXPECT_FALSE(panel->IsWindowEnabled());
    ::EnableWindow(window->GetHandle(), TRUE);
    ::EnableWindow(panel->GetHandle(), TRUE);
    h::PumpUntilIdle();
    EXPECT_FALSE(window->IsWindowEnabled());
    EXPECT_FALSE(panel->IsWindowEnabled());

    window->EnableUserControl(1);
    EXPECT_TRUE(window->IsWindowEnabled());
    EXPECT_TRUE(panel->IsWindowEnabled());
    ::EnableWindow(window->GetHandle(), FALSE);
    ::EnableWindow(window->GetHandle(), TRUE);
    EXPECT_TRUE(window->IsWindowEnabled()) << "with user control on, the system decides";
}

TEST_F(SimulationTest, EnablingUserControlGivesTheFocusToTheActiveFrame) {
    MakeWindowInFrame();
    CreateFrame();
    window->EnableUserControl(0);
    ::SetActiveWindow(frame->GetHandle());
    ::SetFocus(nullptr);
    window->EnableUserControl(1);
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == frame->GetHandle() || ::IsChild(frame->GetHandle(), focus))
        << "the frame has it, or passed it on to its client";
}

// ---- Focus ------------------------------------------------------------------------------------

class TChild : public TWindow {
  public:
    TChild(TWindow* parent, const TRect& r, TColor color = TColor(0, 0, 0))
        : TWindow(parent), color(color) {
        Attr.X = r.left;
        Attr.Y = r.top;
        Attr.W = r.Width();
        Attr.H = r.Height();
    }
    void Paint(TDC& dc, bool, TRect&) override {
        dc.FillRect(GetClientRect(), TBrush(color));
        ++paints;
    }
    TColor color;
    int paints = 0;
};

TEST_F(SimulationTest, HasFocusCoversTheActiveFrameTheWindowAndThePanels) {
    MakeWindowInFrame();
    auto* inWindow = new TChild(window, TRect(10, 10, 40, 40));
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    auto* inPanel = new TChild(panel, TRect(2, 2, 20, 20));
    auto other = std::make_unique<TWindow>(nullptr, "other");
    other->Attr.Style = WS_POPUP | WS_VISIBLE;
    other->Attr.X = 600;
    other->Attr.W = other->Attr.H = 50;
    CreateFrame();
    ASSERT_TRUE(other->Create());

    struct Case {
        const char* what;
        HWND active;
        HWND focus;
        int hasFocus;
    } cases[] = {
        {"the frame active", frame->GetHandle(), frame->GetHandle(), 1},
        {"a child of the window", frame->GetHandle(), inWindow->GetHandle(), 1},
        {"the panel", panel->GetHandle(), panel->GetHandle(), 1},
        {"a child of the panel", panel->GetHandle(), inPanel->GetHandle(), 1},
        {"another window", other->GetHandle(), other->GetHandle(), 0},
        {"nowhere", other->GetHandle(), nullptr, 0},
    };
    for (const Case& c : cases) {
        ::SetActiveWindow(c.active);
        ::SetFocus(c.focus);
        h::PumpUntilIdle();
        EXPECT_EQ(window->HasFocus(), c.hasFocus) << c.what;
    }

    // Without a frame only the focus counts.
    window->frame = nullptr;
    ::SetActiveWindow(panel->GetHandle());
    ::SetFocus(inPanel->GetHandle());
    EXPECT_EQ(window->HasFocus(), 1);
    ::SetActiveWindow(other->GetHandle());
    ::SetFocus(other->GetHandle());
    EXPECT_EQ(window->HasFocus(), 0);
    window->frame = frame.get();
}

TEST_F(SimulationTest, UpdateActivationDeactivatesAWindowThatLostTheFocus) {
    MakeWindowInFrame();
    auto other = std::make_unique<TWindow>(nullptr, "other");
    other->Attr.Style = WS_POPUP | WS_VISIBLE;
    other->Attr.X = 600;
    other->Attr.W = other->Attr.H = 50;
    CreateFrame();
    ASSERT_TRUE(other->Create());
    ::SetActiveWindow(frame->GetHandle());
    window->Activate();
    TSimulationWindow::UpdateActivation();
    EXPECT_EQ(TSimulationWindow::active, window) << "still in focus";
    ::SetActiveWindow(other->GetHandle());
    ::SetFocus(other->GetHandle());
    TSimulationWindow::UpdateActivation();
    EXPECT_EQ(TSimulationWindow::active, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"w1", "w0"}));
}

// ---- Panel list ---------------------------------------------------------------------------------

TEST_F(SimulationTest, PanelIndicesAreChecked) {
    MakeWindowInFrame();
    AddPanel(TPoint(210, 0));
    CreateFrame();
    auto expectRefused = [](auto&& call, const char* what) {
        try {
            call();
            ADD_FAILURE() << what << " was accepted";
        } catch (const xprecondition& e) {
            EXPECT_EQ(e.Condition(), "_i < GetPopupsNum ()") << what;
        }
    };
    expectRefused([&] { window->GetPopupSize(1); }, "GetPopupSize (1)");
    expectRefused([&] { window->SetPopupPosition(1, TPoint(0, 0)); }, "SetPopupPosition (1)");
    expectRefused([&] { window->GetPopupSize(unsigned(-1)); }, "GetPopupSize (-1)");
}

TEST_F(SimulationTest, SetPopupPositionMovesThePanelAndItsOffsetFollows) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0), TSize(80, 60));
    CreateFrame();
    const TRect before = panel->GetWindowRect();
    EXPECT_EQ(window->GetPopupSize(0), panel->GetClientRect().Size());
    window->SetPopupPosition(0, TPoint(500, 400));
    h::PumpUntilIdle();
    EXPECT_EQ(panel->GetWindowRect(), TRect(TPoint(500, 400), before.Size()));
    // The window moving afterwards keeps the panel at its new offset.
    const TPoint offset(500 - WindowTopLeft().x, 400 - WindowTopLeft().y);
    window->MoveWindow(5, 7, 200, 150);
    h::PumpUntilIdle();
    EXPECT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + offset);
}

TEST_F(SimulationTest, GetPopupFindsPanelsByHandleOnly) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    EXPECT_EQ(window->GetPopup(nullptr), nullptr) << "an uncreated panel has no handle to match";
    CreateFrame();
    EXPECT_EQ(window->GetPopup(panel->GetHandle()), panel);
    EXPECT_EQ(window->GetPopup(frame->GetHandle()), nullptr);
    EXPECT_EQ(window->GetPopup(nullptr), nullptr);
}

TEST_F(SimulationTest, ANonOrdinaryFrameBringsThePanelsToTopTheActiveOneLast) {
    for (bool ordinary : {true, false}) {
        SCOPED_TRACE(ordinary ? "ordinary frame" : "other frame");
        MakeWindowInFrame(ordinary);
        TTestPanel* a = AddPanel(TPoint(210, 0));
        TTestPanel* b = AddPanel(TPoint(210, 70));
        CreateFrame();
        ::SetActiveWindow(a->GetHandle());
        ::SetWindowPos(b->GetHandle(), HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        auto above = [](HWND upper, HWND lower) {
            for (HWND w = ::GetWindow(upper, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
                if (w == lower) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(above(b->GetHandle(), a->GetHandle()));
        TSimulationWindow::Deactivate();  // activating panel A made the window active
        window->Activate();
        EXPECT_EQ(above(a->GetHandle(), b->GetHandle()), !ordinary);
        TSimulationWindow::Deactivate();
        frame.reset();
        h::PumpUntilIdle();
    }
}

// ---- Rendering -----------------------------------------------------------------------------

class TPaintingSimWindow : public TTestSimWindow {
  public:
    TPaintingSimWindow() { Attr.Style = WS_CHILD | WS_VISIBLE; }
    void Paint(TDC& dc, bool, TRect&) override {
        dc.FillRect(GetClientRect(), TBrush(TColor(255, 255, 255)));
    }
};

class TPaintingPanel : public TTestPanel {
  public:
    using TTestPanel::TTestPanel;
    void Paint(TDC& dc, bool, TRect&) override {
        dc.FillRect(GetClientRect(), TBrush(TColor(255, 255, 0)));
        ++paints;
    }
    int paints = 0;
};

TEST_F(SimulationTest, RenderViewPaintsVisibleChildrenClippedAndNeverThePanels) {
    auto* painting = new TPaintingSimWindow;
    window = painting;
    frame = std::make_unique<simtest::TTestFrame>(window);
    window->frame = frame.get();
    const TColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), grey(128, 128, 128);
    auto* shown = new TChild(window, TRect(10, 10, 60, 60), red);
    auto* inShown = new TChild(shown, TRect(5, 5, 15, 15), grey);
    auto* hidden = new TChild(window, TRect(100, 10, 150, 60), green);
    hidden->Attr.Style &= ~DWORD(WS_VISIBLE);
    auto* underHidden = new TChild(hidden, TRect(5, 5, 15, 15), blue);
    // The frame sizes its client: 252 x 193 in the test frame.
    auto* overEdge = new TChild(window, TRect(232, 173, 282, 223), red);
    auto* panel = new TPaintingPanel(window, TPoint(0, 0));
    CreateFrame();
    const TSize size = window->GetClientRect().Size();
    ASSERT_EQ(size, TSize(252, 193));
    const int shownPaints = shown->paints;
    const int panelPaints = panel->paints;
    const int hiddenPaints = hidden->paints + underHidden->paints;

    auto bitmap = MakeBitmap(TSize(300, 240), 0);
    TMemoryDCx dc(bitmap.get(), TPoint(0, 0));
    const TPoint origin(10, 5);
    window->RenderView(dc, origin);

    auto at = [&](int x, int y) { return dc.GetPixel(origin.x + x, origin.y + y); };
    EXPECT_EQ(at(0, 0), TColor(255, 255, 255)) << "the window itself";
    EXPECT_EQ(at(251, 192), red) << "the child over the edge, inside the window";
    EXPECT_EQ(at(252, 180), TColor(0, 0, 0)) << "clipped at the window's right edge";
    EXPECT_EQ(at(240, 193), TColor(0, 0, 0)) << "clipped at the window's bottom edge";
    EXPECT_EQ(at(10, 10), red);
    EXPECT_EQ(at(15, 15), grey) << "a grandchild at its place";
    EXPECT_EQ(at(59, 59), red);
    EXPECT_EQ(at(100, 10), TColor(255, 255, 255)) << "a hidden child is skipped";
    EXPECT_EQ(at(105, 15), TColor(255, 255, 255)) << "and so are its children";
    EXPECT_EQ(at(-1, -1), TColor(0, 0, 0)) << "nothing outside the window";
    EXPECT_EQ(shown->paints, shownPaints + 1);
    EXPECT_EQ(hidden->paints + underHidden->paints, hiddenPaints);
    EXPECT_EQ(panel->paints, panelPaints) << "panels are not part of the view";
    EXPECT_EQ(dc.GetViewportOrg(), TPoint(0, 0)) << "the DC's state is restored";
    (void)inShown;
    (void)overEdge;
}

}  // namespace
