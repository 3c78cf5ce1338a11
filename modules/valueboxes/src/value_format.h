// The text of a value box: a printf format with one floating-point conversion, expanded with a
// number into a buffer of fixed capacity.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace valuebox {

// Writes format, expanded with value, into out and ends it with a NUL; the text is cut to
// out.size() - 1 characters and nothing is written past out. "%%" gives "%"; the first
// conversion of f F e E g G a A (flags, width and precision as printf, an 'l' or 'L' length
// ignored) takes value as ShownValue gives it (a fixed-point one rounded a half away from zero,
// a zero without a minus sign); any other conversion, a second floating one, '*' or a conversion
// left open at the end is written as it stands. The format ends at its first NUL. Returns the
// length of the text.
std::size_t FormatValue(std::string_view format, double value, std::span<char> out);

}  // namespace valuebox
