// Wave output over a sink (the silent recording device, or the desktop's audio).
#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "base/handle_table.h"
#include "mm/scheduler.h"
#include "mm/wave_sink.h"
#include "platform/clock.h"
#include "win/windows.h"

namespace platform::mm {

namespace {

// Implements the waveOut calls as devices that pass buffers to a sink and tell the application
// when each is finished. waveOutWrite marks a header as queued, records its sound and hands it to
// the sink; the sink reports back through Played, which unqueues it and notifies. waveOutReset
// returns the remaining headers itself. Each device's mutex guards its queue, and a separate one
// guards the handle table, the sink factory and the recordings. Notifications go out with neither
// held, since an application callback may call back into these functions.
struct WaveOut {
    HWAVEOUT handle = nullptr;
    PCMWAVEFORMAT format{};
    DWORD callbackType = CALLBACK_NULL;
    DWORD_PTR callback = 0;
    DWORD_PTR instance = 0;
    std::mutex mutex;
    std::deque<WAVEHDR*> queued;
    std::unique_ptr<WaveSink> sink;
};

// The table owns a Slot rather than the device, so a call that has looked up the shared_ptr keeps
// the device alive after its handle is removed.
struct Slot {
    std::shared_ptr<WaveOut> dev;
};

struct Devices {
    std::mutex mutex;
    HandleTable<Slot> table;
    WaveSinkFactory factory;
    std::deque<RecordedSound> recorded;
};

Devices& TheDevices() {
    static Devices d;
    return d;
}

std::shared_ptr<WaveOut> FindDevice(HWAVEOUT h) {
    Devices& d = TheDevices();
    std::lock_guard lock(d.mutex);
    Slot* s = d.table.Find(reinterpret_cast<std::uintptr_t>(h));
    return s ? s->dev : nullptr;
}

// Posts to a window or calls the function directly on the current thread, which for a finished
// buffer is the one the sink reports on. With CALLBACK_NULL nothing is sent.
void Notify(const WaveOut& dev, UINT msg, WAVEHDR* header) {
    if (dev.callbackType == CALLBACK_WINDOW) {
        PostMessage(reinterpret_cast<HWND>(dev.callback), msg, reinterpret_cast<WPARAM>(dev.handle),
                    reinterpret_cast<LPARAM>(header));
    } else if (dev.callbackType == CALLBACK_FUNCTION && dev.callback) {
        reinterpret_cast<LPWAVECALLBACK>(dev.callback)(dev.handle, msg, dev.instance,
                                                       reinterpret_cast<DWORD_PTR>(header), 0);
    }
}

// Clears the queued bit and sets the done bit in one store, so a thread polling the flags does not
// see a state between the two. Callers hold the device mutex.
void MarkDone(WAVEHDR* header) {
    std::atomic_ref<DWORD> flags(header->dwFlags);
    flags.store((flags.load() & ~DWORD(WHDR_INQUEUE)) | WHDR_DONE);
}

// A sink's report that a buffer has played.
void Played(WaveOut& dev, WAVEHDR* header) {
    {
        std::lock_guard lock(dev.mutex);
        auto it = std::find(dev.queued.begin(), dev.queued.end(), header);
        // A reset may already have taken the header back and reported it; ignoring it here
        // prevents a second MM_WOM_DONE.
        if (it == dev.queued.end()) {
            return;
        }
        dev.queued.erase(it);
        MarkDone(header);
    }
    // Sent after the header is unqueued and marked, so the receiver can unprepare it or write it
    // again at once.
    Notify(dev, MM_WOM_DONE, header);
}

// Reads as far as wBitsPerSample, so the caller's structure must reach that far and not stop at
// the plain WAVEFORMAT part.
PCMWAVEFORMAT ReadFormat(const void* format) {
    PCMWAVEFORMAT f{};
    std::memcpy(&f, format, sizeof f);
    return f;
}

MMRESULT Open(LPHWAVEOUT out, UINT deviceId, const PCMWAVEFORMAT* format, DWORD_PTR callback,
              DWORD_PTR instance, DWORD flags) {
    if (deviceId != 0 && deviceId != WAVE_MAPPER) {
        return MMSYSERR_BADDEVICEID;
    }
    if (!format) {
        return MMSYSERR_INVALPARAM;
    }
    if (format->wf.wFormatTag != WAVE_FORMAT_PCM) {
        return WAVERR_BADFORMAT;
    }
    const PCMWAVEFORMAT fmt = ReadFormat(format);
    if (!SupportedFormat(fmt)) {
        return WAVERR_BADFORMAT;
    }
    // A query ends before out is checked, so it may pass a null handle pointer. No device is
    // created.
    if (flags & WAVE_FORMAT_QUERY) {
        return MMSYSERR_NOERROR;
    }
    if (!out) {
        return MMSYSERR_INVALPARAM;
    }
    const DWORD type = flags & CALLBACK_TYPEMASK;
    if (type != CALLBACK_NULL && type != CALLBACK_WINDOW && type != CALLBACK_FUNCTION) {
        return MMSYSERR_INVALFLAG;
    }
    if (type == CALLBACK_WINDOW && !IsWindow(reinterpret_cast<HWND>(callback))) {
        return MMSYSERR_INVALPARAM;
    }
    auto dev = std::make_shared<WaveOut>();
    dev->format = fmt;
    dev->callbackType = type;
    dev->callback = callback;
    dev->instance = instance;
    WaveOut* raw = dev.get();
    // A raw pointer, because the device owns the sink and the sink keeps this function; a
    // shared_ptr here would be a cycle that is never freed.
    WaveDone done = [raw](WAVEHDR* h) { Played(*raw, h); };
    WaveSinkFactory factory;
    {
        std::lock_guard lock(TheDevices().mutex);
        // Copied so that the factory runs without the lock.
        factory = TheDevices().factory;
    }
    if (factory) {
        dev->sink = factory(fmt, done);
    }
    // Taken when no factory is set or when the factory returns no sink, so an opened device has a
    // sink either way.
    if (!dev->sink) {
        dev->sink = MakeSilentSink(fmt, done);
    }
    {
        Devices& d = TheDevices();
        std::lock_guard lock(d.mutex);
        // The handle is stored before the lock is released, so no lookup can return a device
        // without it.
        dev->handle = reinterpret_cast<HWAVEOUT>(d.table.Add(std::make_unique<Slot>(Slot{dev})));
    }
    *out = dev->handle;
    Notify(*dev, MM_WOM_OPEN, nullptr);
    return MMSYSERR_NOERROR;
}

}  // namespace

// Accepts only PCM whose derived fields agree: 22050 Hz, 16-bit stereo needs a block of 4 and
// 88200 bytes per second. Both are then above zero, which the divisions for play time and position
// depend on.
bool SupportedFormat(const PCMWAVEFORMAT& f) {
    const unsigned channels = f.wf.nChannels;
    const unsigned bits = f.wBitsPerSample;
    return f.wf.wFormatTag == WAVE_FORMAT_PCM && (channels == 1 || channels == 2) &&
           (bits == 8 || bits == 16) && f.wf.nSamplesPerSec >= 1000 &&
           f.wf.nSamplesPerSec <= 192000 && f.wf.nBlockAlign == channels * bits / 8 &&
           f.wf.nAvgBytesPerSec == f.wf.nSamplesPerSec * f.wf.nBlockAlign;
}

// Devices that are already open keep their sink; only later opens use the new factory.
void SetWaveSinkFactory(WaveSinkFactory factory) {
    std::lock_guard lock(TheDevices().mutex);
    TheDevices().factory = std::move(factory);
}

std::vector<RecordedSound> RecordedSounds() {
    std::lock_guard lock(TheDevices().mutex);
    return {TheDevices().recorded.begin(), TheDevices().recorded.end()};
}

void ClearRecordedSounds() {
    std::lock_guard lock(TheDevices().mutex);
    TheDevices().recorded.clear();
}

}  // namespace platform::mm

using namespace platform::mm;

UINT waveOutGetNumDevs() {
    return 1;
}

MMRESULT waveOutGetDevCaps(UINT device, LPWAVEOUTCAPS caps, UINT size) {
    if (device != 0 && device != WAVE_MAPPER) {
        return MMSYSERR_BADDEVICEID;
    }
    if (!caps) {
        return MMSYSERR_INVALPARAM;
    }
    WAVEOUTCAPS c{};
    c.wMid = 1;
    c.wPid = 1;
    c.vDriverVersion = 0x0100;
    // The structure starts zeroed and the last character is not written, so the name stays
    // terminated.
    std::strncpy(c.szPname, "Laboratory wave output", MAXPNAMELEN - 1);
    c.dwFormats = 0x0FFF;
    c.wChannels = 2;
    c.dwSupport = WAVECAPS_VOLUME | WAVECAPS_LRVOLUME;
    // Copies no more than the caller's size, so a shorter structure receives just its leading
    // fields.
    std::memcpy(caps, &c, std::min<std::size_t>(size, sizeof c));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, const WAVEFORMAT* format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags) {
    if (format && format->wFormatTag != WAVE_FORMAT_PCM) {
        return WAVERR_BADFORMAT;
    }
    return platform::mm::Open(device, deviceId, reinterpret_cast<const PCMWAVEFORMAT*>(format),
                              callback, instance, flags);
}

MMRESULT waveOutOpen(LPHWAVEOUT device, UINT deviceId, const WAVEFORMATEX* format,
                     DWORD_PTR callback, DWORD_PTR instance, DWORD flags) {
    // The cast works because both structures begin with the same fields; cbSize is not looked at.
    return waveOutOpen(device, deviceId, reinterpret_cast<const WAVEFORMAT*>(format), callback,
                       instance, flags);
}

// Refused while buffers are queued, so an application has to wait for them or call waveOutReset
// first.
MMRESULT waveOutClose(HWAVEOUT h) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    {
        std::lock_guard lock(dev->mutex);
        if (!dev->queued.empty()) {
            return WAVERR_STILLPLAYING;
        }
    }
    {
        Devices& d = TheDevices();
        std::lock_guard lock(d.mutex);
        // Once the handle is gone, new calls fail. The local shared_ptr keeps the device for the
        // steps below.
        d.table.Remove(reinterpret_cast<std::uintptr_t>(h));
    }
    // Destroyed with no lock held, because a sink may wait here for a completion that is still
    // running and needs one of them.
    dev->sink.reset();
    Notify(*dev, MM_WOM_CLOSE, nullptr);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size) {
    if (!FindDevice(h)) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!header || size < sizeof(WAVEHDR) || (!header->lpData && header->dwBufferLength > 0)) {
        return MMSYSERR_INVALPARAM;
    }
    // Preparing only sets the flag that waveOutWrite requires; nothing is locked or copied.
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT h, LPWAVEHDR header, UINT size) {
    if (!FindDevice(h)) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!header || size < sizeof(WAVEHDR)) {
        return MMSYSERR_INVALPARAM;
    }
    // Read atomically because the sink's thread may be changing the flags. A queued header still
    // belongs to the device.
    if (std::atomic_ref<DWORD>(header->dwFlags).load() & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->dwFlags &= ~DWORD(WHDR_PREPARED);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT h, LPWAVEHDR header, UINT size) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!header || size < sizeof(WAVEHDR)) {
        return MMSYSERR_INVALPARAM;
    }
    {
        // The check and the marking share one lock, so two threads cannot both queue the same
        // header.
        std::lock_guard lock(dev->mutex);
        const DWORD flags = std::atomic_ref<DWORD>(header->dwFlags).load();
        if (!(flags & WHDR_PREPARED)) {
            return WAVERR_UNPREPARED;
        }
        if (flags & WHDR_INQUEUE) {
            return WAVERR_STILLPLAYING;
        }
        std::atomic_ref<DWORD>(header->dwFlags).store((flags & ~DWORD(WHDR_DONE)) | WHDR_INQUEUE);
        // Queued before the sink gets it, since Played ignores a header it does not find in the
        // queue.
        dev->queued.push_back(header);
    }
    {
        RecordedSound rec;
        rec.format = dev->format;
        const auto* p = reinterpret_cast<const std::uint8_t*>(header->lpData);
        // The bytes are copied before the sink can finish the buffer, after which the application
        // may reuse it.
        rec.bytes.assign(p, p + header->dwBufferLength);
        const bool loop =
            (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
        rec.loops = loop ? std::max<DWORD>(header->dwLoops, 1) : 1;
        Devices& d = TheDevices();
        std::lock_guard lock(d.mutex);
        d.recorded.push_back(std::move(rec));
        // Drops the oldest recordings, so the list holds the latest kMaxRecorded sounds.
        while (d.recorded.size() > kMaxRecorded) {
            d.recorded.pop_front();
        }
    }
    // Called without the device mutex, so a sink that reports completion from inside Write can
    // still take it in Played.
    dev->sink->Write(header);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT h) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    // The sink stops first; what is still queued afterwards was not reported and is returned
    // below.
    dev->sink->Reset();
    std::deque<WAVEHDR*> dropped;
    {
        std::lock_guard lock(dev->mutex);
        // Unqueued and marked as one step under the lock, so a late report from the sink finds
        // nothing to do.
        dropped.swap(dev->queued);
        for (WAVEHDR* header : dropped) {
            MarkDone(header);
        }
    }
    // Reported in the order written and without the lock, since a callback may write a buffer
    // again.
    for (WAVEHDR* header : dropped) {
        Notify(*dev, MM_WOM_DONE, header);
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPause(HWAVEOUT h) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    // The sink decides whether pausing is supported; the silent one refuses both pause and
    // restart.
    return dev->sink->Pause(true) ? MMSYSERR_NOERROR : MMSYSERR_NOTSUPPORTED;
}

MMRESULT waveOutRestart(HWAVEOUT h) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    return dev->sink->Pause(false) ? MMSYSERR_NOERROR : MMSYSERR_NOTSUPPORTED;
}

MMRESULT waveOutGetPosition(HWAVEOUT h, LPMMTIME time, UINT size) {
    std::shared_ptr<WaveOut> dev = FindDevice(h);
    if (!dev) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!time || size < sizeof(MMTIME)) {
        return MMSYSERR_INVALPARAM;
    }
    // The sink counts bytes, and the other units derive from them: 44100 bytes at 88200 per second
    // with a block of 4 are 500 ms or 11025 samples.
    const std::uint64_t bytes = dev->sink->PlayedBytes();
    const PCMWAVEFORMAT& f = dev->format;
    switch (time->wType) {
        case TIME_MS:
            time->u.ms = DWORD(bytes * 1000 / f.wf.nAvgBytesPerSec);
            break;
        case TIME_SAMPLES:
            time->u.sample = DWORD(bytes / f.wf.nBlockAlign);
            break;
        default:
            // A unit not handled here is answered in bytes, and wType is changed to say so;
            // callers must check it before reading the union.
            time->wType = TIME_BYTES;
            time->u.cb = DWORD(bytes);
            break;
    }
    return MMSYSERR_NOERROR;
}
