#include "scenekit/float_ctls_container.h"

#include <cmath>

TFloatCtlsContainer::TFloatCtlsContainer(TWindow* parent, const TRect& rect)
    : TExternalCtlsContainer(parent, rect) {}

TFloatCtlsContainer::~TFloatCtlsContainer() = default;

void TFloatCtlsContainer::SetFactorOrder(int n) {
    factor = std::pow(10.0, n);
}
