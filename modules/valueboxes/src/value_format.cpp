#include "value_format.h"
#include "hostlink/value_text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace valuebox {

namespace {

// Any double is written exactly within this many digits after the point (the smallest
// subnormal has 1074), so a larger precision only adds zeros.
constexpr std::size_t kMaxPrecision = 1100;
// The longest conversion at kMaxPrecision is far below this; padding beyond the buffer by this
// margin leaves the visible text as it is.
constexpr std::size_t kWidthMargin = 1600;
constexpr std::size_t kNumberCap = 100000000;

// The cut text being built in the caller's buffer.
class TOut {
  public:
    explicit TOut(std::span<char> out) : out(out) {}

    std::size_t Room() const { return out.empty() ? 0 : out.size() - 1 - length; }
    void Append(std::string_view s) {
        const std::size_t n = std::min(s.size(), Room());
        std::copy_n(s.data(), n, out.data() + length);
        length += n;
    }
    std::size_t Finish() {
        if (!out.empty()) {
            out[length] = '\0';
        }
        return length;
    }

  private:
    std::span<char> out;
    std::size_t length = 0;
};

bool IsFloatConversion(char c) {
    return std::string_view("fFeEgGaA").find(c) != std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits at i, saturating at kNumberCap.
std::size_t ReadNumber(std::string_view f, std::size_t& i) {
    std::size_t n = 0;
    while (i < f.size() && IsDigit(f[i])) {
        n = std::min(kNumberCap, n * 10 + std::size_t(f[i] - '0'));
        ++i;
    }
    return n;
}

}  // namespace

std::size_t FormatValue(std::string_view format, double value, std::span<char> out) {
    const std::size_t nul = format.find('\0');
    if (nul != std::string_view::npos) {
        format = format.substr(0, nul);
    }
    TOut text(out);
    bool valueUsed = false;
    std::size_t i = 0;
    while (i < format.size() && text.Room() > 0) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            text.Append(format.substr(i));
            break;
        }
        text.Append(format.substr(i, percent - i));
        i = percent + 1;
        if (i < format.size() && format[i] == '%') {
            text.Append("%");
            ++i;
            continue;
        }
        // One conversion: flags, width, precision, length, the conversion character.
        std::string flags;
        while (i < format.size() &&
               std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            flags += format[i++];
        }
        const std::size_t width = ReadNumber(format, i);
        bool hasPrecision = false;
        std::size_t precision = 0;
        if (i < format.size() && format[i] == '.') {
            ++i;
            hasPrecision = true;
            precision = ReadNumber(format, i);
        }
        if (i < format.size() && (format[i] == 'l' || format[i] == 'L')) {
            ++i;
        }
        const bool usable = i < format.size() && IsFloatConversion(format[i]) && !valueUsed;
        if (!usable) {
            // Written as it stands, up to and with the character that ends it.
            const std::size_t end = std::min(format.size(), i + 1);
            text.Append(format.substr(percent, end - percent));
            i = end;
            continue;
        }
        std::string conversion = "%" + flags;
        if (width > 0) {
            conversion += std::to_string(std::min(width, out.size() + kWidthMargin));
        }
        if (hasPrecision) {
            conversion += "." + std::to_string(std::min(precision, kMaxPrecision));
        }
        const bool fixed = format[i] == 'f' || format[i] == 'F';
        const int decimals = int(hasPrecision ? std::min(precision, kMaxPrecision) : 6);
        conversion += format[i++];
        std::vector<char> number(text.Room() + 1);
        const int n = std::snprintf(number.data(), number.size(), conversion.c_str(),
                                    ShownValue(value, fixed ? decimals : -1));
        if (n > 0) {
            text.Append(
                std::string_view(number.data(), std::min(std::size_t(n), number.size() - 1)));
        }
        valueUsed = true;
    }
    return text.Finish();
}

}  // namespace valuebox
