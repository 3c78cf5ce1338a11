// What the program's tests share: a temporary start directory with empty data files, a fresh
// system profile in it, and the headless screen on the test clock.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "labdesk_state.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "win/windows.h"

namespace labdesk_test {

// The start directory holds an empty data list and an empty tree; WIN.INI is fresh.
class TStartDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("labdesk.dfl", "");
        dir.Write("labdesk.hrh", "");
        ::setenv("LAB_WIN_INI", WinIni().c_str(), 1);
        session = std::make_unique<platform::harness::Session>();
        platform::msgbox::Reset();
    }
    void TearDown() override {
        session.reset();
        ReleaseRetiredState();
        ::unsetenv("LAB_WIN_INI");
    }

    std::string ProgramPath() const { return (dir.Path() / "labdesk").string(); }
    std::string WinIni() const { return (dir.Path() / "WIN.INI").string(); }
    static constexpr int kAbsent = 31111;
    // An integer of the program's profile section; `absent` when the key is not there.
    static int Placement(const char* key, int absent = kAbsent) {
        return ::GetProfileInt("labdesk.exe", key, absent);
    }

    lab_testing::TempDir dir{"labdesk"};
    std::unique_ptr<platform::harness::Session> session;
};

// With the environment built from the start directory, as the entry builds it.
class TEnvironmentTest : public TStartDirTest {
  protected:
    void SetUp() override {
        TStartDirTest::SetUp();
        environment = std::make_unique<TEnvironment>(ProgramPath().c_str());
    }
    void TearDown() override {
        ReleaseRetiredState();
        environment.reset();
        TStartDirTest::TearDown();
    }

    std::unique_ptr<TEnvironment> environment;
};

}  // namespace labdesk_test
