// A section of a profile file, or of the system profile when no file is named.
#pragma once

#include <string>

#include "win/windef.h"

class TProfile {
  public:
    // file null: the system profile (WIN.INI).
    explicit TProfile(const char* section, const char* file = nullptr);

    // The 16-bit value of the key as a signed int, as on a 16-bit system ("-1" reads as -1,
    // "40000" as -25536); the default when the key is missing.
    int GetInt(const char* key, int defaultInt = 0) const;
    // Copies the value (at most size - 1 characters and a NUL); true when anything was copied.
    bool GetString(const char* key, char* buffer, unsigned size,
                   const char* defaultString = "") const;
    bool WriteInt(const char* key, int value);
    bool WriteString(const char* key, const char* value);

    const std::string& Section() const { return section_; }
    // Empty for the system profile.
    const std::string& FileName() const { return file_; }

  private:
    std::string section_;
    std::string file_;
    bool system_;
};
