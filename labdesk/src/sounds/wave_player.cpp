/*
 * Plays one PCM wave at a time from a RIFF WAVE image in memory through the Windows wave output
 * functions. Play checks the image chunk by chunk, works out the part to play and its duration,
 * and then, unless playing is disabled, replaces the open device and queues that part as a single
 * buffer. The buffer points into the caller's data, which therefore has to stay in place until
 * Stop or the next successful opening closes the device. Probe picks the device once, and Play
 * calls it itself.
 */
#include "wave_player.h"

#include <cstring>

namespace {

constexpr FOURCC kWave = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC kFmt = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC kData = mmioFOURCC('d', 'a', 't', 'a');
constexpr DWORD kLoopForever = 1000000000;

// Closes the memory file on every path out of the parse.
class TMemoryFile {
  public:
    TMemoryFile(const void* data, std::int32_t size) {
        // The memory file reads straight from the caller's bytes without a copy; the const is cast
        // away only because the structure asks for it.
        MMIOINFO info{};
        info.fccIOProc = FOURCC_MEM;
        info.pchBuffer = static_cast<HPSTR>(const_cast<void*>(data));
        info.cchBuffer = size;
        Handle = mmioOpen(nullptr, &info, MMIO_READ);
    }
    ~TMemoryFile() {
        if (Handle) {
            mmioClose(Handle, 0);
        }
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;
    HMMIO Get() const { return Handle; }

  private:
    HMMIO Handle = nullptr;
};

// Whether a chunk's data lies inside the buffer.
bool Fits(const MMCKINFO& chunk, std::int32_t size) {
    // Added in 64 bits, since a huge chunk size in a damaged file would wrap a 32-bit sum and seem
    // to fit.
    return std::uint64_t(chunk.dwDataOffset) + chunk.cksize <= std::uint64_t(size);
}

}  // namespace

TWavePlayer& TWavePlayer::Instance() {
    // Never destroyed: the sounds stop it, and the devices may be gone at exit.
    static TWavePlayer* player = new TWavePlayer;
    return *player;
}

bool TWavePlayer::Probe() {
    if (!Probed) {
        // Set before the search, so a failed search is not repeated either: the first answer holds
        // for the life of the player.
        Probed = true;
        const UINT count = waveOutGetNumDevs();
        for (UINT id = 0; id < count && id <= 0xFFFF; ++id) {
            WAVEOUTCAPS caps{};
            // Synchronous devices are passed over, because they block the caller while a buffer
            // plays.
            if (waveOutGetDevCaps(id, &caps, sizeof caps) == MMSYSERR_NOERROR &&
                !(caps.dwSupport & WAVECAPS_SYNC)) {
                DeviceId = std::uint16_t(id);
                DeviceAvailable = true;
                break;
            }
        }
    }
    return DeviceAvailable;
}

void TWavePlayer::CloseDevice() {
    if (DeviceOpen) {
        // The order matters: the reset makes the driver give the buffer back, and a buffer still
        // queued can be neither unprepared nor left behind by a close. The header is freed last,
        // as the driver uses it until then.
        waveOutReset(Device);
        if (Header && (Header->dwFlags & WHDR_PREPARED)) {
            waveOutUnprepareHeader(Device, Header.get(), sizeof(WAVEHDR));
        }
        waveOutClose(Device);
    }
    Header.reset();
    Device = nullptr;
    DeviceOpen = false;
}

int TWavePlayer::Stop() {
    // A parse that only measured counts as something to stop, even though no device was opened.
    if (!Parsed && !DeviceOpen) {
        return -1;
    }
    CloseDevice();
    Parsed = false;
    return 0;
}

int TWavePlayer::Play(const void* data, std::int32_t startMs, std::int32_t size, bool loop) {
    if (!Probe() || !data || size <= 0 || startMs < 0) {
        return -1;
    }
    std::uint32_t playPosition = 0;
    std::uint32_t playedLength = 0;
    PCMWAVEFORMAT format{};
    {
        TMemoryFile file(data, size);
        if (!file.Get()) {
            return -1;
        }
        MMCKINFO riff{};
        riff.fccType = kWave;
        if (mmioDescend(file.Get(), &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR ||
            !Fits(riff, size)) {
            return -1;
        }
        MMCKINFO fmt{};
        fmt.ckid = kFmt;
        if (mmioDescend(file.Get(), &fmt, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR ||
            !Fits(fmt, size) || fmt.cksize < sizeof format) {
            return -1;
        }
        if (mmioRead(file.Get(), reinterpret_cast<HPSTR>(&format), sizeof format) !=
            LONG(sizeof format)) {
            return -1;
        }
        if (format.wf.wFormatTag != WAVE_FORMAT_PCM || format.wf.nAvgBytesPerSec == 0 ||
            waveOutOpen(nullptr, DeviceId, &format.wf, 0, 0, WAVE_FORMAT_QUERY) !=
                MMSYSERR_NOERROR) {
            return -1;
        }
        // At 22050 bytes per second a start of 1500 ms gives byte 33075.
        const std::uint64_t startBytes = std::uint64_t(startMs) * format.wf.nAvgBytesPerSec / 1000;

        // Leaves the format chunk so that the search for the data chunk begins after it.
        mmioAscend(file.Get(), &fmt, 0);
        MMCKINFO chunk{};
        chunk.ckid = kData;
        if (mmioDescend(file.Get(), &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR ||
            !Fits(chunk, size)) {
            return -1;
        }
        const std::uint64_t dataLength = chunk.cksize;
        // Keeps the subtraction below from going negative, as `skip` is at most startBytes + 4.
        if (dataLength < startBytes + 4) {
            return -1;
        }
        // The first four bytes are never played, even from the start.
        const std::uint64_t skip = (startBytes & ~std::uint64_t(3)) + 4;
        playPosition = std::uint32_t(chunk.dwDataOffset + skip);
        playedLength = std::uint32_t(dataLength - skip);
        // From the start, 44104 data bytes at 22050 per second leave 44100 to play, which is 2000
        // ms.
        Duration = std::int32_t(std::uint64_t(playedLength) * 1000 / format.wf.nAvgBytesPerSec);
        Parsed = true;
    }
    Format = format;
    // TNewSound measures this way: the duration is set, but no device is opened.
    if (!PlayingEnabled) {
        return 0;
    }

    // One sound at a time: whatever plays now ends here.
    CloseDevice();
    if (waveOutOpen(&Device, DeviceId, &format.wf, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        Device = nullptr;
        return -1;
    }
    DeviceOpen = true;

    Header = std::make_unique<WAVEHDR>();
    Header->lpData = static_cast<LPSTR>(const_cast<void*>(data)) + playPosition;
    Header->dwBufferLength = playedLength;
    Header->dwBytesRecorded = 0;
    Header->dwUser = 0;
    // Both flags on one buffer make it a loop of its own, repeated dwLoops times; a count of 1
    // plays it once.
    Header->dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    Header->dwLoops = loop ? kLoopForever : 1;
    Header->lpNext = nullptr;
    Header->reserved = 0;
    if (waveOutPrepareHeader(Device, Header.get(), sizeof(WAVEHDR)) != MMSYSERR_NOERROR ||
        waveOutWrite(Device, Header.get(), sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        // Also right when preparing failed, since CloseDevice unprepares only a header marked as
        // prepared.
        CloseDevice();
        return -1;
    }
    return 0;
}
