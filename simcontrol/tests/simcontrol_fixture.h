// The test start directory: a temporary directory with copies of the test modules, standing in
// as TEnvironment::startPath, and the run settings put back after each test. SimDesk adds a
// desktop on the headless screen: an MDI frame whose client is the simulation manager.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/simulation_window.h"
#include "lab_testing/temp_dir.h"
#include "owl/mdi.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "simcontrol/mdi_simulation_frame.h"
#include "simcontrol/mdi_simulation_manager.h"
#include "stepsims.h"

namespace simcontrol_test {

class StartDirTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a module file into the start directory under name.
    void Install(const char* source, const std::string& name);
    // Writes a file of that content into the start directory.
    void WriteFile(const std::string& name, const std::string& content);

    lab_testing::TempDir temp{"simcontrol-test"};
    const std::filesystem::path& dir = temp.Path();

  private:
    std::string savedStartPath;
    std::string savedHelp;
    std::uint16_t savedSpeed = 0;
    std::int16_t savedPseudo = 0, savedPeriod = 0, savedAll = 0, savedIcons = 0;
};

class SimDesk : public StartDirTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens simulation number of the module in the desktop; the client owns the frame.
    TMDISimulationFrame* Open(const char* moduleName, std::int16_t number);
    // The desktop's manager (created with the desktop; the frame owns it).
    TMDISimulationManager& Manager() { return *manager; }

    // What the step-counting module says about a window of a frame.
    int Steps(const TMDISimulationFrame* frame) const;
    int StepSum(const TMDISimulationFrame* frame) const;
    int RunChanges(const TMDISimulationFrame* frame) const;
    int Alive() const;

    platform::harness::Session session;
    std::unique_ptr<TModule> stepsims;  // keeps the module loaded across frames
    std::unique_ptr<TMDIFrame> desk;
    TMDISimulationManager* manager = nullptr;
};

}  // namespace simcontrol_test
