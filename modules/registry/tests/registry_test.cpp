// The module registry and its exports, in a test program that is its own module: order of the
// simulations (stated or by construction), answers outside the registry, a throwing creator,
// and the registry's life from the first registration to the last.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "hostlink/simulation_exports.h"
#include "registry/simulation_registrator.h"
#include "hostlink/refcount.h"
#include "platform/harness.h"
#include "registry_state.h"
#include "scenekit/host_window.h"

namespace {

class TSimHost : public THostWindow {
  public:
    explicit TSimHost(int id) : THostWindow(id, TSize(100, 100), nullptr) {}
};

int created = 0;

TSimulationWindow* CreateFirst() {
    ++created;
    return new TSimHost(10);
}

TSimulationWindow* CreateSecond() {
    ++created;
    return new TSimHost(20);
}

TSimulationWindow* CreateThrowing() {
    throw std::runtime_error("no resources");
}

// The id of a window made by CREATESIMULATIONWINDOW, or -1 for none.
int IdOfNew(std::int16_t index) {
    std::unique_ptr<TSimulationWindow> w(CREATESIMULATIONWINDOW(index));
    auto* host = dynamic_cast<THostWindow*>(w.get());
    return host ? host->GetId() : -1;
}

class Registry : public ::testing::Test {
  protected:
    void SetUp() override {
        created = 0;
        ASSERT_EQ(simulation_registry::Registry(), nullptr);
        ASSERT_EQ(simulation_registry::RegistryCounter(), nullptr);
    }
    void TearDown() override {
        EXPECT_EQ(simulation_registry::Registry(), nullptr);
        EXPECT_EQ(simulation_registry::RegistryCounter(), nullptr);
    }
    platform::harness::Session session;
};

TEST_F(Registry, NothingRegisteredAnswersNothing) {
    EXPECT_EQ(GETSIMULATIONSNUM(), 0);
    EXPECT_EQ(CREATESIMULATIONWINDOW(0), nullptr);
    EXPECT_EQ(GETSIMULATIONRESID(0), 0);
}

TEST_F(Registry, TwoSimulationsInConstructionOrder) {
    TSimulationRegistrator first(&CreateFirst, 1210);
    TSimulationRegistrator second(&CreateSecond, 1300);
    EXPECT_EQ(GETSIMULATIONSNUM(), 2);
    EXPECT_EQ(GETSIMULATIONRESID(0), 1210);
    EXPECT_EQ(GETSIMULATIONRESID(1), 1300);
    EXPECT_EQ(IdOfNew(0), 10);
    EXPECT_EQ(IdOfNew(1), 20);
    std::unique_ptr<TSimulationWindow> a(CREATESIMULATIONWINDOW(0));
    std::unique_ptr<TSimulationWindow> b(CREATESIMULATIONWINDOW(0));
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(created, 4);
    EXPECT_EQ(simulation_registry::RegistryCounter()->LockCount(), 0);
}

TEST_F(Registry, IndicesOutsideTheRegistryAnswerNullAndZero) {
    TSimulationRegistrator first(&CreateFirst, 1210);
    TSimulationRegistrator second(&CreateSecond, 1300);
    for (std::int16_t index :
         {std::int16_t(-1), std::int16_t(2), std::int16_t(32767), std::int16_t(-32768)}) {
        EXPECT_EQ(CREATESIMULATIONWINDOW(index), nullptr) << index;
        EXPECT_EQ(GETSIMULATIONRESID(index), 0) << index;
    }
    EXPECT_EQ(created, 0);
    EXPECT_EQ(simulation_registry::RegistryCounter()->LockCount(), 0);
}

TEST_F(Registry, StatedPositionsWinOverConstructionOrder) {
    // As if the linker ran the second unit's initialiser first.
    TSimulationRegistrator second(&CreateSecond, 1300, 1);
    TSimulationRegistrator unstated(&CreateFirst, 5000);
    TSimulationRegistrator first(&CreateFirst, 1210, 0);
    TSimulationRegistrator alsoUnstated(&CreateSecond, 6000);
    EXPECT_EQ(GETSIMULATIONSNUM(), 4);
    EXPECT_EQ(GETSIMULATIONRESID(0), 1210);
    EXPECT_EQ(GETSIMULATIONRESID(1), 1300);
    EXPECT_EQ(GETSIMULATIONRESID(2), 5000);
    EXPECT_EQ(GETSIMULATIONRESID(3), 6000);
}

TEST_F(Registry, ACreatorThatThrowsLeavesTheLockFree) {
    TSimulationRegistrator first(&CreateFirst, 1210);
    TSimulationRegistrator throwing(&CreateThrowing, 1300);
    EXPECT_THROW(CREATESIMULATIONWINDOW(1), std::runtime_error);
    EXPECT_EQ(simulation_registry::RegistryCounter()->LockCount(), 0);
    EXPECT_FALSE(simulation_registry::RegistryCounter()->IsLocked());
    EXPECT_EQ(IdOfNew(0), 10);
    EXPECT_EQ(GETSIMULATIONSNUM(), 2);
}

TEST_F(Registry, TheLastRegistratorTakesTheRegistryAndAReloadStartsAfresh) {
    {
        auto first = std::make_optional<TSimulationRegistrator>(&CreateFirst, 1210);
        auto second = std::make_optional<TSimulationRegistrator>(&CreateSecond, 1300);
        first.reset();
        EXPECT_EQ(GETSIMULATIONSNUM(), 1);
        EXPECT_EQ(GETSIMULATIONRESID(0), 1300);
        EXPECT_EQ(IdOfNew(0), 20);
        ASSERT_NE(simulation_registry::Registry(), nullptr);
        second.reset();
        EXPECT_EQ(simulation_registry::Registry(), nullptr);
        EXPECT_EQ(simulation_registry::RegistryCounter(), nullptr);
    }
    TSimulationRegistrator again(&CreateSecond, 7);
    EXPECT_EQ(GETSIMULATIONSNUM(), 1);
    EXPECT_EQ(GETSIMULATIONRESID(0), 7);
}

}  // namespace
