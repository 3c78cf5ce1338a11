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
#include "shot_script.h"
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

TEST_F(Simshot, StopsWhenTheScriptClosesTheFrameAndWritesTheScreen) {
    // The system menu box is at (6, -12) of the window's client area.
    const struct {
        const char* script;
        int command;  // the one that closes the frame
    } cases[] = {
        {"dblclick 6 -12; click 210 110; step 5", 1},
        {"step 2; keydown alt; key f4; keyup alt; click 210 110", 3},
    };
    for (const auto& c : cases) {
        const std::string png = Png("closed.png");
        std::filesystem::remove(png);
        const TRun r = RunSimshot(module + " -k 1 --window -s '" + c.script + "' -o " + png);
        EXPECT_EQ(r.exitCode, 5) << c.script << "\n" << r.out;
        EXPECT_NE(r.out.find("the frame was closed by command " + std::to_string(c.command)),
                  std::string::npos)
            << r.out;
        // Nothing after the closing command ran; the screen was written in place of the frame.
        EXPECT_EQ(r.out.find("PCChanged"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("wrote " + png + " (the screen: no frame)"), std::string::npos)
            << r.out;
        const auto picture = platform::ReadPng(png);
        ASSERT_TRUE(picture.has_value()) << c.script;
        EXPECT_EQ(picture->width, 640);
    }
}

TEST_F(Simshot, PrintsTheMessageBoxesInTheirPlace) {
    // A click on the panel's lamp asks whether to keep it on; nobody answers, so the box takes
    // its default button.
    const TRun r = RunSimshot(module + " -k 1 -s 'click 20 170' -o " + Png("box.png"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string box =
        "message box \"Лампа\": Лампа мигает, пока модель идёт.\\nОставить её гореть? -> yes\n"
        "BCChanged 7121 1 1\n";
    EXPECT_NE(r.out.find(box), std::string::npos) << r.out;
}

TEST_F(Simshot, EverySimulationInTurnWritesAPictureOfItsOwn) {
    const TRun r = RunSimshot(module + " --sim all -k 1 -o " + Png("each.png"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    for (const char* name : {"each.0.png", "each.1.png"}) {
        EXPECT_NE(r.out.find("wrote " + Png(name)), std::string::npos) << r.out;
        EXPECT_TRUE(platform::ReadPng(Png(name)).has_value()) << name;
    }
    EXPECT_NE(r.out.find("size 300 200"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("size 200 150"), std::string::npos) << r.out;
}

TEST_F(Simshot, StormsEverySimulationReproduciblyFromItsSeed) {
    const std::string storm = module + " --sim all --storm 300 --seed 4";
    const TRun first = RunSimshot(storm);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    for (int i : {0, 1}) {
        const std::string summary =
            "storm: simulation " + std::to_string(i) + ", seed 4, events 300, steps ";
        EXPECT_NE(first.out.find(summary), std::string::npos) << first.out;
    }
    // Nothing but the summaries: no hints, changes or boxes on the way.
    EXPECT_EQ(first.out.find("hint: "), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("Changed "), std::string::npos) << first.out;
    EXPECT_EQ(RunSimshot(storm).out, first.out);
    EXPECT_NE(RunSimshot(module + " --sim all --storm 300 --seed 5").out, first.out);
    // No picture without -o.
    EXPECT_EQ(first.out.find("wrote "), std::string::npos) << first.out;

    // One simulation alone plays the events it plays in turn with the others.
    const TRun alone = RunSimshot(module + " --sim 1 --storm 300 --seed 4");
    ASSERT_EQ(alone.exitCode, 0) << alone.out;
    const std::size_t at = alone.out.find("storm: simulation 1,");
    ASSERT_NE(at, std::string::npos) << alone.out;
    const std::string line = alone.out.substr(at, alone.out.find('\n', at) - at);
    const std::size_t steps = line.find(", hints");
    EXPECT_NE(first.out.find(line.substr(0, steps)), std::string::npos) << line << "\n"
                                                                        << first.out;
}

TEST_F(Simshot, TheStormsTraceIsAScript) {
    const TRun r = RunSimshot(module + " --storm 200 --seed 9 --storm-trace -o " + Png("t.png"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::istringstream lines(r.out);
    std::string line;
    std::string script;
    int events = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("storm ", 0) == 0) {
            const std::size_t colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << line;
            events = std::atoi(line.c_str() + 6);
            script += line.substr(colon + 2) + "\n";
        }
    }
    EXPECT_EQ(events, 200);
    const auto parsed = simshot::ParseShotScript(script);
    EXPECT_EQ(parsed.error, "");
    EXPECT_GT(parsed.commands.size(), 200u);
    // With the trace everything is printed, and the picture is written when asked for.
    EXPECT_NE(r.out.find("hint: "), std::string::npos);
    EXPECT_NE(r.out.find("wrote "), std::string::npos);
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
        {module + " --storm 10 --script 'step'", 1},
        {module + " --storm -1", 1},
        {module + " --storm 10 --seed -3", 1},
        {module + " --storm 10 --seed x", 1},
        {module + " -n any", 1},
    };
    for (const auto& c : cases) {
        const TRun r = RunSimshot(c.args + " 2>/dev/null");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
    }
    EXPECT_EQ(RunSimshot("--help").exitCode, 0);
}

}  // namespace
