// Modes and events of the constant-acceleration module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/host_window.h"
#include "scenekit/mode.h"

inline constexpr TMode modeRun = TMode::FromBits(0x2);
inline constexpr TMode modeInit = TMode::FromBits(0x4);
inline constexpr TMode modeStop = TMode::FromBits(0x8);

// Raised by the scene: v, the restart, t, x, the v0 of the velocity handle, s, the a of the
// acceleration handle.
inline constexpr TEvent evVelocity = TEvent::FromBits(0x10);
inline constexpr TEvent evRestart = TEvent::FromBits(0x20);
inline constexpr TEvent evTime = TEvent::FromBits(0x40);
inline constexpr TEvent evCoordinate = TEvent::FromBits(0x80);
inline constexpr TEvent evInitialVelocityDragged = TEvent::FromBits(0x100);
inline constexpr TEvent evPath = TEvent::FromBits(0x200);
inline constexpr TEvent evAccelerationDragged = TEvent::FromBits(0x800);

// The scene, the graphs and the person step in this tick: running, and no stop or choice asked
// for in it (a SetMode takes effect at the end of the tick).
inline bool AccelStepsNow(const THostWindow& host) {
    return !host.GetRequestedMode().Meets(modeInit | modeStop) &&
           host.GetCurrentMode().Meets(modeRun);
}
