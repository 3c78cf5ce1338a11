// Code page 1251 tables and conversions.
#include "platform/cp1251.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F, below 0x80 is ASCII.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Lower-case partner of each byte 0x80..0xBF (0 = not an upper-case letter).
constexpr std::array<unsigned char, 64> MakeLowerHigh() {
    std::array<unsigned char, 64> t{};
    const unsigned char pairs[][2] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
        {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
        {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
    };
    for (const auto& p : pairs) {
        // The index is the upper-case byte less 0x80, so the pair 0x80, 0x90 sets t[0] to 0x90.
        // Bytes not listed keep 0, which cannot be mistaken for a partner because every partner is
        // 0x80 or above.
        t[p[0] - 0x80] = p[1];
    }
    return t;
}
constexpr std::array<unsigned char, 64> kLowerHigh = MakeLowerHigh();

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xC0) {
        // The 64 letters run in the same order in both sets: 0xE0 gives 0x0410 + 0x20 = U+0430.
        return 0x0410 + (byte - 0xC0);
    }
    return kHigh[byte - 0x80];
}

std::optional<unsigned char> UnicodeToCp1251(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<unsigned char>(cp);
    }
    if (cp >= 0x0410 && cp <= 0x044F) {
        return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    }
    // kHigh holds U+FFFD in the slot of byte 0x98. Without this test the search below would turn a
    // replacement character into that byte instead of reporting no match.
    if (cp == kReplacementChar) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char UnicodeToCp1251Or(char32_t cp, char fallback) {
    auto b = UnicodeToCp1251(cp);
    return b ? static_cast<char>(*b) : fallback;
}

std::u32string Cp1251ToU32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(Cp1251ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string U32ToCp1251(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        out.push_back(UnicodeToCp1251Or(cp));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogate halves and values past U+10FFFF have no valid UTF-8 form, so they are replaced
    // before a length is chosen.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacementChar;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC splits into 0x2, 0x02 and 0x2C, giving the bytes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// On success pos moves past the whole sequence; on malformed input it moves by exactly one byte,
// so a caller's loop makes progress either way. At the end of the text the result is also empty,
// but pos stays put, so callers test pos against the size first.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = at(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    std::size_t len;
    char32_t cp;
    // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
    // which is below 0x80, and is refused.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte with no lead (80..BF) or a byte from F8 up cannot start a sequence.
        ++pos;
        return std::nullopt;
    }
    // The subtraction cannot wrap, since pos is known to be below the size here.
    if (text.size() - pos < len) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char b = at(pos + i);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, because the byte that broke the sequence may start a
            // good character: E2 41 fails once, then yields 'A'.
            ++pos;
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += len;
    return cp;
}

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    // Two bytes hold any Cyrillic letter; signs such as U+20AC take three, and the string then
    // grows by itself.
    out.reserve(text.size() * 2);
    for (char c : text) {
        AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        auto cp = DecodeUtf8(utf8, pos);
        // Each malformed byte costs one '?', so a text ending in the cut sequence E2 82 gives two
        // of them.
        out.push_back(cp ? UnicodeToCp1251Or(*cp) : '?');
    }
    return out;
}

// All or nothing: the first malformed sequence or character outside the code page drops the whole
// result. errorOffset may be null, counts bytes of the UTF-8 text, and is written only on failure.
std::optional<std::string> Utf8ToCp1251Exact(std::string_view utf8, std::size_t* errorOffset) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Kept because DecodeUtf8 moves pos even when it fails.
        const std::size_t start = pos;
        auto cp = DecodeUtf8(utf8, pos);
        auto b = cp ? UnicodeToCp1251(*cp) : std::nullopt;
        if (!b) {
            if (errorOffset) {
                *errorOffset = start;
            }
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

unsigned char Cp1251ToLower(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return byte + ('a' - 'A');
    }
    if (byte >= 0xC0 && byte <= 0xDF) {
        return byte + 0x20;
    }
    // The zero test leaves signs and letters that are already lower case unchanged.
    if (byte >= 0x80 && byte < 0xC0 && kLowerHigh[byte - 0x80] != 0) {
        return kLowerHigh[byte - 0x80];
    }
    return byte;
}

unsigned char Cp1251ToUpper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') {
        return byte - ('a' - 'A');
    }
    if (byte >= 0xE0) {
        return byte - 0x20;
    }
    // Searches the lower-case table backwards: 0x90 is found at index 0 and gives 0x80. The range
    // test also keeps byte 0 from matching an empty entry.
    if (byte >= 0x80 && byte < 0xC0) {
        for (std::size_t i = 0; i < kLowerHigh.size(); ++i) {
            if (kLowerHigh[i] == byte) {
                return static_cast<unsigned char>(0x80 + i);
            }
        }
    }
    return byte;
}

bool Cp1251EqualNoCase(std::string_view a, std::string_view b) {
    // Equal sizes let one index serve both texts. Folding is per byte, so 0xA8 and 0xB8 compare
    // equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Cp1251ToLower(static_cast<unsigned char>(a[i])) !=
            Cp1251ToLower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
