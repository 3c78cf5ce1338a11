// Texts of the problem library's own resources.
#pragma once

#include <string>

// The string of that id from the library's module (code page 1251); empty when missing.
std::string ProblemString(unsigned id);
