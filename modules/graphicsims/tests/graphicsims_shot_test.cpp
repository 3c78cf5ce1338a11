// simshot pictures of the graphics test module: the axes, the curve with its marker, the arrows
// and the handle where the plot puts them, and the handle dragged by a script.
#include <string>

#include "graphicsims_ids.h"
#include "simshot/picture.h"

namespace {

// The plot's place in the window's client area, and the graph's origin in the plot.
constexpr int plotX = 10;
constexpr int plotY = 10;
constexpr int originX = 40;
constexpr int originY = 180;
constexpr int pxPerUnit = 20;

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t green = 0x00A000;
constexpr std::uint32_t yellow = 0xFFFF00;
constexpr std::uint32_t magenta = 0xFF00FF;

class GraphicsShot : public TShotTest {
  protected:
    // Runs simshot with the script; the picture's pixels in the plot's coordinates.
    std::optional<TShotPicture> Shoot(const std::string& script, TRun& r) {
        return TShotTest::Shoot(GRAPHICSIMS_MODULE, "--steps 2 --script '" + script + "'", r, plotX,
                                plotY);
    }
};

// The graph's pixel of (arg, val).
int GX(double arg) {
    return originX + int(arg * pxPerUnit + 0.5);
}
int GY(double val) {
    return originY - int(val * pxPerUnit + 0.5);
}
double Parabola(double x) {
    return 1 + 0.05 * x * x;
}

TEST_F(GraphicsShot, ShowsAxesCurveMarkerArrowsAndHandle) {
    TRun r;
    const auto plot = Shoot("move 300 230", r);
    ASSERT_TRUE(plot.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 7300 ph.test.graphics"), std::string::npos) << r.out;

    // The plot's background away from everything.
    EXPECT_EQ(plot->At(250, 20), white);
    // The horizontal axis line runs along the origin's row between the dashes, and its arrow
    // tip beyond the last one; nothing dark above the line.
    for (int x : {GX(0.5), GX(4.5), GX(9.5), GX(10) + 10}) {
        EXPECT_TRUE(plot->DarkNear(x, originY)) << x;
        EXPECT_FALSE(plot->DarkNear(x, originY - 12, 0)) << x;
    }
    // The vertical axis line along the origin's column.
    for (int y : {GY(0.5), GY(3.5), GY(6.5)}) {
        EXPECT_TRUE(plot->DarkNear(originX, y)) << y;
        EXPECT_FALSE(plot->DarkNear(originX + 12, y, 0)) << y;
    }
    // The curve through its samples, and not far off them.
    for (double arg : {1.0, 3.0, 7.0, 9.0}) {
        EXPECT_TRUE(plot->Near(GX(arg), GY(Parabola(arg)), red)) << arg;
        EXPECT_FALSE(plot->Near(GX(arg), GY(Parabola(arg)) - 8, red, 1)) << arg;
    }
    // The marker on the curve at x = 5: a 7-pixel blue square.
    EXPECT_EQ(plot->At(GX(5), GY(Parabola(5))), blue);
    EXPECT_TRUE(plot->Near(GX(5), GY(Parabola(5)), blue, 2));
    EXPECT_NE(plot->At(GX(5), GY(Parabola(5)) - 6), blue);
    // The thin arrow from (110, 20) to (170, 20), the thick one's fill from (110, 50).
    EXPECT_TRUE(plot->Near(130, 20, green, 0));
    EXPECT_TRUE(plot->Near(165, 20, green, 0));
    EXPECT_FALSE(plot->Near(130, 26, green, 1));
    EXPECT_EQ(plot->At(125, 50), yellow);
    EXPECT_EQ(plot->At(160, 50), yellow);
    EXPECT_NE(plot->At(125, 60), yellow);
    // The handle: a 9-pixel magenta square around (60, 40).
    EXPECT_EQ(plot->At(60, 40), magenta);
    EXPECT_EQ(plot->At(56, 36), magenta);
    EXPECT_NE(plot->At(66, 40), magenta);
}

TEST_F(GraphicsShot, TheHandleIsDraggedByTheScript) {
    // The handle at (60, 40) of the plot is (70, 50) of the window.
    TRun r;
    const auto plot = Shoot("move 70 50; down 70 50; move 100 70; move 130 100; up 130 100", r);
    ASSERT_TRUE(plot.has_value()) << r.out;
    EXPECT_NE(r.out.find("PCChanged " + std::to_string(ID_HANDLE) + " 120 90 1"), std::string::npos)
        << r.out;
    EXPECT_EQ(plot->At(120, 90), magenta);
    EXPECT_EQ(plot->At(116, 86), magenta);
    // Drawn over at the old place; the rest of the plot stays.
    EXPECT_EQ(plot->At(60, 40), white);
    EXPECT_EQ(plot->At(125, 50), yellow);
    EXPECT_EQ(plot->At(GX(5), GY(Parabola(5))), blue);
}

TEST_F(GraphicsShot, TheHandleStaysInsideItsRectangle) {
    TRun r;
    const auto plot = Shoot("down 70 50; move 20 20; move 0 0; up 0 0", r);
    ASSERT_TRUE(plot.has_value()) << r.out;
    // Kept at the rectangle's top-left corner (10, 10) of the plot.
    EXPECT_EQ(plot->At(10, 10), magenta);
    EXPECT_EQ(plot->At(60, 40), white);
}

}  // namespace
