// The ObjectWindows MDI classes: TDecoratedMDIFrame with its bars around the client, the Window
// menu commands 24361 to 24365 answered by TMDIClient (and their enablers), TMDIChild closing
// through WM_MDIDESTROY, EvMDIActivate, the maximised child in the frame, and the window list.
#include <gtest/gtest.h>

#include <vector>

#include "owl/applicat.h"
#include "owl/button.h"
#include "owl/controlb.h"
#include "owl/decmdifr.h"
#include "owl/statusba.h"
#include "test_ids.h"
#include "owl_fixture.h"
#include "platform/harness.h"

namespace {

constexpr UINT kOpen = 100;

// A client like the manager's: it notes which children are destroyed through it.
class TTestClient : public TMDIClient {
  public:
    std::vector<HWND> Destroyed;
    void EvMDIDestroy(HWND hWnd) {
        Destroyed.push_back(hWnd);
        TMDIClient::EvMDIDestroy(hWnd);
    }
    DECLARE_RESPONSE_TABLE(TTestClient);
};
DEFINE_RESPONSE_TABLE1(TTestClient, TMDIClient)
    EV_WM_MDIDESTROY
END_RESPONSE_TABLE;

// A child that notes its activations and can refuse to close.
class TTestChild : public TMDIChild {
  public:
    TTestChild(TMDIClient& parent, const char* title) : TMDIChild(parent, title) {}
    bool MayClose = true;
    std::vector<std::pair<HWND, HWND>> Activations;  // {activated, deactivated}
    bool CanClose() override { return MayClose && TMDIChild::CanClose(); }
    void EvMDIActivate(HWND activated, HWND deactivated) {
        Activations.emplace_back(activated, deactivated);
        TMDIChild::EvMDIActivate(activated, deactivated);
    }
    DECLARE_RESPONSE_TABLE(TTestChild);
};
DEFINE_RESPONSE_TABLE1(TTestChild, TMDIChild)
    EV_WM_MDIACTIVATE
END_RESPONSE_TABLE;

class OwlMdiTest : public owltest::OwlTest {
  protected:
    void SetUp() override {
        client_ = new TTestClient;
        frame_ = std::make_unique<TDecoratedMDIFrame>("Lumetra", TResId(0), *client_, true);
        frame_->Attr.X = 20;
        frame_->Attr.Y = 20;
        frame_->Attr.W = 700;
        frame_->Attr.H = 500;
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, kOpen, "&Open");
        window_ = CreatePopupMenu();
        for (UINT id : {CM_CASCADECHILDREN, CM_TILECHILDRENHORIZ, CM_TILECHILDREN, CM_ARRANGEICONS,
                        CM_CLOSECHILDREN}) {
            AppendMenu(window_, MF_STRING, id, "item");
        }
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window_), "&Window");
        frame_->SetMenu(bar);
        toolbar_ = new TControlBar(frame_.get());
        status_ = new TStatusBar(frame_.get());
        frame_->Insert(*toolbar_, TDecoratedFrame::Top);
        frame_->Insert(*status_, TDecoratedFrame::Bottom);
        frame_->Create();
        frame_->Show(SW_SHOWNORMAL);
        platform::harness::PumpUntilIdle();
    }
    void TearDown() override {
        frame_.reset();
        owltest::OwlTest::TearDown();
    }

    TTestChild* NewChild(const char* title) {
        auto* child = new TTestChild(*client_, title);
        child->Create();
        platform::harness::PumpUntilIdle();
        return child;
    }
    void Command(UINT id) {
        frame_->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        platform::harness::PumpUntilIdle();
    }
    TRect InClient(HWND h) const {
        TRect r;
        ::GetWindowRect(h, &r);
        TPoint tl = r.TopLeft(), br = r.BottomRight();
        client_->ScreenToClient(tl);
        client_->ScreenToClient(br);
        return TRect(tl, br);
    }
    // The item state after the frame prepared the popup as it does before showing it.
    UINT StateAfterInit(UINT id) {
        frame_->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window_), MAKELPARAM(1, 0));
        return ::GetMenuState(window_, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
    }
    std::string Caption() const {
        char buffer[128] = {};
        ::GetWindowText(frame_->HWindow, buffer, int(sizeof buffer));
        return buffer;
    }

    TTestClient* client_ = nullptr;
    std::unique_ptr<TDecoratedMDIFrame> frame_;
    TControlBar* toolbar_ = nullptr;
    TStatusBar* status_ = nullptr;
    HMENU window_ = nullptr;
};

TEST_F(OwlMdiTest, TheClientIsAnMdiClientBetweenTheBars) {
    ASSERT_TRUE(client_->IsWindow());
    char name[32] = {};
    ::GetClassName(client_->HWindow, name, sizeof name);
    EXPECT_STREQ(name, "MDICLIENT");
    EXPECT_EQ(frame_->GetClientWindow(), client_);
    TRect area = frame_->GetClientRect();
    TRect bar = toolbar_->GetWindowRect(), stat = status_->GetWindowRect(),
          mid = client_->GetWindowRect();
    EXPECT_EQ(mid.top, bar.bottom);
    EXPECT_EQ(mid.bottom, stat.top);
    EXPECT_EQ(mid.Width(), area.Width());
    // After a resize too.
    frame_->MoveWindow(20, 20, 600, 420, true);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(client_->GetWindowRect().top, toolbar_->GetWindowRect().bottom);
    EXPECT_EQ(client_->GetWindowRect().bottom, status_->GetWindowRect().top);
}

TEST_F(OwlMdiTest, ChildrenActivateAndTellTheirObjects) {
    TTestChild* one = NewChild("One");
    TTestChild* two = NewChild("Two");
    EXPECT_EQ(client_->GetActiveMDIChild(), two);
    ASSERT_FALSE(two->Activations.empty());
    EXPECT_EQ(two->Activations.back(), std::make_pair(two->HWindow, one->HWindow));
    client_->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one->HWindow));
    EXPECT_EQ(client_->GetActiveMDIChild(), one);
    EXPECT_EQ(one->Activations.back(), std::make_pair(one->HWindow, two->HWindow));
    EXPECT_EQ(two->Activations.back(), std::make_pair(one->HWindow, two->HWindow));
    // Ctrl+F6 reaches the client on the way up from the focus (as the application's loop
    // offers key messages to the windows above them).
    platform::harness::KeyDown(VK_CONTROL);
    platform::harness::KeyDown(VK_F6);
    MSG msg{};
    while (::PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) && msg.wParam != VK_F6) {
    }
    ASSERT_EQ(msg.wParam, WPARAM(VK_F6));
    bool translated = false;
    for (HWND h = msg.hwnd; h && !translated; h = ::GetParent(h)) {
        if (TWindow* w = TWindow::GetWindowPtr(h)) {
            translated = w->PreProcessMsg(msg);
        }
    }
    platform::harness::KeyUp(VK_F6);
    platform::harness::KeyUp(VK_CONTROL);
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(translated);
    EXPECT_EQ(client_->GetActiveMDIChild(), two);
    // Children are of the class "OwlWindow" but are not top-level: FindWindow skips them.
    EXPECT_EQ(::FindWindow("OwlWindow", "One"), nullptr);
}

TEST_F(OwlMdiTest, TheWindowMenuCommandsArrangeTheChildren) {
    TTestChild* one = NewChild("One");
    TTestChild* two = NewChild("Two");
    TRect area = client_->GetClientRect();

    Command(CM_TILECHILDREN);  // side by side
    EXPECT_EQ(InClient(two->HWindow), TRect(0, 0, area.right / 2, area.bottom));
    EXPECT_EQ(InClient(one->HWindow), TRect(area.right / 2, 0, area.right, area.bottom));

    Command(CM_TILECHILDRENHORIZ);  // one above the other
    EXPECT_EQ(InClient(two->HWindow), TRect(0, 0, area.right, area.bottom / 2));
    EXPECT_EQ(InClient(one->HWindow), TRect(0, area.bottom / 2, area.right, area.bottom));

    Command(CM_CASCADECHILDREN);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(InClient(one->HWindow).TopLeft(), TPoint(0, 0));
    EXPECT_EQ(InClient(two->HWindow).TopLeft(), TPoint(step, step));

    one->Show(SW_MINIMIZE);
    ::SetWindowPos(one->HWindow, nullptr, 200, 30, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Command(CM_ARRANGEICONS);
    TRect icon = InClient(one->HWindow);
    EXPECT_GT(icon.bottom, area.bottom - GetSystemMetrics(SM_CYICONSPACING));
    EXPECT_LT(icon.left, GetSystemMetrics(SM_CXICONSPACING));
}

TEST_F(OwlMdiTest, CloseAllAsksEveryChildFirst) {
    TTestChild* one = NewChild("One");
    TTestChild* two = NewChild("Two");
    HWND h1 = one->HWindow, h2 = two->HWindow;
    one->MayClose = false;
    Command(CM_CLOSECHILDREN);
    EXPECT_TRUE(::IsWindow(h1));
    EXPECT_TRUE(::IsWindow(h2));
    EXPECT_TRUE(client_->Destroyed.empty());
    one->MayClose = true;
    Command(CM_CLOSECHILDREN);
    EXPECT_FALSE(::IsWindow(h1));
    EXPECT_FALSE(::IsWindow(h2));
    EXPECT_EQ(client_->NumChildren(), 0u);
    // Each went through the client's WM_MDIDESTROY.
    EXPECT_EQ(client_->Destroyed.size(), 2u);
}

TEST_F(OwlMdiTest, AClosedChildGoesThroughTheClient) {
    TTestChild* one = NewChild("One");
    HWND h = one->HWindow;
    one->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);  // its system menu's Close
    platform::harness::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(h));
    ASSERT_EQ(client_->Destroyed.size(), 1u);
    EXPECT_EQ(client_->Destroyed[0], h);
    EXPECT_EQ(client_->NumChildren(), 0u);  // the object went with its window
}

TEST_F(OwlMdiTest, TheWindowMenuCommandsAreEnabledOnlyWithChildren) {
    for (UINT id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_TILECHILDRENHORIZ, CM_ARRANGEICONS,
                    CM_CLOSECHILDREN}) {
        EXPECT_EQ(StateAfterInit(id), UINT(MF_GRAYED)) << id;
    }
    NewChild("One");
    for (UINT id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_TILECHILDRENHORIZ, CM_ARRANGEICONS,
                    CM_CLOSECHILDREN}) {
        EXPECT_EQ(StateAfterInit(id), 0u) << id;
    }
    // The window list item of the child is not greyed although nobody handles its command.
    EXPECT_EQ(StateAfterInit(IDW_FIRSTMDICHILD), 0u);
    // An item nobody handles still is.
    HMENU file = ::GetSubMenu(::GetMenu(frame_->HWindow), 0);
    frame_->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELPARAM(0, 0));
    EXPECT_EQ(::GetMenuState(file, kOpen, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
}

TEST_F(OwlMdiTest, AMaximisedChildShowsInTheFrame) {
    TTestChild* one = NewChild("One");
    one->Show(SW_SHOWMAXIMIZED);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Caption(), "Lumetra - [One]");
    HMENU bar = ::GetMenu(frame_->HWindow);
    EXPECT_EQ(::GetMenuItemCount(bar), 4);
    EXPECT_EQ(::GetSubMenu(bar, 0), ::GetSystemMenu(one->HWindow, FALSE));
    // It fills the client between the bars.
    TRect c = one->GetClientRect();
    EXPECT_EQ(c.Width(), client_->GetClientRect().Width());
    EXPECT_EQ(c.Height(), client_->GetClientRect().Height());
    // A new child joins it maximised.
    TTestChild* two = NewChild("Two");
    EXPECT_TRUE(two->IsZoomed());
    EXPECT_FALSE(one->IsZoomed());
    EXPECT_EQ(Caption(), "Lumetra - [Two]");
    // The restore button's command restores it.
    Command(SC_RESTORE);
    EXPECT_FALSE(two->IsZoomed());
    EXPECT_EQ(Caption(), "Lumetra");
    EXPECT_EQ(::GetMenuItemCount(bar), 2);
}

TEST_F(OwlMdiTest, TheWindowListLivesInTheMenuWithTheWindowCommands) {
    NewChild("One");
    NewChild("Two");
    EXPECT_EQ(TMDIFrame::FindWindowMenu(::GetMenu(frame_->HWindow)), window_);
    ASSERT_EQ(::GetMenuItemCount(window_), 5 + 1 + 2);
    char text[64] = {};
    ::GetMenuString(window_, 7, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 Two");
    EXPECT_EQ(::GetMenuItemID(window_, 6), UINT(IDW_FIRSTMDICHILD));
    // Choosing "&1 One" activates it.
    Command(IDW_FIRSTMDICHILD);
    ASSERT_TRUE(client_->GetActiveMDIChild());
    EXPECT_STREQ(client_->GetActiveMDIChild()->GetWindowText().c_str(), "One");

    // A new menu: the list moves to its window menu.
    HMENU bar2 = CreateMenu();
    HMENU window2 = CreatePopupMenu();
    AppendMenu(window2, MF_STRING, CM_CLOSECHILDREN, "&Close all");
    AppendMenu(bar2, MF_POPUP, reinterpret_cast<UINT_PTR>(window2), "&Window");
    HMENU old = ::GetMenu(frame_->HWindow);
    EXPECT_TRUE(frame_->SetMenu(bar2));
    EXPECT_EQ(::GetMenu(frame_->HWindow), bar2);
    EXPECT_EQ(::GetMenuItemCount(window2), 1 + 1 + 2);
    EXPECT_EQ(::GetMenuItemCount(window_), 5);
    ::DestroyMenu(old);
}

TEST_F(OwlMdiTest, MenuCommandsReachTheActiveChildBeforeTheFrame) {
    // The focus in a bar, outside the client: the command still goes through the client.
    NewChild("One");
    ::SetFocus(toolbar_->HWindow);
    ASSERT_EQ(::GetFocus(), toolbar_->HWindow);
    TRect before = InClient(client_->GetActiveMDIChild()->HWindow);
    Command(CM_TILECHILDREN);
    TRect after = InClient(client_->GetActiveMDIChild()->HWindow);
    EXPECT_EQ(after, TRect(TPoint(0, 0), client_->GetClientRect().Size()));
    EXPECT_NE(before, after);
}

}  // namespace

namespace {

// The pixels of a minimized child's picture, read from the screen.
std::vector<COLORREF> IconPixels(HWND child) {
    POINT origin{0, 0};
    ::ClientToScreen(child, &origin);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels.push_back(platform::harness::GetScreenPixel(origin.x + x, origin.y + y));
        }
    }
    return pixels;
}

// The icon drawn on a background colour (the workspace's unless told), as a minimized frame
// with it shows it.
std::vector<COLORREF> Drawn(HICON icon, int background = COLOR_APPWORKSPACE) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 32, 32);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, 32, 32};
    ::FillRect(dc, &all, ::GetSysColorBrush(background));
    ::DrawIcon(dc, 0, 0, icon);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels.push_back(::GetPixel(dc, x, y));
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixels;
}

TEST_F(OwlMdiTest, AMinimizedFrameShowsItsOwnIconOrTheStandardOne) {
    TModule program("program", ::GetModuleHandle(nullptr));
    TTestChild* plain = NewChild("Plain");
    TTestChild* own = NewChild("Own");
    own->SetIcon(&program, TResId(IDI_TEST));
    plain->Show(SW_MINIMIZE);
    own->Show(SW_MINIMIZE);
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(own->IsIconic());
    EXPECT_EQ(IconPixels(own->HWindow),
              Drawn(::LoadIcon(program.GetInstance(), MAKEINTRESOURCE(IDI_TEST))));
    EXPECT_EQ(IconPixels(plain->HWindow), Drawn(::LoadIcon(nullptr, IDI_APPLICATION)));
    // Restored, the frame paints as before.
    own->Show(SW_RESTORE);
    platform::harness::PumpUntilIdle();
    EXPECT_FALSE(own->IsIconic());
}

// An icon stands on its parent's background: a child's on the workspace, a minimized main
// frame's on the desktop.
TEST_F(OwlMdiTest, AMinimizedMainFrameShowsItsIconOnTheDesktop) {
    TModule program("program", ::GetModuleHandle(nullptr));
    frame_->SetIcon(&program, TResId(IDI_TEST));
    frame_->Show(SW_MINIMIZE);
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(frame_->IsIconic());
    EXPECT_EQ(
        IconPixels(frame_->HWindow),
        Drawn(::LoadIcon(program.GetInstance(), MAKEINTRESOURCE(IDI_TEST)), COLOR_BACKGROUND));
}

}  // namespace

namespace {

// A child whose client holds two push buttons that are tab stops, with keyboard handling.
class TKeyboardChild : public TMDIChild {
  public:
    explicit TKeyboardChild(TMDIClient& parent)
        : TMDIChild(parent, "Keys", new TWindow(nullptr, nullptr)) {
        first = new TButton(GetClientWindow(), 101, "&Один", 10, 10, 80, 24);
        second = new TButton(GetClientWindow(), 102, "&Два", 10, 40, 80, 24);
        EnableKBHandler();
    }
    TButton* first;
    TButton* second;
};

TEST_F(OwlMdiTest, AChildWithKeyboardHandlingTabsBetweenItsClientsControls) {
    TApplication app("keys");
    auto* child = new TKeyboardChild(*client_);
    child->Create();
    platform::harness::PumpUntilIdle();
    ::SetActiveWindow(frame_->HWindow);
    child->first->SetFocus();
    auto press = [&](std::vector<UINT> keys) {
        for (UINT k : keys) {
            platform::harness::KeyDown(k);
        }
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
            platform::harness::KeyUp(*k);
        }
        app.PumpWaitingMessages();
    };
    press({VK_TAB});
    EXPECT_EQ(::GetFocus(), child->second->HWindow);
    press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(::GetFocus(), child->first->HWindow);
    // The keys of the MDI client come before the dialog keys: Ctrl+F4 still closes the child.
    const HWND childWindow = child->HWindow;
    press({VK_CONTROL, VK_F4});
    platform::harness::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(childWindow));
}

}  // namespace
