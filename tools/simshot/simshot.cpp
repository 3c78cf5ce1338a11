// simshot: opens one simulation of a *.SIM module in a plain frame on a headless screen, acts as
// its hint receiver and control-change listener (printing what it receives), steps it, replays
// a script of mouse and key input and writes the screen or the window to a PNG file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "classlib/xmsg.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/environment.h"
#include "hostlink/resource_readers.h"
#include "hostlink/simulation_frame_base.h"
#include "hostlink/simulation_window.h"
#include "hostlink/string_helpers.h"
#include "owl/except.h"
#include "owl/module.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "shot_listener.h"
#include "shot_script.h"

namespace {

namespace exports = lab::simulation_exports;
namespace harness = platform::harness;
using simshot::TShotCommand;

enum TExit { exitOk = 0, exitUsage = 1, exitModule = 2, exitSimulation = 3, exitPicture = 4 };

const char* const usage =
    "usage: simshot MODULE.SIM [options]\n"
    "  -n, --sim N           simulation index, from 0 (default 0)\n"
    "  -k, --steps K         steps before the script (default 10)\n"
    "      --step-value V    the value each step passes to DoStep (default 1)\n"
    "      --tick MS         test clock advance after each step (default 55)\n"
    "  -s, --script TEXT     input script; commands separated by ';' or new lines\n"
    "  -f, --script-file F   input script from a file\n"
    "  -o, --out FILE        the PNG file (default simshot.png)\n"
    "  -w, --window          the frame only instead of the whole screen\n"
    "      --screen WxH      screen size (default 640x480)\n"
    "      --start-dir DIR   start directory with scenekit.FON and DEFAULT.INI\n"
    "                        (default: the directory of simshot)\n"
    "      --all-hints       print repeated hints too\n"
    "script commands (points in the simulation window's client coordinates):\n"
    "  move X Y | down X Y [left|right|middle] | up X Y [button] | click X Y [button]\n"
    "  dblclick X Y [button] | key KEY | keydown KEY | keyup KEY | type TEXT\n"
    "  step [N] | wait MS\n";

struct TOptions {
    std::string modulePath;
    int index = 0;
    int steps = 10;
    int stepValue = 1;
    int tickMs = 55;
    std::string script;
    std::string out = "simshot.png";
    bool window = false;
    int screenWidth = 640;
    int screenHeight = 480;
    std::string startDir;
    bool allHints = false;
};

bool ParseInt(const std::string& s, int low, int high, int& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || errno || v < low || v > high) {
        return false;
    }
    value = int(v);
    return true;
}

// False with a message on bad arguments.
bool ParseOptions(int argc, char** argv, TOptions& o, std::string& error, bool& help) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        auto number = [&](int low, int high, int& v) {
            std::string s;
            if (!value(s)) {
                return false;
            }
            if (!ParseInt(s, low, high, v)) {
                error = a + ": bad number '" + s + "'";
                return false;
            }
            return true;
        };
        if (a == "-h" || a == "--help") {
            help = true;
            return true;
        } else if (a == "-n" || a == "--sim") {
            if (!number(-32768, 32767, o.index)) {
                return false;
            }
        } else if (a == "-k" || a == "--steps") {
            if (!number(0, 1000000, o.steps)) {
                return false;
            }
        } else if (a == "--step-value") {
            if (!number(-32768, 32767, o.stepValue)) {
                return false;
            }
        } else if (a == "--tick") {
            if (!number(0, 60000, o.tickMs)) {
                return false;
            }
        } else if (a == "-s" || a == "--script" || a == "-f" || a == "--script-file") {
            if (haveScript) {
                error = "only one script";
                return false;
            }
            haveScript = true;
            std::string v;
            if (!value(v)) {
                return false;
            }
            if (a == "-s" || a == "--script") {
                o.script = v;
            } else {
                std::ifstream in(v, std::ios::binary);
                if (!in) {
                    error = "cannot read the script file " + v;
                    return false;
                }
                std::ostringstream text;
                text << in.rdbuf();
                o.script = text.str();
            }
        } else if (a == "-o" || a == "--out") {
            if (!value(o.out)) {
                return false;
            }
        } else if (a == "-w" || a == "--window") {
            o.window = true;
        } else if (a == "--screen") {
            std::string v;
            if (!value(v)) {
                return false;
            }
            const std::size_t x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 1, 8192, o.screenWidth) ||
                !ParseInt(v.substr(x + 1), 1, 8192, o.screenHeight)) {
                error = "--screen: bad size '" + v + "'";
                return false;
            }
        } else if (a == "--start-dir") {
            if (!value(o.startDir)) {
                return false;
            }
        } else if (a == "--all-hints") {
            o.allHints = true;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (o.modulePath.empty()) {
            o.modulePath = a;
        } else {
            error = "only one module";
            return false;
        }
    }
    if (o.modulePath.empty()) {
        error = "no module given";
        return false;
    }
    return true;
}

// The directory of this program, with its final separator.
std::string OwnDirectory() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

// A system profile of its own for the run, unless one is named in the environment.
class TScratchProfile {
  public:
    TScratchProfile() {
        if (const char* p = std::getenv("LAB_WIN_INI"); p && *p) {
            return;
        }
        char pattern[] = "/tmp/simshot-XXXXXX";
        if (const char* dir = mkdtemp(pattern)) {
            directory = dir;
            setenv("LAB_WIN_INI", (directory / "WIN.INI").c_str(), 1);
        }
    }
    ~TScratchProfile() {
        if (!directory.empty()) {
            unsetenv("LAB_WIN_INI");
            std::error_code ignored;
            std::filesystem::remove_all(directory, ignored);
        }
    }
    TScratchProfile(const TScratchProfile&) = delete;
    TScratchProfile& operator=(const TScratchProfile&) = delete;

  private:
    std::filesystem::path directory;
};

harness::Button ButtonOf(TShotCommand::TButton b) {
    switch (b) {
        case TShotCommand::TButton::Right:
            return harness::Button::Right;
        case TShotCommand::TButton::Middle:
            return harness::Button::Middle;
        case TShotCommand::TButton::Left:
            break;
    }
    return harness::Button::Left;
}

void Step(TSimulationWindow& window, const TOptions& o) {
    window.DoStep(o.stepValue);
    platform::harness::PumpUntilIdle();
    if (o.tickMs > 0) {
        harness::AdvanceTime(std::uint32_t(o.tickMs));
    }
}

void Replay(const simshot::TShotScript& script, TSimulationWindow& window, const TOptions& o) {
    HWND hwnd = window.GetHandle();
    for (const TShotCommand& c : script.commands) {
        const POINT p{c.x, c.y};
        using K = TShotCommand::TKind;
        switch (c.kind) {
            case K::Move:
                harness::MouseMove(hwnd, p);
                break;
            case K::Down:
                harness::MouseDown(hwnd, p, ButtonOf(c.button));
                break;
            case K::Up:
                harness::MouseUp(hwnd, p, ButtonOf(c.button));
                break;
            case K::Click:
                harness::Click(hwnd, p, ButtonOf(c.button));
                break;
            case K::DoubleClick:
                harness::DoubleClick(hwnd, p, ButtonOf(c.button));
                break;
            case K::Key:
                harness::KeyPress(c.key);
                break;
            case K::KeyDown:
                harness::KeyDown(c.key);
                break;
            case K::KeyUp:
                harness::KeyUp(c.key);
                break;
            case K::Type:
                harness::TypeText(c.text);
                break;
            case K::Step:
                for (int i = 0; i < c.count; ++i) {
                    Step(window, o);
                }
                break;
            case K::Wait:
                harness::AdvanceTime(std::uint32_t(c.count));
                break;
        }
        harness::PumpUntilIdle();
    }
}

int Run(const TOptions& o) {
    const simshot::TShotScript script = simshot::ParseShotScript(o.script);
    if (!script.error.empty()) {
        std::cerr << "simshot: script " << script.error << "\n";
        return exitUsage;
    }

    TScratchProfile profile;
    const std::string startDir = o.startDir.empty()
                                     ? OwnDirectory()
                                     : (o.startDir.back() == '/' ? o.startDir : o.startDir + "/");
    harness::SessionOptions screen;
    screen.width = o.screenWidth;
    screen.height = o.screenHeight;
    harness::Session session(screen);
    TEnvironment environment((startDir + "simshot").c_str());

    std::unique_ptr<TModule> module;
    try {
        module = std::make_unique<TModule>(o.modulePath.c_str());
    } catch (const std::exception& e) {
        std::cerr << "simshot: cannot load " << o.modulePath << ": " << e.what() << "\n";
        return exitModule;
    }
    const auto create =
        reinterpret_cast<exports::TCreateWindow>(module->GetProcAddress(exports::createWindow));
    const auto resId =
        reinterpret_cast<exports::TGetResId>(module->GetProcAddress(exports::getResId));
    const auto num = reinterpret_cast<exports::TGetNum>(module->GetProcAddress(exports::getNum));
    if (!create || !resId || !num) {
        std::cerr << "simshot: " << o.modulePath << " is not a simulation module\n";
        return exitModule;
    }

    const int count = num();
    std::cout << "module: " << o.modulePath << ", simulations: " << count << std::endl;
    for (int i = 0; i < count; ++i) {
        const int id = resId(std::int16_t(i));
        std::cout << "simulation " << i << ": " << id << " "
                  << platform::Cp1251ToUtf8(LoadSimId(id, module.get())) << " \""
                  << platform::Cp1251ToUtf8(TmpString(id, module.get())) << "\"" << std::endl;
    }
    if (o.index < 0 || o.index >= count) {
        std::cerr << "simshot: no simulation " << o.index << " in the module\n";
        return exitSimulation;
    }

    simshot::TShotListener listener(std::cout);
    listener.SetPrintRepeatedHints(o.allHints);
    int result = exitOk;
    try {
        TSimulationWindow* window = create(std::int16_t(o.index));
        if (!window) {
            std::cerr << "simshot: the module made no window for simulation " << o.index << "\n";
            return exitSimulation;
        }
        const std::string title = TmpString(resId(std::int16_t(o.index)), module.get());
        // The frame owns the window from here on.
        auto frame = std::make_unique<TSimulationFrameBase>(nullptr, title.c_str(), window, true);
        frame->Attr.X = 0;
        frame->Attr.Y = 0;
        window->hintReceiver = &listener;
        window->controlChangeListener = &listener;
        window->frame = frame.get();
        frame->Create();
        frame->Activate(1);
        window->Activate();
        harness::PumpUntilIdle();
        POINT origin{0, 0};
        ::ClientToScreen(window->GetHandle(), &origin);
        const TSize size = window->Size();
        std::cout << "window at " << origin.x << " " << origin.y << " size " << size.cx << " "
                  << size.cy << std::endl;

        for (int i = 0; i < o.steps; ++i) {
            Step(*window, o);
        }
        Replay(script, *window, o);
        harness::PumpUntilIdle();

        const bool written =
            o.window ? harness::SnapshotWindow(*frame, o.out) : harness::SnapshotScreen(o.out);
        if (written) {
            std::cout << "wrote " << o.out << std::endl;
        } else {
            std::cerr << "simshot: cannot write " << o.out << "\n";
            result = exitPicture;
        }
        frame.reset();
        harness::PumpUntilIdle();
    } catch (const xmsg& e) {
        std::cerr << "simshot: simulation " << o.index << " failed: " << e.why() << "\n";
        return exitSimulation;
    } catch (const std::exception& e) {
        std::cerr << "simshot: simulation " << o.index << " failed: " << e.what() << "\n";
        return exitSimulation;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    std::string error;
    bool help = false;
    if (!ParseOptions(argc, argv, options, error, help)) {
        std::cerr << "simshot: " << error << "\n" << usage;
        return exitUsage;
    }
    if (help) {
        std::cout << usage;
        return exitOk;
    }
    return Run(options);
}
