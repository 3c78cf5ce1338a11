// TFuncBase: a function of one argument as an object, the form in which curves and fast tables
// take the functions they sample. Only TFuncBase<double, double> is used.
#pragma once

template <class TArg, class TResult>
class TFuncBase {
  public:
    virtual ~TFuncBase() = default;

    // The value at x.
    virtual TResult operator()(TArg x) const = 0;
    // Whether the function is defined at x; everywhere unless a derived class says otherwise.
    virtual bool IsDefined(TArg /*x*/) const { return true; }
};
