// Precondition and check diagnostics. They are always active: a failed condition throws an
// exception carrying the condition text as written, the source file and the line.
#pragma once

#include <cstdint>
#include <string>

#include "classlib/xmsg.h"

class xerror : public xmsg {
  public:
    // kind is "Precondition" or "Check"; message may be empty.
    xerror(std::string kind, std::string condition, std::string message, std::string file,
           std::uint32_t line);
    ~xerror() override;

    const std::string& Kind() const noexcept { return kind_; }
    const std::string& Condition() const noexcept { return condition_; }
    const std::string& Message() const noexcept { return message_; }
    const std::string& File() const noexcept { return file_; }
    std::uint32_t Line() const noexcept { return line_; }

  private:
    std::string kind_;
    std::string condition_;
    std::string message_;
    std::string file_;
    std::uint32_t line_;
};

class xprecondition : public xerror {
  public:
    xprecondition(std::string condition, std::string message, std::string file, std::uint32_t line);
    ~xprecondition() override;
};

class xcheck : public xerror {
  public:
    xcheck(std::string condition, std::string message, std::string file, std::uint32_t line);
    ~xcheck() override;
};

namespace platform::diag {
[[noreturn]] void FailPrecondition(const char* condition, std::string message, const char* file,
                                   std::uint32_t line);
[[noreturn]] void FailCheck(const char* condition, std::string message, const char* file,
                            std::uint32_t line);
}  // namespace platform::diag

#define PRECONDITION(cond) \
    ((cond) ? (void)0      \
            : ::platform::diag::FailPrecondition(#cond, std::string(), __FILE__, __LINE__))
#define PRECONDITIONX(cond, msg) \
    ((cond) ? (void)0            \
            : ::platform::diag::FailPrecondition(#cond, std::string(msg), __FILE__, __LINE__))
#define CHECK(cond) \
    ((cond) ? (void)0 : ::platform::diag::FailCheck(#cond, std::string(), __FILE__, __LINE__))
#define CHECKX(cond, msg) \
    ((cond) ? (void)0 : ::platform::diag::FailCheck(#cond, std::string(msg), __FILE__, __LINE__))
