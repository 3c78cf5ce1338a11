// The double-slit window built in the test program (the module's sources and resources compiled
// in) on a headless screen: the bands moved as the hosting program moves them, and what the
// read-out, the scheme and the graph then hold; a responder given the wrong payload.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "owl/window.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "win/windows.h"
#include "young_graph_window.h"
#include "young_host.h"
#include "young_ids.h"
#include "young_pict_window.h"
#include "young_values.h"

namespace {

class YoungWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        frame = std::make_unique<TWindow>(nullptr, "young");
        frame->Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        frame->Attr.W = 400;
        frame->Attr.H = 380;
        frame->Create();
        host = dynamic_cast<THostWindow*>(CreateYoungHostWindow());
        ASSERT_NE(host, nullptr);
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        values = dynamic_cast<TYoungValues*>(host->GetObjWithId(ID_VALUES));
        scheme = dynamic_cast<TYoungPictWindow*>(host->GetObjWithId(ID_SCHEME));
        graph = dynamic_cast<TYoungGraphWindow*>(host->GetObjWithId(ID_GRAPH));
        ASSERT_TRUE(values && scheme && graph);
    }
    void TearDown() override {
        frame.reset();
        platform::harness::PumpUntilIdle();
        platform::msgbox::Reset();
    }

    // As the hosting program sets them: through the controls registered under the bands' ids.
    void SetWavelength(short nm) {
        for (int i = 0; i < host->icRegistrar.GetControlsNum(); ++i) {
            if (host->icRegistrar[i]->GetId() == ID_WAVELENGTH) {
                host->icRegistrar[i]->Set(nm);
            }
        }
    }
    void SetSlitDistance(double mm) {
        for (int i = 0; i < host->fcRegistrar.GetControlsNum(); ++i) {
            if (host->fcRegistrar[i]->GetId() == ID_SLITDISTANCE) {
                host->fcRegistrar[i]->Set(mm);
            }
        }
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THostWindow* host = nullptr;
    TYoungValues* values = nullptr;
    TYoungPictWindow* scheme = nullptr;
    TYoungGraphWindow* graph = nullptr;
};

bool Shows(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(YoungWindow, OpensAt450NanometresAndTwoMillimetres) {
    EXPECT_NEAR(values->GetSpacing(), 0.9, 1e-12);
    EXPECT_NEAR(values->GetAngle(), 0.5, 1e-12);
    EXPECT_TRUE(Shows(values->SpacingText(), "= 0.90 ")) << values->SpacingText();
    EXPECT_TRUE(Shows(values->AngleText(), "= 0.5{E}-3{~} ")) << values->AngleText();
    EXPECT_EQ(scheme->GetWavelength(), 450);
    EXPECT_EQ(graph->GetWavelength(), 450);
    EXPECT_EQ(scheme->GetSlitDistance(), 2.0);
    EXPECT_EQ(graph->GetSlitDistance(), 2.0);
    EXPECT_EQ(scheme->GetColour(), TColor(0, 73, 255));
    EXPECT_DOUBLE_EQ(graph->FringePeriod(), 36.0);
}

TEST_F(YoungWindow, TheReadOutAndBothPicturesFollowTheBands) {
    struct TCase {
        short nm;
        double mm;
        const char* spacing;
        const char* angle;
        double period;  // pixels of the graph
    };
    const TCase cases[] = {
        {450, 2.0, "= 0.90 ", "= 0.5{E}", 36.0},
        {760, 1.0, "= 3.04 ", "= 0.3{E}", 121.6},      // 0.25 rounded as people round
        {450, 1.4, "= 1.29 ", "= 0.4{E}", 51.428571},  // 0.35
        {386, 1.6, "= 0.97 ", "= 0.4{E}", 38.6},       // 0.965
        {380, 3.0, "= 0.51 ", "= 0.8{E}", 20.2667},
        {450, 2.4, "= 0.75 ", "= 0.6{E}", 30.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nm << " nm, " << c.mm << " mm");
        SetWavelength(c.nm);
        SetSlitDistance(c.mm);
        EXPECT_TRUE(Shows(values->SpacingText(), c.spacing)) << values->SpacingText();
        EXPECT_TRUE(Shows(values->AngleText(), c.angle)) << values->AngleText();
        EXPECT_EQ(scheme->GetWavelength(), c.nm);
        EXPECT_EQ(graph->GetWavelength(), c.nm);
        EXPECT_NEAR(scheme->GetSlitDistance(), c.mm, 1e-9);
        EXPECT_NEAR(graph->GetSlitDistance(), c.mm, 1e-9);
        EXPECT_NEAR(graph->FringePeriod(), c.period, 1e-3);
    }
}

TEST_F(YoungWindow, OnlyTheWavelengthChangesOnlyTheSpacing) {
    SetSlitDistance(3.0);
    const double angle = values->GetAngle();
    SetWavelength(700);
    EXPECT_EQ(values->GetAngle(), angle);
    EXPECT_NEAR(values->GetSpacing(), 4 * 700 / 3000.0, 1e-12);
    EXPECT_EQ(graph->GetColour(), TColor(204, 0, 0));
    EXPECT_EQ(scheme->GetColour(), TColor(204, 0, 0));
}

TEST_F(YoungWindow, AWavelengthBeyondTheBandStopsAtItsEnd) {
    SetWavelength(900);
    EXPECT_EQ(graph->GetWavelength(), 760);
    EXPECT_TRUE(Shows(values->SpacingText(), "= 1.52 ")) << values->SpacingText();
}

TEST_F(YoungWindow, AResponderGivenTheWrongPayloadAsksAndChangesNothing) {
    platform::msgbox::QueueAnswers({IDNO, IDNO, IDNO});
    const int nm = 600;
    const double mm = 1.5;
    const TEvInfo<int> wrongForSlits(&nm);
    const TEvInfo<double> wrongForLight(&mm);
    values->RfSlitDistance(&wrongForSlits);
    scheme->RfWavelength(&wrongForLight);
    graph->RfWavelength(&wrongForLight);
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_TRUE(Shows(box.text, "Response function gets wrong event info in YOUNG "))
            << box.text;
    }
    EXPECT_NEAR(values->GetAngle(), 0.5, 1e-12);
    EXPECT_EQ(scheme->GetWavelength(), 450);
    EXPECT_EQ(graph->GetWavelength(), 450);
}

}  // namespace
