// simshot pictures of the graphics test module: the axes, the curve with its marker, the arrows
// and the handle where the plot puts them, and the handle dragged by a script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "graphicsims_ids.h"
#include "platform/png.h"
#include "simshot/run.h"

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

// A picture of the plot: pixels addressed in the plot's coordinates.
class TPlotPicture {
  public:
    TPlotPicture(platform::PngPixels png, int windowX, int windowY)
        : png(std::move(png)), x0(windowX + plotX), y0(windowY + plotY) {}

    std::uint32_t At(int x, int y) const {
        const int px = x0 + x;
        const int py = y0 + y;
        if (px < 0 || py < 0 || px >= png.width || py >= png.height) {
            return 0xFFFFFFFFu;
        }
        return png.pixels[std::size_t(py) * std::size_t(png.width) + std::size_t(px)] & 0xFFFFFF;
    }
    // Whether a pixel of the colour lies within radius of (x, y).
    bool Near(int x, int y, std::uint32_t color, int radius = 1) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (At(x + dx, y + dy) == color) {
                    return true;
                }
            }
        }
        return false;
    }
    // Whether a dark pixel (every channel below 96) lies within radius of (x, y).
    bool DarkNear(int x, int y, int radius = 1) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const std::uint32_t c = At(x + dx, y + dy);
                if (((c >> 16) & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 && (c & 0xFF) < 96) {
                    return true;
                }
            }
        }
        return false;
    }

  private:
    platform::PngPixels png;
    int x0;
    int y0;
};

class GraphicsShot : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("graphicsims-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("LAB_WIN_INI");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Runs simshot with the script and reads its picture back.
    std::optional<TPlotPicture> Shoot(const std::string& script, TRun& r) {
        const std::string png = (dir / "plot.png").string();
        r = RunSimshot(std::string(GRAPHICSIMS_MODULE) + " --steps 2 --script '" + script +
                       "' -o " + png);
        if (r.exitCode != 0) {
            return std::nullopt;
        }
        int x = 0, y = 0;
        const std::size_t at = r.out.find("window at ");
        if (at == std::string::npos ||
            std::sscanf(r.out.c_str() + at, "window at %d %d", &x, &y) != 2) {
            return std::nullopt;
        }
        auto picture = platform::ReadPng(png);
        if (!picture) {
            return std::nullopt;
        }
        return TPlotPicture(std::move(*picture), x, y);
    }

    std::filesystem::path dir;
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
