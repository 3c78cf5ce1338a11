/*
 * Checks where the system profile lives and that the calls without a file name, and a TProfile
 * without one, read and write that file. The location comes from environment variables, so each
 * test sets them through ScopedEnv before its first call and points any writing at a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "lab_testing/temp_dir.h"
#include "owl/profile.h"
#include "platform/profile.h"
#include "win/winbase.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
  public:
    // A null value clears the variable. The old value is copied because setenv may invalidate the
    // pointer from getenv. The name is kept as a pointer only and must outlive the object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Objects in one scope are destroyed in reverse order, so nested changes to one variable
    // unwind correctly.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class SystemProfileTest : public ::testing::Test {
  protected:
    lab_testing::TempDir temp_{"lab_winini"};
    const std::string dir_ = temp_.Path().string();
};

TEST_F(SystemProfileTest, LocationFollowsTheEnvironment) {
    {
        // LAB_WIN_INI names the file itself and wins over XDG_CONFIG_HOME, which names only the
        // directory above labdesk.
        ScopedEnv ini("LAB_WIN_INI", "/x/y/MY.INI");
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(platform::SystemProfilePath(), "/x/y/MY.INI");
    }
    {
        ScopedEnv ini("LAB_WIN_INI", nullptr);
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(platform::SystemProfilePath(), "/cfg/labdesk/WIN.INI");
    }
    {
        ScopedEnv ini("LAB_WIN_INI", "");
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(platform::SystemProfilePath(), "/home/someone/.config/labdesk/WIN.INI");
    }
}

TEST_F(SystemProfileTest, FirstWriteCreatesTheDirectory) {
    ScopedEnv ini("LAB_WIN_INI", nullptr);
    ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());
    const std::string path = dir_ + "/labdesk/WIN.INI";
    char buf[16];
    // The count 4 is the length of "none". Reading must not create the directory; the write
    // further down does.
    EXPECT_EQ(GetProfileString("windows", "device", "none", buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "none");
    EXPECT_FALSE(fs::exists(dir_ + "/labdesk"));

    ASSERT_TRUE(WriteProfileString("Lab", "Sound", "1"));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(GetProfileInt("lab", "sound", 0), 1u);
}

TEST_F(SystemProfileTest, ReadsAndWritesTheNamedFile) {
    const std::string path = dir_ + "/WIN.INI";
    ScopedEnv ini("LAB_WIN_INI", path.c_str());
    std::ofstream(path, std::ios::binary) << "[intl]\r\niCountry=7\r\nsDecimal=,\r\n";
    EXPECT_EQ(GetProfileInt("Intl", "ICOUNTRY", 1), 7u);
    char buf[8];
    EXPECT_EQ(GetProfileString("intl", "sDecimal", ".", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, ",");

    // Without a file name TProfile works on the system profile, so its write and the deletion
    // after it change the same file.
    TProfile system("intl");
    EXPECT_EQ(system.GetInt("iCountry"), 7);
    EXPECT_TRUE(system.WriteString("sDecimal", "."));
    EXPECT_TRUE(WriteProfileString("intl", "iCountry", nullptr));

    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "[intl]\r\nsDecimal=.\r\n");
}

}  // namespace
