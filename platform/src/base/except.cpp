// Exceptions of the class library and of ObjectWindows.
#include <utility>

#include "classlib/checks.h"
#include "classlib/xmsg.h"
#include "owl/except.h"

// Carries failures as exceptions built on xmsg, which holds the message text. xerror composes that
// text from the kind of check, the condition and its place, and keeps the parts as well; the Fail
// functions throw its two specialised forms. TXOwl instead pairs a message with a string resource
// id.
xmsg::xmsg(std::string msg) : msg_(std::move(msg)) {}
xmsg::~xmsg() = default;
void xmsg::raise() const {
    throw *this;
}

// The base is initialised before the members, so the message is joined from whole strings and only
// then are they moved away.
xerror::xerror(std::string kind, std::string condition, std::string file, std::uint32_t line)
    : xmsg(kind + " violated: " + condition + " in " + file + " at line " + std::to_string(line)),
      kind_(std::move(kind)),
      condition_(std::move(condition)),
      file_(std::move(file)),
      line_(line) {}
xerror::~xerror() = default;

xprecondition::xprecondition(std::string condition, std::string file, std::uint32_t line)
    : xerror("Precondition", std::move(condition), std::move(file), line) {}
xprecondition::~xprecondition() = default;

xcheck::xcheck(std::string condition, std::string file, std::uint32_t line)
    : xerror("Check", std::move(condition), std::move(file), line) {}
xcheck::~xcheck() = default;

namespace platform::diag {

void FailPrecondition(const char* condition, const char* file, std::uint32_t line) {
    // A std::string must not be built from a null pointer, so null becomes an empty text.
    throw xprecondition(condition ? condition : "", file ? file : "", line);
}

void FailCheck(const char* condition, const char* file, std::uint32_t line) {
    throw xcheck(condition ? condition : "", file ? file : "", line);
}

}  // namespace platform::diag

TXOwl::TXOwl(std::string msg, unsigned resId) : xmsg(std::move(msg)), resId_(resId) {}
TXOwl::TXOwl(unsigned resId)
    : xmsg("ObjectWindows exception (string resource " + std::to_string(resId) + ")"),
      resId_(resId) {}
TXOwl::~TXOwl() = default;
std::unique_ptr<TXOwl> TXOwl::Clone() const {
    return std::make_unique<TXOwl>(*this);
}
void TXOwl::Throw() const {
    // Throws a copy typed as TXOwl, so the resource id travels with it.
    throw *this;
}
