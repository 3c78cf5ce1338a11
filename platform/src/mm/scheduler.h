// The multimedia timer thread: runs timed tasks (multimedia timer callbacks, the silent wave
// device's completions) on a thread of its own, never on the GUI thread. With the real clock the
// thread waits for the due times itself; with the test clock it runs tasks only when RunDue asks,
// so that tests are deterministic.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform::mm {

using TaskKey = std::uint64_t;

// Schedules a task at clock time `due` (NowMs), then every `period` ms when period > 0. A
// periodic task keeps its phase; when the thread is late by more than a period it runs once and
// moves on to the next future period. One-shot tasks are dropped after running.
TaskKey Schedule(std::uint32_t due, std::uint32_t period, std::function<void()> task);
// Removes the task. Unless called on the timer thread, waits until the task is not running.
// False when the key is unknown (a one-shot that already ran, for example).
bool Cancel(TaskKey key);
bool Scheduled(TaskKey key);

// Test clock: lets the timer thread run every task due at the current clock time and waits until
// they have returned. Does nothing with the real clock or when nothing is due.
void RunDue();
// The earliest due time of all tasks.
std::optional<std::uint32_t> NextDue();

bool OnTimerThread();

}  // namespace platform::mm
