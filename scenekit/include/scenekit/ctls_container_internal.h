// TInternalCtlsContainer: a group nested in another group (a slider with its arrow buttons).
// Mouse movement over its face is passed on to the owner's window.
#pragma once

#include "scenekit/ctls_container.h"

class TInternalCtlsContainer : public TCtlsContainer {
  public:
    TInternalCtlsContainer(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    ~TInternalCtlsContainer() override;

  protected:
    TInternalCtlsContainer();
    void EvMouseMove(uint modKeys, TPoint& point);

    DECLARE_RESPONSE_TABLE(TInternalCtlsContainer);
};
