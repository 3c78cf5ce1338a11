// Code page 1251 (Cyrillic) <-> Unicode and UTF-8. The undefined byte 0x98 reads as U+FFFD;
// characters without a code page 1251 form become '?'.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point of one byte.
char32_t Cp1251ToUnicode(unsigned char byte);
// The byte of one code point, or nothing when it has no code page 1251 form.
std::optional<unsigned char> UnicodeToCp1251(char32_t cp);
// Like UnicodeToCp1251 with '?' for an unmappable code point.
char UnicodeToCp1251Or(char32_t cp, char fallback = '?');

std::u32string Cp1251ToU32(std::string_view text);
std::string U32ToCp1251(std::u32string_view text);

std::string Cp1251ToUtf8(std::string_view text);
// Invalid UTF-8 sequences and unmappable characters become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// Nothing when the input is not valid UTF-8 or holds a character without a code page 1251 form;
// errorOffset then receives the byte offset of the offending sequence.
std::optional<std::string> Utf8ToCp1251Exact(std::string_view utf8,
                                             std::size_t* errorOffset = nullptr);

// Decodes one UTF-8 sequence at text[pos]; advances pos. Invalid input yields nothing and
// advances pos by one byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

// Case mapping of the letters of code page 1251 (ASCII and Cyrillic); other bytes unchanged.
unsigned char Cp1251ToLower(unsigned char byte);
unsigned char Cp1251ToUpper(unsigned char byte);
bool Cp1251EqualNoCase(std::string_view a, std::string_view b);

}  // namespace platform
