// Support for the diffusion module's tests: the laboratory's environment on a headless screen,
// the host built in the test program (its resources are the program's) and opened in a frame,
// a listener of what the window reports, a bare host for the vessel alone, and the black
// interiors of the vessel where molecules may be drawn.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "diffuse_container.h"
#include "diffuse_host.h"
#include "diffuse_ids.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "registry/simulation_module.h"
#include "scenekit/host_window.h"

namespace diffusetest {

using TMolecule = TGasBase::TMolecule;

// What the simulation window reports to its hosting program.
class TChangeLog : public TControlChangeListener {
  public:
    struct TChange {
        int id;
        double value;
        int final;
    };
    void CompleteProcess(TSimulationWindow*) override { ++completions; }
    void FCChanged(TSimulationWindow*, int id, double value, int final) override {
        changes.push_back({id, value, final});
    }
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int id, int, int) override { clicks.push_back(id); }
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    std::vector<TChange> changes;
    std::vector<int> clicks;
    int completions = 0;
};

// The laboratory's font file and colours, on a system profile of the test's own.
class TTestEnvironment {
  public:
    TTestEnvironment() {
        namespace fs = std::filesystem;
        fs::copy_file(LAB_FONT_FILE, temp.Path() / "scenekit.FON",
                      fs::copy_options::overwrite_existing);
        setenv("LAB_WIN_INI", (temp.Path() / "WIN.INI").c_str(), 1);
        const std::string program = (temp.Path() / "labdesk").string();
        environment = std::make_unique<TEnvironment>(program.c_str());
    }
    ~TTestEnvironment() {
        environment.reset();
        unsetenv("LAB_WIN_INI");
    }
    TTestEnvironment(const TTestEnvironment&) = delete;
    TTestEnvironment& operator=(const TTestEnvironment&) = delete;

  private:
    lab_testing::TempDir temp{"diffuse"};
    std::unique_ptr<TEnvironment> environment;
};

// The diffusion window opened in a frame at the screen's top-left.
class TOpenHost {
  public:
    TOpenHost() {
        frame = platform::harness::OpenTestFrame(700, 500);
        host = new TDiffuseHostWindow();
        host->controlChangeListener = &log;
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    ~TOpenHost() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    TOpenHost(const TOpenHost&) = delete;
    TOpenHost& operator=(const TOpenHost&) = delete;

    // n ticks of the hosting program.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
        }
        platform::harness::PumpUntilIdle();
    }

    platform::harness::Session session;
    TTestEnvironment environment;
    std::unique_ptr<TWindow> frame;
    TChangeLog log;
    TDiffuseHostWindow* host;  // owned by the frame
};

// A host with no windows of its own, not created, for the vessel alone.
class TBareHost : public THostWindow {
  public:
    TBareHost() : THostWindow(IDSIM_DIFFUSE, TSize(400, 260), GetSimulationModule()) {}
};

// The vessel of the simulation, 390 x 130, on a bare host.
struct TBareVessel {
    TBareVessel() : vessel(new TDiffuseContainer(&host, ID_VESSEL, TRect(0, 0, 390, 130))) {}

    platform::harness::Session session;
    TBareHost host;
    TDiffuseContainer* vessel;  // owned by the host
};

// Whether the pixel lies in the black of the chambers or of the open tube.
inline bool InBlackInterior(const TDiffuseContainer& v, int x, int y) {
    const int W = v.Width();
    const int H = v.Height();
    const bool leftChamber = 2 <= x && x < 148 && 2 <= y && y < H - 2;
    const bool rightChamber = 242 <= x && x < W - 2 && 2 <= y && y < H - 2;
    const bool tube = v.partitionLeft - 4 <= x && x < v.partitionRight + 4 && v.tubeTop + 1 <= y &&
                      y < v.tubeBottom - 2;
    return leftChamber || rightChamber || tube;
}

// Whether the molecule's whole 2 x 2 square lies in that black.
inline bool SquareInside(const TDiffuseContainer& v, const TMolecule& m) {
    const int px = m.x / 32;
    const int py = m.y / 32;
    return InBlackInterior(v, px, py) && InBlackInterior(v, px + 1, py) &&
           InBlackInterior(v, px, py + 1) && InBlackInterior(v, px + 1, py + 1);
}

}  // namespace diffusetest
