// simshot: opens one simulation of a *.SIM module (or each in turn) in a plain frame on a headless
// screen, acts as its hint receiver and control-change listener (printing what it receives and
// the message boxes it shows), steps it, replays a script of mouse and key input or plays a
// random input storm, and writes the screen or the window to a PNG file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "classlib/xmsg.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/environment.h"
#include "hostlink/resource_readers.h"
#include "hostlink/simulation_window.h"
#include "hostlink/string_helpers.h"
#include "owl/except.h"
#include "owl/module.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "shot_listener.h"
#include "shot_script.h"
#include "shot_simulation.h"
#include "shot_storm.h"

namespace {

namespace exports = lab::simulation_exports;
namespace harness = platform::harness;
using simshot::TShotCommand;
using simshot::TShotSimulation;

// With every simulation in turn, Run keeps the first status other than exitOk and goes on, except
// after exitSimulation, which ends the run at once.
enum TExit {
    exitOk = 0,
    exitUsage = 1,
    exitModule = 2,
    exitSimulation = 3,
    exitPicture = 4,
    exitClosed = 5
};

const char* const usage =
    "usage: simshot MODULE.SIM [options]\n"
    "  -n, --sim N|all       simulation index, from 0 (default 0), or each in turn\n"
    "  -k, --steps K         steps before the script (default 10)\n"
    "      --step-value V    the value each step passes to DoStep (default 1)\n"
    "      --tick MS         test clock advance after each step (default 55)\n"
    "  -s, --script TEXT     input script; commands separated by ';' or new lines\n"
    "  -f, --script-file F   input script from a file\n"
    "  -o, --out FILE        the PNG file (default simshot.png; with --sim all the index\n"
    "                        goes before the extension)\n"
    "  -w, --window          the frame only instead of the whole screen\n"
    "      --screen WxH      screen size (default 640x480)\n"
    "      --start-dir DIR   start directory with scenekit.FON and DEFAULT.INI\n"
    "                        (default: the directory of simshot)\n"
    "      --all-hints       print repeated hints too\n"
    "      --storm N         instead of a script, N random input events with steps between\n"
    "                        them; a frame the storm closes is opened again; ends with a\n"
    "                        summary, prints nothing else and writes a picture only with -o\n"
    "      --seed S          the storm's seed (default 1)\n"
    "      --storm-trace     print the storm's commands as script lines, and all it sees\n"
    "script commands (points in the simulation window's client coordinates):\n"
    "  move X Y | down X Y [left|right|middle] | up X Y [button] | click X Y [button]\n"
    "  dblclick X Y [button] | key KEY | keydown KEY | keyup KEY | type TEXT\n"
    "  step [N] | wait MS\n"
    "message boxes answer with their default button (in a storm, with random ones); each\n"
    "prints a line\n"
    "  message box \"CAPTION\": TEXT -> ANSWER\n"
    "exit status: 0 done, 1 usage, 2 module, 3 simulation failed, 4 picture,\n"
    "  5 the script closed the frame (the script stops there)\n";

// The initial values are the defaults the usage text promises; change both together.
struct TOptions {
    std::string modulePath;
    int index = 0;
    bool allSimulations = false;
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
    // Tells a file the user named from the default name, since a storm writes a picture only when
    // asked for one.
    bool outGiven = false;
    int storm = -1;  // events; -1 without a storm
    std::uint64_t seed = 1;
    bool stormTrace = false;
};

// Accepts a string only if all of it is a decimal number within low and high: "12" passes, "12x"
// and "" do not. On failure value keeps what it had, so defaults survive. errno is cleared first
// because strtol sets it on overflow but does not reset it.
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
        // Takes the next argument whatever it looks like, so "--step-value -5" works, and moves i
        // past it so that the main loop does not see it as an option.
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
        // Help ends parsing at once: later arguments go unchecked and no module is needed.
        if (a == "-h" || a == "--help") {
            help = true;
            return true;
        } else if (a == "-n" || a == "--sim") {
            // The word "all" is tried before a number. A negative index is accepted here and
            // refused in Run, where the module's count is known.
            if (i + 1 < argc && std::string(argv[i + 1]) == "all") {
                o.allSimulations = true;
                ++i;
            } else if (!number(-32768, 32767, o.index)) {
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
            // Text and file share this flag, so one excludes the other. It also records that a
            // script was given even if it is empty, which the storm check below relies on.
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
            o.outGiven = true;
        } else if (a == "--storm") {
            if (!number(0, 10000000, o.storm)) {
                return false;
            }
        } else if (a == "--seed") {
            std::string v;
            if (!value(v)) {
                return false;
            }
            // Base 0 lets the prefix choose: "0x10" is 16 and "010" is 8. A leading minus is
            // refused because strtoull would wrap "-1" to the largest value instead of failing.
            char* end = nullptr;
            errno = 0;
            o.seed = std::strtoull(v.c_str(), &end, 0);
            if (v.empty() || *end || errno || v[0] == '-') {
                error = "--seed: bad number '" + v + "'";
                return false;
            }
        } else if (a == "--storm-trace") {
            o.stormTrace = true;
        } else if (a == "-w" || a == "--window") {
            o.window = true;
        } else if (a == "--screen") {
            std::string v;
            if (!value(v)) {
                return false;
            }
            // Split at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
            // "600x2" is not a number.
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
    // Zero events still count as a storm; -1 alone means none.
    if (o.storm >= 0 && haveScript) {
        error = "a script or a storm, not both";
        return false;
    }
    return true;
}

// The directory of this program, with its final separator.
std::string OwnDirectory() {
    // The link names the running executable, so its directory is found whatever the current
    // directory is. If it cannot be read, the current directory serves instead.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : self.parent_path().string() + "/";
}

// A system profile of its own for the run, unless one is named in the environment.
class TScratchProfile {
  public:
    // A variable that is set but empty counts as not named. Where the user's profile is kept, or
    // the directory cannot be made, directory stays empty, and the destructor takes that as having
    // nothing to undo.
    TScratchProfile() {
        if (const char* p = std::getenv("LAB_WIN_INI"); p && *p) {
            return;
        }
        // mkdtemp writes the generated name into this array, so it must not be a string literal's
        // pointer.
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

// The text of an exception.
std::string WhatOf(std::exception_ptr e) {
    // Rethrowing is how the type is recovered from the pointer. It must not be null; the callers
    // pass std::current_exception() from inside a catch block.
    try {
        std::rethrow_exception(e);
    } catch (const xmsg& x) {
        return x.why();
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "an unknown exception";
    }
}

harness::Button ButtonOf(TShotCommand::TButton b) {
    switch (b) {
        case TShotCommand::TButton::Right:
            return harness::Button::Right;
        case TShotCommand::TButton::Middle:
            return harness::Button::Middle;
        case TShotCommand::TButton::Left:
            break;
    }
    // Left is returned after the switch, so a value outside the enumeration also gives the left
    // button.
    return harness::Button::Left;
}

// As an application's message loop does: the windows from the message's own up to its
// top-level window may take it first (their accelerators).
bool PreProcess(MSG& msg) {
    // A message without a window skips the loop. Windows with no TWindow behind them are passed
    // over, and the first that takes the message ends the walk.
    for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
        if (TWindow* w = TWindow::GetWindowPtr(h); w && w->PreProcessMsg(msg)) {
            return true;
        }
    }
    return false;
}

// Dispatches what is queued; an exception a handler threw (kept by the windowing layer) goes
// on from here.
void Pump() {
    // Callers in TShow set where before they get here, so an exception that surfaces is reported
    // against the stage or command that was running.
    harness::PumpUntilIdle();
    platform::owl::ResumeThrow();
}

// One simulation step: the window's own step, then the messages it queued, then the clock. The
// window is not touched after DoStep, because handling messages may close the frame and delete it.
void Step(TSimulationWindow& window, const TOptions& o) {
    window.DoStep(o.stepValue);
    Pump();
    if (o.tickMs > 0) {
        harness::AdvanceTime(std::uint32_t(o.tickMs));
        // An exception kept while the clock advanced is raised now, rather than at some later Pump
        // where another command would get the blame.
        platform::owl::ResumeThrow();
    }
}

// The rectangle is converted in place as two points, top-left and bottom-right; a null source
// window means screen coordinates. With the client corner at (4, 23) on the screen, a left and top
// of (4, 23) become (0, 0).
RECT ToClient(HWND window, RECT r) {
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The LPARAM carries the address of the caller's vector, which must outlive the enumeration. TRUE
// keeps the enumeration going.
BOOL CALLBACK CollectVisible(HWND hwnd, LPARAM out) {
    if (::IsWindowVisible(hwnd)) {
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(hwnd);
    }
    return TRUE;
}

// Where the storm may aim now.
simshot::TStormLayout Layout(const TShotSimulation& sim) {
    // The simulation must be open, since both handles are queried; Storm makes sure of it before
    // each call.
    const HWND window = sim.WindowHandle();
    const HWND frame = sim.FrameHandle();
    simshot::TStormLayout l;
    ::GetClientRect(window, &l.client);
    RECT r{};
    ::GetWindowRect(frame, &r);
    // In client coordinates the frame's left and top are usually negative, as its borders and
    // caption lie outside the client area.
    l.frame = ToClient(window, r);
    l.iconic = ::IsIconic(frame) != FALSE;
    l.screen = ToClient(
        window, RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});
    // EnumChildWindows also reaches children of children, so controls nested in other controls
    // become targets too. The storm picks by position in these lists, so their order matters for
    // repeating a run.
    std::vector<HWND> windows;
    ::EnumChildWindows(window, CollectVisible, reinterpret_cast<LPARAM>(&windows));
    for (HWND h : windows) {
        ::GetWindowRect(h, &r);
        l.controls.push_back(ToClient(window, r));
    }
    // The vector is reused; without clearing it the controls would be listed again as panels.
    windows.clear();
    ::EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
    for (HWND h : windows) {
        // The frame has its own field and its own share of the aims.
        if (h != frame) {
            ::GetWindowRect(h, &r);
            l.panels.push_back(ToClient(window, r));
        }
    }
    return l;
}

// The picture's file: with every simulation in turn, the index goes before the extension.
std::string PictureName(const TOptions& o, int index) {
    if (!o.allSimulations) {
        return o.out;
    }
    // For "shots/a.png" and index 2 the new extension is "2.png" and the result "shots/a.2.png"; a
    // name without an extension, "a", becomes "a.2".
    const std::filesystem::path out(o.out);
    std::filesystem::path name = out;
    name.replace_extension(std::to_string(index) + out.extension().string());
    return name.string();
}

// Shows the simulations of one module, one at a time.
class TShow {
  public:
    TShow(const TOptions& o, TModule& module, exports::TCreateWindow create,
          exports::TGetResId resId, simshot::TShotListener& listener)
        : o(o), module(module), create(create), resId(resId), listener(listener) {}

    // The exit status of showing simulation index.
    int Simulation(int index, const simshot::TShotScript& script) {
        where.clear();
        // Filled in only when Open returns null.
        std::string refused;
        std::unique_ptr<TShotSimulation> sim = Open(index, refused);
        if (!sim) {
            if (o.storm >= 0) {
                // Nothing to play on: the module's answer, not a fault of the storm's making.
                std::cout << "storm: simulation " << index << " not opened (" << refused
                          << "); skipped" << std::endl;
                // Success, so that a storm over all simulations goes on to the next one; outside a
                // storm the same refusal ends the run.
                return exitOk;
            }
            std::cerr << "simshot: " << refused << " for simulation " << index << "\n";
            return exitSimulation;
        }
        // Printed so that script points can be matched to a picture of the whole screen: client
        // point (x, y) lies at the origin plus (x, y).
        POINT origin{0, 0};
        ::ClientToScreen(sim->WindowHandle(), &origin);
        const TSize size = sim->Window()->Size();
        std::cout << "window at " << origin.x << " " << origin.y << " size " << size.cx << " "
                  << size.cy << std::endl;

        where = "in its first steps";
        // Any step may close the frame and leave Window() null, hence the test before each one.
        for (int i = 0; i < o.steps && !sim->Closed(); ++i) {
            Step(*sim->Window(), o);
            listener.PrintNewMessageBoxes();
        }
        int result = exitOk;
        if (o.storm >= 0) {
            // Passed as the owning pointer because a storm may replace the simulation with a newly
            // opened one.
            Storm(index, sim);
        } else if (!sim->Closed()) {
            result = Replay(script, *sim);
        }
        where = "after its input";
        Pump();
        listener.PrintNewMessageBoxes();
        // Catches a close that no script command accounts for, such as one in the first steps or
        // in the last Pump. Replay has already reported its own, and its result keeps this from
        // reporting twice.
        if (o.storm < 0 && sim->Closed() && result == exitOk) {
            std::cout << "the frame was closed" << std::endl;
            std::cerr << "simshot: the frame of simulation " << index << " was closed\n";
            result = exitClosed;
        }
        if (o.storm < 0 || o.outGiven) {
            const int picture = Picture(*sim, PictureName(o, index));
            // An earlier failure outranks the picture's: a closed frame still gives exitClosed if
            // the file cannot be written either.
            result = result == exitOk ? picture : result;
        }
        where = "while it closed";
        // Destroyed here rather than at the end of the function, so that messages, boxes and
        // exceptions from closing are handled while where still names this stage.
        sim.reset();
        Pump();
        listener.PrintNewMessageBoxes();
        return result;
    }

    // What was running when something failed.
    const std::string& Where() const { return where; }

  private:
    // Null with the reason when the module makes no window; during a storm that includes an
    // exception of the module's window creation.
    std::unique_ptr<TShotSimulation> Open(int index, std::string& refused) {
        where = "while it opened";
        TSimulationWindow* window = nullptr;
        try {
            window = create(std::int16_t(index));
        } catch (...) {
            // Without a storm the exception goes on to Run, which prints it with the stage and
            // stops.
            if (o.storm < 0) {
                throw;
            }
            refused = WhatOf(std::current_exception());
            return nullptr;
        }
        if (!window) {
            refused = "the module made no window";
            return nullptr;
        }
        const std::string title = TmpString(resId(std::int16_t(index)), &module);
        // From here the holder owns the window and the frame deletes it; window must not be used
        // directly any more.
        auto sim = std::make_unique<TShotSimulation>(window, title, listener);
        // Handles what creation queued before the first step or command arrives.
        Pump();
        listener.PrintNewMessageBoxes();
        return sim;
    }

    // Runs one command; false when the frame was closed.
    bool Execute(const TShotCommand& c, TShotSimulation& sim, long& steps) {
        // Read before the input is sent, since the command itself may close the frame.
        const HWND hwnd = sim.WindowHandle();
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
                // Closed is tested before every step of the count, and steps counts those that
                // returned: "step 5" on a frame that closes in the second adds 2.
                for (int i = 0; i < c.count && !sim.Closed(); ++i) {
                    Step(*sim.Window(), o);
                    ++steps;
                }
                break;
            case K::Wait:
                harness::AdvanceTime(std::uint32_t(c.count));
                break;
        }
        // Runs after every kind of command, so its effects are complete before the next one. The
        // close is tested last because it may come from a queued message.
        Pump();
        listener.PrintNewMessageBoxes();
        return !sim.Closed();
    }

    int Replay(const simshot::TShotScript& script, TShotSimulation& sim) {
        // Execute needs a counter; a script makes no use of the total.
        long steps = 0;
        for (std::size_t i = 0; i < script.commands.size(); ++i) {
            // Formatted before the command runs, so that where can name it if it throws.
            const std::string command = simshot::FormatShotCommand(script.commands[i]);
            where = "at script command " + std::to_string(i + 1) + " (" + command + ")";
            if (!Execute(script.commands[i], sim, steps)) {
                std::cout << "the frame was closed by command " << i + 1 << ": " << command
                          << std::endl;
                std::cerr << "simshot: script command " << i + 1 << " (" << command
                          << ") closed the frame; the script stopped there\n";
                // Closing by the very last command counts as well, although nothing was left to
                // run.
                return exitClosed;
            }
        }
        return exitOk;
    }

    // Random input; a frame the storm closes is opened again.
    void Storm(int index, std::unique_ptr<TShotSimulation>& sim) {
        // Each simulation's own events, the same whether it is shown alone or in turn.
        simshot::TShotStorm storm(o.seed + 0x9E3779B97F4A7C15ull * std::uint64_t(index));
        // A copy: the listener's counts run on through every simulation shown, and the summary
        // needs the difference made by this one.
        const simshot::TShotListener::TCounts before = listener.Counts();
        listener.SetQuiet(!o.stormTrace);
        long steps = 0;
        long closes = 0;
        platform::msgbox::Reset();  // no answers left over from a simulation before
        for (int e = 1; e <= o.storm; ++e) {
            // Tested at the start of an event, so a frame closed in the first steps is opened
            // again too, while one closed by the last event stays closed.
            if (sim->Closed()) {
                ++closes;
                where = "at storm event " + std::to_string(e) + ", opening it again";
                // The old holder goes and its last messages are handled before a new window is
                // made, so two instances do not overlap.
                sim.reset();
                Pump();
                std::string refused;
                sim = Open(index, refused);
                if (!sim) {
                    // Unlike a refusal at the first opening, this is a failure: the module did
                    // make this window before. Run catches it and ends with exitSimulation.
                    throw std::runtime_error("opened again: " + refused);
                }
            }
            // A new answer is drawn only once the previous one has been used, so the sequence of
            // answers does not depend on how many events pass between boxes.
            if (platform::msgbox::PendingAnswers() == 0) {
                platform::msgbox::QueueAnswer(storm.NextAnswer());
            }
            // The layout is taken afresh for each event, because the one before may have moved,
            // opened or closed windows. All commands of one event are aimed by the same layout,
            // even if the first of them changes it.
            std::vector<TShotCommand> commands = storm.NextEvent(Layout(*sim));
            // The pause is drawn before anything runs, so a frame that closes halfway through the
            // event does not change what later draws give.
            for (const TShotCommand& c : storm.Interlude()) {
                commands.push_back(c);
            }
            for (const TShotCommand& c : commands) {
                const std::string command = simshot::FormatShotCommand(c);
                where = "at storm event " + std::to_string(e) + " (" + command + ")";
                if (o.stormTrace) {
                    std::cout << "storm " << e << ": " << command << std::endl;
                }
                // The rest of the event is dropped with the frame, its releases and pause
                // included.
                if (!Execute(c, *sim, steps)) {
                    break;
                }
            }
        }
        listener.SetQuiet(false);
        const simshot::TShotListener::TCounts& after = listener.Counts();
        std::cout << "storm: simulation " << index << ", seed " << o.seed << ", events " << o.storm
                  << ", steps " << steps << ", hints " << after.hints - before.hints
                  << ", control changes " << after.controlChanges - before.controlChanges
                  << ", message boxes " << after.messageBoxes - before.messageBoxes
                  << ", frame closed " << closes << std::endl;
    }

    // What it can: the window, or the screen when the frame is gone.
    int Picture(const TShotSimulation& sim, const std::string& out) {
        // A window picture needs a living frame; otherwise the whole screen is written and the
        // printed line says so.
        const bool window = o.window && !sim.Closed();
        const bool written =
            window ? harness::SnapshotWindow(sim.FrameHandle(), out) : harness::SnapshotScreen(out);
        if (!written) {
            std::cerr << "simshot: cannot write " << out << "\n";
            return exitPicture;
        }
        std::cout << "wrote " << out << (o.window && !window ? " (the screen: no frame)" : "")
                  << std::endl;
        return exitOk;
    }

    // Held by reference, like the module and the listener: all three must outlive this object, as
    // they do in Run.
    const TOptions& o;
    TModule& module;
    exports::TCreateWindow create;
    exports::TGetResId resId;
    simshot::TShotListener& listener;
    std::string where;
};

int Run(const TOptions& o) {
    // Parsed before any session exists, so a bad script is reported without loading the module.
    const simshot::TShotScript script = simshot::ParseShotScript(o.script);
    if (!script.error.empty()) {
        std::cerr << "simshot: script " << script.error << "\n";
        return exitUsage;
    }

    // Declared ahead of the session, the environment and the module, so it is destroyed after them
    // and its directory lasts as long as they do.
    TScratchProfile profile;
    // A separator is added only where it is missing: "data" and "data/" both lead to
    // "data/simshot" below.
    const std::string startDir = o.startDir.empty()
                                     ? OwnDirectory()
                                     : (o.startDir.back() == '/' ? o.startDir : o.startDir + "/");
    harness::SessionOptions screen;
    screen.width = o.screenWidth;
    screen.height = o.screenHeight;
    harness::Session session(screen);
    harness::SetMessageFilter(PreProcess);
    TEnvironment environment((startDir + "simshot").c_str());

    // Declared outside the try block because the functions looked up below live in the module,
    // which has to stay loaded until Run returns.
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
    // All three exports are required before the first of them is called.
    if (!create || !resId || !num) {
        std::cerr << "simshot: " << o.modulePath << " is not a simulation module\n";
        return exitModule;
    }

    const int count = num();
    std::cout << "module: " << o.modulePath << ", simulations: " << count << std::endl;
    // The list is printed even when a single simulation is shown, so a wrong index can be
    // corrected from the output. The module's texts are in code page 1251 and are converted for a
    // UTF-8 terminal.
    for (int i = 0; i < count; ++i) {
        const int id = resId(std::int16_t(i));
        std::cout << "simulation " << i << ": " << id << " "
                  << platform::Cp1251ToUtf8(LoadSimId(id, module.get())) << " \""
                  << platform::Cp1251ToUtf8(TmpString(id, module.get())) << "\"" << std::endl;
    }
    // A module with no simulations is refused here for any index; with "all" the loop below has
    // nothing to do and the status is exitOk.
    if (!o.allSimulations && (o.index < 0 || o.index >= count)) {
        std::cerr << "simshot: no simulation " << o.index << " in the module\n";
        return exitSimulation;
    }

    simshot::TShotListener listener(std::cout);
    listener.SetPrintRepeatedHints(o.allHints);
    TShow show(o, *module, create, resId, listener);
    int result = exitOk;
    // Without "all" this covers exactly one index: for 3 it runs from 3 up to, but not including,
    // 4.
    for (int i = o.allSimulations ? 0 : o.index; i < (o.allSimulations ? count : o.index + 1);
         ++i) {
        // Starts as a failure, so the catch block only has to print.
        int shown = exitSimulation;
        try {
            shown = show.Simulation(i, script);
        } catch (...) {
            // By now unwinding has destroyed the simulation, but where still holds the stage at
            // which the exception was thrown.
            std::cerr << "simshot: simulation " << i << " failed " << show.Where() << ": "
                      << WhatOf(std::current_exception()) << "\n";
        }
        if (shown == exitSimulation) {
            // Whatever the failure left behind must not take the next simulation with it.
            return exitSimulation;
        }
        // The first problem is kept: if simulation 1 ends with exitClosed and simulation 2 with
        // exitOk, the result is exitClosed.
        result = result == exitOk ? shown : result;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    std::string error;
    bool help = false;
    // Errors go to standard error with a failing status; help that was asked for goes to standard
    // output and counts as success.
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
