// The test module loaded as a plug-in: its registry through the exports, its hosts on the
// headless screen, and event payloads that cross from the module into other libraries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostlink/simulation_exports.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/hint_receiver.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "testsims_ids.h"
#include "testsims_record.h"
#include "platform/test_desktop.h"

namespace {
constexpr const char* kSource = "testsims_test";

namespace exports = lab::simulation_exports;

class TListener : public THintReceiver, public TControlChangeListener {
  public:
    void PrintHint(const char* text) override { hints.emplace_back(text); }
    void ActivateExtendedHint(int id, TSimulationWindow*) override { extended.push_back(id); }
    void CompleteProcess(TSimulationWindow*) override { ++completed; }
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int id, const TPoint& p, int final) override {
        points.push_back({id, p, final});
    }
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    struct TPointChange {
        int id;
        TPoint point;
        int final;
    };
    std::vector<std::string> hints;
    std::vector<int> extended;
    std::vector<TPointChange> points;
    int completed = 0;
};

// Receives the field's step reports in this test program.
struct TFieldWatcher {
    void RfStepped(const TEvInfoBase* info) {
        if (const auto* i = EvInfoCast<TTestSimsFieldState>(info, kSource, __LINE__)) {
            last = *i->GetData();
            ++reports;
        }
    }
    void RfWrongType(const TEvInfoBase* info) {
        if (EvInfoCast<int>(info, kSource, __LINE__)) {
            ++wrongAccepted;
        }
    }
    TTestSimsFieldState last{};
    int reports = 0;
    int wrongAccepted = 0;
};

class TestSims : public ::testing::Test {
  protected:
    void SetUp() override {
        create =
            reinterpret_cast<exports::TCreateWindow>(module.GetProcAddress(exports::createWindow));
        resId = reinterpret_cast<exports::TGetResId>(module.GetProcAddress(exports::getResId));
        num = reinterpret_cast<exports::TGetNum>(module.GetProcAddress(exports::getNum));
        ASSERT_TRUE(create && resId && num);
    }
    void TearDown() override {
        frame.reset();
        platform::harness::PumpUntilIdle();
        platform::msgbox::Reset();
    }

    // Creates simulation index in a frame at the screen's top-left.
    THostWindow* Open(std::int16_t index) {
        frame = platform::harness::OpenTestFrame(500, 400);
        auto* host = dynamic_cast<THostWindow*>(create(index));
        if (!host) {
            return nullptr;
        }
        host->hintReceiver = &listener;
        host->controlChangeListener = &listener;
        host->SetParent(frame.get());
        return host;
    }
    void CreateWindow(THostWindow* host) {
        host->Create();
        platform::harness::PumpUntilIdle();
    }

    TModule module{TESTSIMS_MODULE};
    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    TListener listener;
    exports::TCreateWindow create = nullptr;
    exports::TGetResId resId = nullptr;
    exports::TGetNum num = nullptr;
};

TEST_F(TestSims, TwoSimulationsInTheirStatedOrder) {
    EXPECT_EQ(num(), 2);
    EXPECT_EQ(resId(0), IDSIM_FIELD);
    EXPECT_EQ(resId(1), IDSIM_SMALL);
    EXPECT_EQ(LoadSimId(resId(0), &module), "ph.test.field");
    EXPECT_EQ(LoadSimId(resId(1), &module), "ph.test.small");
    EXPECT_EQ(TmpString(resId(1), &module), std::string("\xcf\xf0\xee\xe2\xe5\xf0\xee\xf7\xed\xe0"
                                                        "\xff \xec\xee\xe4\xe5\xeb\xfc: "
                                                        "\xec\xe0\xeb\xee\xe5 \xef\xee\xeb\xe5"));
    std::unique_ptr<TSimulationWindow> a(create(0));
    std::unique_ptr<TSimulationWindow> b(create(0));
    std::unique_ptr<TSimulationWindow> c(create(1));
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(dynamic_cast<THostWindow*>(a.get())->GetId(), IDSIM_FIELD);
    EXPECT_EQ(a->Size(), TSize(300, 200));
    EXPECT_EQ(dynamic_cast<THostWindow*>(c.get())->GetId(), IDSIM_SMALL);
    EXPECT_EQ(c->Size(), TSize(200, 150));
    EXPECT_FALSE(a->GetHandle());  // not created by the module
}

TEST_F(TestSims, IndicesOutsideAnswerNullAndZero) {
    for (std::int16_t i : {std::int16_t(-1), std::int16_t(2), std::int16_t(1000)}) {
        EXPECT_EQ(create(i), nullptr) << i;
        EXPECT_EQ(resId(i), 0) << i;
    }
}

TEST_F(TestSims, TheModulesPayloadIsRecognisedInAnotherLibrary) {
    THostWindow* host = Open(0);
    ASSERT_NE(host, nullptr);
    TFieldWatcher watcher;
    const TEvent stepped = TEvent::FromBits(1u << evFieldSteppedBit);
    new TEvHandler<TFieldWatcher>(host, ID_FIELD, stepped, &watcher, &TFieldWatcher::RfStepped);
    CreateWindow(host);
    for (int i = 0; i < 3; ++i) {
        host->DoStep(1);
    }
    EXPECT_EQ(watcher.reports, 3);
    EXPECT_EQ(watcher.last.steps, 3);
    EXPECT_EQ(watcher.last.balls, 300);
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(TestSims, APayloadOfAnotherTypeIsRefused) {
    THostWindow* host = Open(0);
    ASSERT_NE(host, nullptr);
    TFieldWatcher watcher;
    const TEvent stepped = TEvent::FromBits(1u << evFieldSteppedBit);
    new TEvHandler<TFieldWatcher>(host, ID_FIELD, stepped, &watcher, &TFieldWatcher::RfWrongType);
    CreateWindow(host);
    platform::msgbox::QueueAnswer(IDNO);
    host->DoStep(1);
    EXPECT_EQ(watcher.wrongAccepted, 0);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[0].text.find("testsims_test"), std::string::npos);
}

TEST_F(TestSims, AClickMovesTheMarkerThroughTheLibrarysResponseFunction) {
    THostWindow* host = Open(0);
    ASSERT_NE(host, nullptr);
    CreateWindow(host);
    TObj* marker = host->GetObjWithId(ID_MARKER);
    ASSERT_NE(marker, nullptr);
    TObj* field = host->GetObjWithId(ID_FIELD);
    ASSERT_NE(field, nullptr);
    auto* fieldWindow = dynamic_cast<TWindow*>(field);
    ASSERT_NE(fieldWindow, nullptr);
    // The field lies at (10, 10) in the host.
    platform::harness::Click(*fieldWindow, TPoint(200, 100));
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(marker->GetRefPoint(), TPoint(200, 100));
    ASSERT_EQ(listener.points.size(), 1u);
    EXPECT_EQ(listener.points[0].id, ID_CLICK);
    EXPECT_EQ(listener.points[0].point, TPoint(200, 100));
    EXPECT_EQ(listener.points[0].final, 1);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*fieldWindow, 203, 100)), TColor(0, 160, 0));
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

TEST_F(TestSims, HintsAndTheEndOfTheProcessReachTheHostingProgram) {
    THostWindow* host = Open(0);
    ASSERT_NE(host, nullptr);
    CreateWindow(host);
    platform::harness::MouseMove(*host, TPoint(150, 5));
    platform::harness::PumpUntilIdle();
    ASSERT_FALSE(listener.hints.empty());
    EXPECT_EQ(listener.hints.back(), TmpString(IDSIM_FIELD, &module));
    for (int i = 0; i < 60; ++i) {
        host->DoStep(1);
    }
    EXPECT_EQ(listener.completed, 1);
}

TEST_F(TestSims, TheSecondSimulationRunsOnItsOwn) {
    THostWindow* host = Open(1);
    ASSERT_NE(host, nullptr);
    CreateWindow(host);
    host->DoStep(2);
    TObj* field = host->GetObjWithId(ID_SMALLFIELD);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(host->GetObjWithId(ID_PANEL), nullptr);
    auto* fieldWindow = dynamic_cast<TWindow*>(field);
    ASSERT_NE(fieldWindow, nullptr);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*fieldWindow, 100, 100)),
              TColor(255, 255, 192));
}

}  // namespace
