// The start directory comes from the program's own file, and a directory others may write
// into is reported.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "lab_testing/temp_dir.h"
#include "start_directory.h"

namespace {

namespace fs = std::filesystem;

TEST(StartDirectory, IsTheProgramsOwnFile) {
    EXPECT_EQ(ProgramFile(), fs::canonical("/proc/self/exe").string());
}

TEST(StartDirectory, WarnsWhenOthersMayWriteIntoIt) {
    // Declared outside the block so that the path is still known after the TempDir has removed its
    // directory.
    std::string dir;
    {
        const lab_testing::TempDir made("startdir");
        dir = made.Path().string();
        struct Case {
            mode_t mode;
            // The write bit for others decides. Group write (0775) gives no warning, the sticky
            // bit (01777) does not prevent one, and 0703 warns although the group has no access.
            bool warned;
        } cases[] = {{0700, false}, {0755, false}, {0775, false},
                     {0777, true},  {01777, true}, {0703, true}};
        for (const Case& c : cases) {
            // chmod ignores the umask, so the directory gets exactly the listed mode.
            ASSERT_EQ(::chmod(dir.c_str(), c.mode), 0);
            const std::string warning = StartDirectoryWarning(dir + "/");
            EXPECT_EQ(!warning.empty(), c.warned) << std::oct << c.mode;
            if (c.warned) {
                EXPECT_NE(warning.find(dir), std::string::npos) << warning;
            }
        }
    }
    EXPECT_EQ(StartDirectoryWarning(dir + "/"), "") << "a missing directory";
    // With no directory to examine there is nothing to warn about.
    EXPECT_EQ(StartDirectoryWarning(""), "");
}

}  // namespace
