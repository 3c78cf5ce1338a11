// The input script of simshot: commands, arguments, keys and the errors it reports.
#include <gtest/gtest.h>

#include "shot_script.h"
#include "win/windows.h"

namespace {

using simshot::ParseKey;
using simshot::ParseShotScript;
using simshot::TShotCommand;
using K = TShotCommand::TKind;
using B = TShotCommand::TButton;

// The commands must come to twelve: two from the first line, none from the comment line, one
// double click, down and up, three keys, three of step and wait, and one type.
TEST(ShotScript, CommandsOnLinesAndBetweenSemicolons) {
    const auto s = ParseShotScript(
        "move 10 20; click 30 40 right\n"
        "# a comment\n"
        "  dblclick 1 2  # trailing comment\n"
        "down -3 0x10 middle;up 5 6\n"
        "key tab; keydown shift; keyup f12\n"
        "step; step 7; wait 250\n"
        "type Привет; мир\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.commands.size(), 12u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, K::Move);
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[0].y, 20);
    EXPECT_EQ(c[1].kind, K::Click);
    EXPECT_EQ(c[1].button, B::Right);
    EXPECT_EQ(c[2].kind, K::DoubleClick);
    EXPECT_EQ(c[2].button, B::Left);
    EXPECT_EQ(c[3].kind, K::Down);
    EXPECT_EQ(c[3].x, -3);
    // Hexadecimal numbers are read as well as decimal ones, so 0x10 becomes 16.
    EXPECT_EQ(c[3].y, 16);
    EXPECT_EQ(c[3].button, B::Middle);
    EXPECT_EQ(c[4].kind, K::Up);
    EXPECT_EQ(c[5].key, unsigned(VK_TAB));
    EXPECT_EQ(c[6].kind, K::KeyDown);
    EXPECT_EQ(c[6].key, unsigned(VK_SHIFT));
    EXPECT_EQ(c[7].key, unsigned(VK_F1 + 11));
    EXPECT_EQ(c[8].kind, K::Step);
    // A step without a number means one step.
    EXPECT_EQ(c[8].count, 1);
    EXPECT_EQ(c[9].count, 7);
    EXPECT_EQ(c[10].kind, K::Wait);
    EXPECT_EQ(c[10].count, 250);
    EXPECT_EQ(c[11].kind, K::Type);
    // The text of a type command runs to the end of its line, semicolons included, in cp1251.
    EXPECT_EQ(c[11].text, "\xcf\xf0\xe8\xe2\xe5\xf2; \xec\xe8\xf0");
}

// A single digit is the key of that character, so "7" gives '7' (0x37), while "13" is taken as the
// code 13. Letters and names match in either case, and a letter gives its capital's code.
TEST(ShotScript, KeysByNameLetterAndCode) {
    const struct {
        const char* key;
        unsigned vk;
    } cases[] = {{"enter", VK_RETURN}, {"ESC", VK_ESCAPE}, {"pgdn", VK_NEXT},
                 {"f1", VK_F1},        {"a", 'A'},         {"Z", 'Z'},
                 {"7", '7'},           {"0x41", 0x41},     {"13", 13}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ParseKey(c.key).has_value()) << c.key;
        EXPECT_EQ(*ParseKey(c.key), c.vk) << c.key;
    }
    // These lie just outside what is accepted: f1 to f12 for function keys and 1 to 255 for codes.
    for (const char* bad : {"f13", "f0", "nokey", "0x0", "256", "-1", ""}) {
        EXPECT_FALSE(ParseKey(bad).has_value()) << bad;
    }
}

TEST(ShotScript, ErrorsNameTheLineAndDropTheScript) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"jump 1 2", "line 1: unknown command 'jump'"},
        {"move 1\n", "line 1: move needs X Y"},
        {"step\nclick 1 2 sideways", "line 2: click: bad button 'sideways'"},
        {"move 1 2 3", "line 1: move needs X Y"},
        {"move 1 99999", "line 1: move: bad point"},
        {"key", "line 1: key needs one key"},
        {"key hyper", "line 1: key: unknown key 'hyper'"},
        {"wait", "line 1: wait needs MS"},
        {"step -2", "line 1: step: bad count '-2'"},
        {"step 1 2", "line 1: step takes at most one count"},
        {"type", "line 1: type needs a text"},
    };
    for (const auto& c : cases) {
        const auto s = ParseShotScript(c.script);
        EXPECT_EQ(s.error, c.error) << c.script;
        EXPECT_TRUE(s.commands.empty()) << c.script;
    }
    // A script with nothing to do is valid: empty commands between separators and comment lines
    // are skipped without an error.
    EXPECT_EQ(ParseShotScript("").error, "");
    EXPECT_TRUE(ParseShotScript(" ;; \n#x\n").commands.empty());
}

}  // namespace
