#include "hostlink/string_helpers.h"

#include <cstring>

#include "owl/module.h"

std::string GetStartDir(const char* path) {
    if (!path) {
        return std::string();
    }
    const char* last = nullptr;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/') {
            last = p;
        }
    }
    return last ? std::string(path, last + 1) : std::string();
}

std::string& TmpString(int id, TModule* module) {
    static std::string buffer;
    buffer.clear();
    if (module && id >= 0 && id <= 0xFFFF) {
        char text[256];
        const int n = module->LoadString(static_cast<unsigned>(id), text, sizeof text);
        if (n > 0) {
            buffer.assign(text, static_cast<std::size_t>(n));
        }
    }
    return buffer;
}
