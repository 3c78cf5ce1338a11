// TFrameWindow: the client window's place, the window that gets the focus back when the frame
// is activated, and command routing from the focus window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl_fixture.h"

namespace {

using owltest::OwlTest;
using owltest::TChildWindow;

// Checks how a frame window sizes its client, restores the focus on activation, routes commands
// and loads menus, using real windows and messages. Small client, control, frame and application
// classes answer overlapping command ids, and each handler that matters for routing appends its
// name to this shared list. A test sends a command to the frame and reads from the list who
// answered it. The fixture clears the list before each test, and the sending helper clears it
// again before each command.
std::vector<std::string> g_calls;

class TClient : public TWindow {
  public:
    // Made without a parent, because the frame given the client becomes its parent.
    explicit TClient(int w = 0, int h = 0) : TWindow(nullptr, nullptr) {
        Attr.W = w;
        Attr.H = h;
    }
};

class FrameTest : public OwlTest {
  protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(FrameTest, TheClientFillsTheClientAreaAndFollowsTheFrame) {
    auto* client = new TClient;
    // The frame takes over the client as a child object when it is constructed, before either has
    // a window, and deletes it at the end of the test.
    TFrameWindow frame(nullptr, "Рамка", client);
    EXPECT_EQ(client->GetParent(), &frame);
    frame.MoveWindow(10, 10, 400, 300);
    frame.Create();
    ASSERT_TRUE(client->IsWindow());
    EXPECT_TRUE(::IsChild(frame.GetHandle(), client->GetHandle()));
    EXPECT_EQ(frame.GetWindowText(), "Рамка");
    EXPECT_NE(frame.GetStyle() & WS_CAPTION, 0u);

    // Compares the client with the frame's current client area, both in the real window and in
    // Attr, so a resize that missed one of the two would show.
    auto fills = [&] {
        TRect area = frame.GetClientRect();
        EXPECT_EQ(client->GetWindowRect().Width(), area.Width());
        EXPECT_EQ(client->GetWindowRect().Height(), area.Height());
        EXPECT_EQ(client->Attr.X, 0);
        EXPECT_EQ(client->Attr.Y, 0);
        EXPECT_EQ(client->Attr.W, area.Width());
    };
    fills();
    frame.MoveWindow(20, 30, 250, 180, true);
    fills();
    EXPECT_EQ(frame.Attr.W, 250);

    // A minimized frame leaves the client as it was.
    TRect before = client->GetWindowRect();
    // The client area of a minimized frame shrinks away; passing that on would squeeze the client
    // to nothing.
    frame.Show(SW_SHOWMINIMIZED);
    EXPECT_EQ(client->GetWindowRect().Width(), before.Width());
    frame.Show(SW_RESTORE);
    fills();
}

TEST_F(FrameTest, AShrinkingFrameTakesTheSizeOfItsClient) {
    auto* client = new TClient(123, 77);
    // The last argument turns the sizing round: the frame is fitted about the client, so its
    // client area comes out as exactly 123 by 77.
    TFrameWindow frame(nullptr, "shrink", client, true);
    frame.Create();
    EXPECT_EQ(frame.GetClientRect(), TRect(0, 0, 123, 77));
    EXPECT_EQ(client->GetWindowRect().Width(), 123);
}

TEST_F(FrameTest, SetClientWindowSwapsClientsAndHidesTheOldOne) {
    auto* first = new TClient;
    TFrameWindow frame(nullptr, "swap", first);
    frame.Create();
    auto* second = new TClient;
    // The frame already has a window, so the new client's window is created during this call. The
    // old client is returned but not deleted: it stays a hidden child that the frame still owns.
    EXPECT_EQ(frame.SetClientWindow(second), first);
    EXPECT_EQ(frame.GetClientWindow(), second);
    ASSERT_TRUE(second->IsWindow());
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(first->GetParent(), &frame);  // still the frame's child object
    EXPECT_EQ(second->GetWindowRect().Width(), frame.GetClientRect().Width());
    // A client deleted on its own is forgotten; the frame goes on resizing safely.
    delete second;
    EXPECT_EQ(frame.GetClientWindow(), nullptr);
    frame.MoveWindow(0, 0, 222, 111);
    // The deleted client is not handed back as the previous one; the result is null.
    EXPECT_EQ(frame.SetClientWindow(nullptr), nullptr);
    ::SetFocus(nullptr);
    EXPECT_EQ(frame.GetCommandTarget(), frame.GetHandle());  // no client: the frame itself
}

// A client with two controls, each answering one command.
class TControl : public TChildWindow {
  public:
    TControl(TWindow* parent, int id, int x) : TChildWindow(parent, id, x, 0, 20, 20) {}
    // Adds the control's id, so a test can tell which of two equal controls was asked: the second
    // records "control 2".
    void CmShared() { g_calls.push_back("control " + std::to_string(GetId())); }
    DECLARE_RESPONSE_TABLE(TControl);
};

constexpr uint CM_SHARED = 600;
constexpr uint CM_CLIENT = 601;
constexpr uint CM_FRAME = 602;
constexpr uint CM_APP = 603;

DEFINE_RESPONSE_TABLE1(TControl, TWindow)
    EV_COMMAND(CM_SHARED, CmShared)
END_RESPONSE_TABLE;

class TControlsClient : public TClient {
  public:
    // The controls are child objects of the client and get their windows when the client is
    // created. The first covers 0 to 20 across, the second 30 to 50.
    TControlsClient() {
        a = new TControl(this, 1, 0);
        b = new TControl(this, 2, 30);
    }
    void CmShared() { g_calls.push_back("client shared"); }
    void CmClient() { g_calls.push_back("client"); }
    TControl* a;
    TControl* b;
    DECLARE_RESPONSE_TABLE(TControlsClient);
};
DEFINE_RESPONSE_TABLE1(TControlsClient, TWindow)
    EV_COMMAND(CM_SHARED, CmShared)
    EV_COMMAND(CM_CLIENT, CmClient)
END_RESPONSE_TABLE;

class TRoutingFrame : public TFrameWindow {
  public:
    explicit TRoutingFrame(TWindow* client) : TFrameWindow(nullptr, "routing", client) {}
    void CmFrame() { g_calls.push_back("frame"); }
    // Answers the same id as the client does, with a different text, so a wrong order on the route
    // becomes visible.
    void CmClient() { g_calls.push_back("frame client"); }
    DECLARE_RESPONSE_TABLE(TRoutingFrame);
};
DEFINE_RESPONSE_TABLE1(TRoutingFrame, TFrameWindow)
    EV_COMMAND(CM_FRAME, CmFrame)
    EV_COMMAND(CM_CLIENT, CmClient)
END_RESPONSE_TABLE;

class TRoutingApp : public TApplication {
  public:
    TRoutingApp() : TApplication("routing") {}
    void CmApp() { g_calls.push_back("app"); }
    DECLARE_RESPONSE_TABLE(TRoutingApp);
};
DEFINE_RESPONSE_TABLE1(TRoutingApp, TApplication)
    EV_COMMAND(CM_APP, CmApp)
END_RESPONSE_TABLE;

TEST_F(FrameTest, MenuCommandsStartAtTheFocusWindowAndEndAtTheApplication) {
    // Declared before the frame, so it is still there while the frame is destroyed. It is not
    // passed to the frame, yet it is the last stop of the route.
    TRoutingApp app;
    auto* client = new TControlsClient;
    TRoutingFrame frame(client);
    frame.Create();
    ::SetActiveWindow(frame.GetHandle());
    client->b->SetFocus();
    EXPECT_EQ(frame.GetCommandTarget(), client->b->GetHandle());

    // Returns the first answer, or "none" if no handler ran.
    auto command = [&](uint id) {
        g_calls.clear();
        ::SendMessage(frame.GetHandle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return g_calls.empty() ? std::string("none") : g_calls[0];
    };
    // The walk goes from the focused control to the client, the frame and the application and ends
    // at the first handler. CM_SHARED stops at the control although the client handles it too;
    // CM_FRAME passes both.
    EXPECT_EQ(command(CM_SHARED), "control 2");
    EXPECT_EQ(command(CM_CLIENT), "client");  // the client is nearer than the frame
    EXPECT_EQ(command(CM_FRAME), "frame");
    EXPECT_EQ(command(CM_APP), "app");
    EXPECT_EQ(command(999), "none");

    // Without a focus inside the frame the client is the target.
    ::SetFocus(nullptr);
    EXPECT_EQ(frame.GetCommandTarget(), client->GetHandle());
    EXPECT_EQ(command(CM_SHARED), "client shared");
}

TEST_F(FrameTest, ActivationGivesTheFocusBackToTheWindowThatHadIt) {
    auto* client = new TControlsClient;
    TFrameWindow frame(nullptr, "focus", client);
    frame.MoveWindow(0, 0, 300, 200);
    frame.Create();
    owltest::TTopWindow other(400, 300, 100, 100);
    other.Create();

    // First activation: nothing remembered, the client gets the focus.
    ::SetActiveWindow(frame.GetHandle());
    EXPECT_EQ(::GetFocus(), client->GetHandle());

    client->b->SetFocus();
    // The focus window is remembered as soon as it gets the focus, not when the frame is
    // deactivated.
    EXPECT_EQ(frame.GetHWndRestoreFocus(), client->b->GetHandle());
    ::SetActiveWindow(other.GetHandle());
    EXPECT_NE(::GetFocus(), client->b->GetHandle());
    ::SetActiveWindow(frame.GetHandle());
    EXPECT_EQ(::GetFocus(), client->b->GetHandle());

    // Also when a click activates the frame.
    client->a->SetFocus();
    ::SetActiveWindow(other.GetHandle());
    // The point (150, 100) is clear of both controls, so the click lands on the client itself, yet
    // the focus goes to the remembered control.
    platform::harness::Click(frame.GetHandle(), {150, 100});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(::GetActiveWindow(), frame.GetHandle());
    EXPECT_EQ(::GetFocus(), client->a->GetHandle());

    // A remembered window that became disabled is passed over for the client.
    ::SetActiveWindow(other.GetHandle());
    // Disabled while the frame is inactive, so the check has to happen at activation.
    client->a->EnableWindow(false);
    ::SetActiveWindow(frame.GetHandle());
    EXPECT_EQ(::GetFocus(), client->GetHandle());

    // A remembered window that is gone is forgotten.
    client->b->SetFocus();
    ::SetActiveWindow(other.GetHandle());
    // Deleted while its handle is the remembered one. The pointer in the client dangles from here
    // on and must not be used again.
    delete client->b;
    ::SetActiveWindow(frame.GetHandle());
    EXPECT_EQ(::GetFocus(), client->GetHandle());
}

constexpr uint CM_BY_ENABLER = 610;
constexpr uint CM_UNHANDLED = 611;

class TMenuClient : public TClient {
  public:
    // Empty on purpose of the test: having a handler on the route is enough to enable the menu
    // item.
    void CmClient() {}
    // Sets the check mark and the text without a word about enabling.
    void CeShared(TCommandEnabler& ce) {
        ce.SetCheck(TCommandEnabler::Checked);
        ce.SetText("&Отмечено");
    }
    // Refuses although CmByEnabler exists, which sets the two sources of the answer against each
    // other.
    void CeByEnabler(TCommandEnabler& ce) { ce.Enable(false); }
    void CmByEnabler() {}
    DECLARE_RESPONSE_TABLE(TMenuClient);
};
DEFINE_RESPONSE_TABLE1(TMenuClient, TWindow)
    EV_COMMAND(CM_CLIENT, CmClient)
    EV_COMMAND_ENABLE(CM_SHARED, CeShared)
    EV_COMMAND(CM_BY_ENABLER, CmByEnabler)
    EV_COMMAND_ENABLE(CM_BY_ENABLER, CeByEnabler)
END_RESPONSE_TABLE;

TEST_F(FrameTest, APopupAboutToOpenHasItsItemsEnabledByTheCommandRoute) {
    TRoutingApp app;
    TRoutingFrame frame(new TMenuClient);
    // The items start in the opposite state to the expected one: those that should end up enabled
    // are appended grayed and the others are not. An item left untouched would therefore fail the
    // test.
    HMENU bar = ::CreateMenu();
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenu(popup, MF_STRING | MF_GRAYED, CM_CLIENT, "client");
    ::AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(popup, MF_STRING, CM_SHARED, "shared");
    ::AppendMenu(popup, MF_STRING, CM_BY_ENABLER, "by enabler");
    ::AppendMenu(popup, MF_STRING, CM_UNHANDLED, "unhandled");
    ::AppendMenu(popup, MF_STRING | MF_GRAYED, CM_FRAME, "frame");
    ::AppendMenu(popup, MF_STRING | MF_GRAYED, CM_APP, "app");
    ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Файл");
    // Set before the window exists, so Create has to attach it.
    frame.SetMenu(bar);
    frame.Create();
    EXPECT_EQ(::GetMenu(frame.GetHandle()), bar);

    ::SendMessage(frame.GetHandle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                  MAKELPARAM(0, FALSE));
    auto state = [&](uint id) { return ::GetMenuState(popup, id, MF_BYCOMMAND); };
    EXPECT_EQ(state(CM_CLIENT) & MF_GRAYED, 0u);  // handled on the route: enabled
    EXPECT_NE(state(CM_SHARED) & MF_CHECKED, 0u);
    char text[32] = {};
    ::GetMenuString(popup, CM_SHARED, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Отмечено");
    EXPECT_NE(state(CM_BY_ENABLER) & MF_GRAYED, 0u);  // the enabler's answer wins
    EXPECT_NE(state(CM_UNHANDLED) & MF_GRAYED, 0u);   // nobody handles it
    EXPECT_EQ(state(CM_FRAME) & MF_GRAYED, 0u);
    EXPECT_EQ(state(CM_APP) & MF_GRAYED, 0u);
}

TEST_F(FrameTest, AssignMenuLoadsTheResourceAndMissingOnesFail) {
    // Wraps the running executable, so the menu resource is looked up there.
    TModule program("program", ::GetModuleHandle(nullptr));
    TFrameWindow frame(nullptr, "menu", nullptr, false, &program);
    EXPECT_TRUE(frame.AssignMenu("MainMenu"));
    EXPECT_NE(frame.GetMenu(), nullptr);
    frame.Create();
    EXPECT_EQ(::GetMenu(frame.GetHandle()), frame.GetMenu());
    EXPECT_FALSE(frame.AssignMenu("NoSuchMenu"));
    // An empty resource id is refused like an unknown name.
    EXPECT_FALSE(frame.AssignMenu(TResId()));
}

}  // namespace
