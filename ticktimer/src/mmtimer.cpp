// The tick timer: counts multimedia timer periods and posts them to the receiver, one message
// at a time, with a doubling repeat for a receiver that does not acknowledge.
#include "ticktimer/mmtimer.h"

#include <algorithm>
#include <thread>

namespace {

std::uint32_t SystemNow() {
    MMTIME time{};
    timeGetSystemTime(&time, sizeof(time));
    return time.u.ms;
}

// A period that the 16-bit period field can hold; 0 for anything else.
std::int16_t ValidPeriod(int period) {
    return period > 0 && period <= 0x7FFF ? static_cast<std::int16_t>(period) : 0;
}

}  // namespace

TMMTimer::TMMTimer(HWND receiver, int resolution)
    : resolution(static_cast<std::int16_t>(std::clamp(resolution, 0, 0x7FFF))),
      info(std::make_unique<MMTFixedInfo>(receiver)) {
    periodBegun = timeBeginPeriod(static_cast<UINT>(this->resolution)) == TIMERR_NOERROR;
}

TMMTimer::~TMMTimer() {
    KillEvent();
    if (periodBegun) {
        timeEndPeriod(static_cast<UINT>(resolution));
    }
}

void TMMTimer::Start(int newPeriod) {
    period = ValidPeriod(newPeriod);
    Continue();
}

void TMMTimer::Continue() {
    if (period == 0) {
        return;  // no Start yet, or a period the timer cannot run
    }
    // A second Continue must not leave the first event running on the block.
    KillEvent();
    info->lastPostTime = SystemNow();
    info->busy = 0;
    info->pending = 0;
    info->n = 0;
    timerId = static_cast<std::uint16_t>(
        timeSetEvent(static_cast<UINT>(period), static_cast<UINT>(resolution), resendTicks,
                     reinterpret_cast<DWORD_PTR>(info.get()), TIME_PERIODIC));
}

void TMMTimer::Pause() {
    KillEvent();
}

void TMMTimer::Stop() {
    KillEvent();
}

void TMMTimer::KillEvent() {
    if (timerId != 0) {
        // Once this returns the callback no longer runs on the block.
        timeKillEvent(timerId);
        timerId = 0;
    }
}

void TMMTimer::BusyNow() {
    info->busy = 1;
}

std::uint16_t TMMTimer::ReadyNow() {
    // Busy first, then wait for a callback that may have started before it saw busy: from
    // then on no post can happen until busy is cleared again.
    info->busy = 1;
    while (info->inCallback.load() != 0) {
        std::this_thread::yield();
    }
    MSG msg{};
    const bool queued =
        PeekMessage(&msg, info->receiver, WM_MMTTICK, WM_MMTTICK, PM_NOREMOVE) != FALSE;
    if (!queued) {
        info->n = 0;
    }
    info->pending = queued ? 1 : 0;
    info->busy = 0;
    return info->ticks;
}

int TMMTimer::PostTickMessage(MMTFixedInfo& info) {
    const std::uint16_t ticks = info.ticks;
    if (!PostMessage(info.receiver, WM_MMTTICK, ticks, 0)) {
        return 0;
    }
    info.pending = 1;
    info.lastPostTime = SystemNow();
    // Only the periods that went out with the message are taken off the count.
    info.ticks.fetch_sub(ticks);
    return 1;
}

void CALLBACK TMMTimer::resendTicks(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* info = reinterpret_cast<MMTFixedInfo*>(user);
    if (!info) {
        return;
    }
    info->inCallback = 1;
    // Count the period; a receiver that stays busy sees the count stop at 0xFFFF.
    std::uint16_t ticks = info->ticks;
    while (ticks != 0xFFFF && !info->ticks.compare_exchange_weak(ticks, ticks + 1)) {
    }
    if (info->busy == 0) {
        if (info->pending == 0) {
            PostTickMessage(*info);
            info->n = 0;
        } else {
            const std::uint32_t elapsed = SystemNow() - info->lastPostTime;
            const std::uint32_t limit = 1000u << info->n;
            if (limit < elapsed) {
                PostTickMessage(*info);
                info->n = static_cast<std::int16_t>(std::min<int>(info->n + 1, kMaxBackOff));
            }
        }
    }
    info->inCallback = 0;
}
