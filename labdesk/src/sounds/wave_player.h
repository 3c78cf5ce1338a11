// The program's one wave player: parses a RIFF/WAVE image in memory and plays its samples on
// the first wave-output device that is not synchronous-only. One sound plays at a time; the
// data must stay in place until the player is stopped.
#pragma once

#include <cstdint>
#include <memory>

#include "mmsystem/mmsystem.h"

class TWavePlayer {
  public:
    // The program's player.
    static TWavePlayer& Instance();

    // Chooses the device on the first call; whether there is one.
    bool Probe();
    bool HasDevice() { return Probe(); }
    // While playing is disabled, a play request only parses and measures.
    void EnablePlaying(bool enable) { PlayingEnabled = enable; }
    bool IsPlayingEnabled() const { return PlayingEnabled; }
    // Milliseconds of the data parsed since the last stop, else -1.
    std::int32_t GetDuration() const { return Parsed ? Duration : -1; }
    // Resets and closes the device: 0, or -1 when nothing was parsed.
    int Stop();
    // Parses the wave image of `size` bytes at `data` and, when playing is enabled, starts
    // playing it `startMs` milliseconds in (looping when asked): 0, or -1 when there is no
    // device, the image is not a PCM wave the device takes, or its chunks do not fit.
    int Play(const void* data, std::int32_t startMs, std::int32_t size, bool loop);

    // The device playing now (null when closed) and its header.
    HWAVEOUT GetDevice() const { return DeviceOpen ? Device : nullptr; }
    const WAVEHDR* GetHeader() const { return Header.get(); }
    const PCMWAVEFORMAT& GetFormat() const { return Format; }

  private:
    TWavePlayer() = default;
    ~TWavePlayer() = default;
    TWavePlayer(const TWavePlayer&) = delete;
    TWavePlayer& operator=(const TWavePlayer&) = delete;

    // Resets and closes the device and frees the header.
    void CloseDevice();

    bool Probed = false;
    bool DeviceAvailable = false;
    std::uint16_t DeviceId = 0;
    bool PlayingEnabled = true;
    bool Parsed = false;
    std::int32_t Duration = -1;
    bool DeviceOpen = false;
    HWAVEOUT Device = nullptr;
    std::unique_ptr<WAVEHDR> Header;  // alive while the device plays it
    PCMWAVEFORMAT Format{};
};
