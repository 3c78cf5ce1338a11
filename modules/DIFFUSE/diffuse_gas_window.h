// TDiffuseGasWindow: the buffered window that holds the diffusion vessel over its whole client
// area, on the host's face colour.
#pragma once

#include "scenekit/buf_window.h"

class TDiffuseContainer;

class TDiffuseGasWindow : public TBufWindow {
  public:
    explicit TDiffuseGasWindow(TObjWindow* parent);

    TDiffuseContainer* GetVessel() const { return vessel; }

  private:
    TDiffuseContainer* vessel;  // owned by the tree
};
