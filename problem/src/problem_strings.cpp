/*
 * Loads string resources from the module that contains this code, found through the address of a
 * constant in it.
 */
#include "problem_strings.h"

#include "platform/module_address.h"
#include "win/winresource.h"

namespace {
const int kAnchor = 0;
}

std::string ProblemString(unsigned id) {
    // Longer strings are cut to 255 characters.
    char buffer[256];
    const int n = ::LoadString(platform::ModuleOfAddress(&kAnchor), id, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}
