// Multimedia timers over the timer thread.
#include <map>
#include <vector>
#include <mutex>

#include "mm/scheduler.h"
#include "mm/timers.h"
#include "mmsystem/mmsystem.h"
#include "platform/clock.h"

namespace {

// Implements the time functions on top of the scheduler's tasks. timeSetEvent maps a small event
// id to a task key, and the entry is removed by timeKillEvent or, for a one-shot, by the task
// itself after its callback. One mutex guards the id map and the period counts. It must not be
// held while cancelling a task, because the task may be waiting for it.
constexpr UINT kPeriodMin = 1;
constexpr UINT kPeriodMax = 65535;
constexpr std::size_t kMaxTimers = 16;

struct TimerState {
    std::mutex mutex;
    std::map<UINT, platform::mm::TaskKey> events;  // event id -> task
    std::map<UINT, int> periods;                   // timeBeginPeriod counts
    UINT lastId = 0;
};

TimerState& State() {
    static TimerState s;
    return s;
}

bool InCaps(UINT period) {
    return period >= kPeriodMin && period <= kPeriodMax;
}

}  // namespace

MMRESULT timeGetDevCaps(LPTIMECAPS caps, UINT size) {
    if (!caps || size < sizeof(TIMECAPS)) {
        return TIMERR_STRUCT;
    }
    caps->wPeriodMin = kPeriodMin;
    caps->wPeriodMax = kPeriodMax;
    return TIMERR_NOERROR;
}

// Only counts the request; the clock and the timer thread are not affected.
MMRESULT timeBeginPeriod(UINT period) {
    if (!InCaps(period)) {
        return TIMERR_NOCANDO;
    }
    std::lock_guard lock(State().mutex);
    ++State().periods[period];
    return TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT period) {
    if (!InCaps(period)) {
        return TIMERR_NOCANDO;
    }
    TimerState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.periods.find(period);
    // An end without a matching begin fails. Since entries at zero are erased, a count never
    // becomes negative.
    if (it == s.periods.end()) {
        return TIMERR_NOCANDO;
    }
    if (--it->second == 0) {
        s.periods.erase(it);
    }
    return TIMERR_NOERROR;
}

// Returns the event id, or 0 on failure. The delay must be 1 to 65535 ms and doubles as the period
// of a periodic event.
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT flags) {
    if (!InCaps(delay) || resolution > kPeriodMax || !callback) {
        return 0;
    }
    TimerState& s = State();
    std::lock_guard lock(s.mutex);
    // A one-shot occupies its place until its callback has returned.
    if (s.events.size() >= kMaxTimers) {
        return 0;
    }
    // Ids are 16-bit values that are not reused while the event lives.
    UINT id = s.lastId;
    do {
        // Counts from 0xFFFF back to 1, since 0 means failure. The search ends because fewer than
        // kMaxTimers ids are taken.
        id = id >= 0xFFFF ? 1 : id + 1;
    } while (s.events.count(id));
    s.lastId = id;
    const bool periodic = (flags & TIME_PERIODIC) != 0;
    auto task = [id, callback, user, periodic] {
        // The callback runs on the timer thread without the state mutex, so it may set or kill
        // events itself.
        callback(id, 0, user, 0, 0);
        if (!periodic) {
            // A one-shot event ends after its call.
            TimerState& st = State();
            std::lock_guard l(st.mutex);
            st.events.erase(id);
        }
    };
    // The mutex stays locked until the key is stored. A one-shot that comes due at once then waits
    // to erase its entry, instead of erasing first and leaving a dead one behind.
    s.events[id] =
        platform::mm::Schedule(platform::NowMs() + delay, periodic ? delay : 0, std::move(task));
    return id;
}

// Called from another thread, it returns only after a callback in progress has finished. An
// unknown id, or that of a one-shot that has ended, gives an error.
MMRESULT timeKillEvent(UINT id) {
    platform::mm::TaskKey key;
    {
        TimerState& s = State();
        std::lock_guard lock(s.mutex);
        auto it = s.events.find(id);
        if (it == s.events.end()) {
            return MMSYSERR_INVALPARAM;
        }
        key = it->second;
        s.events.erase(it);
    }
    // Outside the lock, because Cancel may wait for a task that needs the mutex to erase its own
    // event.
    platform::mm::Cancel(key);
    return TIMERR_NOERROR;
}

DWORD timeGetTime() {
    return platform::NowMs();
}

MMRESULT timeGetSystemTime(LPMMTIME time, UINT size) {
    if (!time || size < sizeof(MMTIME)) {
        return TIMERR_STRUCT;
    }
    // The answer is in milliseconds, whatever type the caller asked for.
    time->wType = TIME_MS;
    time->u.ms = platform::NowMs();
    return TIMERR_NOERROR;
}

namespace platform::mm {

void KillAllTimerEvents() {
    // The ids are copied because timeKillEvent takes the same mutex and changes the map. One that
    // ends in the meantime is simply not found.
    std::vector<UINT> ids;
    {
        TimerState& s = State();
        std::lock_guard lock(s.mutex);
        for (const auto& kv : s.events) {
            ids.push_back(kv.first);
        }
    }
    for (UINT id : ids) {
        timeKillEvent(id);
    }
}

std::size_t TimerEventCount() {
    TimerState& s = State();
    std::lock_guard lock(s.mutex);
    return s.events.size();
}

}  // namespace platform::mm
