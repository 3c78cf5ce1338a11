#include "scenekit/ctls_container_external.h"

DEFINE_RESPONSE_TABLE1(TExternalCtlsContainer, TCtlsContainer)
    EV_WM_SETFOCUS
    EV_WM_KILLFOCUS
    EV_WM_KEYDOWN
    EV_WM_KEYUP
    EV_WM_GETDLGCODE
END_RESPONSE_TABLE;

TExternalCtlsContainer::TExternalCtlsContainer() = default;

TExternalCtlsContainer::TExternalCtlsContainer(TWindow* parent, const TRect& rect) {
    Init(parent, rect);
}

TExternalCtlsContainer::~TExternalCtlsContainer() = default;

void TExternalCtlsContainer::Init(TWindow* parent, const TRect& rect) {
    TCtlBase::Init(parent, this, rect);
    keysEnabled = 1;
    Attr.Style |= WS_TABSTOP;
}

void TExternalCtlsContainer::KeyPressed(uint key) {
    if (keysEnabled) {
        TCtlsContainer::KeyPressed(key);
    }
}

void TExternalCtlsContainer::KeyReleased(uint key) {
    if (keysEnabled) {
        TCtlsContainer::KeyReleased(key);
    }
}

void TExternalCtlsContainer::EvSetFocus(HWND) {
    DefaultProcessing();
    GainFocus();
}

void TExternalCtlsContainer::EvKillFocus(HWND) {
    KillFocus();
    DefaultProcessing();
}

void TExternalCtlsContainer::EvKeyDown(uint key, uint, uint) {
    DefaultProcessing();
    KeyPressed(key);
}

void TExternalCtlsContainer::EvKeyUp(uint key, uint, uint) {
    KeyReleased(key);
    DefaultProcessing();
}

uint TExternalCtlsContainer::EvGetDlgCode(MSG*) {
    if (Attr.Style & WS_TABSTOP) {
        return DLGC_WANTARROWS;
    }
    return static_cast<uint>(DefaultProcessing());
}
