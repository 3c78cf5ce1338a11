// TProfile over the profile functions.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "owl/profile.h"
#include "win/winbase.h"

// Wraps the profile API in an object that fixes a section and a file for its lifetime. The
// constructor copies both names, and a null file switches every call to the system profile
// functions. Writes of numbers go through WriteString as decimal text.
TProfile::TProfile(const char* section, const char* file)
    : section_(section ? section : ""), file_(file ? file : ""), system_(file == nullptr) {}

int TProfile::GetInt(const char* key, int defaultInt) const {
    const UINT v = system_ ? GetProfileInt(section_.c_str(), key, defaultInt)
                           : GetPrivateProfileInt(section_.c_str(), key, defaultInt, file_.c_str());
    // Keeps the low 16 bits and reads them as signed, the range of a 16-bit int: 65535 comes back
    // as -1 and 40000 as -25536. The default passes through the same cut.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

bool TProfile::GetString(const char* key, char* buffer, unsigned size,
                         const char* defaultString) const {
    const int n = static_cast<int>(std::min<unsigned>(size, INT_MAX));
    const int copied = system_ ? GetProfileString(section_.c_str(), key, defaultString, buffer, n)
                               : GetPrivateProfileString(section_.c_str(), key, defaultString,
                                                         buffer, n, file_.c_str());
    return copied != 0;
}

bool TProfile::WriteInt(const char* key, int value) {
    return WriteString(key, std::to_string(value).c_str());
}

bool TProfile::WriteString(const char* key, const char* value) {
    const BOOL ok = system_
                        ? WriteProfileString(section_.c_str(), key, value)
                        : WritePrivateProfileString(section_.c_str(), key, value, file_.c_str());
    return ok != FALSE;
}
