#include "scenekit/ctls_container_internal.h"

#include "scenekit/ctls_container_external.h"

DEFINE_RESPONSE_TABLE1(TInternalCtlsContainer, TCtlsContainer)
    EV_WM_MOUSEMOVE
END_RESPONSE_TABLE;

TInternalCtlsContainer::TInternalCtlsContainer() = default;

TInternalCtlsContainer::TInternalCtlsContainer(TWindow* parent, TExternalCtlsContainer* ecc,
                                               const TRect& rect)
    : TCtlsContainer(parent, ecc, rect) {}

TInternalCtlsContainer::~TInternalCtlsContainer() = default;

void TInternalCtlsContainer::EvMouseMove(uint, TPoint&) {
    DefaultProcessing();
    if (owner->HWindow) {
        ::SendMessage(owner->HWindow, WM_MOUSEMOVE, 0, 0);
    }
}
