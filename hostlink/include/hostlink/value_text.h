// Read-out texts: a value written through a C format as people round it.
#pragma once

#include <string>

// value rounded to the given number of decimals, a half away from zero (0.25 -> 0.3,
// -0.25 -> -0.3); a decimal half that the double holds only approximately (1.005) counts as a
// half too, since the value is first taken to 15 significant digits. Values that need no
// rounding at that many decimals, and non-finite ones, are returned as they are.
double RoundHalfAway(double value, int decimals);

// value as a read-out shows it: rounded by RoundHalfAway at decimals (none when decimals < 0)
// and without a sign when that makes it zero, so "-0.00" is never shown.
double ShownValue(double value, int decimals);

// The format (at most 255 characters written) with value in its first conversion; a fixed-point
// conversion (%f, %lf with or without a precision) gets the value rounded by RoundHalfAway at its
// precision, so a read-out never shows 0.25 as "0.2"; a value shown as zero has no minus sign.
// Other conversions (%e, %g) get the value as it is, but a zero without its sign.
std::string FormatValueText(const std::string& format, double value);

// The format (at most 255 characters written) with a count in its first conversion (%d, %i).
std::string FormatValueText(const std::string& format, int value);
