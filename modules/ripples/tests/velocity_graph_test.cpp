// The speed graphs: the cross at v = sqrt (a / b) for each medium, the line's end, the axes'
// labels, the speed raised to the medium's wave area, the cross seen in the graph window, and
// a wrong payload.
#include <cmath>
#include <string>

#include "graph_cross.h"
#include "medium_graphs.h"
#include "platform/msgbox_script.h"
#include "ripples2_host.h"
#include "ripples_fixture.h"
#include "ripples_ids.h"
#include "scenekit/axis_decoration.h"
#include "velocity_curve.h"

namespace {

using namespace ripples_testing;

constexpr unsigned red = 0xFF0000;
// The graphs' origin in the graph window.
constexpr int originX = 25, originY = 177;

class VelocityGraph : public TRipplesTest {
  protected:
    void SetUp() override { Open<TRipples2Host>(); }

    TVelocityGraph* Graph(int id) const { return dynamic_cast<TVelocityGraph*>(Find(id)); }
    void Set(TVelocityGraph* g, double a, double b) {
        g->RfSetA(&static_cast<const TEvInfoBase&>(TEvInfo<double>(&a)));
        g->RfSetB(&static_cast<const TEvInfoBase&>(TEvInfo<double>(&b)));
    }
    template <class TAxis>
    const TAxis* Axis(const TVelocityGraph* g) const {
        for (const TRgn* child : g->GetChildren()) {
            if (const auto* axis = dynamic_cast<const TAxis*>(child)) {
                return axis;
            }
        }
        return nullptr;
    }
};

TEST_F(VelocityGraph, TheCrossStandsAtTheSpeedOfTheParameters) {
    struct TCase {
        int graph, wave;
        double a, b;
        double v;
        int d;
    };
    const TCase cases[] = {
        {ID_ROPEGRAPH, ID_ROPEWAVE, 2.0, 0.05, std::sqrt(40.0), 76},
        {ID_ROPEGRAPH, ID_ROPEWAVE, 3.2, 0.05, 8.0, 96},
        {ID_ROPEGRAPH, ID_ROPEWAVE, 5.0, 0.03, std::sqrt(5.0 / 0.03), 155},
        {ID_SOLIDGRAPH, ID_SOLIDWAVE, 100, 5, std::sqrt(20.0), 67},
        {ID_SOLIDGRAPH, ID_SOLIDWAVE, 200, 2, 10.0, 150},
        {ID_GASGRAPH, ID_GASWAVE, 0.9, 0.05, std::sqrt(18.0), 93},
        {ID_GASGRAPH, ID_GASWAVE, 2.0, 0.05, std::sqrt(40.0), 139},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graph << ": " << c.a << " / " << c.b);
        TVelocityGraph* g = Graph(c.graph);
        Set(g, c.a, c.b);
        EXPECT_NEAR(g->GetVelocity(), c.v, 1e-12);
        EXPECT_EQ(g->GetCross()->GetRefPoint(), TPoint(c.d, -c.d));
        EXPECT_NEAR(Area(c.wave)->GetVelocity(), c.v, 1e-12);
    }
}

TEST_F(VelocityGraph, TheLineEndsAtTheLargestSpeed) {
    EXPECT_EQ(Graph(ID_ROPEGRAPH)->GetCurve()->GetEnd(), TPoint(156, -156));
    EXPECT_EQ(Graph(ID_SOLIDGRAPH)->GetCurve()->GetEnd(), TPoint(150, -150));
    EXPECT_EQ(Graph(ID_GASGRAPH)->GetCurve()->GetEnd(), TPoint(154, -154));
    // The graphs start at the bands' values.
    EXPECT_EQ(Graph(ID_ROPEGRAPH)->GetCross()->GetRefPoint(), TPoint(76, -76));
    EXPECT_EQ(Graph(ID_SOLIDGRAPH)->GetCross()->GetRefPoint(), TPoint(67, -67));
    EXPECT_EQ(Graph(ID_GASGRAPH)->GetCross()->GetRefPoint(), TPoint(93, -93));
}

TEST_F(VelocityGraph, TheAxesLabelTheSpeedsWhereTheLinePutsThem) {
    struct TCase {
        int graph;
        int lastPosition;
        const char* first;
        const char* last;
        int pixelsToLast;
    };
    // Positions are half units: the rope to 13, the solid to 10, the gas to 7.0.
    const TCase cases[] = {
        {ID_ROPEGRAPH, 26, "0", "13", 156},
        {ID_SOLIDGRAPH, 20, "0", "10", 150},
        {ID_GASGRAPH, 14, "0.0", "7.0", 154},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.graph);
        const TVelocityGraph* g = Graph(c.graph);
        const auto* h = Axis<THAxisDecoration>(g);
        const auto* v = Axis<TVAxisDecoration>(g);
        ASSERT_TRUE(h && v);
        for (const TRuler* r : {static_cast<const TRuler*>(h), static_cast<const TRuler*>(v)}) {
            EXPECT_EQ(r->GetValueText(0), c.first);
            EXPECT_EQ(r->GetValueText(c.lastPosition), c.last);
        }
        EXPECT_EQ(h->CoordFromPos(c.lastPosition), c.pixelsToLast);
        EXPECT_EQ(v->CoordFromPos(c.lastPosition), -c.pixelsToLast);
    }
}

TEST_F(VelocityGraph, TheCrossIsDrawnAtItsPlaceInTheGraphWindow) {
    const TWindow* w = Control<TWindow>(ID_GRAPHWINDOW);
    ASSERT_NE(w, nullptr);
    // The solid at opening: sqrt 20 km/s, 67 pixels along both axes.
    EXPECT_EQ(Pixel(w, originX + 67 - 3, originY - 67), red);
    EXPECT_EQ(Pixel(w, originX + 67, originY - 67 + 3), red);
    Set(Graph(ID_SOLIDGRAPH), 200, 2);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Pixel(w, originX + 150 - 3, originY - 150), red);
    // The old cross is gone.
    EXPECT_NE(Pixel(w, originX + 67 - 3, originY - 67), red);
}

TEST_F(VelocityGraph, AWrongPayloadIsReportedAndIgnored) {
    TVelocityGraph* g = Graph(ID_ROPEGRAPH);
    platform::msgbox::ClearShown();
    platform::msgbox::QueueAnswers({IDNO, IDNO});
    const int notADouble = 3;
    g->RfSetA(&static_cast<const TEvInfoBase&>(TEvInfo<int>(&notADouble)));
    g->RfSetB(&static_cast<const TEvInfoBase&>(TEvInfo<int>(&notADouble)));
    EXPECT_DOUBLE_EQ(g->GetA(), 2.0);
    EXPECT_DOUBLE_EQ(g->GetB(), 0.05);
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text,
              "Response function gets wrong event info in ripples2 178\nTerminate ?");
    EXPECT_EQ(boxes[1].text,
              "Response function gets wrong event info in ripples2 186\nTerminate ?");
}

}  // namespace
