// TApplication: the start-up steps, the message loop with idle processing and accelerators,
// nested loops, quitting and exceptions from handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_ids.h"
#include "owl_fixture.h"

namespace {

using owltest::OwlTest;

// One log shared by the windows and applications below, so the order of calls across objects can
// be compared as a whole. The fixture empties it before each test.
std::vector<std::string> g_calls;

// These start well above WM_USER, which the first test posts as a message with no handler.
constexpr UINT WM_TEST_THROW = WM_USER + 40;
constexpr UINT WM_TEST_NESTED = WM_USER + 41;
constexpr UINT WM_TEST_END = WM_USER + 42;
constexpr UINT WM_TEST_QUIT = WM_USER + 43;

class TMainFrame : public TFrameWindow {
  public:
    TMainFrame() : TFrameWindow(nullptr, "main") { MoveWindow(0, 0, 300, 200); }
    // With allowClose false the base class is not asked at all, and WM_CLOSE leaves the window
    // open.
    bool CanClose() override { return allowClose && TFrameWindow::CanClose(); }
    void CmOpen() { g_calls.push_back("open"); }
    void CmSave() { g_calls.push_back("save"); }
    void CmExit() { g_calls.push_back("exit"); }
    void EvChar(uint key, uint, uint) { g_calls.push_back(std::string("char ") + char(key)); }
    LRESULT EvThrow(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    LRESULT EvNested(WPARAM, LPARAM);
    // The WPARAM becomes the result of the innermost message loop, so a test can tell by the
    // number which request ended it.
    LRESULT EvEnd(WPARAM w, LPARAM) {
        GetApplication()->EndMessageLoop(int(w));
        return 0;
    }
    LRESULT EvQuit(WPARAM w, LPARAM) {
        ::PostQuitMessage(int(w));
        return 0;
    }
    bool allowClose = true;
    DECLARE_RESPONSE_TABLE(TMainFrame);
};
DEFINE_RESPONSE_TABLE1(TMainFrame, TFrameWindow)
    EV_COMMAND(CM_OPEN, CmOpen)
    EV_COMMAND(CM_SAVE, CmSave)
    EV_COMMAND(CM_EXIT, CmExit)
    EV_WM_CHAR
    EV_MESSAGE(WM_TEST_THROW, EvThrow)
    EV_MESSAGE(WM_TEST_NESTED, EvNested)
    EV_MESSAGE(WM_TEST_END, EvEnd)
    EV_MESSAGE(WM_TEST_QUIT, EvQuit)
END_RESPONSE_TABLE;

// Runs a whole message loop inside a handler, so this call returns only when that loop has ended.
// Messages posted behind WM_TEST_NESTED are therefore taken by the inner loop.
LRESULT TMainFrame::EvNested(WPARAM, LPARAM) {
    g_calls.push_back("nested begins");
    int r = GetApplication()->MessageLoop();
    g_calls.push_back("nested ended " + std::to_string(r));
    return 0;
}

// An application whose idle steps are scripted: step i runs at the i-th call of IdleAction
// (counting all calls), and the main window is closed when the script runs out.
class TScriptedApp : public TApplication {
  public:
    // With the default empty script the first idle call already asks the main window to close.
    explicit TScriptedApp(std::vector<std::function<void(TScriptedApp&)>> script = {})
        : TApplication("scripted"), script_(std::move(script)) {}

    void InitApplication() override { g_calls.push_back("InitApplication"); }
    void InitMainWindow() override {
        g_calls.push_back("InitMainWindow");
        SetMainWindow(new TMainFrame);
    }
    void InitInstance() override {
        g_calls.push_back("InitInstance");
        // The base class calls InitMainWindow and shows the window, so the log gets
        // "InitMainWindow" between the two entries made here.
        TApplication::InitInstance();
        g_calls.push_back(GetMainWindow()->IsWindowVisible() ? "shown" : "hidden");
    }
    int TermInstance(int status) override {
        g_calls.push_back("TermInstance " + std::to_string(status));
        // The offset tells Run's result from the plain status: status 0 gives 100, status 3 gives
        // 103.
        return status + 100;
    }
    bool IdleAction(long idleCount) override {
        idleCounts.push_back(idleCount);
        TApplication::IdleAction(idleCount);
        if (step_ < script_.size()) {
            // The index moves on before the step runs, so an idle call made from inside a step
            // would take the next step and not repeat this one.
            script_[step_++](*this);
        } else if (!closing_) {
            // Idle calls can come again before the window has closed, and the flag keeps WM_CLOSE
            // from being posted more than once.
            closing_ = true;
            GetMainWindow()->PostMessage(WM_CLOSE);
        }
        return false;
    }
    // The cast holds because InitMainWindow always sets a TMainFrame. It must not be used before
    // that.
    TMainFrame& Main() { return *static_cast<TMainFrame*>(GetMainWindow()); }

    std::vector<long> idleCounts;

  private:
    std::vector<std::function<void(TScriptedApp&)>> script_;
    std::size_t step_ = 0;
    bool closing_ = false;
};

class TCharChild : public owltest::TChildWindow {
  public:
    explicit TCharChild(TWindow* parent) : TChildWindow(parent, 5, 0, 0, 50, 50) {}
    // The prefix differs from the frame's, so the log shows which of the two windows received the
    // character.
    void EvChar(uint key, uint, uint) { g_calls.push_back(std::string("child char ") + char(key)); }
    DECLARE_RESPONSE_TABLE(TCharChild);
};
DEFINE_RESPONSE_TABLE1(TCharChild, TWindow)
    EV_WM_CHAR
END_RESPONSE_TABLE;

class ApplicationTest : public OwlTest {
  protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(ApplicationTest, RunTakesTheStartUpStepsThenLoopsUntilTheMainWindowCloses) {
    TScriptedApp app({
        [](TScriptedApp& a) { a.Main().PostMessage(WM_USER); },  // a message resets the count
        [](TScriptedApp&) {},
    });
    EXPECT_EQ(GetApplicationObject(), &app);
    int result = app.Run();
    EXPECT_EQ(result, 100);  // WM_QUIT's code through TermInstance
    EXPECT_EQ(app.Status, 0);
    const std::vector<std::string> expected = {"InitApplication", "InitInstance", "InitMainWindow",
                                               "shown", "TermInstance 0"};
    EXPECT_EQ(g_calls, expected);
    // The first idle call posts a message, which sets the count back to 0 for the second. No
    // message comes before the third, so it gets 1; there the script has run out and the close is
    // posted.
    EXPECT_EQ(app.idleCounts, (std::vector<long>{0, 0, 1}));
    // The window is gone after Run, but its object is still there to be asked.
    EXPECT_FALSE(app.GetMainWindow()->IsWindow());
    EXPECT_TRUE(app.GetMainWindow()->IsFlagSet(wfMainWindow));
}

TEST_F(ApplicationTest, AMainWindowThatCannotCloseKeepsTheLoopRunning) {
    TScriptedApp app({
        [](TScriptedApp& a) {
            a.Main().allowClose = false;
            a.Main().PostMessage(WM_CLOSE);
        },
        [](TScriptedApp& a) {
            g_calls.push_back(a.Main().IsWindow() ? "still open" : "closed");
            // Needed for the test to end: the application posts its own WM_CLOSE once only, so a
            // refusal at that point would leave the loop running.
            a.Main().allowClose = true;
        },
    });
    app.Run();
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "still open"), g_calls.end());
}

TEST_F(ApplicationTest, AcceleratorsOfTheFocusWindowsParentsTranslateKeys) {
    namespace h = platform::harness;
    // Captured by reference, so it must outlive Run, which carries out the steps.
    TWindow* focus = nullptr;
    TScriptedApp app({
        [&](TScriptedApp& a) {
            // A child of the frame holds the focus; the frame's table serves it.
            focus = new TCharChild(&a.Main());
            a.Main().SetClientWindow(focus);
            focus->SetFocus();
            h::KeyDown(VK_CONTROL);
            h::KeyPress('O');  // "^O": the control character
            h::KeyUp(VK_CONTROL);
        },
        [](TScriptedApp&) {
            h::TypeText("s");  // an ASCII entry: a character, not a key
            h::TypeText("q");  // no entry: an ordinary character
        },
        [](TScriptedApp&) {
            h::KeyDown(VK_MENU);
            h::KeyPress(VK_F4);  // translated before the system key closes the window
            h::KeyUp(VK_MENU);
        },
    });
    // Called by hand so that the accelerator table can be named before Run. The expected log has
    // this one entry and neither InitApplication nor InitInstance, as Run finds the main window
    // already set.
    app.InitMainWindow();
    app.Main().Attr.AccelTable = "MainKeys";
    app.Run();
    // Ctrl+O and "s" become commands of the frame, "q" goes on to the focused child, and Alt+F4
    // becomes "exit". CmExit only logs, so the window stays open until the script runs out.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitMainWindow", "open", "save", "child char q",
                                                 "exit", "TermInstance 0"}));
    ASSERT_NE(app.Main().GetAcceleratorTable(), nullptr);
}

TEST_F(ApplicationTest, NestedLoopsEndOneAtATimeAndQuitReachesTheOuterLoop) {
    TScriptedApp app({
        [](TScriptedApp& a) {
            a.Main().PostMessage(WM_TEST_NESTED);
            a.Main().PostMessage(WM_TEST_END, 7);  // ends the nested loop only
        },
        [](TScriptedApp& a) {
            g_calls.push_back("outer goes on");
            a.Main().PostMessage(WM_TEST_NESTED);
            a.Main().PostMessage(WM_TEST_QUIT, 3);  // ends both
        },
        [](TScriptedApp&) { g_calls.push_back("never"); },
    });
    app.InitMainWindow();
    int result = app.Run();
    // In the first round the inner loop takes the end request and returns 7, and the outer loop
    // carries on. In the second the quit code 3 ends the inner loop and then the outer one, so the
    // third step does not run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitMainWindow", "nested begins",
                                                 "nested ended 7", "outer goes on", "nested begins",
                                                 "nested ended 3", "TermInstance 3"}));
    EXPECT_EQ(result, 103);
}

TEST_F(ApplicationTest, AnExceptionFromAHandlerLeavesRunAndTheQueueStillWorks) {
    TScriptedApp app({[](TScriptedApp& a) { a.Main().PostMessage(WM_TEST_THROW); }});
    app.InitMainWindow();
    EXPECT_THROW(app.Run(), std::runtime_error);
    // The exception has been handed over to the caller of Run, and nothing may be left to be
    // thrown again later.
    EXPECT_FALSE(platform::owl::HasPendingException());
    // The loop can run again.
    g_calls.clear();
    app.Main().PostMessage(WM_TEST_QUIT, 4);
    // The loop is called directly, without TermInstance, so the quit code comes back as 4 and not
    // 104.
    EXPECT_EQ(app.MessageLoop(), 4);
}

TEST_F(ApplicationTest, TheDefaultMainWindowIsAFrameTitledWithTheName) {
    TApplication app("Лаборатория");
    app.InitInstance();
    ASSERT_NE(app.GetMainWindow(), nullptr);
    EXPECT_EQ(app.GetMainWindow()->GetWindowText(), "Лаборатория");
    EXPECT_TRUE(app.GetMainWindow()->IsWindowVisible());
    // Posted before the loop starts, so it waits in the queue and ends Run soon after it begins.
    // The base TermInstance adds nothing, hence the result 0.
    app.GetMainWindow()->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
}

class TNoWindowApp : public TApplication {
  public:
    TNoWindowApp() : TApplication("none") {}
    // Leaves the main window unset, which Run must report by throwing.
    void InitMainWindow() override {}
};

TEST_F(ApplicationTest, StartingWithoutAMainWindowFailsWithAnOwlException) {
    TNoWindowApp app;
    EXPECT_THROW(app.Run(), TXOwl);
}

TEST_F(ApplicationTest, TheApplicationObjectIsTheLatestOneAlive) {
    EXPECT_EQ(GetApplicationObject(), nullptr);
    TApplication outer("outer");
    {
        TApplication inner("inner");
        EXPECT_EQ(GetApplicationObject(), &inner);
    }
    // The end of the inner application makes the outer one current again.
    EXPECT_EQ(GetApplicationObject(), &outer);

    // Replacing the main window hands the old one back.
    auto* first = new TFrameWindow(nullptr, "first");
    outer.SetMainWindow(first);
    // The old window comes back in a unique_ptr, which deletes it at the end of the test. The main
    // window flag moves from the old window to the new one.
    std::unique_ptr<TFrameWindow> old = outer.SetMainWindow(new TFrameWindow(nullptr, "second"));
    EXPECT_EQ(old.get(), first);
    EXPECT_FALSE(old->IsFlagSet(wfMainWindow));
    EXPECT_TRUE(outer.GetMainWindow()->IsFlagSet(wfMainWindow));
}

}  // namespace
