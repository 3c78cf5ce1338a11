// The statements file: finding a statement by number in well-formed and malformed files.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "problem/statements_file.h"

namespace {

using platform::Utf8ToCp1251;

const std::string kFile = Utf8ToCp1251(
    "; Условия задач\r\n"
    "вступление без номера\r\n"
    ".problem 1\r\n"
    "\r\n"
    "Тело брошено вверх со скоростью 10 м/с.\r\n"
    "; комментарий внутри\r\n"
    "Найдите высоту подъёма.\r\n"
    "\r\n"
    ".problem 2\r\n"
    "Вторая задача.\r\n"
    ".problem 1\r\n"
    "Повтор первой.\r\n"
    ".problem 7");

TEST(FindStatement, FindsTheTextOfANumber) {
    EXPECT_EQ(FindStatement(kFile, 1), Utf8ToCp1251("Тело брошено вверх со скоростью 10 м/с.\n"
                                                    "Найдите высоту подъёма."));
    EXPECT_EQ(FindStatement(kFile, 2), Utf8ToCp1251("Вторая задача."));
}

TEST(FindStatement, MissingOrEmptyStatementsAreNotFound) {
    EXPECT_FALSE(FindStatement(kFile, 3));
    EXPECT_FALSE(FindStatement(kFile, 7));  // a header with no text
    EXPECT_FALSE(FindStatement(kFile, 0));
    EXPECT_FALSE(FindStatement(kFile, -1));
    EXPECT_FALSE(FindStatement("", 1));
}

TEST(FindStatement, ReadsUtf8AfterAByteOrderMark) {
    const std::string utf8 = "\xEF\xBB\xBF.problem 4\nСила тока 2 А.\n";
    EXPECT_EQ(FindStatement(utf8, 4), Utf8ToCp1251("Сила тока 2 А."));
    // Without the mark the same bytes are code page 1251 as they are.
    EXPECT_EQ(FindStatement(utf8.substr(3), 4), std::string("Сила тока 2 А."));
}

TEST(FindStatement, MalformedFilesGiveNothingOrTheWellFormedPart) {
    struct Case {
        std::string bytes;
        int number;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {".problem\nтекст\n", 0, std::nullopt},     // header without a number
        {".problem x1\nтекст\n", 1, std::nullopt},  // unreadable number
        {".problem 1x\nтекст\n", 1, std::nullopt},
        {".problem 99999999999\nтекст\n", -1, std::nullopt},  // out of range
        {".problems 1\nтекст\n", 1, std::nullopt},            // another word
        {".problem 1\n\n  \n\t\n", 1, std::nullopt},          // blanks only
        {".problem x\nплохой\n.problem 5\nхороший\n", 5, "хороший"},
        {"  .problem 5  \r\nс пробелами\r\n", 5, "с пробелами"},
        {std::string(".problem 6\n\0\x01\xFF\n", 14), 6, std::string("\0\x01\xFF", 3)},
        {"\xEF\xBB\xBF.problem 8\n\xC3\x28\n", 8, "?("},  // bad UTF-8 after the mark
        {".problem 9", 9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FindStatement(c.bytes, c.number), c.text);
    }
}

}  // namespace
