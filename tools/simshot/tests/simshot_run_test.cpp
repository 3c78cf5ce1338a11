// simshot run on the test module: what it prints, the picture it writes, and its answers to
// bad modules, indices and scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/png.h"
#include "simshot/picture.h"
#include "testsims_ids.h"

namespace {

class Simshot : public TShotTest {
  protected:
    std::string Png(const char* name) const { return (dir / name).string(); }

    const std::string module = TESTSIMS_MODULE;
};

// The window's client origin on the screen, from the line simshot prints.
bool WindowOrigin(const std::string& out, int& x, int& y) {
    const std::size_t at = out.find("window at ");
    return at != std::string::npos && std::sscanf(out.c_str() + at, "window at %d %d", &x, &y) == 2;
}

std::uint32_t Pixel(const platform::PngPixels& png, int x, int y) {
    return png.pixels[std::size_t(y) * std::size_t(png.width) + std::size_t(x)];
}

TEST_F(Simshot, WritesThePictureOfTheFirstSimulationAfterItsScript) {
    const std::string png = Png("field.png");
    const TRun r =
        RunSimshot(module + " --steps 5 --script 'move 20 170; click 210 110' -o " + png);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("simulations: 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 7100 ph.test.field \"Проверочная модель: поле шариков\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("simulation 1: 7200 ph.test.small"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hint: Лампа мигает, пока модель идёт"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("PCChanged 7112 200 100 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("wrote " + png), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("complete process"), std::string::npos) << r.out;

    const auto picture = platform::ReadPng(png);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
    int x = 0, y = 0;
    ASSERT_TRUE(WindowOrigin(r.out, x, y)) << r.out;
    // The marker's cross at the click, in the field at (10, 10) of the window.
    const std::uint32_t green = 0x00A000;
    EXPECT_EQ(Pixel(*picture, x + 210, y + 110), green);
    EXPECT_EQ(Pixel(*picture, x + 214, y + 110), green);
    EXPECT_EQ(Pixel(*picture, x + 210, y + 106), green);
    EXPECT_NE(Pixel(*picture, x + 215, y + 110), green);
    // The old place of the marker was drawn over.
    EXPECT_NE(Pixel(*picture, x + 50, y + 50), green);
    // The panel's grey around its lamp.
    EXPECT_EQ(Pixel(*picture, x + 12, y + 162), 0x404040u);
}

TEST_F(Simshot, WindowOnlyPictureAndTheSecondSimulationFromAScriptFile) {
    const std::string scriptFile = (dir / "input.txt").string();
    std::ofstream(scriptFile) << "# steps in the script\nstep 3\nmove 100 100\n";
    const std::string png = Png("small.png");
    const TRun r = RunSimshot(module + " -n 1 -k 0 -f " + scriptFile + " --window -o " + png);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("window at "), std::string::npos);
    EXPECT_NE(r.out.find("size 200 150"), std::string::npos) << r.out;
    const auto picture = platform::ReadPng(png);
    ASSERT_TRUE(picture.has_value());
    // The frame: at least the window, smaller than the screen.
    EXPECT_GE(picture->width, 200);
    EXPECT_GE(picture->height, 150);
    EXPECT_LT(picture->width, 640);
    int x = 0, y = 0;
    ASSERT_TRUE(WindowOrigin(r.out, x, y));
    // The frame starts at the screen's top-left: the small field's colour inside it.
    EXPECT_EQ(Pixel(*picture, x + 110, y + 110), 0xFFFFC0u);
}

TEST_F(Simshot, TellsTheEndOfTheProcess) {
    const TRun r = RunSimshot(module + " --steps 60 --tick 0 -o " + Png("end.png"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::size_t first = r.out.find("complete process");
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("complete process", first + 1), std::string::npos) << r.out;
}

TEST_F(Simshot, RefusesWhatItCannotShow) {
    const struct {
        std::string args;
        int exitCode;
    } cases[] = {
        {"", 1},
        {module + " --steps many", 1},
        {module + " --script 'jump 1 2'", 1},
        {module + " --bogus", 1},
        {(dir / "missing.SIM").string(), 2},
        {std::string(SIMSHOT_PROGRAM), 2},  // not a shared object
        {module + " -n 2", 3},
        {module + " -n -1", 3},
        {module + " -k 0 -o " + (dir / "no" / "such" / "dir.png").string(), 4},
    };
    for (const auto& c : cases) {
        const TRun r = RunSimshot(c.args + " 2>/dev/null");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
    }
    EXPECT_EQ(RunSimshot("--help").exitCode, 0);
}

}  // namespace
