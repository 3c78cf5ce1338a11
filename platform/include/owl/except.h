// The ObjectWindows exception.
#pragma once

#include <memory>
#include <string>

#include "classlib/xmsg.h"

class TXOwl : public xmsg {
  public:
    explicit TXOwl(std::string msg, unsigned resId = 0);
    explicit TXOwl(unsigned resId);
    ~TXOwl() override;

    // The string resource id that names the error (0 when the message was given as text).
    unsigned ResId() const noexcept { return resId_; }

    virtual std::unique_ptr<TXOwl> Clone() const;
    [[noreturn]] virtual void Throw() const;

  private:
    unsigned resId_;
};
