// TDirectFunc: a plain C function (and, optionally, a C function telling where it is defined)
// wrapped as a function object.
#pragma once

#include "classlib/checks.h"
#include "scenekit/func.h"

template <class TArg, class TResult>
class TDirectFunc : public TFuncBase<TArg, TResult> {
  public:
    using TValueFunc = TResult (*)(TArg);
    // Nonzero where the function is defined.
    using TDomainFunc = int (*)(TArg);

    // Defined everywhere.
    explicit TDirectFunc(TValueFunc _f) : TDirectFunc(_f, &Everywhere) {}
    TDirectFunc(TValueFunc _f, TDomainFunc _domain) : f(_f), domain(_domain) {
        PRECONDITION(_f, "_f");
        PRECONDITION(_domain, "_domain");
    }

    TResult operator()(TArg x) const override { return f(x); }
    bool IsDefined(TArg x) const override { return domain(x) != 0; }

  private:
    static int Everywhere(TArg) { return 1; }

    TValueFunc f;
    TDomainFunc domain;
};
