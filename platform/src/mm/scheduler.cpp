// The multimedia timer thread.
#include "mm/scheduler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace platform::mm {

namespace {

// True when a comes at or before b on the wrapping millisecond clock.
bool NotAfter(std::uint32_t a, std::uint32_t b) {
    // The unsigned difference read as signed survives the wrap: for a = 0xFFFFFFF0 and b = 0x10 it
    // is 32, so a is earlier. It holds while the two times are less than 2^31 ms apart.
    return std::int32_t(b - a) >= 0;
}

// Owns the tasks and the one thread that runs them. mutex_ guards the state, except that threadId_
// is atomic and can be read without it. wake_ tells the thread that there is something to do;
// done_ tells waiting callers that a task or a round has finished.
class TimerThread {
  public:
    ~TimerThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // Both kinds of waiter test stop_, so both are woken. The join happens without the lock,
        // because the loop needs the lock to see stop_ and leave.
        wake_.notify_all();
        done_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // The thread is started by the first task. Keys count up from 1, which leaves 0 free to mean
    // that no task is running.
    TaskKey Schedule(std::uint32_t due, std::uint32_t period, std::function<void()> task) {
        std::lock_guard lock(mutex_);
        StartLocked();
        const TaskKey key = nextKey_++;
        // The function is shared so that it outlives its map entry: the entry may be erased while
        // the function runs.
        tasks_.emplace(
            key, Entry{due, period, std::make_shared<std::function<void()>>(std::move(task))});
        // The new task may be due before the one the thread is waiting for, so the thread has to
        // work out its wait again.
        changed_ = true;
        wake_.notify_all();
        return key;
    }

    // A one-shot leaves the map before it runs, so this can return false and still have waited for
    // the call to finish. Callers must not hold a lock that the task needs, or neither side can go
    // on.
    bool Cancel(TaskKey key) {
        std::unique_lock lock(mutex_);
        const bool found = tasks_.erase(key) > 0;
        // On the timer thread itself the wait would never end, because the running task is the
        // caller.
        if (std::this_thread::get_id() != thread_.get_id()) {
            done_.wait(lock, [&] { return running_ != key || stop_; });
        }
        changed_ = true;
        wake_.notify_all();
        return found;
    }

    bool Scheduled(TaskKey key) {
        std::lock_guard lock(mutex_);
        return tasks_.count(key) > 0;
    }

    void RunDue() {
        // A call from a task would wait for a round that only its own thread can run.
        if (!IsTestClock() || OnThread()) {
            return;
        }
        std::unique_lock lock(mutex_);
        // Tasks that a task schedules for now run in a further round, within a bound.
        for (int round = 0; round < 100 && !stop_ && AnyDueLocked(NowMs()); ++round) {
            StartLocked();
            driveRequested_ = true;
            // Waiting on a count rather than a flag means a finished round is seen even if another
            // request has been made by then.
            const std::uint64_t target = rounds_ + 1;
            wake_.notify_all();
            done_.wait(lock, [&] { return rounds_ >= target || stop_; });
        }
    }

    std::optional<std::uint32_t> NextDue() {
        std::lock_guard lock(mutex_);
        return EarliestLocked();
    }

    // StartLocked sets the id under the mutex, and the loop needs that mutex before it can run a
    // task, so a task finds the id already set.
    bool OnThread() const { return std::this_thread::get_id() == threadId_; }

  private:
    struct Entry {
        std::uint32_t due;
        std::uint32_t period;
        std::shared_ptr<std::function<void()>> task;
    };

    // Does nothing once stopping has begun, so no thread is started that the destructor would have
    // to join again.
    void StartLocked() {
        if (!thread_.joinable() && !stop_) {
            thread_ = std::thread([this] { Loop(); });
            threadId_ = thread_.get_id();
        }
    }

    bool AnyDueLocked(std::uint32_t now) const {
        return std::any_of(tasks_.begin(), tasks_.end(),
                           [&](const auto& kv) { return NotAfter(kv.second.due, now); });
    }

    std::optional<std::uint32_t> EarliestLocked() const {
        std::optional<std::uint32_t> best;
        for (const auto& [key, e] : tasks_) {
            // Replaces best only with a strictly earlier time, compared across the wrap:
            // 0xFFFFFFF0 wins over 0x10.
            if (!best || !NotAfter(*best, e.due)) {
                best = e.due;
            }
        }
        return best;
    }

    // Holds the mutex except while waiting or running a task. No wait exceeds the recheck time, so
    // a change of clock mode is noticed without a wake-up.
    void Loop() {
        std::unique_lock lock(mutex_);
        constexpr auto kRecheck = std::chrono::milliseconds(50);
        while (!stop_) {
            if (IsTestClock()) {
                wake_.wait_for(lock, kRecheck, [&] { return stop_ || driveRequested_; });
                if (driveRequested_) {
                    RunRoundLocked(lock);
                    // Cleared and counted only after the round's tasks have returned, which is
                    // what RunDue waits for.
                    driveRequested_ = false;
                    ++rounds_;
                    done_.notify_all();
                }
                continue;
            }
            const auto due = EarliestLocked();
            const std::uint32_t now = NowMs();
            if (!due || !NotAfter(*due, now)) {
                auto wait = kRecheck;
                if (due) {
                    // With the clock at 1000, a task due at 1030 gives a wait of 30 ms and one due
                    // at 1200 gives 50 ms.
                    wait = std::min(wait, std::chrono::milliseconds(std::int32_t(*due - now)));
                }
                // Changes up to here are already included in due, and the lock is held until the
                // wait begins, so later ones set the flag again and are not lost.
                changed_ = false;
                wake_.wait_for(lock, wait, [&] { return stop_ || changed_ || driveRequested_; });
                continue;
            }
            RunRoundLocked(lock);
        }
    }

    // Runs the tasks due now, earliest first; the lock is released around each task.
    void RunRoundLocked(std::unique_lock<std::mutex>& lock) {
        // Read once for the round, and keys are collected before anything runs, so tasks added by
        // a task wait for a later round.
        const std::uint32_t now = NowMs();
        std::vector<std::pair<std::uint32_t, TaskKey>> due;
        for (const auto& [key, e] : tasks_) {
            if (NotAfter(e.due, now)) {
                due.emplace_back(e.due - now, key);
            }
        }
        // Offsets are zero or negative as signed numbers: at time 1000, due times 970 and 990 give
        // -30 and -10, so 970 runs first. Equal times run in the order they were scheduled.
        std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
            return std::int32_t(a.first) < std::int32_t(b.first) ||
                   (a.first == b.first && a.second < b.second);
        });
        for (const auto& [offset, key] : due) {
            // Looked up again because an earlier task of this round, or another thread while the
            // lock was free, may have cancelled it.
            auto it = tasks_.find(key);
            if (it == tasks_.end() || stop_) {
                continue;
            }
            std::shared_ptr<std::function<void()>> task = it->second.task;
            if (it->second.period == 0) {
                tasks_.erase(it);
            } else {
                Entry& e = it->second;
                const std::uint32_t late = now - e.due;
                // Due at 1000 with period 20 and now 1050: late is 50, so three periods are added
                // and the next time is 1060. Missed periods are skipped and the phase is kept.
                e.due += (late / e.period + 1) * e.period;
            }
            // Set before the lock is released, so a Cancel that gets in during the call knows to
            // wait.
            running_ = key;
            lock.unlock();
            try {
                (*task)();
            } catch (const std::exception& e) {
                // A callback's exception must not end the timer thread; it is reported.
                std::fprintf(stderr, "A timer callback failed: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "A timer callback failed with an unknown exception\n");
            }
            lock.lock();
            running_ = 0;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::map<TaskKey, Entry> tasks_;
    TaskKey nextKey_ = 1;
    TaskKey running_ = 0;
    bool stop_ = false;
    bool changed_ = false;
    bool driveRequested_ = false;
    std::uint64_t rounds_ = 0;
    std::thread thread_;
    std::atomic<std::thread::id> threadId_{};
};

TimerThread& Thread() {
    static TimerThread t;
    return t;
}

}  // namespace

TaskKey Schedule(std::uint32_t due, std::uint32_t period, std::function<void()> task) {
    return Thread().Schedule(due, period, std::move(task));
}
bool Cancel(TaskKey key) {
    return Thread().Cancel(key);
}
bool Scheduled(TaskKey key) {
    return Thread().Scheduled(key);
}
void RunDue() {
    Thread().RunDue();
}
std::optional<std::uint32_t> NextDue() {
    return Thread().NextDue();
}
bool OnTimerThread() {
    return Thread().OnThread();
}

}  // namespace platform::mm
