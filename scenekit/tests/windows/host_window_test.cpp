// The host window on the headless screen: mode requests taking effect after the next step,
// windows hidden, shown and greyed by mode, lookups, and the keyboard focus kept by the windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/simulation_frame_base.h"
#include "obj_test_support.h"
#include "scenekit/buf_window.h"

namespace {

using objtest::TLog;
using objtest::TProbeRgn;
using objtest::TTestHost;

const TMode choose(1);
const TMode run(2);
const TMode stop(3);

// Notes the host's modes whenever it is drawn.
class TModeProbe : public TProbeRgn {
  public:
    using TProbeRgn::TProbeRgn;
    void Show(TDC& dc) const override {
        TProbeRgn::Show(dc);
        const THostWindow* host = GetHost();
        Note("show" + std::to_string(host->GetCurrentMode().GetLeastNo()) + "/" +
             std::to_string(host->GetRequestedMode().GetLeastNo()));
    }
};

class Host : public ::testing::Test {
  protected:
    objtest::THostFixture fx;
    TLog log;
};

TEST_F(Host, AModeRequestedBeforeSetupIsCurrentAtOnce) {
    auto* host = new TTestHost();
    host->SetMode(run);
    EXPECT_EQ(host->GetCurrentMode(), run);
    EXPECT_EQ(host->GetPreviousMode(), TMode::modeNothing);
    fx.Open(host);
    EXPECT_EQ(host->GetCurrentMode(), run);
    EXPECT_EQ(host->GetRequestedMode(), run);
}

TEST_F(Host, SetModeTakesEffectAtTheEndOfTheNextStep) {
    auto* host = new TTestHost();
    auto* probe = new TModeProbe(host, 10, TRect(0, 0, 5, 5), "p", &log);
    *probe >> choose >> run;
    probe->SetUpdateMode(choose);
    host->SetMode(choose);
    fx.Open(host);
    log.clear();
    host->SetMode(run);
    EXPECT_EQ(host->GetCurrentMode(), choose);
    EXPECT_EQ(host->GetRequestedMode(), run);
    // Stepped in the old mode, then switched: the host, which stays, is drawn again whole
    // before its objects hear of the change.
    host->DoStep(1);
    EXPECT_EQ(log, (TLog{"p.show1/2", "p.show2/2", "p.change"}));
    EXPECT_EQ(host->GetCurrentMode(), run);
    EXPECT_EQ(host->GetPreviousMode(), choose);
    log.clear();
    host->DoStep(1);  // no update mode in run: not drawn, nothing announced
    EXPECT_TRUE(log.empty());
    host->SetMode(run);
    host->DoStep(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host->GetPreviousMode(), choose);
}

TEST_F(Host, ChildWindowsAreCreatedHiddenOrDisabledByModeAndFollowModeChanges) {
    auto* host = new TTestHost();
    auto* runOnly = new TBufWindow(host, 30, TRect(0, 0, 50, 50), TPoint());
    *runOnly >> run;
    auto* inner = new TObjWindow(runOnly, 31, TRect(0, 0, 10, 10), TPoint());
    auto* greyInChoose = new TObjWindow(host, 32, TRect(60, 0, 110, 50), TPoint());
    greyInChoose->grayModes |= choose;
    auto* chooseOnly = new TObjWindow(host, 33, TRect(120, 0, 170, 50), TPoint());
    *chooseOnly >> choose;
    host->SetMode(choose);
    fx.Open(host);

    EXPECT_FALSE(runOnly->Attr.Style & WS_VISIBLE);
    EXPECT_FALSE(runOnly->IsWindowVisible());
    EXPECT_TRUE(inner->Attr.Style & WS_VISIBLE);  // not visited under a hidden window
    EXPECT_TRUE(greyInChoose->IsWindowVisible());
    EXPECT_FALSE(greyInChoose->IsWindowEnabled());
    EXPECT_TRUE(chooseOnly->IsWindowVisible());
    EXPECT_TRUE(host->IsWindowEnabled());

    host->SetMode(run);
    host->DoStep(1);
    EXPECT_TRUE(runOnly->IsWindowVisible());
    EXPECT_TRUE(inner->IsWindowVisible());
    EXPECT_TRUE(greyInChoose->IsWindowEnabled());
    EXPECT_FALSE(chooseOnly->IsWindowVisible());

    host->SetMode(choose);
    host->DoStep(1);
    EXPECT_FALSE(runOnly->IsWindowVisible());
    EXPECT_FALSE(greyInChoose->IsWindowEnabled());
    EXPECT_TRUE(chooseOnly->IsWindowVisible());
}

TEST_F(Host, EnablingAndGreyingAWindowActOnItsSystemWindow) {
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(0, 0, 50, 50), TPoint());
    auto* inner = new TObjWindow(win, 31, TRect(0, 0, 10, 10), TPoint());
    fx.Open(host);
    win->EnableWork(0);
    EXPECT_FALSE(win->IsWindowVisible());
    EXPECT_FALSE(inner->WorksNow());
    EXPECT_FALSE(inner->AreParentsEnabled());
    win->EnableWork(1);
    EXPECT_TRUE(win->IsWindowVisible());
    EXPECT_TRUE(inner->WorksNow());
    win->Gray(1);
    EXPECT_FALSE(win->IsWindowEnabled());
    EXPECT_TRUE(win->IsGrayed());
    win->Gray(0);
    EXPECT_TRUE(win->IsWindowEnabled());
}

TEST_F(Host, LookupsAcrossWindows) {
    auto* host = new TTestHost(100);
    auto* win = new TObjWindow(host, 30, TRect(0, 0, 50, 50), TPoint());
    auto* inner = new TObjWindow(win, 31, TRect(0, 0, 10, 10), TPoint());
    auto* r = new TProbeRgn(inner, 41, TRect(0, 0, 5, 5), "r", nullptr);
    new TProbeRgn(r, 42, TRect(0, 0, 1, 1), "rr", nullptr);
    fx.Open(host);
    EXPECT_EQ(host->GetObjWithId(41), r);
    EXPECT_EQ(host->GetObjWithId(42), nullptr);  // below a region: not searched
    const struct {
        int id, parent;
    } cases[] = {{41, 31}, {31, 30}, {30, 100}, {100, 0}, {42, 0}, {999, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(host->GetParentIdOf(c.id), c.parent) << c.id;
    }
    EXPECT_EQ(host->Size(), TSize(300, 200));
    EXPECT_EQ(host->GetProperties(), 4);
}

// A child window that takes the keyboard focus in the tab order.
TObjWindow* TabWindow(TObjWindow* parent, int id, int x) {
    auto* w = new TObjWindow(parent, id, TRect(x, 0, x + 40, 40), TPoint());
    w->Attr.Style |= WS_TABSTOP;
    return w;
}

TEST_F(Host, TheFocusChildMovesOnWhenAWindowDisappearsAndComesBack) {
    auto* host = new TTestHost();
    TObjWindow* first = TabWindow(host, 30, 0);
    TObjWindow* second = TabWindow(host, 31, 50);
    fx.Open(host);
    EXPECT_EQ(host->GetFocusChild(), first->GetHandle());
    first->Gray(1);
    EXPECT_EQ(host->GetFocusChild(), second->GetHandle());
    second->EnableWork(0);
    EXPECT_EQ(host->GetFocusChild(), nullptr);
    first->Gray(0);
    EXPECT_EQ(host->GetFocusChild(), first->GetHandle());
}

TEST_F(Host, KeepFocusGivesTheFocusNowOrWhenTheFrameIsNextActivated) {
    auto* frame = new TSimulationFrameBase(nullptr, "sim");
    frame->Attr.Style = WS_POPUP | WS_VISIBLE;
    frame->Attr.X = 400;
    frame->Attr.Y = 0;
    frame->Attr.W = 300;
    frame->Attr.H = 300;
    frame->Create();
    auto* other = new TWindow(nullptr, "other");
    other->Attr.Style = WS_POPUP | WS_VISIBLE;
    other->Attr.W = 10;
    other->Attr.H = 10;
    other->Create();

    auto* host = new TTestHost();
    TObjWindow* first = TabWindow(host, 30, 0);
    TObjWindow* second = TabWindow(host, 31, 50);
    host->frame = frame;
    host->SetParent(frame);
    host->Create();
    platform::harness::PumpUntilIdle();

    frame->Activate(1);
    host->SetFocusChild(*second);
    EXPECT_EQ(::GetFocus(), second->GetHandle());

    ::SetActiveWindow(*other);
    host->SetFocusChild(*first);
    EXPECT_NE(::GetFocus(), first->GetHandle());
    EXPECT_EQ(frame->GetHWndRestoreFocus(), first->GetHandle());
    host->SetFocusChild(nullptr);
    EXPECT_EQ(frame->GetHWndRestoreFocus(), host->GetHandle());
    delete frame;
    delete other;
}

}  // namespace
