// The two-lens bench as the hosting program and the user meet it: its exports and control
// names, the opening construction, the bands pushing each other, the read-out and its infinite
// forms, and the rays shown or hidden by the kind of image.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_scheme.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/simulation_exports.h"
#include "obj_test_support.h"
#include "opticbench_area.h"
#include "opticbench_host.h"
#include "opticbench_ids.h"
#include "scenekit/decoration_color.h"
#include "scenekit/floating_band.h"
#include "scenekit_optics/opt_lens.h"
#include "scenekit_optics/opt_ray.h"

namespace {

template <class TRegistrar>
int IdOf(const TRegistrar& registrar, const std::string& name) {
    const int i = registrar.Find(name);
    return i == TControlRegistrarImpl::kNotFound ? 0 : registrar[i]->GetId();
}

TEST(OpticbenchModule, ExportsOneSimulationWithItsNamedControls) {
    platform::harness::Session session;
    HINSTANCE module = LoadLibrary(OPTICBENCH_MODULE);
    ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
    auto getNum = reinterpret_cast<lab::simulation_exports::TGetNum>(
        GetProcAddress(module, lab::simulation_exports::getNum));
    auto getResId = reinterpret_cast<lab::simulation_exports::TGetResId>(
        GetProcAddress(module, lab::simulation_exports::getResId));
    auto create = reinterpret_cast<lab::simulation_exports::TCreateWindow>(
        GetProcAddress(module, lab::simulation_exports::createWindow));
    ASSERT_TRUE(getNum && getResId && create);
    EXPECT_EQ(getNum(), 1);
    EXPECT_EQ(getResId(0), IDSIM_OPTICBENCH);
    {
        std::unique_ptr<TSimulationWindow> w(create(0));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Size().cx, 400);
        EXPECT_EQ(w->Size().cy, 335);
        EXPECT_EQ(IdOf(w->fcRegistrar, "opt_power_1"), ID_POWER1);
        EXPECT_EQ(IdOf(w->fcRegistrar, "opt_power_2"), ID_POWER2);
        EXPECT_EQ(IdOf(w->fcRegistrar, "lens_1_pos"), ID_POSITION1);
        EXPECT_EQ(IdOf(w->fcRegistrar, "lens_2_pos"), ID_POSITION2);
        EXPECT_EQ(IdOf(w->pcRegistrar, "lens_1_drag"), ID_LENS1DRAG);
        EXPECT_EQ(IdOf(w->pcRegistrar, "lens_2_drag"), ID_LENS2DRAG);
        EXPECT_EQ(IdOf(w->shRegistrar, "output"), ID_OUTPUT);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(IdOf(w->shRegistrar, "ray" + std::to_string(i)), ID_RAY1 + i - 1);
        }
    }
    FreeLibrary(module);
}

// "fc <id> <value> <final>" of the host's reports.
class TFcLog : public TControlChangeListener {
  public:
    void CompleteProcess(TSimulationWindow*) override {}
    void FCChanged(TSimulationWindow*, int id, double v, int final) override {
        log.push_back("fc " + std::to_string(id) + " " + std::to_string(int(v)) + " " +
                      std::to_string(final));
    }
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}
    std::vector<std::string> log;
};

class OpticbenchHost : public ::testing::Test {
  protected:
    void SetUp() override {
        host = fx.Open(new TOpticbenchHost());
        host->controlChangeListener = &changes;
        area = host->GetArea();
    }
    // The controls as the hosting program finds them.
    TFloatingBand* Band(int id) {
        const char* names[] = {"opt_power_1", "opt_power_2", "lens_1_pos", "lens_2_pos"};
        const int ids[] = {ID_POWER1, ID_POWER2, ID_POSITION1, ID_POSITION2};
        for (int i = 0; i < 4; ++i) {
            if (ids[i] == id) {
                auto* band = dynamic_cast<TFloatingBand*>(
                    host->fcRegistrar[host->fcRegistrar.Find(names[i])]);
                EXPECT_NE(band, nullptr);
                return band;
            }
        }
        return nullptr;
    }
    TOpticbenchValues* Values() {
        return dynamic_cast<TOpticbenchValues*>(
            host->shRegistrar[host->shRegistrar.Find("output")]);
    }
    TPoint End(int ray) { return area->GetRay(ray)->refPoint + area->GetRay(ray)->GetVector(); }

    objtest::THostFixture fx;
    TOpticbenchHost* host = nullptr;
    TOpticbenchArea* area = nullptr;
    TFcLog changes;
};

TEST_F(OpticbenchHost, OpensWithTheConstructionOfTheInitialState) {
    EXPECT_EQ(area->GetRefPoint(), TPoint(20, 100));
    EXPECT_EQ(area->GetLens1()->refPoint, TPoint(70, 0));
    EXPECT_EQ(area->GetLens2()->refPoint, TPoint(150, 0));
    EXPECT_EQ(area->GetLens1()->GetHalfHeight(), 80);
    EXPECT_EQ(area->GetLens1()->GetLeftX(0), -5);  // 20 dioptres: R = 1429 px
    EXPECT_EQ(End(1), TPoint(70, -60));
    EXPECT_EQ(End(2), TPoint(70, 60));
    EXPECT_EQ(End(3), TPoint(150, -33));
    EXPECT_EQ(End(4), TPoint(150, 33));
    EXPECT_EQ(area->GetImage1Mark()->refPoint, TPoint(245, 0));
    EXPECT_EQ(area->GetImage2Mark()->refPoint, TPoint(183, 0));
    EXPECT_EQ(area->GetFocus1Right()->refPoint, TPoint(120, 0));
    EXPECT_EQ(area->GetFocus1Left()->refPoint, TPoint(20, 0));
    EXPECT_EQ(area->GetFocus2Right()->refPoint, TPoint(200, 0));
    EXPECT_EQ(area->GetFocus2Left()->refPoint, TPoint(100, 0));
    // Rays 7 and 8 from lens 2 toward the intermediate image; 9 and 10 hidden.
    EXPECT_TRUE(area->GetRay(7)->IsEnabled());
    EXPECT_EQ(area->GetRay(7)->refPoint, TPoint(150, -33));
    EXPECT_TRUE(area->GetRay(8)->IsEnabled());
    EXPECT_FALSE(area->GetRay(9)->IsEnabled());
    EXPECT_FALSE(area->GetRay(10)->IsEnabled());
    // Rays 5 and 6 run from lens 2 through the final image, mirrored about the axis.
    for (const int ray : {5, 6}) {
        const TOptRay* r = area->GetRay(ray);
        const double atImage =
            r->refPoint.y + r->GetVector().y * (182.76 - r->refPoint.x) / double(r->GetVector().x);
        EXPECT_NEAR(atImage, 0, 1.5) << ray;
        EXPECT_FLOAT_EQ(r->GetLength(), 500);
    }
    EXPECT_DOUBLE_EQ(area->GetRay(5)->GetHeadPosition(), 0.3);
    // The read-out's first texts are those of the first computation.
    TOpticbenchValues* values = Values();
    ASSERT_NE(values, nullptr);
    const char* texts[] = {"s{_}1{~x15}= 70 \xEC\xEC",
                           "s{_}2{~x15}= -95 \xEC\xEC",
                           "s'{_}1{~x15}= 175 \xEC\xEC",
                           "s'{_}2{~x15}= 33 \xEC\xEC",
                           "{S}G{_}1{~x15}= -s'{_}1{~}/s{_}1{~x60}= -2.50",
                           "{S}G{_}2{~x15}= -s'{_}2{~}/s{_}2{~x60}= 0.34",
                           "{S}G{Nx15}= -0.86"};
    for (int i = 0; i < TOpticbenchValues::itemCount; ++i) {
        EXPECT_EQ(values->GetItemText(i), texts[i]) << i;
    }
    // The same texts as the record of the state gives.
    TOpticbenchValues::TValues v = area->GetValues();
    const TEvInfo<TOpticbenchValues::TValues> info(&v);
    values->RfValues(&info);
    for (int i = 0; i < TOpticbenchValues::itemCount; ++i) {
        EXPECT_EQ(values->GetItemText(i), texts[i]) << i;
    }
}

TEST_F(OpticbenchHost, AnObjectInTheFocusShowsInfiniteFormsTiedToTheFirstImage) {
    Band(ID_POSITION1)->Set(50);
    EXPECT_EQ(area->GetImage1X(), TBenchScheme::infinity);
    EXPECT_EQ(End(3), TPoint(150, -60));
    EXPECT_EQ(End(4), TPoint(150, 60));
    EXPECT_FALSE(area->GetRay(7)->IsEnabled());
    TOpticbenchValues* values = Values();
    EXPECT_EQ(values->GetItemText(1), "s{_}2{~x15}= inf");
    EXPECT_EQ(values->GetItemText(2), "s'{_}1{~x15}= inf");
    EXPECT_EQ(values->GetItemText(4), "{S}G{_}1{~x15}= inf");
    // Lens 2 makes an image in its focal plane: 50 mm behind it, shown as a number.
    EXPECT_EQ(values->GetItemText(3).substr(0, 16), "s'{_}2{~x15}= 50");
    // The system's magnification from the image at 10000 mm: -199 x 0.00505.
    EXPECT_EQ(values->GetItemText(6), "{S}G{Nx15}= -1.01");
}

TEST_F(OpticbenchHost, MovingLens1ToTheEndPushesLens2WithoutItsBandsEvent) {
    Band(ID_POSITION1)->Set(300);
    EXPECT_EQ(area->GetX1(), 300);
    EXPECT_EQ(area->GetX2(), 320);
    EXPECT_DOUBLE_EQ(Band(ID_POSITION2)->Get(), 320);
    EXPECT_EQ(area->GetLens2()->refPoint, TPoint(320, 0));
    // Lens 2 pulled back pushes lens 1 the other way.
    Band(ID_POSITION2)->Set(100);
    EXPECT_EQ(area->GetX1(), 80);
    EXPECT_DOUBLE_EQ(Band(ID_POSITION1)->Get(), 80);
    // The program's moves report nothing; only a user's change does.
    EXPECT_TRUE(changes.log.empty());
}

TEST_F(OpticbenchHost, ADivergingLensMakesVirtualImagesWithBackwardConstructionLines) {
    Band(ID_POWER1)->Set(-10);
    EXPECT_LT(area->GetImage1X(), area->GetX1());
    EXPECT_TRUE(area->GetRay(7)->IsEnabled());
    EXPECT_EQ(area->GetRay(7)->refPoint, area->GetRay(3)->refPoint);
    EXPECT_LT(area->GetRay(7)->GetVector().x, 0);  // backward, toward the virtual image
    // Both diverging: the final image is virtual too; rays 9 and 10 point back to it.
    Band(ID_POWER2)->Set(-10);
    EXPECT_LT(area->GetImage2X(), area->GetX2());
    EXPECT_TRUE(area->GetRay(9)->IsEnabled());
    EXPECT_TRUE(area->GetRay(10)->IsEnabled());
    EXPECT_LT(area->GetRay(9)->GetVector().x, 0);
    EXPECT_GT(area->GetRay(5)->GetVector().x, 0);
    // A lens of power 0 is a flat plate 3 px wide and 161 rows high.
    Band(ID_POWER2)->Set(0);
    EXPECT_EQ(area->GetLens2()->GetRoughRect(), TRect(-1, -80, 2, 81));
}

// An image that lies at infinity only by rounding is not drawn somewhere 3.75e17 mm away.
TEST_F(OpticbenchHost, NearlyInfiniteImagesKeepTheirMarksInRange) {
    Band(ID_POSITION2)->Set(300);
    Band(ID_POSITION1)->Set(250);
    Band(ID_POWER1)->Set(-26);
    Band(ID_POWER2)->Set(12);
    EXPECT_EQ(area->GetImage2X(), TBenchScheme::infinity);
    EXPECT_EQ(area->GetRay(5)->GetVector(), TPoint(500, 0));
    Band(ID_POSITION2)->Set(131);
    Band(ID_POSITION1)->Set(111);
    Band(ID_POWER1)->Set(9);
    Band(ID_POWER2)->Set(20);
    EXPECT_LT(area->GetImage1X(), -100000);
    EXPECT_EQ(area->GetImage1Mark()->refPoint, TPoint(-30000, 0));
    area->ShowAll();
}

}  // namespace
