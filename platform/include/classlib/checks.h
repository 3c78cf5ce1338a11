// Precondition and check diagnostics. They are always active: a failed condition throws an
// exception carrying the check's text, the source file and the line.
#pragma once

#include <cstdint>
#include <string>

#include "classlib/xmsg.h"

class xerror : public xmsg {
  public:
    // kind is "Precondition" or "Check"; condition is the check's text.
    xerror(std::string kind, std::string condition, std::string file, std::uint32_t line);
    ~xerror() override;

    const std::string& Kind() const noexcept { return kind_; }
    const std::string& Condition() const noexcept { return condition_; }
    const std::string& File() const noexcept { return file_; }
    std::uint32_t Line() const noexcept { return line_; }

  private:
    std::string kind_;
    std::string condition_;
    std::string file_;
    std::uint32_t line_;
};

class xprecondition : public xerror {
  public:
    xprecondition(std::string condition, std::string file, std::uint32_t line);
    ~xprecondition() override;
};

class xcheck : public xerror {
  public:
    xcheck(std::string condition, std::string file, std::uint32_t line);
    ~xcheck() override;
};

namespace platform::diag {
[[noreturn]] void FailPrecondition(const char* condition, const char* file, std::uint32_t line);
[[noreturn]] void FailCheck(const char* condition, const char* file, std::uint32_t line);
}  // namespace platform::diag

// The checks of the system: the condition, and the text a failure reports for it, given apart,
// so that the way the condition is written (or formatted) never changes what a failure says.
// The text is the system's own where it states one.
#define PRECONDITION(cond, text) \
    ((cond) ? (void)0 : ::platform::diag::FailPrecondition(text, __FILE__, __LINE__))
#define CHECK(cond, text) ((cond) ? (void)0 : ::platform::diag::FailCheck(text, __FILE__, __LINE__))
