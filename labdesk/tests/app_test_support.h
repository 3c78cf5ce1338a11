// What the program's tests share: a temporary start directory with empty data files, a fresh
// system profile in it, and the headless screen on the test clock.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "hostlink/environment.h"
#include "labdesk_state.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "win/windows.h"

namespace labdesk_test {

// A directory of its own, removed with everything in it.
class TTempDir {
  public:
    TTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "labdesk-XXXXXX").string();
        path_ =
            ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The start directory holds an empty data list and an empty tree; WIN.INI is fresh.
class TStartDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir.Path().empty());
        WriteFile(dir.Path() / "labdesk.dfl", "");
        WriteFile(dir.Path() / "labdesk.hrh", "");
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

    TTempDir dir;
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
