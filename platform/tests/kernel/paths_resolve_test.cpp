/*
 * Runs platform::ResolvePath, ResolvePathInside and JoinPath on tables of given and expected
 * paths. The first two need real files, because the letter case of their result comes from the
 * names on disk, so the fixture builds a small tree in a temporary directory before each of its
 * tests. Expected strings are mostly that root plus a literal. JoinPath works on text alone and
 * its test uses no fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lab_testing/temp_dir.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// Members are initialized in the order they are declared, so temp_ has to stay above root_, whose
// initializer reads it.
class ResolvePathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root_ + "/Data/Sub");
        fs::create_directories(root_ +
                               "/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5");  // Данные
        Touch("/Data/Sub/Table.DAT");
        Touch("/Data/readme.txt");
        // These bytes are not valid UTF-8, so the tree holds names in both encodings and the file
        // system has to accept arbitrary bytes.
        Touch("/Data/\xC0\xE1\xE2.ini");  // "Абв.ini" in code page 1251
    }

    // The temporary stream is closed at the end of the statement, so the file is complete when
    // Touch returns. A stream makes no directories: the parent must exist first.
    void Touch(const std::string& rel) { std::ofstream(root_ + rel) << "x"; }

    lab_testing::TempDir temp_{"lab_paths"};
    const std::string root_ = temp_.Path().string();
};

TEST_F(ResolvePathTest, MatchesEachComponentWithoutCase) {
    struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"/Data/Sub/Table.DAT", "/Data/Sub/Table.DAT"},     // exact
        {"/DATA/SUB/TABLE.DAT", "/Data/Sub/Table.DAT"},     // every component differs
        {"\\data\\sub\\table.dat", "/Data/Sub/Table.DAT"},  // backslashes
        {"/data/README.TXT", "/Data/readme.txt"},
        {"/data/\xE0\xc1\xc2.INI", "/Data/\xC0\xE1\xE2.ini"},    // Cyrillic letters of 1251
        {"/data/missing/table.dat", "/Data/missing/table.dat"},  // stops at the first miss
        {"/data/sub/new.ini", "/Data/Sub/new.ini"},              // a file still to be made
        {"/data/./sub/../SUB/table.dat", "/Data/./Sub/../Sub/Table.DAT"},
        // A 1251 name finds a directory whose name on disk is UTF-8.
        {"/\xE4\xE0\xED\xED\xDB\xC5", "/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5"},
    };
    // For "\\data\\sub\\table.dat" the slashes are turned first, then data, sub and table.dat are
    // each replaced by the spelling on disk. The parts "." and ".." stay as given rather than
    // being folded away.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ResolvePath(root_ + c.given), root_ + c.expected) << c.given;
    }
}

TEST_F(ResolvePathTest, NothingMatchingGivesTheTranslatedPath) {
    EXPECT_EQ(platform::ResolvePath("\\no\\such\\lab_dir_x\\f.txt"), "/no/such/lab_dir_x/f.txt");
    EXPECT_EQ(platform::ResolvePath(""), "");
}

TEST_F(ResolvePathTest, RelativePathsResolveFromTheCurrentDirectory) {
    // The current directory belongs to the whole process, so it is put back before the checks and
    // the results wait in a and b.
    const fs::path old = fs::current_path();
    fs::current_path(root_);
    const std::string a = platform::ResolvePath("data\\SUB\\table.dat");
    // The file readme.txt lies in Data, not in the root, so this name has no match and keeps the
    // case it was given.
    const std::string b = platform::ResolvePath("README.txt");
    fs::current_path(old);
    EXPECT_EQ(a, "Data/Sub/Table.DAT");
    EXPECT_EQ(b, "README.txt");
}

// Needs a file system that tells case apart, as both spellings must exist side by side.
// README.TXT, expected for the mixed spelling, is also first in byte order.
TEST_F(ResolvePathTest, ExactCaseWinsOverOtherSpellings) {
    Touch("/Data/README.TXT");
    EXPECT_EQ(platform::ResolvePath(root_ + "/Data/README.TXT"), root_ + "/Data/README.TXT");
    EXPECT_EQ(platform::ResolvePath(root_ + "/Data/readme.txt"), root_ + "/Data/readme.txt");
    // With no exact match the choice among spellings does not depend on directory order.
    EXPECT_EQ(platform::ResolvePath(root_ + "/Data/Readme.txt"), root_ + "/Data/README.TXT");
}

TEST_F(ResolvePathTest, PatternCharactersAreNotGlobbed) {
    EXPECT_EQ(platform::ResolvePath(root_ + "/data/*.txt"), root_ + "/Data/*.txt");
    // As a pattern this would fit readme.txt, with "?" standing for the "d". Only the directory
    // part changes, from data to Data.
    EXPECT_EQ(platform::ResolvePath(root_ + "/data/rea?me.txt"), root_ + "/Data/rea?me.txt");
    EXPECT_EQ(platform::ResolvePath(root_ + "/$(echo data)/x"), root_ + "/$(echo data)/x");
}

TEST_F(ResolvePathTest, InsideADirectoryFollowsLinksBeforeItJudges) {
    const std::string lab = root_ + "/Data";
    // One link leads out of the directory, while the other two end inside it, one by a relative
    // target and one by an absolute target.
    fs::create_directory_symlink("/etc", lab + "/lnk");
    fs::create_directory_symlink("Sub", lab + "/same");
    fs::create_symlink(root_ + "/Data/readme.txt", lab + "/Sub/up.txt");
    struct {
        const char* name;
        const char* expected;  // relative to lab, or empty: refused
    } cases[] = {
        {"sub\\table.dat", "/Sub/Table.DAT"},
        {"same/TABLE.DAT", "/same/Table.DAT"},  // a link that stays inside
        {"Sub/up.txt", "/Sub/up.txt"},          // to a file that is inside too
        {"new/file.ini", "/new/file.ini"},      // still to be made
        {"lnk/passwd", ""},
        {"LNK\\passwd", ""},
        {"lnk/no/such", ""},
        {"lnk", ""},
        {"sub/../../x", ""},
        {"missing/../../x", ""},
        {"/etc/passwd", ""},
        {".", ""},
    };
    for (const auto& c : cases) {
        // A refusal is an empty string, so the directory must not be put in front of it.
        const std::string expected = *c.expected ? lab + c.expected : std::string();
        EXPECT_EQ(platform::ResolvePathInside(lab, c.name), expected) << c.name;
        // A trailing slash on the directory must not show up as a double slash in the result.
        EXPECT_EQ(platform::ResolvePathInside(lab + "/", c.name), expected) << c.name;
    }
    // The directory itself may be reached through a link.
    fs::create_directory_symlink(lab, root_ + "/alias");
    // The result keeps the alias as the caller wrote it, although the judgement depends on where
    // the links lead.
    EXPECT_EQ(platform::ResolvePathInside(root_ + "/alias", "sub/table.dat"),
              root_ + "/alias/Sub/Table.DAT");
}

TEST(JoinPathTest, Table) {
    struct {
        const char* dir;
        const char* name;
        const char* expected;
    } cases[] = {
        {"lab", "DEFAULT.INI", "lab/DEFAULT.INI"},
        {"lab/", "DEFAULT.INI", "lab/DEFAULT.INI"},
        {"lab\\data", "sub\\x.dat", "lab/data/sub/x.dat"},
        {"", "x.dat", "x.dat"},
        {"lab", "/abs/x.dat", "/abs/x.dat"},
        {"lab", "\\abs\\x.dat", "/abs/x.dat"},
    };
    // An absolute name, with either kind of slash, replaces the directory altogether: "lab" and
    // "\\abs\\x.dat" give "/abs/x.dat".
    for (const auto& c : cases) {
        EXPECT_EQ(platform::JoinPath(c.dir, c.name), c.expected);
    }
}

}  // namespace
