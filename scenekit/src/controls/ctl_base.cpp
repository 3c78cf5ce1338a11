#include "scenekit/ctl_base.h"

#include <cstdint>

#include "classlib/checks.h"
#include "owl/dc.h"

DEFINE_RESPONSE_TABLE1(TCtlBase, TWindow)
    EV_WM_ENABLE
END_RESPONSE_TABLE;

TCtlBase::TCtlBase() = default;

TCtlBase::TCtlBase(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect) {
    Init(parent, ecc, rect);
}

TCtlBase::~TCtlBase() = default;

void TCtlBase::Init(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect) {
    PRECONDITION(ecc != nullptr, "_ecc");
    owner = ecc;
    focused = 0;
    blinkPhase = 0;
    hidden = 0;
    TWindow::Init(parent, nullptr, nullptr);
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
}

void TCtlBase::SetState(int state) {
    hidden = state == 0;
    if (HWindow) {
        Invalidate(true);
    }
}

void TCtlBase::Enable(int enable) {
    if (!HWindow) {
        return;
    }
    TClientDC dc(HWindow);
    if (enable) {
        ShowEnabled(dc);
    } else {
        ShowDisabled(dc);
    }
}

void TCtlBase::GainFocus() {
    if (focused) {
        return;
    }
    focused = 1;
    if (ShowsFocusLooks()) {
        TClientDC dc(HWindow);
        ShowFocused(dc);
    }
}

void TCtlBase::KillFocus() {
    if (!focused) {
        return;
    }
    focused = 0;
    if (ShowsFocusLooks()) {
        TClientDC dc(HWindow);
        ShowEnabled(dc);
    }
}

void TCtlBase::EventTick(long time) {
    if (!focused) {
        return;
    }
    const auto blink = static_cast<std::int32_t>(::GetCaretBlinkTime());
    if (blink <= 0) {
        return;  // no blink rate: no blinking
    }
    const auto phase = (static_cast<std::int32_t>(time) / blink) % 2;
    // Signed arithmetic: negative times give -1 for odd periods, which is phase 1.
    const short newPhase = phase != 0 ? 1 : 0;
    if (newPhase == blinkPhase) {
        return;
    }
    blinkPhase = static_cast<short>(1 - blinkPhase);
    if (!ShowsFocusLooks()) {
        return;
    }
    TClientDC dc(HWindow);
    if (blinkPhase == 1) {
        ShowFocused(dc);
    } else {
        ShowEnabled(dc);
    }
}

bool TCtlBase::ShowsFocusLooks() const {
    // A disabled control keeps its disabled look while its group has the focus.
    return HWindow && IsWindowEnabled();
}

void TCtlBase::KeyPressed(uint) {}
void TCtlBase::KeyReleased(uint) {}
void TCtlBase::KeyChar(uint) {}

void TCtlBase::Paint(TDC& dc, bool, TRect&) {
    PaintBackground(dc);
    if (IsWindowEnabled()) {
        if (hidden) {
            ShowHidden(dc);
        }
        if (focused) {
            ShowFocused(dc);
        } else {
            ShowEnabled(dc);
        }
    } else {
        ShowDisabled(dc);
    }
}

void TCtlBase::EventMove() {}
void TCtlBase::EventStop() {}
void TCtlBase::PaintBackground(TDC&) {}
void TCtlBase::ShowEnabled(TDC&) {}
void TCtlBase::ShowDisabled(TDC&) {}
void TCtlBase::ShowFocused(TDC&) {}
void TCtlBase::ShowHidden(TDC&) {}

void TCtlBase::EvEnable(bool enabled) {
    DefaultProcessing();
    Enable(enabled ? 1 : 0);
}
