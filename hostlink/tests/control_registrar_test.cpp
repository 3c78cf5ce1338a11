// Control bases and registrars: id order, finding by name, default names around named
// controls, the checked index, and where each kind registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/checks.h"
#include "data/test_resource_ids.h"
#include "hostlink/control_registrar.h"
#include "test_module.h"

namespace {

struct Floating : TFloatingControlBase {
    Floating(TControlRegistrars* w, int id) : TFloatingControlBase(w, id, TestModule()) {}
    void Set(double v) override { value = v; }
    double Get() const override { return value; }
    double Min() const override { return 0; }
    double Max() const override { return 1; }
    int IsCorrect(double v) const override { return v >= 0 && v <= 1; }
    double value = 0;
};

struct Integer : TIntegerControlBase {
    Integer(TControlRegistrars* w, int id) : TIntegerControlBase(w, id, TestModule()) {}
    void Set(short v) override { value = v; }
    short Get() const override { return value; }
    short Min() const override { return 0; }
    short Max() const override { return 9; }
    int IsCorrect(short v) const override { return v >= 0 && v <= 9; }
    short value = 0;
};

struct Point : TPointControlBase {
    Point(TControlRegistrars* w, int id) : TPointControlBase(w, id, TestModule()) {}
    void Set(const TPoint& p) override { value = p; }
    TPoint Get() const override { return value; }
    int IsCorrect(const TPoint&) const override { return 1; }
    TPoint value;
};

struct Bool : TBoolControlBase {
    Bool(TControlRegistrars* w, int id) : TBoolControlBase(w, id, TestModule()) {}
    void Set(int v) override { value = v; }
    int Get() const override { return value; }
    int value = 0;
};

struct String : TStringControlBase {
    String(TControlRegistrars* w, int id) : TStringControlBase(w, id, TestModule()) {}
    void Set(const std::string& v) override { value = v; }
    std::string Get() const override { return value; }
    int IsCorrect(const std::string&) const override { return 1; }
    std::string value;
};

struct ShowHide : TShowHideBase {
    ShowHide(TControlRegistrars* w, int id) : TShowHideBase(w, id, TestModule()) {}
    void ChangeState() override { ++changes; }
    int changes = 0;
};

std::vector<int> Ids(const TControlRegistrarImpl& r) {
    std::vector<int> ids;
    for (int i = 0; i < r.GetControlsNum(); ++i) {
        ids.push_back(r[i]->GetId());
    }
    return ids;
}

TEST(ControlRegistrar, KeepsIdOrderAndFindsByName) {
    TControlRegistrars window;
    Floating a(&window, 30), b(&window, 10), c(&window, ID_FC_SPEED), d(&window, 20);
    EXPECT_EQ(Ids(window.fcRegistrar), (std::vector<int>{10, 20, 30, 31}));
    EXPECT_EQ(window.fcRegistrar[0], &b);
    EXPECT_EQ(window.fcRegistrar.Find("speed"), 3);
    EXPECT_EQ(window.fcRegistrar.Find("fc0"), 2);  // the type-2008 name of id 30
    EXPECT_EQ(window.fcRegistrar.Find(""), 0);     // the first unnamed control
    EXPECT_EQ(window.fcRegistrar.Find("spee"), TControlRegistrarImpl::kNotFound);
    EXPECT_EQ(window.fcRegistrar.Find("speed "), TControlRegistrarImpl::kNotFound);
}

TEST(ControlRegistrar, EqualIdsGoAfterTheExistingOnes) {
    TShowHideBase a(1, TestModule()), b(2, TestModule()), c(3, TestModule());
    TControlRegistrarImpl r;
    r.Register(&a, 5);
    r.Register(&b, 5);
    r.Register(&c, 4);
    ASSERT_EQ(r.GetControlsNum(), 3);
    EXPECT_EQ(r[0], &c);
    EXPECT_EQ(r[1], &a);
    EXPECT_EQ(r[2], &b);
}

TEST(ControlRegistrar, IndexOutsideTheEntriesRaisesTheCheck) {
    TControlRegistrars window;
    Bool a(&window, 1);
    EXPECT_EQ(window.bcRegistrar[0], &a);
    const int missing = window.bcRegistrar.Find("nothing");
    EXPECT_THROW(window.bcRegistrar[missing], xcheck);
    EXPECT_THROW(window.bcRegistrar[1], xcheck);
    EXPECT_THROW(window.bcRegistrar[-1], xcheck);
    EXPECT_THROW(window.scRegistrar[0], xcheck);
}

TEST(ControlRegistrar, DefaultNamesSkipNamedControls) {
    TControlRegistrars window;
    Bool seven(&window, 7), five(&window, 5), six(&window, ID_NAMED_BOOL);
    window.SetDefaultNames();
    EXPECT_EQ(five.GetName(), "bc0");
    EXPECT_EQ(six.GetName(), "named");
    EXPECT_EQ(seven.GetName(), "bc1");
    // Naming again changes nothing: every control has a name now.
    window.SetDefaultNames();
    EXPECT_EQ(seven.GetName(), "bc1");
}

TEST(ControlRegistrar, DefaultNameMayRepeatAResourceNameAndFindTakesTheLowerId) {
    TControlRegistrars window;
    Floating named(&window, ID_FC_NAMED_LIKE_DEFAULT), unnamed(&window, 10);
    window.SetDefaultNames();
    EXPECT_EQ(unnamed.GetName(), "fc0");
    EXPECT_EQ(named.GetName(), "fc0");
    EXPECT_EQ(window.fcRegistrar[window.fcRegistrar.Find("fc0")], &unnamed);
}

TEST(ControlRegistrar, EveryKindHasItsRegistrarAndPrefix) {
    TControlRegistrars window;
    ShowHide sh(&window, 1);
    Floating fc(&window, 1);
    Integer ic(&window, 1);
    Point pc(&window, 1);
    Bool bc(&window, 1);
    String sc(&window, 1);
    // A typed control sits in its own registrar only, never in "sh".
    for (const TControlRegistrarImpl* r :
         {static_cast<TControlRegistrarImpl*>(&window.shRegistrar),
          static_cast<TControlRegistrarImpl*>(&window.fcRegistrar),
          static_cast<TControlRegistrarImpl*>(&window.icRegistrar),
          static_cast<TControlRegistrarImpl*>(&window.pcRegistrar),
          static_cast<TControlRegistrarImpl*>(&window.bcRegistrar),
          static_cast<TControlRegistrarImpl*>(&window.scRegistrar)}) {
        EXPECT_EQ(r->GetControlsNum(), 1);
    }
    EXPECT_EQ(window.icRegistrar[0], &ic);
    EXPECT_EQ(window.pcRegistrar[0], &pc);
    EXPECT_EQ(window.scRegistrar[0], &sc);
    window.SetDefaultNames();
    EXPECT_EQ(sh.GetName(), "sh0");
    EXPECT_EQ(fc.GetName(), "fc0");
    EXPECT_EQ(ic.GetName(), "ic0");
    EXPECT_EQ(pc.GetName(), "pc0");
    EXPECT_EQ(bc.GetName(), "bc0");
    EXPECT_EQ(sc.GetName(), "sc0");
    // The typed registrars hand out the typed controls.
    window.fcRegistrar[0]->Set(0.5);
    EXPECT_EQ(fc.Get(), 0.5);
    EXPECT_EQ(window.bcRegistrar[0]->CanSet(), 1);
}

TEST(ShowHideBase, StartsShownAndSetStateAlwaysNotifies) {
    TControlRegistrars window;
    ShowHide control(&window, 4);
    EXPECT_EQ(control.GetState(), 1);
    EXPECT_EQ(control.GetId(), 4);
    control.SetState(1);
    EXPECT_EQ(control.changes, 1);
    control.SetState(0);
    EXPECT_EQ(control.GetState(), 0);
    EXPECT_EQ(control.changes, 2);
}

TEST(ShowHideBase, NonRegisteringConstructorAndNullWindow) {
    TShowHideBase alone(ID_NAMED_BOOL, TestModule());
    EXPECT_EQ(alone.GetName(), "named");
    EXPECT_THROW(Bool(nullptr, 1), xprecondition);
    EXPECT_THROW(ShowHide(nullptr, 1), xprecondition);
    TControlRegistrarImpl r;
    EXPECT_THROW(r.Register(nullptr, 1), xprecondition);
    EXPECT_EQ(r.GetControlsNum(), 0);
}

}  // namespace
