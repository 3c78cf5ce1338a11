// TFloatCtlsContainer: a group that shows real values, scaled by a display factor and
// formatted by the derived class.
#pragma once

#include <string>

#include "scenekit/ctls_container_external.h"

class TFloatCtlsContainer : public TExternalCtlsContainer {
  public:
    TFloatCtlsContainer(TWindow* parent, const TRect& rect);
    ~TFloatCtlsContainer() override;

    // The text that shows value v (already multiplied by the factor).
    virtual std::string GetValueString(double v) const = 0;

    // factor := 10 to the power n.
    void SetFactorOrder(int n);
    double GetFactor() const { return factor; }

  protected:
    double factor = 1.0;
};
