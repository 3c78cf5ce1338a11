/*
 * Checks the conversions between code page 1251, UTF-8 and UTF-32, and the case folding of single
 * bytes and whole strings. The plain conversions put '?' in place of what they cannot map, while
 * Utf8ToCp1251Exact returns no value and can tell where it stopped. The loops over all 256 bytes
 * guard the tables as a whole; the short lists pin single characters and malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1251.h"

namespace {

using platform::Cp1251ToUnicode;
using platform::UnicodeToCp1251;

// "Привет, мир! Ёж" in code page 1251 and in UTF-8.
const std::string kCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xE6";
const std::string kUtf8 = "Привет, мир! Ёж";

TEST(Cp1251Test, CyrillicRoundTrips) {
    EXPECT_EQ(platform::Cp1251ToUtf8(kCp1251), kUtf8);
    EXPECT_EQ(platform::Utf8ToCp1251(kUtf8), kCp1251);
    EXPECT_EQ(platform::Utf8ToCp1251Exact(kUtf8), kCp1251);
    const std::u32string u = platform::Cp1251ToU32(kCp1251);
    EXPECT_EQ(u, U"Привет, мир! Ёж");
    EXPECT_EQ(platform::U32ToCp1251(u), kCp1251);
}

TEST(Cp1251Test, EveryDefinedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(b));
        // 0x98 is the one byte without a character. It decodes to the replacement character, which
        // has no byte to go back to, so it is left out of the round trip.
        if (b == 0x98) {
            EXPECT_EQ(cp, platform::kReplacementChar);
            continue;
        }
        ASSERT_NE(cp, platform::kReplacementChar) << b;
        const auto back = UnicodeToCp1251(cp);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1251Test, SelectedMappings) {
    struct {
        unsigned char byte;
        char32_t cp;
    } cases[] = {
        {0x41, U'A'},      {0x80, U'\u0402'}, {0x88, U'\u20AC'}, {0x96, U'\u2013'},
        {0xA0, U'\u00A0'}, {0xA5, U'\u0490'}, {0xA8, U'Ё'},      {0xB8, U'ё'},
        {0xB9, U'\u2116'}, {0xC0, U'А'},      {0xDF, U'Я'},      {0xE0, U'а'},
        {0xFF, U'я'},      {0xBF, U'\u0457'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1251ToUnicode(c.byte), c.cp) << int(c.byte);
    }
}

TEST(Cp1251Test, UnmappableBecomesQuestionMark) {
    EXPECT_FALSE(UnicodeToCp1251(platform::kReplacementChar).has_value());
    // The code point after the euro sign, U+20AD, has no byte in the code page.
    EXPECT_FALSE(UnicodeToCp1251(U'€' + 1).has_value());
    EXPECT_EQ(platform::U32ToCp1251(U"a\uFFFDb\u4E2Dc"), "a?b?c");
    // Undefined 0x98 goes out as U+FFFD and comes back as '?', never as 0x98.
    EXPECT_EQ(platform::Utf8ToCp1251(platform::Cp1251ToUtf8("\x98")), "?");
    EXPECT_EQ(platform::Utf8ToCp1251("x\xE4\xB8\xADy"), "x?y");

    // Starting from 99 proves that the call writes the offset. The failing character begins after
    // "ab", hence 2.
    std::size_t offset = 99;
    EXPECT_FALSE(platform::Utf8ToCp1251Exact("ab\xE4\xB8\xAD", &offset).has_value());
    EXPECT_EQ(offset, 2u);
}

TEST(Cp1251Test, InvalidUtf8IsReplacedWithoutReadingPastTheEnd) {
    struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"\xD0", "?"},              // truncated two-byte sequence
        {"a\xE2\x82", "a??"},       // truncated three-byte sequence
        {"\xC0\xAF", "??"},         // overlong
        {"\xED\xA0\x80", "???"},    // surrogate
        {"\xFF\xFE", "??"},         // never valid
        {"\xD0\x90\x80", "\xC0?"},  // stray continuation byte
    };
    // Each byte that cannot be decoded gives its own '?', so the three bytes of the surrogate give
    // three. In the last case 0xD0 0x90 is a good letter and becomes 0xC0; just the stray 0x80
    // after it is replaced. The exact form refuses the whole string in all six cases.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Utf8ToCp1251(c.in), c.out);
        EXPECT_FALSE(platform::Utf8ToCp1251Exact(c.in).has_value());
    }
}

TEST(Cp1251Test, CaseFolding) {
    EXPECT_TRUE(platform::Cp1251EqualNoCase("\xCF\xF0\xE8\xE2\xE5\xF2 World",
                                            "\xEF\xD0\xC8\xC2\xC5\xD2 wORLD"));
    EXPECT_TRUE(platform::Cp1251EqualNoCase("\xA8", "\xB8"));  // Ё ё
    EXPECT_TRUE(platform::Cp1251EqualNoCase("\xA5", "\xB4"));  // Ґ ґ
    EXPECT_FALSE(platform::Cp1251EqualNoCase("\xC0", "\xC1"));
    EXPECT_FALSE(platform::Cp1251EqualNoCase("ab", "abc"));
    // Lower case agrees with the Unicode letters for every byte, and upper undoes it.
    const auto unicodeLower = [](char32_t c) -> char32_t {
        if (c >= U'A' && c <= U'Z') {
            return c + 0x20;
        }
        if (c >= 0x0410 && c <= 0x042F) {
            return c + 0x20;
        }
        // This block keeps its small letters 0x50 higher: Ё is U+0401 and ё is U+0451.
        if (c >= 0x0400 && c <= 0x040F) {
            return c + 0x50;
        }
        return c == 0x0490 ? 0x0491 : c;
    };
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const unsigned char lo = platform::Cp1251ToLower(byte);
        EXPECT_EQ(Cp1251ToUnicode(lo), unicodeLower(Cp1251ToUnicode(byte))) << b;
        // Upper case is compared just where lowering changed the byte. For 'a', lowering gives 'a'
        // again but raising gives 'A', which would not match.
        if (lo != byte) {
            EXPECT_EQ(platform::Cp1251ToUpper(lo), byte) << b;
        }
    }
    // Characters that are not letters stay as they are.
    EXPECT_EQ(platform::Cp1251ToLower(0xB9), 0xB9);  // №
    EXPECT_EQ(platform::Cp1251ToUpper(0xB5), 0xB5);  // µ
}

}  // namespace
