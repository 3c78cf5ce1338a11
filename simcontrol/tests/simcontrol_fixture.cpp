#include "simcontrol_fixture.h"

#include <fstream>

#include "hostlink/environment.h"
#include "hostlink/run_settings.h"
#include "platform/test_desktop.h"

namespace simcontrol_test {

void StartDirTest::SetUp() {
    // The copies of the modules in the temporary directory do not find the libraries they
    // link beside themselves: load those first, as the program has them loaded.
    static TModule scenekit(SCENEKIT_LIBRARY);
    savedStartPath = TEnvironment::startPath;
    savedHelp = TEnvironment::commonHlpFullName;
    TEnvironment::startPath = dir.string() + "/";
    TEnvironment::commonHlpFullName = TEnvironment::startPath + TEnvironment::commonHlp;
    savedSpeed = TSCCustomValues::speed;
    savedPseudo = TSCCustomValues::pseudoPassedTicks;
    savedPeriod = TSCCustomValues::periodOfUpdating;
    savedAll = TSCCustomValues::isRunningAll;
    savedIcons = TSCCustomValues::isRunningIcons;
    TSCCustomValues::SetSpeed(20);
    TSCCustomValues::SetPseudoPassedTicks(1);
    TSCCustomValues::SetPeriodOfUpdating(1000);
    TSCCustomValues::SetIsRunningAll(1);
    TSCCustomValues::SetIsRunningIcons(1);
}

void StartDirTest::TearDown() {
    TEnvironment::startPath = savedStartPath;
    TEnvironment::commonHlpFullName = savedHelp;
    TSCCustomValues::speed = savedSpeed;
    TSCCustomValues::pseudoPassedTicks = savedPseudo;
    TSCCustomValues::periodOfUpdating = savedPeriod;
    TSCCustomValues::isRunningAll = savedAll;
    TSCCustomValues::isRunningIcons = savedIcons;
}

void StartDirTest::Install(const char* source, const std::string& name) {
    std::filesystem::copy_file(source, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
}

void StartDirTest::WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
}

void SimDesk::SetUp() {
    StartDirTest::SetUp();
    Install(STEPSIMS_MODULE, "stepsims.SIM");
    Install(TESTSIMS_MODULE, "testsims.SIM");
    stepsims = std::make_unique<TModule>((dir / "stepsims.SIM").c_str());
    platform::msgbox::Reset();
    manager = new TMDISimulationManager;
    desk = platform::harness::OpenTestDesktop("desk", TResId(0), *manager, 800, 600);
}

void SimDesk::TearDown() {
    desk.reset();
    platform::harness::PumpUntilIdle();
    platform::msgbox::Reset();
    stepsims.reset();
    StartDirTest::TearDown();
}

TMDISimulationFrame* SimDesk::Open(const char* moduleName, std::int16_t number) {
    auto* frame = new TMDISimulationFrame(*manager, moduleName, number);
    frame->Create();
    platform::harness::PumpUntilIdle();
    return frame;
}

namespace {
int Query(const TModule& module, const char* name, const TMDISimulationFrame* frame) {
    auto f = reinterpret_cast<stepsims::TWindowQuery>(module.GetProcAddress(name));
    return f && frame ? f(frame->GetSimulationWindow()) : -2;
}
}  // namespace

int SimDesk::Steps(const TMDISimulationFrame* frame) const {
    return Query(*stepsims, "STEPSIMS_STEPCOUNT", frame);
}

int SimDesk::StepSum(const TMDISimulationFrame* frame) const {
    return Query(*stepsims, "STEPSIMS_STEPSUM", frame);
}

int SimDesk::RunChanges(const TMDISimulationFrame* frame) const {
    return Query(*stepsims, "STEPSIMS_RUNCHANGES", frame);
}

int SimDesk::Alive() const {
    auto f = reinterpret_cast<stepsims::TCount>(stepsims->GetProcAddress("STEPSIMS_ALIVE"));
    return f ? f() : -1;
}

}  // namespace simcontrol_test
