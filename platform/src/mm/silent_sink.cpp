// The silent wave device: buffers "play" on the platform clock, one after the other.
#include <algorithm>
#include <mutex>
#include <vector>

#include "mm/scheduler.h"
#include "mm/wave_sink.h"
#include "platform/clock.h"

namespace platform::mm {

namespace {

// Longer plays (a looping sound) never end on their own; only a reset stops them.
constexpr std::uint64_t kForeverMs = 0x7FFFFFFF;

// Simulates playback by arithmetic on the clock. Write gives each buffer a start and an end time
// and schedules a task at the end that reports the header as done; Drop turns ended plays into a
// byte count. mutex_ guards the list and the count but is not held while done_ runs, so a
// completion may write the next buffer.
class SilentSink : public WaveSink {
  public:
    SilentSink(const PCMWAVEFORMAT& format, WaveDone done)
        : bytesPerSec_(format.wf.nAvgBytesPerSec), done_(std::move(done)) {}

    // The scheduled tasks capture this. Off the timer thread, cancelling them also waits for one
    // that is running, so none is left to use the destroyed object.
    ~SilentSink() override { Reset(); }

    void Write(WAVEHDR* header) override {
        std::lock_guard lock(mutex_);
        const std::uint32_t now = NowMs();
        // Ended plays go first, so the start of the new one is not worked out from a stale list.
        Drop(now);
        const bool loop =
            (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
        const std::uint64_t loops = loop ? std::max<DWORD>(header->dwLoops, 1) : 1;
        const std::uint64_t bytes = std::uint64_t(header->dwBufferLength) * loops;
        // 22050 bytes looped 3 times at 11025 bytes per second give 6000 ms. The rate must not be
        // zero; SupportedFormat ensures that for devices opened through wave.cpp.
        const std::uint64_t ms = bytes * 1000 / bytesPerSec_;
        Play p;
        // A queued buffer starts exactly where the last one ends, even if the caller writes it
        // early, so no gaps build up.
        p.start = playing_.empty() || std::int32_t(playing_.back().end - now) < 0
                      ? now
                      : playing_.back().end;
        p.bytes = bytes;
        // Behind a play that never ends, a buffer never starts.
        p.forever = ms >= kForeverMs || (!playing_.empty() && playing_.back().forever);
        // The cap keeps the distance from start to end within the signed range that the wrapping
        // comparisons rely on.
        p.end = p.start + std::uint32_t(std::min(ms, kForeverMs));
        if (!p.forever) {
            // Scheduled under the mutex, so Reset sees either no play at all or one with its key
            // recorded.
            p.key = Schedule(p.end, 0, [this, header] { done_(header); });
        }
        playing_.push_back(p);
    }

    void Reset() override {
        std::vector<TaskKey> keys;
        {
            std::lock_guard lock(mutex_);
            for (const Play& p : playing_) {
                if (p.key) {
                    keys.push_back(p.key);
                }
            }
            playing_.clear();
            played_ = 0;
        }
        // Cancelled without the mutex: a completion running now may call Write, which needs it,
        // while Cancel waits for that completion.
        for (TaskKey k : keys) {
            Cancel(k);
        }
    }

    bool Pause(bool) override { return false; }

    std::uint64_t PlayedBytes() override {
        std::lock_guard lock(mutex_);
        const std::uint32_t now = NowMs();
        Drop(now);
        std::uint64_t total = played_;
        if (!playing_.empty() && std::int32_t(now - playing_.front().start) > 0) {
            // Adds the elapsed part of the front play: 500 ms at 11025 bytes per second count as
            // 5512 bytes, never more than the play holds.
            const std::uint64_t ms = now - playing_.front().start;
            total += std::min(playing_.front().bytes, ms * bytesPerSec_ / 1000);
        }
        return total;
    }

  private:
    struct Play {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        std::uint64_t bytes = 0;
        bool forever = false;
        TaskKey key = 0;
    };

    // Forgets the plays that have ended by now.
    void Drop(std::uint32_t now) {
        // Plays follow one another, so only the front can have ended. An endless play stays until
        // Reset.
        while (!playing_.empty() && !playing_.front().forever &&
               std::int32_t(now - playing_.front().end) >= 0) {
            played_ += playing_.front().bytes;
            playing_.erase(playing_.begin());
        }
    }

    std::mutex mutex_;
    const std::uint64_t bytesPerSec_;
    WaveDone done_;
    std::vector<Play> playing_;
    std::uint64_t played_ = 0;
};

}  // namespace

std::unique_ptr<WaveSink> MakeSilentSink(const PCMWAVEFORMAT& format, WaveDone done) {
    return std::make_unique<SilentSink>(format, std::move(done));
}

}  // namespace platform::mm
