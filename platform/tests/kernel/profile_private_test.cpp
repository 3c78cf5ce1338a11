/*
 * Checks the private profile calls, and TProfile on top of them, by comparing what they return and
 * the exact bytes they leave in one file. The fixture gives each test a fresh directory in which
 * test.ini does not exist until WriteFile or a profile write makes it. Get, List and Int wrap the
 * reading calls and watch for writes past the buffer where there is one. Writing tests keep an
 * expected copy of the text, edit it in step with each call and compare the whole file, so the
 * order of their steps matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "owl/profile.h"
#include "win/winbase.h"

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
  protected:
    // A test may take the directory's permissions; they are given back for its removal.
    void TearDown() override {
        // The error_code form does not throw, so a failure here cannot hide the result of the
        // test.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
    }

    // Binary mode keeps line ends as given, and any earlier content is replaced.
    void WriteFile(const std::string& content) const {
        std::ofstream(file_, std::ios::binary) << content;
    }
    std::string ReadFile() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Get(const char* section, const char* key, const char* def = "",
                    int size = 256) const {
        // One byte more than the size passed is allocated and filled with '#', so a write one past
        // the end is noticed.
        std::vector<char> buf(static_cast<std::size_t>(size) + 1, '#');
        const int n = GetPrivateProfileString(section, key, def, buf.data(), size, file_.c_str());
        EXPECT_EQ(buf[static_cast<std::size_t>(size)], '#') << "wrote past the buffer";
        // The string is cut by the returned count, not by the first NUL, so a wrong count makes
        // the comparison fail.
        return std::string(buf.data(), static_cast<std::size_t>(n));
    }
    // The raw list a null section or key returns, including its terminating NULs.
    std::string List(const char* section, int size = 256, int* returned = nullptr) const {
        std::vector<char> buf(static_cast<std::size_t>(size) + 1, '#');
        const int n =
            GetPrivateProfileString(section, nullptr, "dflt", buf.data(), size, file_.c_str());
        if (returned) {
            *returned = n;
        }
        EXPECT_EQ(buf[static_cast<std::size_t>(size)], '#') << "wrote past the buffer";
        // The count leaves out the closing NUL, so one more byte is taken, but never beyond the
        // size passed. A count of 9 in a buffer of 20 gives 10 bytes.
        return std::string(buf.data(), std::min<std::size_t>(static_cast<std::size_t>(n) + 1,
                                                             static_cast<std::size_t>(size)));
    }
    // The default 777 is not an expected value in the table of integers, so a key that was not
    // found cannot pass for a parsed one.
    UINT Int(const char* key, int def = 777) const {
        return GetPrivateProfileInt("Ints", key, def, file_.c_str());
    }

    lab_testing::TempDir temp_{"lab_profile"};
    const std::string dir_ = temp_.Path().string();
    const std::string file_ = dir_ + "/test.ini";
};

// Holds a comment, blanks around "=", a quoted value, a line without "=", blank separators and a
// section without keys. Tests locate pieces of this text by find and by fixed lengths, so a change
// here has to be carried into them.
const char kSample[] =
    "; laboratory settings\r\n"
    "[General]\r\n"
    "Title = Lab desk  \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "this line is not a key\r\n"
    "\r\n"
    "[Window]\r\n"
    "; position\r\n"
    "x=10\r\n"
    "Y=20\r\n"
    "\r\n"
    "[Empty]\r\n";

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    WriteFile(kSample);
    // The line is "Title = Lab desk  ": blanks on both sides of "=" and at the end of the value
    // are dropped.
    EXPECT_EQ(Get("General", "Title"), "Lab desk");
    EXPECT_EQ(Get("general", "TITLE"), "Lab desk") << "names are case-insensitive";
    EXPECT_EQ(Get("  General ", " Title  "), "Lab desk");
    EXPECT_EQ(Get("General", "Quoted"), "  spaced  ") << "quotes are removed";
    EXPECT_EQ(Get("Window", "y"), "20");
    EXPECT_EQ(Get("Window", "Title", "none"), "none") << "key of another section";
    EXPECT_EQ(Get("Nowhere", "x", "dflt  "), "dflt") << "trailing blanks of the default go";
    EXPECT_EQ(Get("General", "this line is not a key", "skipped"), "skipped");
    // A null default gives an empty string.
    EXPECT_EQ(Get("General", "Missing", nullptr), "");
    EXPECT_EQ(GetPrivateProfileInt("Window", "X", 0, file_.c_str()), 10u);
}

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(Get("A", "b", "fallback"), "fallback");
    EXPECT_EQ(GetPrivateProfileInt("A", "b", 5, file_.c_str()), 5u);
    // List passes "dflt" as the default, yet a list request does not use it: the result is a count
    // of zero and a single NUL.
    EXPECT_EQ(List(nullptr), std::string(1, '\0'));
    EXPECT_FALSE(fs::exists(file_)) << "reading creates nothing";
}

TEST_F(ProfileTest, LfFileReads) {
    WriteFile("[S]\nk=v\nn = 3\n");
    EXPECT_EQ(Get("S", "k"), "v");
    EXPECT_EQ(GetPrivateProfileInt("S", "n", 0, file_.c_str()), 3u);
}

struct IntCase {
    const char* text;
    UINT value;
};

// Digits are read up to the first other character, after optional blanks and a minus sign directly
// before them. The low 16 bits are kept: 70000 - 65536 = 4464, and -1 becomes 65535. Text that
// does not start this way counts as 0, not as the default, because the key exists. Quotes are not
// removed here, unlike for strings.
TEST_F(ProfileTest, IntegersParseAsWindowsAndKeep16Bits) {
    const IntCase cases[] = {
        {"12", 12},
        {"  42", 42},
        {"12abc", 12},
        {"abc", 0},
        {"0x10", 0},
        {"-1", 65535},
        {"-32768", 32768},
        {"65535", 65535},
        {"65536", 0},
        {"70000", 4464},
        {"+5", 0},
        {"- 5", 0},
        {"", 0},
        {"007", 7},
        {"3.9", 3},
        {"\"5\"", 0},
        {"123456789012345678901234567890", 0x0AD2 /* low 16 bits */},
    };
    std::string content = "[Ints]\r\n";
    // Each case gets its own key, k0, k1 and so on, so one file serves the whole table.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        content += "k" + std::to_string(i) + "=" + cases[i].text + "\r\n";
    }
    WriteFile(content);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Int(("k" + std::to_string(i)).c_str()), cases[i].value) << cases[i].text;
    }
    EXPECT_EQ(Int("absent", 12), 12u);
    EXPECT_EQ(Int("absent", -1), 65535u) << "the default is a 16-bit value too";
    EXPECT_EQ(Int("absent", 70000), 4464u);
}

TEST_F(ProfileTest, EnumeratesSectionsAndKeys) {
    WriteFile(kSample + std::string("[window]\r\nz=1\r\nX=99\r\n"));
    int n = 0;
    // The repeated section is listed once, in its first spelling. The count is 8 + 7 + 6 = 21,
    // each name with its NUL; the closing NUL makes 22. The length is given explicitly because a
    // plain literal would stop at the first NUL.
    EXPECT_EQ(List(nullptr, 256, &n), std::string("General\0Window\0Empty\0\0", 22));
    EXPECT_EQ(n, 21);
    // Keys of both sections are joined in file order, and X is left out because x is already
    // listed.
    EXPECT_EQ(List("WINDOW", 256, &n), std::string("x\0Y\0z\0\0", 7));
    EXPECT_EQ(n, 6);
    // An empty section and an absent one cannot be told apart by their lists.
    EXPECT_EQ(List("Empty", 256, &n), std::string(1, '\0'));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(List("Nowhere", 256, &n), std::string(1, '\0'));
    // The first of two sections of the same name wins for a key in both.
    EXPECT_EQ(Get("Window", "x"), "10");
    EXPECT_EQ(Get("Window", "z"), "1");
}

TEST_F(ProfileTest, TruncatesToTheBuffer) {
    WriteFile("[S]\r\nlong=abcdefghij\r\n[Second]\r\n");
    // The size includes the NUL: 5 leaves room for "abcd", and 11 is the smallest that holds all
    // ten letters.
    struct {
        int size;
        const char* expected;
    } cases[] = {{1, ""}, {2, "a"}, {5, "abcd"}, {11, "abcdefghij"}, {50, "abcdefghij"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Get("S", "long", "", c.size), c.expected) << c.size;
    }
    // The default is cut by the same rule as a stored value.
    EXPECT_EQ(Get("S", "missing", "default", 4), "def");
    char untouched = '#';
    // With size 0 there is no room even for a NUL, so the buffer must not be touched.
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", &untouched, 0, file_.c_str()), 0);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", nullptr, 10, file_.c_str()), 0);

    // A list that does not fit ends in two NULs and reports size - 2.
    int n = 0;
    std::string full = List(nullptr, 20, &n);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(full, std::string("S\0Second\0\0", 10));
    // Of 7 bytes, 5 hold "S", a NUL and "Sec", and the last 2 are NULs. List returns count + 1 = 6
    // bytes, so only the first of those two is compared.
    std::string cut = List(nullptr, 7, &n);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(cut, std::string("S\0Sec\0", 6));
}

TEST_F(ProfileTest, WritesKeepEverythingElseByteForByte) {
    WriteFile(kSample);
    ASSERT_TRUE(WritePrivateProfileString("window", "X", "15", file_.c_str()));
    std::string expected = kSample;
    expected.replace(expected.find("x=10"), 4, "x=15");
    EXPECT_EQ(ReadFile(), expected) << "replaced in place, key spelling kept";

    ASSERT_TRUE(WritePrivateProfileString("General", "title", "New title", file_.c_str()));
    // The 18 characters replaced include the two trailing blanks, which go with the old value. The
    // " = " before the value stays as it was.
    expected.replace(expected.find("Title = Lab desk  "), 18, "Title = New title");
    EXPECT_EQ(ReadFile(), expected);

    // A new key goes after the last line of its section, before the blank separator.
    ASSERT_TRUE(WritePrivateProfileString("Window", "w", "300", file_.c_str()));
    // The 6 skips "Y=20" and its CR LF, which puts the new line directly before the blank one.
    expected.insert(expected.find("Y=20\r\n") + 6, "w=300\r\n");
    EXPECT_EQ(ReadFile(), expected);

    // A new section goes at the end.
    ASSERT_TRUE(WritePrivateProfileString("Added", "k", "v", file_.c_str()));
    // The file did not end in a blank line, so one is written ahead of the new header.
    expected += "\r\n[Added]\r\nk=v\r\n";
    EXPECT_EQ(ReadFile(), expected);

    EXPECT_EQ(Get("Window", "w"), "300");
    EXPECT_EQ(Get("added", "K"), "v");
    EXPECT_EQ(Get("General", "Title"), "New title");
}

// The last line has no line end. Appending after it must first close it, or the result would be
// "b=2c=3"; the ends written are LF because the file uses LF.
TEST_F(ProfileTest, KeepsTheLineEndStyle) {
    WriteFile("[S]\na=1\n; note\nodd line\n[T]\nb=2");
    ASSERT_TRUE(WritePrivateProfileString("T", "c", "3", file_.c_str()));
    EXPECT_EQ(ReadFile(), "[S]\na=1\n; note\nodd line\n[T]\nb=2\nc=3\n");
    ASSERT_TRUE(WritePrivateProfileString("S", "a", "11", file_.c_str()));
    EXPECT_EQ(ReadFile(), "[S]\na=11\n; note\nodd line\n[T]\nb=2\nc=3\n");
}

TEST_F(ProfileTest, NewFileIsCreated) {
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", file_.c_str()));
    // With no file to take a style from, lines end in CR LF, and no blank line precedes the first
    // header.
    EXPECT_EQ(ReadFile(), "[S]\r\nk=v\r\n");
    EXPECT_EQ(Get("S", "k"), "v");
}

TEST_F(ProfileTest, DeletesKeysAndSections) {
    WriteFile(kSample);
    ASSERT_TRUE(WritePrivateProfileString("Window", "x", nullptr, file_.c_str()));
    std::string expected = kSample;
    // The whole line goes, its CR LF included, so no empty line remains.
    expected.erase(expected.find("x=10\r\n"), 6);
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(Get("Window", "x", "gone"), "gone");

    ASSERT_TRUE(WritePrivateProfileString("general", nullptr, nullptr, file_.c_str()));
    // A section reaches from its header up to the next header, so the stray line and the blank
    // separator go with it. The comment above the header belongs to no section and stays.
    expected.erase(expected.find("[General]"),
                   expected.find("[Window]") - expected.find("[General]"));
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(Get("General", "Title", "gone"), "gone");
    EXPECT_EQ(List(nullptr), std::string("Window\0Empty\0\0", 14));

    // Deleting what is not there succeeds and leaves the file alone.
    ASSERT_TRUE(WritePrivateProfileString("Window", "nothing", nullptr, file_.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Nothing", nullptr, nullptr, file_.c_str()));
    EXPECT_EQ(ReadFile(), expected);
}

TEST_F(ProfileTest, CyrillicBytesPassUnchanged) {
    const char* section = "\xD0\xE0\xE7\xE4\xE5\xEB";  // Раздел
    const char* value = "\xC7\xED\xE0\xF7\xE5\xED\xE8\xE5 \xB9 1";
    ASSERT_TRUE(WritePrivateProfileString(section, "\xCA\xEB\xFE\xF7", value, file_.c_str()));
    EXPECT_EQ(Get(section, "\xCA\xEB\xFE\xF7"), value);
    // Upper and lower case of these letters differ by 0x20 in code page 1251, as in \xD0 and \xF0.
    // Names are compared that way, while the stored bytes stay as written.
    EXPECT_EQ(Get("\xF0\xC0\xC7\xC4\xC5\xCB", "\xEA\xCB\xDE\xD7"), value) << "Cyrillic case";
}

// A "=" in a key or a "]" in a section name would be read back as the end of the name, and a line
// break would start a new line. Blank keys, a null section and a null file name are refused as
// well.
TEST_F(ProfileTest, RejectsWritesThatWouldBreakTheFile) {
    WriteFile(kSample);
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "line\nbreak", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "v", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "  ", "v", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", nullptr));
    EXPECT_EQ(ReadFile(), kSample);
}

TEST_F(ProfileTest, FailedWriteKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only directory";
    }
    WriteFile(kSample);
    // Only the directory loses its write permission; the file itself stays writable. The refusal
    // therefore shows that a write depends on making a new entry in the directory, not on changing
    // the old file in place.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WritePrivateProfileString("Window", "x", "99", file_.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("Window", nullptr, nullptr, file_.c_str()));
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(), kSample);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

TEST_F(ProfileTest, PathsAreTranslatedAndMatchedWithoutCase) {
    fs::create_directories(dir_ + "/Sub");
    std::ofstream(dir_ + "/Sub/Lab.INI", std::ios::binary) << "[S]\r\nk=found\r\n";
    // Both the backslashes and the case differ from the disk. The write has to land in the
    // existing file, not in a new one with the given spelling.
    const std::string given = dir_ + "\\sub\\LAB.ini";
    char buf[32];
    GetPrivateProfileString("S", "k", "", buf, sizeof buf, given.c_str());
    EXPECT_STREQ(buf, "found");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "changed", given.c_str()));
    std::ifstream in(dir_ + "/Sub/Lab.INI", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "[S]\r\nk=changed\r\n");
    EXPECT_FALSE(fs::exists(dir_ + "/sub"));
}

// The file is created as BARE.INI and read back as bare.ini. Results are checked only after the
// process has its old directory back.
TEST_F(ProfileTest, BareNameIsRelativeToTheCurrentDirectory) {
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    const BOOL ok = WritePrivateProfileString("S", "k", "here", "BARE.INI");
    char buf[16];
    GetPrivateProfileString("s", "K", "", buf, sizeof buf, "bare.ini");
    fs::current_path(old);
    EXPECT_TRUE(ok);
    EXPECT_STREQ(buf, "here");
    EXPECT_TRUE(fs::exists(dir_ + "/BARE.INI"));
}

TEST_F(ProfileTest, HugeLineAndManyKeysStayBounded) {
    // The first line is 4 MiB without a "=", so it is no key and must not disturb the 1 MiB value
    // after it.
    std::string content =
        "[S]\n" + std::string(4 << 20, 'x') + "\nk=" + std::string(1 << 20, 'v') + "\n[Many]\n";
    for (int i = 0; i < 20000; ++i) {
        content += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    }
    WriteFile(content);
    EXPECT_EQ(Get("S", "k", "", 6), "vvvvv");
    EXPECT_EQ(GetPrivateProfileInt("Many", "key19999", 0, file_.c_str()), 19999u);
    std::vector<char> big(1 << 20);
    const int n = GetPrivateProfileString("Many", nullptr, "", big.data(),
                                          static_cast<int>(big.size()), file_.c_str());
    // The shortest entry, "key0" with its NUL, takes 5 bytes, hence the lower bound. All names
    // come to 168890 bytes, which fits the 1 MiB buffer but not a 16-bit count.
    EXPECT_GT(n, 20000 * 5);
    ASSERT_TRUE(WritePrivateProfileString("Many", "key0", nullptr, file_.c_str()));
    // The stored value of key0 was 0, so getting the default 5 proves that the key is gone.
    EXPECT_EQ(GetPrivateProfileInt("Many", "key0", 5, file_.c_str()), 5u);
}

TEST_F(ProfileTest, TProfileReadsAndWrites) {
    TProfile p("Settings", file_.c_str());
    EXPECT_TRUE(p.WriteInt("Count", -1));
    EXPECT_TRUE(p.WriteString("Name", "Pendulum"));
    // The file holds "-1", which the plain call would return as 65535; GetInt gives it back with
    // its sign.
    EXPECT_EQ(p.GetInt("Count"), -1) << "the 16-bit value, signed";
    EXPECT_EQ(p.GetInt("Missing", 9), 9);
    char buf[5];
    EXPECT_TRUE(p.GetString("Name", buf, sizeof buf));
    EXPECT_STREQ(buf, "Pend");
    // Without a default, a missing key is reported as false and the buffer is emptied. With one,
    // the call succeeds and copies it.
    EXPECT_FALSE(p.GetString("Missing", buf, sizeof buf));
    EXPECT_STREQ(buf, "");
    EXPECT_TRUE(p.GetString("Missing", buf, sizeof buf, "dflt"));
    EXPECT_STREQ(buf, "dflt");
    EXPECT_EQ(ReadFile(), "[Settings]\r\nCount=-1\r\nName=Pendulum\r\n");
}

}  // namespace
