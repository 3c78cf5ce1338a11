// The text of a value in a format of one double conversion (the element labels and the meter
// readings): a value that the format shows as zero is written without a minus sign.
#pragma once

#include <string>

std::string FormatReValue(const std::string& format, double value);
