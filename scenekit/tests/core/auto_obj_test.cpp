// Auto objects: a show/hide control of the simulation window that redraws an object's window
// or switches a part of the tree on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "classlib/checks.h"
#include "scenekit/ev_info.h"  // before the support header, which uses it
#include "obj_test_support.h"
#include "scenekit/auto_obj.h"
#include "scenekit/auto_obj_hider.h"

namespace {

using objtest::TLog;
using objtest::TProbeRgn;

// Matches a whole entry such as "vessel.disappear", wherever it stands in the log, so these tests
// do not depend on the order of the entries.
bool Logged(const TLog& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// The piston lies inside the vessel: its rectangle is relative to the vessel's corner, so in host
// coordinates it covers (15, 15) to (30, 30). Id 9 has no string on purpose; no hint is asked for
// it.
class AutoObjects : public ::testing::Test {
  protected:
    AutoObjects()
        : strings({{7, "the vessel"}, {8, "the piston"}}), host(new objtest::TTestHost()) {
        vessel = new TProbeRgn(host, 7, TRect(10, 10, 60, 60), "vessel", &log);
        piston = new TProbeRgn(vessel, 8, TRect(5, 5, 20, 20), "piston", &log);
        other = new TProbeRgn(host, 9, TRect(100, 10, 120, 30), "other", &log);
    }

    // The hint printed for a point of the host.
    std::string HintAt(const TPoint& p) {
        // Cleared first, so an empty result means that this very call printed nothing. The pending
        // flag has to be set for each call because Help uses it up.
        fixture.hintLog.hints.clear();
        host->SetHintPending(1);
        host->Help(p);
        return fixture.hintLog.hints.empty() ? std::string() : fixture.hintLog.hints.back();
    }

    objtest::THostFixture fixture;
    objtest::TTestStrings strings;
    objtest::TTestHost* host;  // owned by the fixture's frame once opened
    TLog log;
    TProbeRgn* vessel;
    TProbeRgn* piston;
    TProbeRgn* other;
};

TEST_F(AutoObjects, RegistersUnderTheObjectsIdOrTheGivenOne) {
    // An id of 0 stands for the object's own id, here 9; any other number, like 42, is taken as it
    // is.
    const auto byObject = std::make_unique<TAutoObjBase>(other, 0);
    const auto byNumber = std::make_unique<TAutoObjBase>(other, 42);
    fixture.Open(host);
    ASSERT_EQ(host->shRegistrar.GetControlsNum(), 2);
    EXPECT_EQ(host->shRegistrar[0], byObject.get());
    EXPECT_EQ(host->shRegistrar[0]->GetId(), 9);
    EXPECT_EQ(host->shRegistrar[1], byNumber.get());
    EXPECT_EQ(host->shRegistrar[1]->GetId(), 42);
    EXPECT_EQ(byObject->GetObject(), other);
}

TEST_F(AutoObjects, EveryStateChangeRedrawsTheObjectsWindowWhole) {
    const auto control = std::make_unique<TAutoObjBase>(other, 0);
    fixture.Open(host);
    // The counts are read after opening, so that paints made while the window opens do not disturb
    // the differences below.
    const int vesselShows = vessel->shows;
    const int otherShows = other->shows;
    for (int state : {0, 0, 1}) {
        control->SetState(state);
    }
    // The whole tree of the window, three times, whatever the state.
    EXPECT_EQ(vessel->shows, vesselShows + 3);
    EXPECT_EQ(other->shows, otherShows + 3);
    EXPECT_TRUE(other->WorksNow());
}

TEST_F(AutoObjects, HiderSwitchesItsParentAndTheWholeSubtreeOffAndOn) {
    auto* hider = new TAutoHider(vessel);
    // With every mode an update mode, a working vessel would be redrawn by DoStep. That gives the
    // later check its force: the unchanged count after the step shows that the vessel is off. It
    // must come before opening, since update modes are refused after set-up.
    vessel->SetUpdateMode(TMode::modeAll);
    fixture.Open(host);
    ASSERT_EQ(host->shRegistrar.GetControlsNum(), 1);
    TShowHideBase* control = host->shRegistrar[0];
    // The hider is a tree object and a control at once. The cast converts it to its control base,
    // so both sides of the comparison have the same type.
    EXPECT_EQ(control, static_cast<TShowHideBase*>(hider));
    EXPECT_EQ(control->GetId(), 7);
    EXPECT_EQ(hider->GetId(), 7);
    EXPECT_EQ(hider->GetRefPoint(), TPoint(0, 0));
    EXPECT_EQ(HintAt(TPoint(20, 20)), "the piston");

    log.clear();
    const int vesselShows = vessel->shows;
    const int otherShows = other->shows;
    control->SetState(0);
    EXPECT_FALSE(vessel->WorksNow());
    EXPECT_FALSE(piston->WorksNow());
    EXPECT_TRUE(Logged(log, "vessel.disappear"));
    EXPECT_TRUE(Logged(log, "piston.disappear"));
    // The window was redrawn without them; they answer no hint and take no step.
    EXPECT_EQ(vessel->shows, vesselShows);
    // Switching off redraws the window exactly once, and the sibling outside the switched subtree
    // takes part in that redraw.
    EXPECT_EQ(other->shows, otherShows + 1);
    EXPECT_EQ(HintAt(TPoint(20, 20)), "");
    host->DoStep(1);
    EXPECT_EQ(vessel->shows, vesselShows);

    log.clear();
    control->SetState(1);
    EXPECT_TRUE(vessel->WorksNow());
    EXPECT_TRUE(piston->WorksNow());
    EXPECT_TRUE(Logged(log, "vessel.appear"));
    EXPECT_TRUE(Logged(log, "piston.appear"));
    EXPECT_EQ(vessel->shows, vesselShows + 1);
    EXPECT_EQ(HintAt(TPoint(20, 20)), "the piston");
    // The point (12, 12) is (2, 2) inside the vessel, left of and above the piston, so the
    // vessel's own text appears.
    EXPECT_EQ(HintAt(TPoint(12, 12)), "the vessel");
}

TEST_F(AutoObjects, HiderUnderAnotherIdAndAnObjectThatIsMissing) {
    // The id 55 only names the control; what gets switched is still the parent given as the first
    // argument.
    new TAutoHider(other, 55);
    fixture.Open(host);
    host->shRegistrar[0]->SetState(0);
    EXPECT_FALSE(other->WorksNow());
    EXPECT_TRUE(vessel->WorksNow());
    EXPECT_EQ(host->shRegistrar[0]->GetId(), 55);
    EXPECT_THROW(TAutoObjBase(nullptr, 3), xprecondition);
}

}  // namespace
