// The environment: profile settings read through real INI files and clamped, the colour sets,
// the count of TEnvironment objects, the font file and the shared fonts, and the string helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/test_resource_ids.h"
#include "hostlink/colour.h"
#include "hostlink/display_settings.h"
#include "hostlink/environment.h"
#include "hostlink/run_settings.h"
#include "hostlink/string_helpers.h"
#include "hostlink/text_subsystem.h"
#include "lab_testing/temp_dir.h"
#include "owl/gdiobjec.h"
#include "platform/fonts.h"
#include "platform/harness.h"
#include "test_module.h"
#include "win/windows.h"

namespace {

namespace fs = std::filesystem;

// Each INI text written through WriteDefaultIni and WriteWinIni starts with this header, so
// callers pass bare "key=value\n" lines. The name has to match the one WinIniInt gives to
// GetProfileInt, or reading back would yield its -12345 default.
constexpr const char* kSection = "[Customize ZRN Simulations]\n";

// A start directory of its own with DEFAULT.INI and a system profile.
class Environment : public ::testing::Test {
  protected:
    // The variable is set before a test body builds its TEnvironment, so profile reads and writes
    // land in WIN.INI inside the temporary directory. Neither INI file is created here, and no
    // file exists at programPath.
    void SetUp() override {
        winIni = dir / "WIN.INI";
        setenv("LAB_WIN_INI", winIni.c_str(), 1);
        programPath = (dir / "labdesk").string();
    }
    // Without this, later tests in the same process would inherit a path into a directory that is
    // already gone.
    void TearDown() override { unsetenv("LAB_WIN_INI"); }

    // The temporary stream truncates the old file and closes at the end of the statement, so the
    // new text is on disk before the next read.
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }
    // A missing file reads as an empty string, not as an error.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteDefaultIni(const std::string& entries) {
        Write(dir / "DEFAULT.INI", kSection + entries);
    }
    void WriteWinIni(const std::string& entries) { Write(winIni, kSection + entries); }
    // Called only by tests that need the faces; the others run with no font file in the start
    // directory.
    void CopyFontFile() {
        fs::copy_file(LAB_FONT_FILE, dir / "scenekit.FON", fs::copy_options::overwrite_existing);
    }
    // The odd default tells a key that was never written from one written as 0 or 1.
    int WinIniInt(const char* key) {
        return int(GetProfileInt("Customize ZRN Simulations", key, -12345));
    }

    // Order matters here: dir is a reference into temp, so temp must be declared first. Members
    // are destroyed in reverse, so the directory goes before the session does.
    platform::harness::Session session;
    lab_testing::TempDir temp{"hostlink-env"};
    const fs::path& dir = temp.Path();
    fs::path winIni;
    std::string programPath;
};

// One row of the table: the entries for the two files, without the section header, then the values
// expected in the static fields.
struct SettingsCase {
    const char* defaultIni;
    const char* winIni;
    int colorSet;
    int buttonStyle;
    int enableCBBitmaps;
    int buttonFont;
    int barChartStyle;
    unsigned speed;
    int pseudoPassedTicks;
};

// Speed is limited to 10..80 as an unsigned number: 5 becomes 10 and 200 becomes 80, while -1
// counts as a very large value and also becomes 80, not 10.
TEST_F(Environment, ProfileValuesAreClampedAsSixteenBitIntegers) {
    // Values out of range do not go to the nearest limit: colorSet 5 and -1 both give 0, while
    // barChartStyle 2 and -1 both give 1. buttonFont=5 and pseudoPassedTicks=-3 come through
    // unchanged, and the text "abc" reads as 0.
    const SettingsCase cases[] = {
        {"", "", 0, 0, 1, 0, 1, 20, 1},
        {"colorSet=1\n", "speed=5\n", 1, 0, 1, 0, 1, 10, 1},
        {"colorSet=5\nbuttonStyle=3\n", "speed=200\n", 0, 0, 1, 0, 1, 80, 1},
        {"colorSet=-1\nbuttonStyle=-1\n", "speed=-1\n", 0, 0, 1, 0, 1, 80, 1},
        {"colorSet=2\nbuttonStyle=1\n", "speed=45\n", 0, 1, 1, 0, 1, 45, 1},
        {"barChartStyle=2\nenableCBBitmaps=7\n", "speed=70000\n", 0, 0, 1, 0, 1, 80, 1},
        {"barChartStyle=0\nenableCBBitmaps=0\n", "speed=10\n", 0, 0, 0, 0, 0, 10, 1},
        {"barChartStyle=-1\nbuttonFont=5\n", "pseudoPassedTicks=-3\n", 0, 0, 1, 5, 1, 20, -3},
        {"buttonFont=2\ncolorSet=abc\n", "speed=80\n", 0, 0, 1, 2, 1, 80, 1},
    };
    // Both files are rewritten in each round, so the speed written back by the previous round
    // cannot leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.defaultIni) + " | " + c.winIni);
        WriteDefaultIni(c.defaultIni);
        WriteWinIni(c.winIni);
        {
            // The inner scope ends the object's life before WIN.INI is checked, since the
            // destructor does the writing. It also brings the count back to 0, without which the
            // next round's constructor would read nothing.
            TEnvironment env(programPath.c_str());
            EXPECT_EQ(TColour::customColorsSet, c.colorSet);
            EXPECT_EQ(TButtonStyle::style, c.buttonStyle);
            EXPECT_EQ(TButtonStyle::enableCBBitmaps, c.enableCBBitmaps);
            EXPECT_EQ(TButtonStyle::buttonFont, c.buttonFont);
            EXPECT_EQ(TBarChartStyle::style, c.barChartStyle);
            EXPECT_EQ(TSCCustomValues::speed, c.speed);
            EXPECT_EQ(TSCCustomValues::pseudoPassedTicks, c.pseudoPassedTicks);
        }
        // The clamped speed is what goes back.
        EXPECT_EQ(WinIniInt("speed"), int(c.speed));
    }
}

// With neither file present each setting falls back on its built-in default, the same values that
// the table above gets from two empty sections.
TEST_F(Environment, MissingProfilesGiveTheDefaults) {
    TEnvironment env(programPath.c_str());
    EXPECT_EQ(TSCCustomValues::speed, 20u);
    EXPECT_EQ(TSCCustomValues::pseudoPassedTicks, 1);
    EXPECT_EQ(TSCCustomValues::periodOfUpdating, 1000);
    EXPECT_EQ(TSCCustomValues::isRunningAll, 1);
    EXPECT_EQ(TSCCustomValues::isRunningIcons, 1);
    EXPECT_EQ(TColour::bkg, TColor(255, 255, 255));
    EXPECT_FALSE(fs::exists(dir / "DEFAULT.INI"));  // display settings are never written
}

// The start path keeps its trailing separator, so file names are appended directly: a program at
// /tmp/x/labdesk gives /tmp/x/ and /tmp/x/CACHE.INI. None of these files has to exist.
TEST_F(Environment, PathsComeFromTheProgramsDirectory) {
    TEnvironment env(programPath.c_str());
    const std::string start = dir.string() + "/";
    EXPECT_EQ(TEnvironment::startPath, start);
    EXPECT_EQ(TEnvironment::commonHlpFullName, start + "simcontrol.HLP");
    EXPECT_EQ(TEnvironment::defaultIniFullName, start + "DEFAULT.INI");
    EXPECT_EQ(TEnvironment::cacheIniFullName, start + "CACHE.INI");
}

// The dark set is picked by DEFAULT.INI at construction; the later switches go through
// SetCustomColorsSet, which changes the same static colours in place. That is why pointers to them
// stay good for the whole test.
TEST_F(Environment, ColourSetsFromTheLibrarysResources) {
    WriteDefaultIni("colorSet=1\n");
    TEnvironment env(programPath.c_str());
    EXPECT_EQ(TColour::bkg, TColor(0, 0, 0));
    EXPECT_EQ(TColour::frg, TColor(255, 255, 255));
    EXPECT_EQ(TColour::blue, TColor(0, 255, 255));
    EXPECT_EQ(TColour::yellow, TColor(255, 255, 0));
    EXPECT_EQ(TColour::disabledBox, TColor(192, 192, 192));
    EXPECT_EQ(TColour::red, TColor(255, 0, 0));

    // light[i] is the expected value of *ordered[i], so the two arrays must keep the same order
    // and length. Entry 4, for example, pairs (0, 0, 255) with TColour::blue.
    const TColor light[] = {{255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {0, 0, 0},
                            {0, 0, 255},     {0, 128, 0},     {128, 128, 128}, {0, 0, 0},
                            {128, 128, 128}, {128, 128, 128}, {128, 128, 128}, {192, 192, 192}};
    TColour::SetCustomColorsSet(0);
    const TColor* ordered[] = {&TColour::bkg,         &TColour::bkGray,     &TColour::frGray,
                               &TColour::frg,         &TColour::blue,       &TColour::green,
                               &TColour::yellow,      &TColour::enabledBtn, &TColour::disabledBtn,
                               &TColour::disabledBox, &TColour::hidden,     &TColour::host};
    for (std::size_t i = 0; i < std::size(light); ++i) {
        EXPECT_EQ(*ordered[i], light[i]) << i;
    }

    // Set 2 repeats set 1; a set no resource holds falls back to the light one.
    auto snapshot = [&] {
        // Values are copied, not pointers: the next SetCustomColorsSet overwrites the static
        // colours, and comparing pointers would only compare set 2 with itself.
        std::vector<COLORREF> v;
        for (const TColor* c : ordered) {
            v.push_back(*c);
        }
        return v;
    };
    TColour::SetCustomColorsSet(1);
    const auto dark = snapshot();
    TColour::SetCustomColorsSet(2);
    EXPECT_EQ(snapshot(), dark);
    EXPECT_EQ(TColour::customColorsSet, 2);
    // The fallback also changes the stored number: 7 is kept as 0, while 2 above stays 2 although
    // its colours equal those of set 1.
    TColour::SetCustomColorsSet(7);
    EXPECT_EQ(TColour::customColorsSet, 0);
    EXPECT_EQ(TColour::bkg, TColor(255, 255, 255));
}

TEST_F(Environment, GetCustomColorMapsIndexesAndFallsBackToHost) {
    WriteDefaultIni("colorSet=1\n");
    TEnvironment env(programPath.c_str());
    // The expected colour is a pointer, so it is read from the set in force when the comparison
    // runs. Index 7 is host itself; 12 and -1 lie just outside the range and give host too.
    const struct {
        int index;
        const TColor* colour;
    } cases[] = {
        {0, &TColour::bkg},         {1, &TColour::bkGray},       {2, &TColour::frGray},
        {3, &TColour::frg},         {4, &TColour::blue},         {5, &TColour::green},
        {6, &TColour::yellow},      {7, &TColour::host},         {8, &TColour::enabledBtn},
        {9, &TColour::disabledBtn}, {10, &TColour::disabledBox}, {11, &TColour::hidden},
        {12, &TColour::host},       {-1, &TColour::host},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCustomColor(c.index), *c.colour) << c.index;
    }
    // If these two colours were equal, a lookup that wrongly fell back to host for index 8 would
    // still pass the table above.
    EXPECT_NE(GetCustomColor(8), GetCustomColor(7));  // enabledBtn black, host grey
}

TEST_F(Environment, OnlyTheFirstObjectReadsAndOnlyTheLastWrites) {
    WriteWinIni("speed=30\nperiodOfUpdating=500\n");
    // Heap objects let the test choose the order of destruction: the object that read the profile
    // goes first, so the one that writes it is not the one that read it.
    auto first = std::make_unique<TEnvironment>(programPath.c_str());
    EXPECT_EQ(TEnvironment::refs, 1);
    EXPECT_EQ(TSCCustomValues::speed, 30u);

    // The second constructor reads nothing: neither these files nor its own path.
    WriteDefaultIni("colorSet=1\n");
    WriteWinIni("speed=50\n");
    // Kept to compare the whole file after first.reset(), which must leave it untouched while
    // another object still lives.
    const std::string before = Read(winIni);
    auto second = std::make_unique<TEnvironment>("/elsewhere/labdesk");
    EXPECT_EQ(TEnvironment::refs, 2);
    EXPECT_EQ(TSCCustomValues::speed, 30u);
    EXPECT_EQ(TColour::customColorsSet, 0);
    EXPECT_EQ(TEnvironment::startPath, dir.string() + "/");
    EXPECT_NE(TEnvironment::textSubsystem, nullptr);

    // These changes live only in memory until the last object goes; speed 60 then replaces the 50
    // in the file.
    TSCCustomValues::SetSpeed(60);
    TSCCustomValues::isRunningIcons = 0;
    first.reset();
    EXPECT_EQ(TEnvironment::refs, 1);
    EXPECT_EQ(Read(winIni), before);
    EXPECT_NE(TTextSubsystem::nnFont, nullptr);

    // The count reaches 0 here, so this one call writes the settings, removes the text subsystem
    // and sets the shared font pointers back to null.
    second.reset();
    EXPECT_EQ(TEnvironment::refs, 0);
    EXPECT_EQ(TEnvironment::textSubsystem, nullptr);
    EXPECT_EQ(TTextSubsystem::nnFont, nullptr);
    EXPECT_EQ(WinIniInt("speed"), 60);
    EXPECT_EQ(WinIniInt("pseudoPassedTicks"), 1);
    // The rewritten WIN.INI held only speed=50, so this 500 comes from the value the first
    // constructor read into memory.
    EXPECT_EQ(WinIniInt("periodOfUpdating"), 500);
    EXPECT_EQ(WinIniInt("isRunningAll"), 1);
    EXPECT_EQ(WinIniInt("isRunningIcons"), 0);
}

bool HasFace(const std::string& face) {
    for (const auto& f : platform::fonts::RegisteredFaces()) {
        if (f == face) {
            return true;
        }
    }
    return false;
}

// The faces that CopyFontFile's font file supplies; the tests use them to see whether the file is
// registered.
const char* const kFaces[] = {"scenekit native", "scenekit symbol", "scenekit scale",
                              "scenekit button native", "scenekit button symbol"};

// A top-level window that counts WM_FONTCHANGE.
struct FontChangeCounter {
    // Static because the window procedure is a lambda without captures and has no object to reach.
    // The constructor resets it, so each test counts from zero, and only one counter may be in use
    // at a time.
    static inline int count = 0;
    HWND hwnd = nullptr;

    FontChangeCounter() {
        count = 0;
        WNDCLASS wc{};
        wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
            if (msg == WM_FONTCHANGE) {
                ++count;
            }
            return DefWindowProc(h, msg, wp, lp);
        };
        wc.lpszClassName = "FontChangeCounter";
        RegisterClass(&wc);
        hwnd = CreateWindow("FontChangeCounter", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                            nullptr, nullptr);
    }
    ~FontChangeCounter() { DestroyWindow(hwnd); }
};

TEST_F(Environment, FontFileIsRegisteredByTheFirstAndRemovedByTheLast) {
    CopyFontFile();
    // Created before the first TEnvironment so that it sees the constructor's notice. The counts
    // are read without pumping messages, so the notice must have arrived by the time the
    // constructor or destructor returns.
    FontChangeCounter windows;
    for (const char* face : kFaces) {
        // A face left over from elsewhere would make the checks below prove nothing, so the test
        // stops here.
        ASSERT_FALSE(HasFace(face)) << face;
    }
    {
        TEnvironment first(programPath.c_str());
        EXPECT_EQ(FontChangeCounter::count, 1);
        for (const char* face : kFaces) {
            EXPECT_TRUE(HasFace(face)) << face;
        }
        // The notices go 1, 1, 2: the second object adds none, and at the closing brace second is
        // destroyed before first, so the font is removed only when the count falls to 0.
        TEnvironment second(programPath.c_str());
        EXPECT_EQ(FontChangeCounter::count, 1);
    }
    EXPECT_EQ(FontChangeCounter::count, 2);
    for (const char* face : kFaces) {
        EXPECT_FALSE(HasFace(face)) << face;
    }
}

TEST_F(Environment, MissingFontFileStillGivesFontsAndNoRemovalNotice) {
    FontChangeCounter windows;
    {
        TEnvironment env(programPath.c_str());
        EXPECT_EQ(FontChangeCounter::count, 1);  // told even though registering failed
        EXPECT_NE(TTextSubsystem::nbFont, nullptr);
        EXPECT_NE(TTextSubsystem::btn2SymbolFont, nullptr);
    }
    // Nothing was registered, so the destructor has nothing to remove and sends no second notice.
    EXPECT_EQ(FontChangeCounter::count, 1);
}

// font points at the static pointer variable, not at the font. A table can thus be built before
// any TEnvironment exists and be used again after the fonts have been recreated.
struct FontCase {
    TFont* const* font;
    const char* face;
    int height;
    int weight;
};

// A failed ASSERT leaves only this function, not the calling test. In a LOGFONT a positive height
// is the cell height, and width 0 leaves the width to the font mapper.
void ExpectFonts(const std::vector<FontCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        ASSERT_NE(*c.font, nullptr);
        LOGFONT lf{};
        ASSERT_TRUE((*c.font)->GetObject(lf));
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic, 0);
        EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    }
}

// Seven fonts stay the same for each setting and only the four button fonts follow it: 0 and 1
// differ in weight, 400 against 700, while 2 changes to the button faces at height 10.
TEST_F(Environment, SharedFontsFollowTheButtonFontSetting) {
    using T = TTextSubsystem;
    const std::vector<FontCase> common = {
        {&T::nbFont, "scenekit native", 16, 700},   {&T::nnFont, "scenekit native", 12, 700},
        {&T::niFont, "scenekit native", 8, 400},    {&T::sbFont, "scenekit symbol", 16, 700},
        {&T::snFont, "scenekit symbol", 12, 700},   {&T::siFont, "scenekit symbol", 8, 400},
        {&T::scaleFont, "scenekit scale", 11, 400},
    };
    const struct {
        const char* setting;
        std::vector<FontCase> buttons;
    } cases[] = {
        {"buttonFont=0\n",
         {{&T::btnNativeFont, "Arial", 14, 400},
          {&T::btn2NativeFont, "Arial", 14, 400},
          {&T::btnSymbolFont, "scenekit symbol", 14, 400},
          {&T::btn2SymbolFont, "scenekit symbol", 14, 400}}},
        {"buttonFont=1\n",
         {{&T::btnNativeFont, "Arial", 14, 700},
          {&T::btn2NativeFont, "Arial", 14, 700},
          {&T::btnSymbolFont, "scenekit symbol", 14, 700},
          {&T::btn2SymbolFont, "scenekit symbol", 14, 700}}},
        {"buttonFont=2\n",
         {{&T::btnNativeFont, "scenekit button native", 10, 700},
          {&T::btn2NativeFont, "scenekit button native", 10, 700},
          {&T::btnSymbolFont, "scenekit button symbol", 10, 700},
          {&T::btn2SymbolFont, "scenekit button symbol", 10, 700}}},
    };
    CopyFontFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        WriteDefaultIni(c.setting);
        // Destroyed at the end of each round, so the next constructor is again the first and reads
        // the new buttonFont.
        TEnvironment env(programPath.c_str());
        ExpectFonts(common);
        ExpectFonts(c.buttons);
        // The second fonts are fonts of their own, never the same object.
        EXPECT_NE(T::btn2NativeFont, T::btnNativeFont);
        // Handles are compared as well, because two different TFont objects could still wrap one
        // GDI font.
        EXPECT_NE(T::btn2SymbolFont->GetHandle(), T::btnSymbolFont->GetHandle());
    }
}

// A null path is counted like any other: refs goes to 1 and back to 0, and the start path is the
// empty string that GetStartDir gives for null.
TEST_F(Environment, NullProgramPathGivesAnEmptyStartDirectory) {
    {
        TEnvironment env(nullptr);
        EXPECT_EQ(TEnvironment::refs, 1);
        EXPECT_EQ(TEnvironment::startPath, "");
    }
    EXPECT_EQ(TEnvironment::refs, 0);
}

// No fixture is needed, as only static values are touched. The argument is unsigned, so a caller's
// -1 arrives as 0xFFFFFFFF and ends at 80.
TEST(SpeedSetting, ClampedToTenToEighty) {
    const struct {
        unsigned in, out;
    } cases[] = {{0, 10},  {9, 10},  {10, 10},    {45, 45},
                 {80, 80}, {81, 80}, {65535, 80}, {0xFFFFFFFFu, 80}};
    for (const auto& c : cases) {
        TSCCustomValues::SetSpeed(c.in);
        EXPECT_EQ(TSCCustomValues::GetSpeed(), c.out) << c.in;
    }
    // The static speed outlives this test, so the default is put back for those that follow.
    TSCCustomValues::SetSpeed(20);
}

// Both kinds of slash count and the last of either wins: "C:\\LAB/sub\\labdesk" is cut after
// "sub\\". A bare file name, an empty path and null all give an empty string.
TEST(StartDir, UpToAndIncludingTheLastSeparator) {
    const struct {
        const char* path;
        const char* dir;
    } cases[] = {
        {"C:\\LAB\\labdesk.exe", "C:\\LAB\\"},
        {"labdesk.exe", ""},
        {"/opt/lab/labdesk", "/opt/lab/"},
        {"C:\\LAB/sub\\labdesk", "C:\\LAB/sub\\"},
        {"lab/", "lab/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetStartDir(c.path), c.dir) << c.path;
    }
    EXPECT_EQ(GetStartDir(nullptr), "");
}

// TmpString returns a reference to one shared string, so a caller who needs the text past the next
// call must copy it.
TEST(SharedString, NextCallOverwritesTheBuffer) {
    std::string& first = TmpString(IDS_FIRST, TestModule());
    EXPECT_EQ(first, "first");
    std::string& second = TmpString(IDS_SECOND, TestModule());
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, "\xE2\xF2\xEE\xF0\xEE\xE9");  // "второй" in code page 1251
    // A failed lookup empties the buffer and does not leave the previous text there. An unknown
    // id, a null module and id -1 all behave this way.
    EXPECT_EQ(TmpString(IDS_SECOND + 50, TestModule()), "");
    EXPECT_EQ(TmpString(IDS_FIRST, nullptr), "");
    EXPECT_EQ(TmpString(-1, TestModule()), "");
}

}  // namespace
