// TAdiabGasWindow: the buffered window of the cylinder's inside, holding its container.
#pragma once

#include "scenekit/buf_window.h"

class TAdiabContainer;
class TAdiabHost;

class TAdiabGasWindow : public TBufWindow {
  public:
    explicit TAdiabGasWindow(TAdiabHost* host);

    TAdiabContainer* GetContainer() const { return container; }

  private:
    TAdiabContainer* container;
};
