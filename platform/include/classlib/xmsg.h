// The message exception of the class library.
#pragma once

#include <exception>
#include <string>

class xmsg : public std::exception {
  public:
    explicit xmsg(std::string msg);
    ~xmsg() override;

    const std::string& why() const noexcept { return msg_; }
    const char* what() const noexcept override { return msg_.c_str(); }
    [[noreturn]] void raise() const;

  private:
    std::string msg_;
};
