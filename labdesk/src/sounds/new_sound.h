// TNewSound: one wave recording, a resource of type kSoundResourceType (the bytes of a RIFF
// WAVE file) in a module, played through the program's wave player; or a placeholder that
// plays nothing.
#pragma once

#include <cstdint>

#include "win/windows.h"

class TModule;

inline constexpr int kSoundResourceType = 2300;

class TNewSound {
  public:
    // The sound resource `resId` of `module`; invalid when there is no wave device or no such
    // resource. Measures its duration without playing it.
    TNewSound(long resId, TModule* module);
    // "EMPTY_FOREGROUND" or "EMPTY_BACKGROUND": a valid, empty placeholder; any other name an
    // invalid sound.
    explicit TNewSound(const char* placeholderName);
    // Stops the player, then frees the resource.
    ~TNewSound();
    TNewSound(const TNewSound&) = delete;
    TNewSound& operator=(const TNewSound&) = delete;

    // Plays the sound once from its start offset (a valid sound that is not a placeholder).
    void Play();
    void Stop();

    bool IsValid() const { return Valid != 0; }
    bool IsEmpty() const { return Empty != 0; }
    bool IsBackground() const { return Background != 0; }
    std::int32_t GetSize() const { return Size; }
    // Milliseconds measured at construction, -1 when there was no measurement.
    long GetDuration() const { return Duration; }
    std::int32_t GetStartOffset() const { return StartOffset; }
    void SetStartOffset(std::int32_t ms) { StartOffset = ms; }
    const void* GetData() const { return Data; }

  private:
    std::int16_t Empty = 0;
    std::int16_t Valid = 0;
    std::int16_t Background = 0;
    std::int32_t Size = 0;
    std::int32_t Duration = -1;
    std::int32_t StartOffset = 0;
    HGLOBAL Resource = nullptr;
    const void* Data = nullptr;
};
