// Wave output through SDL audio: one SDL device per open wave output, fed from its queue.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "display/sdl_audio.h"
#include "mm/wave_sink.h"

namespace platform::display {

namespace {

class SdlSink : public mm::WaveSink {
  public:
    explicit SdlSink(mm::WaveDone done) : done_(std::move(done)) {}

    ~SdlSink() override {
        if (device_) {
            SDL_CloseAudioDevice(device_);
        }
    }

    bool Open(const PCMWAVEFORMAT& f) {
        SDL_AudioSpec want{};
        want.freq = int(f.wf.nSamplesPerSec);
        want.format = f.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.channels = Uint8(f.wf.nChannels);
        want.samples = 1024;
        want.callback = &SdlSink::Fill;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device_) {
            return false;
        }
        silence_ = have.silence;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Write(WAVEHDR* header) override {
        const bool loop =
            (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
        SDL_LockAudioDevice(device_);
        queue_.push_back(Buffer{header, 0, loop ? std::max<DWORD>(header->dwLoops, 1) : 1});
        SDL_UnlockAudioDevice(device_);
    }

    void Reset() override {
        SDL_LockAudioDevice(device_);
        queue_.clear();
        played_ = 0;
        SDL_UnlockAudioDevice(device_);
    }

    bool Pause(bool paused) override {
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
        return true;
    }

    std::uint64_t PlayedBytes() override {
        SDL_LockAudioDevice(device_);
        const std::uint64_t n = played_;
        SDL_UnlockAudioDevice(device_);
        return n;
    }

  private:
    struct Buffer {
        WAVEHDR* header;
        DWORD pos;
        DWORD loopsLeft;
    };

    // The audio thread, with the device locked: copies queued data, reports finished buffers.
    static void SDLCALL Fill(void* user, Uint8* stream, int len) {
        auto* self = static_cast<SdlSink*>(user);
        int at = 0;
        while (at < len && !self->queue_.empty()) {
            Buffer& b = self->queue_.front();
            const DWORD left = b.header->dwBufferLength - b.pos;
            const int n = int(std::min<DWORD>(left, DWORD(len - at)));
            if (n > 0) {
                std::memcpy(stream + at, b.header->lpData + b.pos, std::size_t(n));
                b.pos += DWORD(n);
                at += n;
                self->played_ += std::uint64_t(n);
            }
            if (b.pos >= b.header->dwBufferLength) {
                if (--b.loopsLeft > 0 && b.header->dwBufferLength > 0) {
                    b.pos = 0;
                    continue;
                }
                WAVEHDR* done = b.header;
                self->queue_.pop_front();
                self->done_(done);
            }
        }
        if (at < len) {
            std::memset(stream + at, self->silence_, std::size_t(len - at));
        }
    }

    mm::WaveDone done_;
    SDL_AudioDeviceID device_ = 0;
    Uint8 silence_ = 0;
    std::deque<Buffer> queue_;
    std::uint64_t played_ = 0;
};

bool AudioReady() {
    static const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return ready;
}

}  // namespace

void InstallSdlAudio() {
    mm::SetWaveSinkFactory(
        [](const PCMWAVEFORMAT& format, mm::WaveDone done) -> std::unique_ptr<mm::WaveSink> {
            if (!AudioReady()) {
                return nullptr;  // no sound device: the silent device plays instead
            }
            auto sink = std::make_unique<SdlSink>(std::move(done));
            if (!sink->Open(format)) {
                return nullptr;
            }
            return sink;
        });
}

}  // namespace platform::display
