// The object tree without system windows: bit sets, registration and set-up, modes, event
// dispatch, enabling, mode announcements, hints, mouse dispatch and the payload check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "classlib/checks.h"
#include "obj_test_support.h"
#include "platform/msgbox_script.h"
#include "scenekit/counters.h"
#include "scenekit/empty_obj.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/mouse_keys.h"
#include "scenekit/rgn_decoration.h"

namespace {

using objtest::TLog;
using objtest::TProbeRgn;
using objtest::TTestHost;

// The condition of the precondition f fails with, or "<none>".
std::string FailedCondition(const std::function<void()>& f) {
    // Only precondition failures are caught; any other exception leaves the helper and fails the
    // test. The result is the text of the condition as written in the checked code, so renaming a
    // parameter there changes what the tests must expect.
    try {
        f();
    } catch (const xprecondition& e) {
        return e.Condition();
    }
    return "<none>";
}

TEST(BitMask, BitNumbersAndRawValues) {
    // The constructor takes a bit number and not a value: number 5 gives 1 << 5 = 0x20. FromValue
    // takes the bits themselves, so -1 gives a full set where the constructor would refuse it.
    EXPECT_EQ(TBitMask(0).Bits(), 1u);
    EXPECT_EQ(TBitMask(31).Bits(), 0x80000000u);
    EXPECT_EQ(TMode(5).Bits(), 0x20u);
    EXPECT_EQ(TBitMask::FromValue(-1).Bits(), 0xFFFFFFFFu);
    EXPECT_EQ(TBitMask::FromValue(-2).Bits(), 0xFFFFFFFEu);
    EXPECT_EQ(TBitMask::FromValue(0x7FFF).Bits(), 0x7FFFu);
    EXPECT_EQ(TMode::modeAll.Bits(), 0xFFFFFFFFu);
    EXPECT_EQ(TMode::modeNothing.Bits(), 0u);
    EXPECT_EQ(TEvent::evSet.Bits(), 1u);
    EXPECT_EQ(TEvent::evChoice.Bits(), 2u);
    EXPECT_EQ(TEvent::evDefault.Bits(), 0xFFFFFFFFu);
    EXPECT_EQ(TEvent::evNothing.Bits(), 0u);
    // Bits 1 and 3 have the values 2 and 8, together 0xA.
    EXPECT_EQ((TMode(1) | TMode(3)).Bits(), 0xAu);
    EXPECT_TRUE((TMode(1) | TMode(3)).Meets(TMode(3)));
    EXPECT_FALSE(TMode(1).Meets(TMode(2)));
    // Meets asks for a common bit, so the empty set meets nothing, not even the full set.
    EXPECT_FALSE(TMode::modeNothing.Meets(TMode::modeAll));
}

TEST(BitMask, BitNumberOutsideTheSetIsRefused) {
    // 32 and -1 are the first numbers beyond either end of the range 0 to 31. Events fail with the
    // same condition text as plain masks.
    for (int n : {32, -1, 100, -32}) {
        EXPECT_EQ(FailedCondition([n] { TBitMask m(n); }), "0 <= _n && _n < bitsPerMask") << n;
        EXPECT_EQ(FailedCondition([n] { TEvent e(n); }), "0 <= _n && _n < bitsPerMask") << n;
    }
}

TEST(BitMask, LeastNo) {
    // The empty set has no lowest bit and reports 32, one past the last valid number. A caller
    // must not pass that result back as a bit number. 0x30 has bits 4 and 5, so the answer is 4.
    const struct {
        std::uint32_t bits;
        int least;
    } cases[] = {{0, 32}, {1, 0}, {0x80000000u, 31}, {0x30, 4}, {0xFFFFFFFFu, 0}, {0x10000, 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(TBitMask::FromBits(c.bits).GetLeastNo(), c.least) << c.bits;
    }
}

// A host without system window: the tree is set up by calling SetupObj directly.
class Tree : public ::testing::Test {
  protected:
    // The queued answers and the list of shown boxes are shared by the whole program, so they are
    // cleared here; otherwise one test's boxes would be counted in the next.
    void TearDown() override { platform::msgbox::Reset(); }

    TProbeRgn* Probe(TObj* parent, int id, const std::string& name,
                     const TRect& rect = TRect(0, 0, 10, 10)) {
        return new TProbeRgn(parent, id, rect, name, &log);
    }

    // Members are built in the order of declaration and destroyed in reverse, so the session and
    // the strings exist before the host is made and outlive it.
    platform::harness::Session session;
    objtest::TTestStrings strings{{{100, "host hint"},
                                   {10, "low"},
                                   {11, "high"},
                                   {12, "inner"},
                                   {13, "nested"},
                                   {20, "window hint"}}};
    // Held by a smart pointer so that a test can destroy the host early with reset() and look at
    // what went with it.
    std::unique_ptr<TTestHost> host = std::make_unique<TTestHost>();
    TLog log;
};

TEST_F(Tree, RegionsJoinTheirParentInOrderAndAreOwned) {
    TProbeRgn* a = Probe(host.get(), 10, "a");
    TProbeRgn* b = Probe(a, 11, "b");
    TProbeRgn* c = Probe(host.get(), 12, "c");
    // Two and not three: b belongs to a, and a parent lists only its direct children.
    ASSERT_EQ(host->GetChildren().size(), 2u);
    EXPECT_EQ(host->GetChildren()[0], a);
    EXPECT_EQ(host->GetChildren()[1], c);
    EXPECT_EQ(a->GetChildren()[0], b);
    // b was given only a as its parent, yet it reports the same host and window as a region placed
    // directly in the host.
    EXPECT_EQ(b->GetHost(), host.get());
    EXPECT_EQ(b->GetTheWindow(), host.get());
    EXPECT_EQ(b->GetModule(), objtest::ProgramModule());
    // A region deleted on its own leaves its parent's children.
    delete c;
    EXPECT_EQ(host->GetChildren().size(), 1u);
    EXPECT_EQ(host->GetObjWithId(11), nullptr);  // direct children only
    EXPECT_EQ(host->GetObjWithId(10), a);
    // The search includes the object it starts from: 100 is the host's own id.
    EXPECT_EQ(host->GetObjWithId(100), host.get());
}

TEST_F(Tree, RegionNeedsAParentWithAWindow) {
    // The constructor throws, so no region comes into being, and the null log pointer is not used.
    EXPECT_EQ(FailedCondition([] { TProbeRgn r(nullptr, 1, TRect(), "x", nullptr); }),
              "_parentObj");
    // A plain object without window.
    struct TLoose : TObj {
        TLoose() : TObj(nullptr, 1, nullptr, TPoint()) {}
        void Show(TDC&) const override {}
    } loose;
    // A parent alone is not enough: the window is looked up through the parent, and this one was
    // built with neither a parent nor a window.
    EXPECT_EQ(FailedCondition([&] { TProbeRgn r(&loose, 1, TRect(), "x", nullptr); }),
              "GetTheWindow ()");
    EXPECT_EQ(FailedCondition([&] { TObj::TObjDCPtr dc(&loose); }), "_obj->GetTheWindow ()");
}

TEST_F(Tree, RectRegionConstructors) {
    // Show has to be overridden to make the class concrete; the constructors under test are
    // inherited unchanged.
    struct TPlain : TRectRgn {
        using TRectRgn::TRectRgn;
        void Show(TDC&) const override {}
    };
    // The form with a point keeps both arguments as given, so the rectangle need not start at the
    // reference point.
    auto* kept = new TPlain(host.get(), 1, TPoint(5, 6), TRect(1, 2, 11, 12));
    EXPECT_EQ(kept->GetRefPoint(), TPoint(5, 6));
    EXPECT_EQ(kept->GetRoughRect(), TRect(1, 2, 11, 12));
    // The form with only a rectangle splits it: the top-left (20, 30) becomes the reference point,
    // and the rectangle moves to the origin with its size of 5 x 3 kept.
    auto* moved = new TPlain(host.get(), 1, TRect(20, 30, 25, 33));
    EXPECT_EQ(moved->GetRefPoint(), TPoint(20, 30));
    EXPECT_EQ(moved->GetRoughRect(), TRect(0, 0, 5, 3));
    EXPECT_TRUE(moved->Contains(TPoint(0, 0)));
    EXPECT_TRUE(moved->Contains(TPoint(4, 2)));
    // The right and bottom edges lie outside: x runs from 0 to 4 and y from 0 to 2.
    EXPECT_FALSE(moved->Contains(TPoint(5, 2)));
    EXPECT_FALSE(moved->Contains(TPoint(4, 3)));
    EXPECT_FALSE(moved->Contains(TPoint(-1, 0)));
    auto* deco = new TEmptyObj(moved, TPoint(1, 1));
    EXPECT_EQ(deco->GetId(), 1);
    EXPECT_FALSE(deco->Contains(TPoint(0, 0)));
    EXPECT_EQ(deco->GetRoughRect(), TRect(0, 0, 0, 0));
    // The children's rough rectangles join the region's in its coordinates.
    new TPlain(moved, 2, TRect(10, 10, 12, 14));
    // The child's own rectangle is 2 x 4 at the origin; its reference point (10, 10) puts it at
    // (10, 10) to (12, 14) in the parent. Joined with (0, 0, 5, 3) this gives (0, 0, 12, 14). The
    // empty decoration at (1, 1) adds nothing.
    EXPECT_EQ(moved->GetRoughRectAll(), TRect(0, 0, 12, 14));
}

TEST_F(Tree, ModesOfAnObject) {
    // An object with no mode assigned works in every mode. The first >> replaces that default and
    // further ones add to it, so one works in mode 1 only and two in modes 1 and 2.
    TProbeRgn* fresh = Probe(host.get(), 1, "fresh");
    TProbeRgn* one = Probe(host.get(), 2, "one");
    TProbeRgn* two = Probe(host.get(), 3, "two");
    *one >> TMode(1);
    *two >> TMode(1) >> TMode(2);
    // Unlike >>, a second SetUpdateMode replaces the first: only mode 5 is left, and mode 4 no
    // longer updates.
    one->SetUpdateMode(TMode(4));
    one->SetUpdateMode(TMode(5));
    EXPECT_EQ(one->GetUpdateModes(), TMode(5));
    EXPECT_EQ(two->GetModes(), TMode(1) | TMode(2));
    const struct {
        int mode;
        bool fresh, one, two;
    } cases[] = {{1, true, true, true}, {2, true, false, true}, {3, true, false, false}};
    for (const auto& c : cases) {
        host->SetMode(TMode(c.mode));  // before set-up: current at once
        EXPECT_EQ(host->GetCurrentMode(), TMode(c.mode));
        EXPECT_EQ(fresh->WorksNow(), c.fresh) << c.mode;
        EXPECT_EQ(one->WorksNow(), c.one) << c.mode;
        EXPECT_EQ(two->WorksNow(), c.two) << c.mode;
    }
    host->SetMode(TMode(5));
    EXPECT_TRUE(one->UpdatesNow());
    host->SetMode(TMode(4));
    EXPECT_FALSE(one->UpdatesNow());
}

// Set-up walks depth first and gives a parent its number before its children: host 1, parent 2,
// apart 3, both 4, and only then the sibling other with 5.
TEST_F(Tree, SetupNarrowsModesToTheParentsAndNumbersChildrenAfterTheirParent) {
    TProbeRgn* parent = Probe(host.get(), 1, "parent");
    *parent >> TMode(1);
    TProbeRgn* apart = Probe(parent, 2, "apart");
    *apart >> TMode(2);
    TProbeRgn* both = Probe(parent, 3, "both");
    *both >> TMode(1) >> TMode(2);
    TProbeRgn* other = Probe(host.get(), 4, "other");
    host->SetupObj();
    // A child keeps only the modes it shares with its parent: {2} and {1} have none in common,
    // while {1, 2} and {1} leave {1}.
    EXPECT_EQ(apart->GetModes(), TMode::modeNothing);
    EXPECT_EQ(both->GetModes(), TMode(1));
    EXPECT_EQ(parent->GetModes(), TMode(1));
    EXPECT_EQ(host->GetSetupNo(), 1);
    EXPECT_EQ(parent->GetSetupNo(), 2);
    EXPECT_EQ(apart->GetSetupNo(), 3);
    EXPECT_EQ(both->GetSetupNo(), 4);
    EXPECT_EQ(other->GetSetupNo(), 5);
    // Mode 2 is the one assigned to apart, yet even there it stays off, because its parent does
    // not work in that mode.
    for (int m : {1, 2}) {
        host->SetMode(TMode(m));
        host->PerformSetMode();
        EXPECT_FALSE(apart->WorksNow()) << m;
    }
}

TEST_F(Tree, RegistrationIsRefusedAfterSetupAndRaisingBeforeIt) {
    TProbeRgn* a = Probe(host.get(), 1, "a");
    // Raising needs the handlers already bound to their sources, which happens in set-up; the
    // remaining calls are the opposite case and are allowed only before it.
    EXPECT_EQ(FailedCondition([&] { a->RaiseEvent(TEvent::evSet, TEvInfoBase::defaultEvInfo); }),
              "IsSetup ()");
    host->SetupObj();
    EXPECT_EQ(FailedCondition([&] { Probe(a, 2, "late"); }), "! IsSetup ()");
    EXPECT_EQ(FailedCondition([&] { *a >> TMode(1); }), "! IsSetup ()");
    EXPECT_EQ(FailedCondition([&] { a->SetUpdateMode(TMode(1)); }), "! IsSetup ()");
    EXPECT_EQ(FailedCondition([&] {
                  new TEvHandler<TProbeRgn>(host.get(), 1, TEvent::evSet, a, &TProbeRgn::RfNote);
              }),
              "! IsSetup ()");
    // A refused registration leaves no trace: the failed region and the failed handler are in
    // neither list.
    EXPECT_TRUE(a->GetChildren().empty());
    EXPECT_TRUE(host->GetEvHandlers().empty());
}

TEST_F(Tree, EventsReachTheirHandlersInCreationOrderByMask) {
    TProbeRgn* src = Probe(host.get(), 10, "src");
    TProbeRgn* a = Probe(host.get(), 11, "a");
    TProbeRgn* b = Probe(host.get(), 12, "b");
    // The handlers on b and a are created in the opposite order to the regions, so the expected
    // logs show that the handlers' creation order decides and not the order of the regions.
    new TEvHandler<TProbeRgn>(host.get(), 10, TEvent::evSet, b, &TProbeRgn::RfNote);
    new TEvHandler<TProbeRgn>(host.get(), 10, TEvent::evDefault, a, &TProbeRgn::RfNote);
    new TEvHandler<TProbeRgn>(host.get(), 10, TEvent::evChoice | TEvent(5), b, &TProbeRgn::RfNote);
    // No object has the id 99, so this handler is bound to nothing, and src counts three handlers
    // instead of four.
    new TEvHandler<TProbeRgn>(host.get(), 99, TEvent::evDefault, a, &TProbeRgn::RfNote);
    host->SetupObj();
    EXPECT_EQ(src->GetBoundHandlers().size(), 3u);

    // The number after rf is the whole raised event, not just the part a handler's mask selected.
    // Event 5 is bit value 32 and matches the full mask and the third handler; event 7 (128)
    // matches only the full mask. Set and choice raised together make 3, which reaches all three
    // bound handlers, so b is logged twice, once for each of its handlers.
    const struct {
        TEvent event;
        TLog expected;
    } cases[] = {
        {TEvent::evSet, {"b.rf1", "a.rf1"}},
        {TEvent::evChoice, {"a.rf2", "b.rf2"}},
        {TEvent(5), {"a.rf32", "b.rf32"}},
        {TEvent(7), {"a.rf128"}},
        {TEvent::evSet | TEvent::evChoice, {"b.rf3", "a.rf3", "b.rf3"}},
        {TEvent::evNothing, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        src->RaiseEvent(c.event, TEvInfoBase::defaultEvInfo);
        EXPECT_EQ(log, c.expected) << c.event.Bits();
    }
    // Raising writes the source into the info object it is given, even into this shared default
    // one. The source is therefore that of the latest raise and has to be read while the event is
    // being handled.
    EXPECT_EQ(TEvInfoBase::defaultEvInfo.GetSource(), src);
}

TEST_F(Tree, OneLinkBindsToEveryObjectWithItsIdAndHandlersMayRaiseFurther) {
    TProbeRgn* first = Probe(host.get(), 10, "first");
    TProbeRgn* second = Probe(host.get(), 10, "second");
    TProbeRgn* relay = Probe(host.get(), 11, "relay");
    TProbeRgn* end = Probe(host.get(), 12, "end");

    // A handler's target can be any class with a matching method; it need not be part of the tree.
    struct TRelay {
        TProbeRgn* relay;
        void RfRelay(const TEvInfoBase* info) {
            // Both possible sources are probes, which makes the downcast valid. The source is how
            // one handler tells the two objects with id 10 apart.
            relay->Note("relay-from-" + static_cast<TProbeRgn*>(info->GetSource())->name);
            int value = 7;
            // The payload is the address of a local variable. That works because handlers run
            // before RaiseEvent returns, as the log shows: end.rf2 stands between the two notes of
            // the relay.
            relay->RaiseEvent(TEvent::evChoice, TEvInfo<int>(&value));
            relay->Note("relay-done");
        }
    } relayer{relay};
    new TEvHandler<TRelay>(host.get(), 10, TEvent::evSet, &relayer, &TRelay::RfRelay);
    new TEvHandler<TProbeRgn>(host.get(), 11, TEvent::evChoice, end, &TProbeRgn::RfNote);
    host->SetupObj();

    // Raised in the reverse of creation order, so the log must follow the calls and not the
    // registration.
    second->RaiseEvent(TEvent::evSet, TEvInfoBase::defaultEvInfo);
    first->RaiseEvent(TEvent::evSet, TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(log, (TLog{"relay.relay-from-second", "end.rf2", "relay.relay-done",
                         "relay.relay-from-first", "end.rf2", "relay.relay-done"}));
}

TEST_F(Tree, PayloadTravelsAsTheRaisersAddress) {
    TProbeRgn* src = Probe(host.get(), 10, "src");
    TProbeRgn* target = Probe(host.get(), 11, "target");
    // The handlers are typed on the base class TObj, so responses every object has can be linked
    // without naming the probe's class.
    new TEvHandler<TObj>(host.get(), 10, TEvent::evSet, target, &TObj::RfSetRefPoint);
    new TEvHandler<TObj>(host.get(), 10, TEvent::evChoice, target, &TObj::RfEnableWork);
    host->SetupObj();
    TPoint to(33, 44);
    src->RaiseEvent(TEvent::evSet, TEvInfo<TPoint>(&to));
    EXPECT_EQ(target->GetRefPoint(), TPoint(33, 44));
    // The payload is the state to set: zero switches the object off.
    int off = 0;
    src->RaiseEvent(TEvent::evChoice, TEvInfo<int>(&off));
    EXPECT_FALSE(target->IsEnabled());
    // No box means that both payload types were the ones the responses expected.
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(Tree, WrongPayloadAsksAndNoIgnoresTheEvent) {
    TProbeRgn* src = Probe(host.get(), 10, "src");
    TProbeRgn* target = Probe(host.get(), 11, "target");
    new TEvHandler<TObj>(host.get(), 10, TEvent::evSet, target, &TObj::RfSetRefPoint);
    host->SetupObj();
    const TPoint before = target->GetRefPoint();
    // The answer must be queued before the event is raised, because the box is opened and answered
    // inside RaiseEvent.
    platform::msgbox::QueueAnswer(IDNO);
    double notAPoint = 3.0;
    src->RaiseEvent(TEvent::evSet, TEvInfo<double>(&notAPoint));
    EXPECT_EQ(target->GetRefPoint(), before);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    const auto& box = platform::msgbox::ShownBoxes()[0];
    EXPECT_EQ(box.owner, nullptr);
    // The low four bits of the type hold the button set; masking them leaves icon and other flags
    // out of the comparison.
    EXPECT_EQ(box.type & 0xF, unsigned(MB_YESNO));
    EXPECT_EQ(box.answer, IDNO);
    // rfind with position 0 can match only at the start, so this is a test for a prefix. The file
    // name and line of the failing response stand between the two checked pieces and are left
    // open.
    EXPECT_EQ(box.text.rfind("Response function gets wrong event info in ", 0), 0u);
    EXPECT_NE(box.text.find("\nTerminate ?"), std::string::npos);
}

TEST_F(Tree, EvInfoCastChecksTheExactPayloadType) {
    int i = 5;
    TEvInfo<int> asInt(&i);
    // On a match the cast returns the info with the raiser's own pointer in it and opens no box.
    const TEvInfo<int>* ok = EvInfoCast<int>(&asInt, "unit", 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetData(), &i);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());

    // A long source name is shown whole; a null pointer and the empty information fail too.
    const std::string longName(300, 'n');
    const struct {
        const TEvInfoBase* info;
        std::string file;
        int line;
    } wrong[] = {{&asInt, longName + ".cpp", 123456},
                 {nullptr, "null.cpp", 2},
                 {&TEvInfoBase::defaultEvInfo, "default.cpp", 3}};
    for (const auto& w : wrong) {
        // Cleared in each round, so that index 0 is the box of the current case. The expected text
        // repeats the file and line given to the cast, here with a name of more than 300
        // characters and a six-digit line.
        platform::msgbox::ClearShown();
        platform::msgbox::QueueAnswer(IDNO);
        EXPECT_EQ(EvInfoCast<double>(w.info, w.file.c_str(), w.line), nullptr);
        ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
        EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text,
                  "Response function gets wrong event info in " + w.file + " " +
                      std::to_string(w.line) + "\nTerminate ?");
    }
}

TEST_F(Tree, WrongPayloadAnsweredYesEndsTheProgram) {
    // In this style the test program is started again for the death test, so the exit ends that
    // child process and not the test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int i = 5;
    TEvInfo<int> asInt(&i);
    // The block ends with exit(0) to tell the outcomes apart: if the cast returned after the
    // answer yes, the child would end with 0 and the expected EXIT_FAILURE would not be met. The
    // answer is queued inside the block because that is what runs in the child.
    EXPECT_EXIT(
        {
            platform::msgbox::QueueAnswer(IDYES);
            EvInfoCast<TPoint>(&asInt, "unit", 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(Tree, DisablingAParentTellsEveryWorkingDescendantOnce) {
    TProbeRgn* parent = Probe(host.get(), 1, "p");
    Probe(parent, 2, "c1");
    TProbeRgn* c2 = Probe(parent, 3, "c2");
    Probe(c2, 4, "g");
    TProbeRgn* off = Probe(parent, 5, "off");
    host->SetupObj();
    // Switched off before the parent and the log cleared afterwards, so that off is already not
    // working when the parent changes and has nothing to announce.
    off->EnableWork(0);
    log.clear();
    parent->EnableWork(0);
    // Parents come before their children and siblings in order of registration; g follows c2
    // directly.
    EXPECT_EQ(log, (TLog{"p.disappear", "c1.disappear", "c2.disappear", "g.disappear"}));
    log.clear();
    // Setting the state an object already has announces nothing.
    parent->EnableWork(0);
    EXPECT_TRUE(log.empty());
    parent->EnableWork(1);
    EXPECT_EQ(log, (TLog{"p.appear", "c1.appear", "c2.appear", "g.appear"}));
    // Each object keeps its own switch: turning the parent on again does not turn on a child that
    // was disabled separately, although its parents now count as enabled.
    EXPECT_FALSE(off->WorksNow());
    EXPECT_TRUE(off->AreParentsEnabled());
}

TEST_F(Tree, ModeChangeAnnouncesByTheOldAndTheNewMode) {
    TProbeRgn* stays = Probe(host.get(), 1, "stays");
    *stays >> TMode(1) >> TMode(2);
    TProbeRgn* leaves = Probe(host.get(), 2, "leaves");
    *leaves >> TMode(1);
    TProbeRgn* comes = Probe(host.get(), 3, "comes");
    *comes >> TMode(2);
    TProbeRgn* child = Probe(comes, 4, "child");
    TProbeRgn* never = Probe(host.get(), 5, "never");
    *never >> TMode(3);
    // Set before set-up, the mode becomes current at once. The later SetMode only records a
    // request, which PerformSetMode carries out, so the two calls must come in that order.
    host->SetMode(TMode(1));
    host->SetupObj();
    host->SetMode(TMode(2));
    EXPECT_EQ(host->GetCurrentMode(), TMode(1));  // after set-up: pending
    EXPECT_EQ(host->GetRequestedMode(), TMode(2));
    host->PerformSetMode();
    EXPECT_EQ(host->GetCurrentMode(), TMode(2));
    EXPECT_EQ(host->GetPreviousMode(), TMode(1));
    // Each object compares whether it worked in mode 1 with whether it works in mode 2: both gives
    // change, only the old one disappear, only the new one appear, neither gives no entry. The
    // child has no modes of its own, so set-up narrows it to the {2} of its parent and it appears
    // too.
    EXPECT_EQ(log, (TLog{"stays.change", "leaves.disappear", "comes.appear", "child.appear"}));
    EXPECT_TRUE(child->WorksNow());
    log.clear();
    host->SetMode(TMode(2));
    host->PerformSetMode();
    EXPECT_TRUE(log.empty());
    // Requesting the current mode again is no change, so the previous mode stays 1 and does not
    // become 2.
    EXPECT_EQ(host->GetPreviousMode(), TMode(1));
}

TEST_F(Tree, HintOfTheDeepestLastRegisteredWorkingRegion) {
    objtest::THintLog hints;
    host->hintReceiver = &hints;
    TProbeRgn* low = Probe(host.get(), 10, "low", TRect(0, 0, 50, 50));
    TProbeRgn* high = Probe(host.get(), 11, "high", TRect(20, 20, 60, 60));
    TRgnDecoration* deco = new TEmptyObj(host.get(), TPoint(0, 0));
    // This rectangle covers every point tried below, so its text would show up if decorations were
    // searched for hints.
    Probe(deco, 12, "inner", TRect(0, 0, 100, 100));  // ignored with its decoration
    TProbeRgn* nested = Probe(low, 13, "nested", TRect(5, 5, 10, 10));
    // Its corner is relative to high, so in the host it covers (50, 50) to (55, 55). That contains
    // (52, 52), which lies just outside low.
    TProbeRgn* unnamed = Probe(high, 14, "unnamed", TRect(30, 30, 35, 35));
    host->SetupObj();
    EXPECT_EQ(unnamed->GetHint(), "high");  // no string of its own: the parent's

    // At (30, 30) low and high overlap and the one registered later wins, as if it lay on top. At
    // (6, 6) the search goes on from low into its child.
    const struct {
        TPoint at;
        std::string hint;
    } cases[] = {
        {TPoint(10, 10), "low"},        // low only
        {TPoint(30, 30), "high"},       // both: the later one
        {TPoint(6, 6), "nested"},       // low's child
        {TPoint(52, 52), "high"},       // high's unnamed child shows the parent's text
        {TPoint(80, 80), "host hint"},  // nothing but the decoration: the window's own
    };
    for (const auto& c : cases) {
        hints.hints.clear();
        host->SetHintPending(1);
        host->Help(c.at);
        ASSERT_EQ(hints.hints.size(), 1u) << c.hint;
        EXPECT_EQ(hints.hints[0], c.hint);
        // Help clears the pending flag, so a new hint has to be requested for every point.
        EXPECT_EQ(host->GetHintPending(), 0);
    }
    // With high off, the search at (30, 30) falls through to low beneath it.
    high->EnableWork(0);
    hints.hints.clear();
    host->SetHintPending(1);
    host->Help(TPoint(30, 30));
    EXPECT_EQ(hints.hints, std::vector<std::string>{"low"});
    (void)nested;
}

TEST_F(Tree, MouseCallsReachEveryWorkingChildLastFirstAndOneAnswersARightClick) {
    objtest::THintLog hints;
    host->hintReceiver = &hints;
    TProbeRgn* a = Probe(host.get(), 10, "a", TRect(10, 10, 20, 20));
    TProbeRgn* b = Probe(host.get(), 11, "b", TRect(100, 100, 120, 120));
    TProbeRgn* bChild = Probe(b, 12, "bc", TRect(1, 2, 3, 4));
    TProbeRgn* off = Probe(host.get(), 13, "off");
    host->SetupObj();
    off->EnableWork(0);
    log.clear();
    // The button state is a global that the dispatch reads, so the test has to set it before each
    // click and put it back to 0 at the end.
    TMouseKeys::mask = MK_RBUTTON;
    host->SetExtendedHint(1);
    host->MouseDown(TPoint(105, 107));
    // The point lies outside a, and a is still called: mouse calls are not limited to the region
    // under the pointer. The order runs from the last registered to the first, with a region
    // before its own children; off is skipped because it is disabled.
    EXPECT_EQ(log, (TLog{"b.down", "bc.down", "a.down"}));
    // Each level subtracts its reference point: (105, 107) less (100, 100) is (5, 7) in b, and
    // less (1, 2) is (4, 5) in its child.
    EXPECT_EQ(b->lastPoint, TPoint(5, 7));
    EXPECT_EQ(bChild->lastPoint, TPoint(4, 5));
    EXPECT_EQ(a->lastPoint, TPoint(95, 97));
    // Three regions got the click, but only one id is reported, and the request flag is cleared
    // with it.
    EXPECT_EQ(hints.extended, std::vector<int>{12});
    EXPECT_EQ(host->GetExtendedHint(), 0);
    // A left click asks nobody.
    TMouseKeys::mask = MK_LBUTTON;
    host->SetExtendedHint(1);
    host->MouseDown(TPoint(0, 0));
    EXPECT_EQ(hints.extended.size(), 1u);
    TMouseKeys::mask = 0;
}

TEST_F(Tree, CountersCountStepsAndStepValues) {
    auto* steps = new TStepCounter(host.get());
    auto* time = new TTimeCounter(host.get());
    EXPECT_EQ(steps->GetRefPoint(), TPoint(0, 0));
    host->SetupObj();
    // The step counter counts calls, so it reaches 3. The time counter adds the values, negative
    // ones included: 3 - 2 + 5 = 6. The host keeps only the latest value.
    for (int n : {3, -2, 5}) {
        host->DoStep(n);
    }
    EXPECT_EQ(steps->GetCount(), 3);
    EXPECT_EQ(time->GetCount(), 6);
    EXPECT_EQ(host->GetStepValue(), 5);
}

TEST_F(Tree, HostOwnsAndDeletesItsHandlers) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static int alive = 0;
    struct TCounted : TEvHandlerBase {
        explicit TCounted(THostWindow* h) : TEvHandlerBase(h, 1, TEvent::evSet) { ++alive; }
        ~TCounted() override { --alive; }
        void Receive(const TEvInfoBase*) override {}
    };
    // The results of new are not kept: constructing a handler registers it with the host, which
    // from then on owns it and deletes it in its own destructor.
    new TCounted(host.get());
    new TCounted(host.get());
    EXPECT_EQ(alive, 2);
    host.reset();
    EXPECT_EQ(alive, 0);
}

TEST_F(Tree, HostLargerThanTheLimitIsRefused) {
    // The limit is 400 x 380 and belongs to the allowed sizes. One pixel too many in either
    // direction is enough for a refusal, so width and height are tried separately.
    EXPECT_EQ(FailedCondition([] { TTestHost h(1, TSize(401, 380)); }),
              "_size.cx <= maxSize.cx && _size.cy <= maxSize.cy");
    EXPECT_EQ(FailedCondition([] { TTestHost h(1, TSize(400, 381)); }),
              "_size.cx <= maxSize.cx && _size.cy <= maxSize.cy");
    EXPECT_EQ(FailedCondition([] { TTestHost h(1, TSize(400, 380)); }), "<none>");
}

}  // namespace
