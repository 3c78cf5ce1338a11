// Feeds arbitrary bytes to the profile readers and writers as the content of a profile file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "win/winbase.h"

namespace {

const std::string& ProfileFile() {
    static const lab_testing::TempDir dir("lab_profile_fuzz");
    static const std::string path = dir.Path("fuzz.ini").string();
    return path;
}

// The NUL-separated names of a list result.
std::vector<std::string> Split(const std::vector<char>& buf, int n) {
    std::vector<std::string> names;
    std::string cur;
    for (int i = 0; i < n; ++i) {
        if (buf[static_cast<std::size_t>(i)] == '\0') {
            names.push_back(cur);
            cur.clear();
        } else {
            cur += buf[static_cast<std::size_t>(i)];
        }
    }
    return names;
}

void Require(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& file = ProfileFile();
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        if (size > 0) {
            std::fwrite(data, 1, size, f);
        }
        std::fclose(f);
    } else {
        return 0;
    }
    const char* path = file.c_str();

    // Odd buffer sizes probe the truncation paths.
    const int sizes[] = {1, 2, 7, 4096};
    std::vector<char> buf(4096);
    for (int bufSize : sizes) {
        Require(GetPrivateProfileString(nullptr, nullptr, "", buf.data(), bufSize, path) < bufSize);
    }
    const int n = GetPrivateProfileString(nullptr, nullptr, "", buf.data(), 4096, path);
    std::vector<std::string> sections = Split(buf, n);
    if (sections.size() > 8) {
        sections.resize(8);
    }
    for (const std::string& s : sections) {
        const int k = GetPrivateProfileString(s.c_str(), nullptr, "", buf.data(), 4096, path);
        std::vector<std::string> keys = Split(buf, k);
        if (keys.size() > 8) {
            keys.resize(8);
        }
        for (const std::string& key : keys) {
            char small[5];
            Require(GetPrivateProfileString(s.c_str(), key.c_str(), "d", small, sizeof small,
                                            path) < 5);
            GetPrivateProfileInt(s.c_str(), key.c_str(), 0, path);
        }
    }

    // After a successful write the value reads back; after a deletion the default does.
    const std::string section = sections.empty() ? "Fuzz" : sections.front();
    if (WritePrivateProfileString(section.c_str(), "FuzzKey", "written", path)) {
        char back[16];
        GetPrivateProfileString(section.c_str(), "fuzzkey", "", back, sizeof back, path);
        Require(std::string(back) == "written");
        Require(WritePrivateProfileString(section.c_str(), "FuzzKey", nullptr, path));
        GetPrivateProfileString(section.c_str(), "FuzzKey", "gone", back, sizeof back, path);
        Require(std::string(back) == "gone");
    }
    WritePrivateProfileString(section.c_str(), nullptr, nullptr, path);
    return 0;
}
