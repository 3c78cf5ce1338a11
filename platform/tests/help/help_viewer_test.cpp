// The help file format and WinHelp: topics by context and the contents topic, the messages for
// a missing file, a missing topic and a broken file, scrolling of a long topic, help on help
// and closing the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lab_testing/temp_dir.h"
#include "help/help_file.h"
#include "help/help_viewer.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace {

namespace fs = std::filesystem;
using platform::Utf8ToCp1251;
using platform::help::ParseError;
using platform::help::ParseHelpFile;

// Checks the help parser on strings held in memory, then the help window on a real file through
// the WinHelp call. The parser tests pass text to ParseHelpFile and look at the topics it returns,
// or at the line and reason it reports on failure. The window tests write one help file per test,
// ask WinHelp for a topic and read the result back from the page, the scroll state and the drawn
// pixels. Text in the expected results goes through Cp because the parser and the viewer hold it
// as CP1251 bytes, while the literals here are UTF-8.
std::string Cp(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---- The format ---------------------------------------------------------------------------

TEST(HelpFileTest, TopicsTitlesParagraphsAndTheContentsTopic) {
    // Line ends are mixed on purpose: CRLF first, bare LF in the last lines. The text also has an
    // indented continuation line, a doubled dot that stands for one literal dot, directives in
    // different case and a last topic with a number but no title.
    std::string text =
        Cp("; a comment\r\n"
           ".title Справка Lumetra\r\n"
           "\r\n"
           ".topic 10 Навигатор\r\n"
           "Первая строка\r\n"
           "   продолжается здесь.  \r\n"
           "\r\n"
           "..точка в начале\r\n"
           ".TOPIC 1 Содержание\r\n"
           ".Contents\r\n"
           "Текст содержания\n"
           ".topic 4294967295\n");
    ParseError error;
    auto file = ParseHelpFile(text, &error);
    // The later lines dereference file, so a failed parse has to stop the test here.
    ASSERT_TRUE(file) << error.line;
    EXPECT_EQ(file->title, Cp("Справка Lumetra"));
    ASSERT_EQ(file->topics.size(), 3u);
    const auto* nav = file->Find(10);
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->title, Cp("Навигатор"));
    ASSERT_EQ(nav->paragraphs.size(), 2u);
    // Two source lines become one paragraph: the indent and trailing blanks go, and a single space
    // joins the parts.
    EXPECT_EQ(nav->paragraphs[0], Cp("Первая строка продолжается здесь."));
    EXPECT_EQ(nav->paragraphs[1], Cp(".точка в начале"));
    ASSERT_TRUE(file->Contents());
    // Topic 10 comes first in the text, so getting 1 shows that the mark wins over the order.
    EXPECT_EQ(file->Contents()->context, 1u);
    EXPECT_EQ(file->Contents()->paragraphs.at(0), Cp("Текст содержания"));
    // 4294967295 is the largest 32-bit number and is still a valid context.
    ASSERT_TRUE(file->Find(4294967295u));
    EXPECT_TRUE(file->Find(4294967295u)->title.empty());
    EXPECT_FALSE(file->Find(2));
}

TEST(HelpFileTest, WithoutAContentsMarkTheFirstTopicIsTheContents) {
    // No error pointer is given here, so the argument is optional. Topic 7 is first but 3 is
    // lower, which tells the first topic from the lowest one.
    auto file = ParseHelpFile(".topic 7 A\nx\n.topic 3 B\ny\n");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Contents()->context, 7u);
}

TEST(HelpFileTest, AByteOrderMarkMeansUtf8) {
    // The bytes after the mark are UTF-8 and not passed through Cp, yet the parsed title must
    // equal the CP1251 form, so the parser has to convert.
    auto file = ParseHelpFile("\xEF\xBB\xBF.topic 5 Справка\nТекст\n");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->topics.at(0).title, Cp("Справка"));
    EXPECT_EQ(file->topics.at(0).paragraphs.at(0), Cp("Текст"));
}

TEST(HelpFileTest, MalformedFilesAreRejectedWithTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    // Lines count from 1. A text with no topic is reported at its last line, a repeated number or
    // a second contents mark at the later of the two places. 4294967296 is one past the largest
    // context.
    const Case cases[] = {
        {"", 1},
        {"; only a comment\n\n", 2},
        {"text before\n.topic 1 A\n", 1},
        {".topic A\n", 1},
        {".topic -1 A\n", 1},
        {".topic 4294967296 A\n", 1},
        {".topic 12x A\n", 1},
        {".topic 1 A\n.topic 2 B\n.topic 1 C\n", 3},
        {".contents\n.topic 1 A\n", 1},
        {".topic 1 A\n.contents\n.topic 2 B\n.contents\n", 4},
        {".topic 1 A\n.link 2\n", 2},
    };
    for (const Case& c : cases) {
        ParseError error;
        EXPECT_FALSE(ParseHelpFile(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.reason.empty()) << c.text;
    }
}

// A file near the size limit: every topic is kept, and a number repeated at its very end is
// found with its line.
TEST(HelpFileTest, AFileNearTheSizeLimitParsesWholeAndFindsALateRepeat) {
    constexpr std::uint32_t kTopics = 300000;
    std::string text = ".title Big\n";
    // The product wraps at 32 bits, and since the multiplier is odd, different i give different
    // products before the remainder is taken. Any two equal results would make the parse below
    // fail, so a change to kTopics or to these constants must keep the numbers distinct.
    for (std::uint32_t i = 0; i < kTopics; ++i) {
        // Numbers far apart, in no order.
        text += ".topic " + std::to_string(i * 2654435761u % 4000000007u) + " T\nx\n";
    }
    // A topic takes at most 7 + 10 + 5 = 22 bytes, so the text stays under 6.7 million bytes,
    // below the 8388608 checked here.
    ASSERT_LT(text.size(), 8u << 20);
    auto file = ParseHelpFile(text);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->topics.size(), kTopics);
    EXPECT_EQ(file->topics.back().paragraphs.at(0), "x");

    // The same expression as the loop's with i = 7, so it repeats the eighth topic's number,
    // 1401181143.
    text += ".topic " + std::to_string(7 * 2654435761u % 4000000007u) + " again\n";
    ParseError error;
    EXPECT_FALSE(ParseHelpFile(text, &error));
    EXPECT_EQ(error.line, int(2 + 2 * kTopics));
}

// ---- WinHelp ------------------------------------------------------------------------------

class WinHelpTest : public ::testing::Test {
  protected:
    // Topic 20 is written before the marked contents topic 1, so a viewer that simply took the
    // first topic would fail the contents test.
    void SetUp() override {
        std::string long_text;
        // The blank line after each sentence makes 60 separate paragraphs, enough for the page to
        // need scrolling.
        for (int i = 0; i < 60; ++i) {
            long_text += "Строка длинного раздела номер " + std::to_string(i) + ".\n\n";
        }
        // The stream is a temporary: it is closed at the end of this statement, so the file is
        // complete before a test opens it.
        std::ofstream(file_, std::ios::binary) << Cp(".title Lumetra\n"
                                                     ".topic 20 Навигатор\n"
                                                     "Навигатор показывает дерево тем.\n"
                                                     "\n"
                                                     "Двойной щелчок открывает тему.\n"
                                                     ".topic 1 Содержание\n"
                                                     ".contents\n"
                                                     "Разделы справки.\n"
                                                     ".topic 30 Длинный раздел\n")
                                               << Cp(long_text.c_str());
    }
    // Closes whatever a test left open while session_ still exists, since members are destroyed
    // after TearDown. The call also succeeds with no window open.
    void TearDown() override { WinHelp(nullptr, nullptr, HELP_QUIT, 0); }

    static const platform::help::Page& Shown() { return platform::help::ShownPage(); }
    static HWND Viewer() { return platform::help::ViewerWindow(); }
    static std::string Caption(HWND h) {
        char buffer[256] = {};
        GetWindowText(h, buffer, int(sizeof buffer));
        return buffer;
    }
    // Whether the window's client area has anything but the window colour in the band of rows.
    static bool DrawnBetween(HWND h, int top, int bottom) {
        // The strip where the scroll bar would stand is left out whether or not the bar is
        // visible, so its pixels can't pass for text. The band includes top and excludes bottom.
        RECT rc;
        GetClientRect(h, &rc);
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < rc.right - GetSystemMetrics(SM_CXVSCROLL); ++x) {
                if (platform::harness::GetWindowPixel(h, x, y) != GetSysColor(COLOR_WINDOW)) {
                    return true;
                }
            }
        }
        return false;
    }

    // The order of these members matters: dir_ refers to temp_'s path and file_ is built from
    // dir_. Being first, session_ is also destroyed last.
    platform::harness::Session session_;
    lab_testing::TempDir temp_{"help_test"};
    const fs::path& dir_ = temp_.Path();
    const std::string file_ = (dir_ / "labdesk.hlp").string();
};

TEST_F(WinHelpTest, AContextShowsItsTopicAndContentsTheContentsTopic) {
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTEXT, 20));
    // Lets pending messages run, painting among them, before the active window and the pixels are
    // read.
    platform::harness::PumpUntilIdle();
    HWND viewer = Viewer();
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_EQ(GetActiveWindow(), viewer);
    EXPECT_FALSE(Shown().message);
    EXPECT_EQ(Shown().title, Cp("Навигатор"));
    ASSERT_EQ(Shown().paragraphs.size(), 2u);
    EXPECT_EQ(Shown().paragraphs[1], Cp("Двойной щелчок открывает тему."));
    EXPECT_TRUE(Contains(Caption(viewer), "Lumetra"));
    // The title is drawn at the top and the text below it.
    EXPECT_TRUE(DrawnBetween(viewer, 8, 30));
    EXPECT_TRUE(DrawnBetween(viewer, 40, 60));
    // A greatest position of 0 means that the whole page fits.
    EXPECT_EQ(platform::help::PageScroll().max, 0);

    // The same window moves to the contents topic.
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTENTS, 0));
    platform::harness::PumpUntilIdle();
    // An equal handle shows that the open window was reused and not replaced.
    EXPECT_EQ(Viewer(), viewer);
    EXPECT_EQ(Shown().title, Cp("Содержание"));
    EXPECT_EQ(Shown().paragraphs.at(0), Cp("Разделы справки."));
}

TEST_F(WinHelpTest, AMissingTopicOrFileIsNamedInTheHelpWindow) {
    // The call still succeeds for an unknown topic: the failure is told to the user as a page with
    // its message flag set.
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTEXT, 999));
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(Viewer());
    EXPECT_TRUE(Shown().message);
    EXPECT_EQ(Shown().title, Cp("Раздел не найден"));
    ASSERT_EQ(Shown().paragraphs.size(), 1u);
    EXPECT_TRUE(Contains(Shown().paragraphs[0], Cp("нет раздела с номером 999")));
    // \xAB and \xBB are the CP1251 angle quotes. Either one beside the name is enough, so the
    // message may quote the bare name or a path that ends in it.
    EXPECT_TRUE(Contains(Shown().paragraphs[0], "\xABlabdesk.hlp") ||
                Contains(Shown().paragraphs[0], "labdesk.hlp\xBB"));
    EXPECT_TRUE(DrawnBetween(Viewer(), 8, 30));

    std::string missing = (dir_ / "nothing.hlp").string();
    ASSERT_TRUE(WinHelp(nullptr, missing.c_str(), HELP_CONTENTS, 0));
    // The page is already set when WinHelp returns, so no pumping is needed to read it.
    EXPECT_TRUE(Shown().message);
    EXPECT_EQ(Shown().title, Cp("Файл справки не найден"));
    EXPECT_TRUE(Contains(Shown().paragraphs.at(0), "\xAB" + missing + "\xBB"));

    ASSERT_TRUE(WinHelp(nullptr, nullptr, HELP_CONTEXT, 1));
    EXPECT_EQ(Shown().title, Cp("Файл справки не найден"));

    std::string broken = (dir_ / "broken.hlp").string();
    std::ofstream(broken) << ".topic 1 A\n.topic one B\n";
    ASSERT_TRUE(WinHelp(nullptr, broken.c_str(), HELP_CONTENTS, 0));
    EXPECT_EQ(Shown().title, Cp("Файл справки повреждён"));
    EXPECT_TRUE(Contains(Shown().paragraphs.at(0), Cp("строка 2")));

    ASSERT_TRUE(WinHelp(nullptr, dir_.c_str(), HELP_CONTENTS, 0));  // a directory
    EXPECT_EQ(Shown().title, Cp("Файл справки не найден"));
}

TEST_F(WinHelpTest, FileNamesAreMatchedAsTheSystemWritesThem) {
    // Another case and '\' separators find the file.
    std::string written = dir_.string() + "\\LABDESK.HLP";
    // The name on disk is lower case and the path mixes both separators, so a plain open on a
    // case-sensitive system would not find it.
    ASSERT_TRUE(WinHelp(nullptr, written.c_str(), HELP_CONTEXT, 20));
    EXPECT_FALSE(Shown().message);
    EXPECT_EQ(Shown().title, Cp("Навигатор"));

    // A bare name is found in the current directory.
    fs::path previous = fs::current_path();
    fs::current_path(dir_);
    BOOL shown = WinHelp(nullptr, "Labdesk.Hlp", HELP_CONTEXT, 1);
    // The current directory belongs to the whole process. It is put back before the assertion,
    // which would otherwise leave the test early with the directory still changed.
    fs::current_path(previous);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Shown().title, Cp("Содержание"));
}

TEST_F(WinHelpTest, ALongTopicScrollsWithItsBarAndTheKeys) {
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTEXT, 30));
    platform::harness::PumpUntilIdle();
    HWND viewer = Viewer();
    ASSERT_TRUE(viewer);
    auto scroll = platform::help::PageScroll();
    EXPECT_EQ(scroll.pos, 0);
    ASSERT_GT(scroll.max, 0);
    // Takes the viewer's first child window to be its scroll bar.
    HWND bar = GetWindow(viewer, GW_CHILD);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    RECT client, barRect;
    GetClientRect(viewer, &client);
    GetWindowRect(bar, &barRect);
    POINT barOrigin{barRect.left, barRect.top};
    // GetWindowRect gives screen coordinates, so the corner is converted before it is compared
    // with the client area.
    ScreenToClient(viewer, &barOrigin);
    EXPECT_EQ(barOrigin.x, client.right - GetSystemMetrics(SM_CXVSCROLL));

    platform::harness::KeyPress(VK_NEXT);
    platform::harness::PumpUntilIdle();
    int afterPage = platform::help::PageScroll().pos;
    EXPECT_GT(afterPage, 0);
    // The bar's own position has to follow a move made from the keyboard.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), afterPage);
    platform::harness::KeyPress(VK_UP);
    platform::harness::PumpUntilIdle();
    // One line step is 16 pixels, so the page step before it must have moved at least that far.
    EXPECT_EQ(platform::help::PageScroll().pos, afterPage - 16);
    platform::harness::KeyPress(VK_END);
    platform::harness::PumpUntilIdle();
    // The greatest position is itself reachable: it is the last scroll offset, not the height of
    // the text.
    EXPECT_EQ(platform::help::PageScroll().pos, scroll.max);
    platform::harness::KeyPress(VK_NEXT);  // no further than the end
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(platform::help::PageScroll().pos, scroll.max);
    platform::harness::KeyPress(VK_HOME);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(platform::help::PageScroll().pos, 0);

    // A short topic in the same window: no scrolling and no bar.
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTEXT, 1));
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(platform::help::PageScroll().max, 0);
    // The handle taken earlier is checked again: the bar is hidden, not shown with nothing to
    // scroll.
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(WinHelpTest, HelpOnHelpAndQuit) {
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_HELPONHELP, 0));
    platform::harness::PumpUntilIdle();
    HWND viewer = Viewer();
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(Shown().message);
    // This title is not in the file written by SetUp, so the page comes from the viewer itself.
    EXPECT_EQ(Shown().title, Cp("Как пользоваться справкой"));
    EXPECT_GE(Shown().paragraphs.size(), 2u);

    // A command that is not supported returns FALSE and leaves the open window alone.
    EXPECT_FALSE(WinHelp(nullptr, file_.c_str(), HELP_KEY, 0));
    EXPECT_TRUE(IsWindow(viewer));

    EXPECT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_QUIT, 0));
    // The window is gone as soon as the call returns, without pumping messages.
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_FALSE(Viewer());
    EXPECT_TRUE(WinHelp(nullptr, nullptr, HELP_QUIT, 0));  // nothing open: nothing to do

    // Esc closes it too.
    ASSERT_TRUE(WinHelp(nullptr, file_.c_str(), HELP_CONTENTS, 0));
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(Viewer());
    platform::harness::KeyPress(VK_ESCAPE);
    platform::harness::PumpUntilIdle();
    EXPECT_FALSE(Viewer());
}

}  // namespace
