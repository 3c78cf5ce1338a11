// Where wave output goes: the silent recording device (headless) or the desktop's audio device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mmsystem/mmsystem.h"

namespace platform::mm {

// One open output. Buffers play in the order written; `done` is called (on any thread but the
// caller's) when a buffer has played. All methods are called without the device's lock held.
class WaveSink {
  public:
    virtual ~WaveSink() = default;
    virtual void Write(WAVEHDR* header) = 0;
    // Drops every buffer; no `done` call for them comes after Reset returns.
    virtual void Reset() = 0;
    // False when the device cannot pause.
    virtual bool Pause(bool paused) = 0;
    // Bytes played since opening or the last reset.
    virtual std::uint64_t PlayedBytes() = 0;
};

using WaveDone = std::function<void(WAVEHDR*)>;
// Makes a sink for a supported PCM format, or null when the device cannot play now.
using WaveSinkFactory =
    std::function<std::unique_ptr<WaveSink>(const PCMWAVEFORMAT& format, WaveDone done)>;

// The desktop back end installs its audio here; null returns to the silent device. A factory
// that fails falls back to the silent device.
void SetWaveSinkFactory(WaveSinkFactory factory);

// The silent device: plays on the platform clock (N bytes at B bytes/s take N * 1000 / B ms).
std::unique_ptr<WaveSink> MakeSilentSink(const PCMWAVEFORMAT& format, WaveDone done);

// What was written to wave output, most recent last (at most kMaxRecorded sounds).
struct RecordedSound {
    PCMWAVEFORMAT format{};
    std::vector<std::uint8_t> bytes;
    DWORD loops = 1;
};
constexpr std::size_t kMaxRecorded = 16;
std::vector<RecordedSound> RecordedSounds();
void ClearRecordedSounds();

// Whether a PCM format can be played: 1 or 2 channels of 8 or 16 bits, 1000..192000 samples per
// second, a consistent block size and byte rate.
bool SupportedFormat(const PCMWAVEFORMAT& format);

}  // namespace platform::mm
