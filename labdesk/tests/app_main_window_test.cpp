// The main frame: its placement in the profile, the navigator opened with the desktop, command
// enabling of the menu and the control bar, and the hints of the menu.
#include <string>

#include "app_test_support.h"
#include "labdesk_ids.h"
#include "my_app.h"
#include "my_main_window.h"
#include "my_wwm.h"
#include "owl/buttonga.h"
#include "owl/controlb.h"
#include "owl/framewin.h"
#include "owl/statusba.h"
#include "platform/cp1251.h"
#include "simcontrol/hint_device.h"
#include "sim_decorated_fww.h"
#include "tree_frame.h"

namespace {

using labdesk_test::TEnvironmentTest;
namespace harness = platform::harness;

// A test calls Start, then Idle where command enabling matters, then Stop where it reads what
// closing wrote. The environment of the base class must exist before the application and outlive
// it.
class MainWindowTest : public TEnvironmentTest {
  protected:
    // Builds the application and shows its main frame, as Run does before its loop.
    TMyMainWindow& Start() {
        // The new application is built before the assignment destroys an old one, so a test that
        // starts twice calls Stop in between.
        app = std::make_unique<TMyApp>();
        app->InitInstance();
        harness::PumpUntilIdle();
        auto* frame = dynamic_cast<TMyMainWindow*>(app->GetMainWindow());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns a reference.
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    // The queue, then the idle processing that runs command enabling.
    void Idle() {
        harness::PumpUntilIdle();
        // Pumping the queue does not bring the buttons up to date; the idle action does. The
        // second pump handles the messages it caused.
        app->IdleAction(0);
        harness::PumpUntilIdle();
    }
    void Stop() {
        // The application, its window and the handle may each be gone already. The close is sent
        // as a message, so the frame takes its ordinary closing path, and the placement can be
        // read once this returns. References from Start are dead from then on.
        if (app && app->GetMainWindow() && app->GetMainWindow()->HWindow) {
            ::SendMessage(app->GetMainWindow()->HWindow, WM_CLOSE, 0, 0);
            harness::PumpUntilIdle();
        }
        app.reset();
    }
    void TearDown() override {
        // Covers tests that do not call Stop. The application has to go before the base class
        // releases the environment under it.
        app.reset();
        TEnvironmentTest::TearDown();
    }
    // The profile holds text, so the number is written as digits into the section that Placement
    // reads back with GetProfileInt.
    static void WritePlacement(const char* key, int value) {
        ::WriteProfileString("labdesk.exe", key, std::to_string(value).c_str());
    }
    // Whether the menu item is grey after the frame prepared the popup that holds it.
    static bool Grayed(TMyMainWindow& frame, UINT id) {
        HMENU bar = frame.GetMenu();
        for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
            HMENU popup = ::GetSubMenu(bar, i);
            // GetMenuState answers UINT(-1) for a command the popup does not hold, which is how
            // the right popup is found. The frame brings items up to date when a popup opens, so
            // WM_INITMENUPOPUP is sent before the state is read again.
            if (popup && ::GetMenuState(popup, id, MF_BYCOMMAND) != UINT(-1)) {
                ::SendMessage(frame.HWindow, WM_INITMENUPOPUP, WPARAM(popup), MAKELPARAM(i, 0));
                return (::GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
            }
        }
        // An unknown id fails the test here, since false alone would read as an enabled item.
        ADD_FAILURE() << "no item " << id;
        return false;
    }
    static HMENU Popup(TMyMainWindow& frame, int index) {
        return ::GetSubMenu(frame.GetMenu(), index);
    }

    std::unique_ptr<TMyApp> app;
};

TEST_F(MainWindowTest, FreshProfileOpensAtDefaultsAndClosingWritesPlacement) {
    TSize systemDefault;
    {
        // A frame without a given placement shows the size the system chooses. It is measured and
        // closed in its own block before the main frame is built.
        TFrameWindow plain(nullptr, "Plain");
        ASSERT_TRUE(plain.Create());
        systemDefault = plain.GetWindowRect().Size();
    }
    TMyMainWindow& frame = Start();
    EXPECT_EQ(frame.GetWindowRect().Size(), systemDefault);
    EXPECT_GT(systemDefault.cx, 300);
    EXPECT_EQ(Placement("x"), kAbsent);  // nothing written while it runs
    EXPECT_FALSE(frame.IsZoomed());
    EXPECT_EQ(frame.GetCaption(), std::string(platform::Utf8ToCp1251("Lumetra 1.0")));
    // Copied now, because Stop destroys the frame.
    const TRect r = frame.GetWindowRect();
    Stop();
    EXPECT_EQ(Placement("x"), r.left);
    EXPECT_EQ(Placement("y"), r.top);
    EXPECT_EQ(Placement("w"), r.Width());
    EXPECT_EQ(Placement("h"), r.Height());
    EXPECT_EQ(Placement("maximized"), 0);
}

TEST_F(MainWindowTest, PlacementIsReadBack) {
    WritePlacement("x", 40);
    WritePlacement("y", 30);
    WritePlacement("w", 620);
    WritePlacement("h", 470);
    TMyMainWindow& frame = Start();
    // The profile keeps a size and TRect keeps edges: 40 + 620 = 660 and 30 + 470 = 500.
    EXPECT_EQ(frame.GetWindowRect(), TRect(40, 30, 660, 500));
    // MoveWindow takes width and height here, so 600 and 400 come back unchanged as "w" and "h".
    frame.MoveWindow(50, 60, 600, 400, true);
    Stop();
    EXPECT_EQ(Placement("x"), 50);
    EXPECT_EQ(Placement("y"), 60);
    EXPECT_EQ(Placement("w"), 600);
    EXPECT_EQ(Placement("h"), 400);
}

// A placement that would not show (as hand-edited or written by a broken run) opens the frame on
// the screen at a usable size, and that is what is written back.
TEST_F(MainWindowTest, APlacementOffTheScreenOpensOnItAndIsWrittenBackThere) {
    const TRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    struct TSaved {
        int x, y, w, h;
    };
    // The first case has neither a visible position nor a usable size, the second is too far left
    // with a good size, and the third lies beyond the lower right corner.
    const TSaved cases[] = {{-5000, 99999, 0, -10}, {-5000, 200, 600, 400}, {3000, 3000, 640, 480}};
    for (const TSaved& c : cases) {
        SCOPED_TRACE(c.x);
        WritePlacement("x", c.x);
        WritePlacement("y", c.y);
        WritePlacement("w", c.w);
        WritePlacement("h", c.h);
        TMyMainWindow& frame = Start();
        // Kept for the comparison after Stop, when the window no longer exists.
        const TRect shown = frame.GetWindowRect();
        EXPECT_TRUE(screen.Contains(shown)) << shown.left << "," << shown.top;
        EXPECT_GT(shown.Width(), 300);
        EXPECT_GT(shown.Height(), 200);
        Stop();
        // TRect takes edges, so the right and bottom are rebuilt from position plus size. Equality
        // shows that the corrected placement was saved and not the one read.
        const TRect written(Placement("x"), Placement("y"), Placement("x") + Placement("w"),
                            Placement("y") + Placement("h"));
        EXPECT_EQ(written, shown);
    }
}

TEST_F(MainWindowTest, MaximizedRoundTrip) {
    WritePlacement("maximized", 1);
    TMyMainWindow& frame = Start();
    EXPECT_TRUE(frame.IsZoomed());
    Stop();
    EXPECT_EQ(Placement("maximized"), 1);

    // The first close left a 1 in the profile. Writing 0 shows that the next start follows the
    // stored value.
    WritePlacement("maximized", 0);
    TMyMainWindow& again = Start();
    EXPECT_FALSE(again.IsZoomed());
    again.Show(SW_SHOWMAXIMIZED);  // closing while maximized is remembered
    Stop();
    EXPECT_EQ(Placement("maximized"), 1);
}

TEST_F(MainWindowTest, NavigatorOpensWithTheDesktop) {
    TMyMainWindow& frame = Start();
    TMyWWM& client = frame.GetManager();
    ASSERT_NE(client.GetNavigatorFrame(), nullptr);
    EXPECT_NE(client.GetNavigatorFrame()->HWindow, nullptr);
    EXPECT_EQ(client.GetNavigatorFrame()->GetCaption(),
              std::string(platform::Utf8ToCp1251("Навигатор")));
    // The globals are set up by the start as well, and ManagerClient is the very client that the
    // frame returns.
    EXPECT_EQ(ManagerClient, &client);
    EXPECT_NE(DataFiles, nullptr);
    EXPECT_NE(Simulations, nullptr);
    EXPECT_NE(client.GetTree(), nullptr);
    // The client's simulation manager shows its hints in the frame's status bar.
    EXPECT_EQ(client.GetHintDevice(), static_cast<THintDeviceBase*>(frame.GetHintDevice()));
    // Empty data files are a valid start: no error box appears for them.
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(MainWindowTest, ControlBarHoldsTheCommandsInOrder) {
    TMyMainWindow& frame = Start();
    std::vector<int> ids;
    TControlBar& bar = *frame.GetControlBar();
    for (TGadget* g = bar.FirstGadget(); g; g = bar.NextGadget(*g)) {
        // A gadget that is not a button is recorded as 0, so the expected list shows the eight
        // buttons in their groups with four gaps between them.
        ids.push_back(dynamic_cast<TButtonGadget*>(g) ? g->GetId() : 0);
    }
    EXPECT_EQ(ids, (std::vector<int>{24310, 0, 1002, 0, 2001, 2003, 2002, 0, 2011, 2012, 0, 1023}));
    EXPECT_EQ(NavigatorButton, bar.GadgetWithId(CM_NAVIGATOR));
    EXPECT_EQ(bar.GetHintMode(), TGadgetWindow::EnterHints);
}

TEST_F(MainWindowTest, NavigatorCommandOnlyWhileNoNavigatorIsOpen) {
    TMyMainWindow& frame = Start();
    TMyWWM& client = frame.GetManager();
    Idle();
    // The two places are refreshed by different routes: the button by the idle action in Idle, the
    // menu item by the popup message in Grayed.
    EXPECT_FALSE(NavigatorButton->GetEnabled());
    EXPECT_TRUE(Grayed(frame, CM_NAVIGATOR));

    ::SendMessage(client.GetNavigatorFrame()->HWindow, WM_CLOSE, 0, 0);
    // Closing clears the client's navigator frame, but the button follows only at the next idle
    // action.
    Idle();
    EXPECT_EQ(client.GetNavigatorFrame(), nullptr);
    EXPECT_TRUE(NavigatorButton->GetEnabled());
    EXPECT_FALSE(Grayed(frame, CM_NAVIGATOR));

    // Choosing it reads the files again and opens a new navigator.
    TTreeOfNodes* before = client.GetTree();
    ::SendMessage(frame.HWindow, WM_COMMAND, CM_NAVIGATOR, 0);
    Idle();
    ASSERT_NE(client.GetNavigatorFrame(), nullptr);
    // A different address shows that the command built a new tree and did not show the old one
    // again.
    EXPECT_NE(client.GetTree(), before);
    EXPECT_FALSE(NavigatorButton->GetEnabled());
    EXPECT_TRUE(Grayed(frame, CM_NAVIGATOR));
}

TEST_F(MainWindowTest, AboutSimulationGreyWithoutActiveSimulation) {
    TMyMainWindow& frame = Start();
    EXPECT_EQ(frame.GetManager().GetActiveSimulation(), nullptr);
    EXPECT_TRUE(Grayed(frame, CM_ABOUTSIMULATION));
    // The other commands stay enabled, so the grey item is not the effect of a menu disabled as a
    // whole.
    EXPECT_FALSE(Grayed(frame, CM_HELPCONTENTS));
    EXPECT_FALSE(Grayed(frame, CM_ABOUT));
    EXPECT_FALSE(Grayed(frame, CM_CALCULATOR));
    // Sent anyway, the command does nothing.
    ::SendMessage(frame.HWindow, WM_COMMAND, CM_ABOUTSIMULATION, 0);
    harness::PumpUntilIdle();
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

#ifdef TESTSIMS_MODULE

TEST_F(MainWindowTest, AboutSimulationShowsTheActiveSimulationsCopyright) {
    const std::filesystem::path module = TESTSIMS_MODULE;
    // The simulation is named below by its bare file name, so the module is copied into the start
    // directory, with the library it uses beside it, before the application starts.
    std::filesystem::copy_file(module, dir.Path() / "testsims.SIM");
    std::filesystem::copy_file(module.parent_path() / "libscenekit.so",
                               dir.Path() / "libscenekit.so");
    TMyMainWindow& frame = Start();
    // Not deleted here: as a child window it belongs to its parent, the client, and it is closed
    // by message at the end.
    auto* sim = new TSimDecoratedFWW(frame.GetManager(), "testsims.SIM", 0, nullptr);
    ASSERT_TRUE(sim->Create());
    harness::PumpUntilIdle();
    ASSERT_NE(frame.GetManager().GetActiveSimulation(), nullptr);
    EXPECT_FALSE(Grayed(frame, CM_ABOUTSIMULATION));
    ::SendMessage(frame.HWindow, WM_COMMAND, CM_ABOUTSIMULATION, 0);
    harness::PumpUntilIdle();
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, platform::Utf8ToCp1251("(c) Лаборатория, проверочный модуль"));
    EXPECT_EQ(boxes[0].caption, platform::Utf8ToCp1251("О Симуляциях"));
    // The box is owned by the client window, not by the frame around it.
    EXPECT_EQ(boxes[0].owner, frame.GetManager().HWindow);
    EXPECT_TRUE(boxes[0].type & MB_ICONINFORMATION);
    // Closed, it leaves no active simulation behind.
    ::SendMessage(sim->HWindow, WM_CLOSE, 0, 0);
    harness::PumpUntilIdle();
    // Once the simulation is closed the command is grey again, so it cannot reach a window that is
    // gone.
    EXPECT_TRUE(Grayed(frame, CM_ABOUTSIMULATION));
}

#endif

TEST_F(MainWindowTest, PopupHints) {
    TMyMainWindow& frame = Start();
    HMENU bar = frame.GetMenu();
    struct Case {
        int popup;
        int hint;
    };
    // File, Settings, Tools (one below 1024 is the about command: no hint), Window, Help.
    for (Case c : {Case{0, 24309}, Case{1, 1001}, Case{2, 0}, Case{3, 24360}, Case{4, 1019}}) {
        // With MF_POPUP the item is the popup's handle and not a command id, so the hint has to be
        // worked out from the popup.
        EXPECT_EQ(TMyMainWindow::MenuHintId(bar, UINT_PTR(Popup(frame, c.popup)), MF_POPUP), c.hint)
            << "popup " << c.popup;
    }
    // A plain command is its own hint id. Separators and the system menu give 0, the latter even
    // when the id is one of the program's commands.
    EXPECT_EQ(TMyMainWindow::MenuHintId(bar, CM_NAVIGATOR, 0), CM_NAVIGATOR);
    EXPECT_EQ(TMyMainWindow::MenuHintId(bar, 0, MF_SEPARATOR), 0);
    EXPECT_EQ(TMyMainWindow::MenuHintId(bar, CM_CALCULATOR, MF_SYSMENU), 0);
}

TEST_F(MainWindowTest, MenuSelectionShowsHintsInTheStatusBar) {
    TMyMainWindow& frame = Start();
    TStatusBar& status = *frame.GetHintDevice();
    // Builds WM_MENUSELECT by hand: the item in wParam, the flags in the low 16 bits of lParam and
    // the menu handle above them.
    auto select = [&](UINT_PTR item, UINT flags) {
        const auto menu = LPARAM(reinterpret_cast<std::uintptr_t>(frame.GetMenu()));
        ::SendMessage(frame.HWindow, WM_MENUSELECT, WPARAM(item), LPARAM(flags) | (menu << 16));
    };
    auto shown = [&] {
        // The status bar may have no hint text at all; null is read as empty so that it can be
        // compared.
        const char* text = status.GetHintText();
        return std::string(text ? text : "");
    };
    select(UINT_PTR(Popup(frame, 4)), MF_POPUP);
    EXPECT_EQ(shown(), platform::Utf8ToCp1251("Помощь-информация"));
    // Comes straight after a popup with a hint, so the empty text shows that the old hint was
    // cleared and not just left without a successor.
    select(UINT_PTR(Popup(frame, 2)), MF_POPUP);
    EXPECT_EQ(shown(), "");  // not the about command's hint
    select(CM_ABOUT, 0);
    EXPECT_EQ(shown(), platform::Utf8ToCp1251("Об Lumetra"));
    select(CM_NAVIGATOR, 0);
    EXPECT_EQ(shown(), platform::Utf8ToCp1251("Открыть окно с деревом доступных симуляций"));
}

}  // namespace
