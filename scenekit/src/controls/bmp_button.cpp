#include "scenekit/bmp_button.h"

#include <cstdint>

#include "hostlink/bitmaps.h"
#include "owl/dc.h"
#include "owl/module.h"

namespace {

constexpr short kFirstDelay = 250;
constexpr short kRepeatDelay = 50;

HINSTANCE InstanceOf(TModule* module) {
    return module ? module->GetInstance() : nullptr;
}

}  // namespace

TBmpButton::TBmpButton(TWindow* parent, TExternalCtlsContainer* ecc, const TPoint& position, int up,
                       int pressedBmp, int disabled, TModule* mod)
    : face(up, InstanceOf(mod)),
      upId(static_cast<short>(up)),
      pressedId(static_cast<short>(pressedBmp)),
      disabledId(static_cast<short>(disabled)),
      module(mod),
      faceId(up) {
    TCtlBase::Init(parent, ecc, TRect(position, position));
    Attr.W = face.Width();
    Attr.H = face.Height();
}

TBmpButton::~TBmpButton() = default;

void TBmpButton::EventTick(long time) {
    if (!pressed) {
        return;
    }
    const auto t = static_cast<std::int32_t>(time);
    if (restart) {
        restart = 0;
        delay = kFirstDelay;
        lastTick = t;
    }
    // Wrapping difference: a clock that passes 2^31 ms keeps repeating.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(t) -
                                                   static_cast<std::uint32_t>(lastTick));
    if (elapsed < delay) {
        return;
    }
    if (delay == kFirstDelay) {
        delay = kRepeatDelay;
    }
    lastTick = t;
    EventMove();
}

void TBmpButton::ShowPressed(bool isPressed) {
    if (!HWindow) {
        return;
    }
    TClientDC dc(HWindow);
    ChangePointer(dc, isPressed ? pressedId : upId);
}

void TBmpButton::MouseButtonDown(const TPoint&) {
    restart = 1;
    pressed = 1;
    ShowPressed(true);
    EventMove();
}

void TBmpButton::MouseButtonUp(const TPoint&) {
    if (!pressed) {
        return;
    }
    pressed = 0;
    ShowPressed(false);
    EventStop();
}

void TBmpButton::MouseMove(const TPoint& p) {
    const TRect client = GetClientRect();
    const bool inside =
        p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom;
    if (pressed && !inside) {
        pressed = 0;
        ShowPressed(false);
        EventStop();
    } else if (!pressed && inside) {
        restart = 1;
        pressed = 1;
        ShowPressed(true);
        EventMove();
    }
}

void TBmpButton::ShowEnabled(TDC& dc) {
    ChangePointer(dc, pressed ? pressedId : upId);
}

void TBmpButton::ShowDisabled(TDC& dc) {
    ChangePointer(dc, disabledId);
}

void TBmpButton::ChangePointer(TDC& dc, int id) {
    if (id != faceId) {
        face.Set(MakeBitmap(InstanceOf(module), id, 1));
        faceId = id;
    }
    DrawBmp(dc);
}

void TBmpButton::DrawBmp(TDC& dc) {
    face.DrawWhole(dc, TPoint(0, 0));
}
