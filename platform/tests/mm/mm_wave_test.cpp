// Wave output on the silent recording device: formats, timing on the test clock, completion,
// reset and close.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <chrono>
#include <condition_variable>
#include <cstdlib>

#include "display/sdl_audio.h"
#include "mm/wave_sink.h"
#include "mmsystem/mmsystem.h"
#include "platform/clock.h"
#include "platform/harness.h"

namespace {

namespace h = platform::harness;

// Fills the dependent fields from the three inputs: Pcm(2, 22050, 16) gives a block align of 4 and
// a byte rate of 88200. Nothing is checked, so the same helper also makes the formats that must be
// refused; twelve bits on one channel give 12 / 8 = 1 by integer division.
PCMWAVEFORMAT Pcm(WORD channels, DWORD rate, WORD bits) {
    PCMWAVEFORMAT f{};
    f.wf.wFormatTag = WAVE_FORMAT_PCM;
    f.wf.nChannels = channels;
    f.wf.nSamplesPerSec = rate;
    f.wf.nBlockAlign = WORD(channels * bits / 8);
    f.wf.nAvgBytesPerSec = rate * f.wf.nBlockAlign;
    f.wBitsPerSample = bits;
    return f;
}

// The pointer leads into f, so f must outlive its use. A temporary argument lasts until the end of
// the full expression, which is enough for a single waveOutOpen call. wf is the first member, so
// the bits per sample lie directly behind it.
const WAVEFORMAT* AsFormat(const PCMWAVEFORMAT& f) {
    return &f.wf;
}

// Completion notices given to a CALLBACK_FUNCTION, with the thread they came on.
struct Notices {
    // Guards both vectors, because notices are added on the device's thread while the test reads
    // them on its own.
    std::mutex mutex;
    std::vector<std::pair<UINT, WAVEHDR*>> seen;
    // Grows in step with seen, under the same lock, so index i in both vectors describes the same
    // notice.
    std::vector<std::thread::id> threads;
};

// The instance value is the address of the Notices given to waveOutOpen, so that object must stay
// alive as long as the device is open. param1 is the finished header for WOM_DONE.
void CALLBACK OnWave(HWAVEOUT, UINT msg, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
    auto* n = reinterpret_cast<Notices*>(instance);
    std::lock_guard lock(n->mutex);
    n->seen.emplace_back(msg, reinterpret_cast<WAVEHDR*>(param1));
    n->threads.push_back(std::this_thread::get_id());
}

// The device is not opened in the fixture itself: a test calls Open when it is ready, so it can
// change format first or choose another kind of callback.
class WaveOut : public ::testing::Test {
  protected:
    h::Session session;
    Notices notices;
    // 8000 bytes per second: 8 bytes per millisecond.
    PCMWAVEFORMAT format = Pcm(1, 8000, 8);
    HWAVEOUT device = nullptr;

    void Open() {
        ASSERT_EQ(waveOutOpen(&device, 0, AsFormat(format), reinterpret_cast<DWORD_PTR>(OnWave),
                              reinterpret_cast<DWORD_PTR>(&notices), CALLBACK_FUNCTION),
                  MMSYSERR_NOERROR);
    }

    // The device must be open, because preparing needs a live handle. The header keeps a pointer
    // into data, so the vector must outlive the header and must not be resized while it is in use.
    WAVEHDR Header(std::vector<char>& data) {
        WAVEHDR hdr{};
        hdr.lpData = data.data();
        hdr.dwBufferLength = DWORD(data.size());
        EXPECT_EQ(waveOutPrepareHeader(device, &hdr, sizeof hdr), MMSYSERR_NOERROR);
        return hdr;
    }

    int DoneCount() {
        std::lock_guard lock(notices.mutex);
        int n = 0;
        for (auto& [msg, hdr] : notices.seen) {
            // The comparison counts as 1 or 0, so the WOM_OPEN and WOM_CLOSE notices in the same
            // log add nothing.
            n += msg == WOM_DONE;
        }
        return n;
    }
};

TEST(WaveOutDevice, OneDeviceThatIsNotSynchronous) {
    ASSERT_EQ(waveOutGetNumDevs(), 1u);
    WAVEOUTCAPS caps{};
    ASSERT_EQ(waveOutGetDevCaps(0, &caps, sizeof caps), MMSYSERR_NOERROR);
    // Without WAVECAPS_SYNC a write returns before its buffer has played. The tests that write
    // first and then move the clock depend on this.
    EXPECT_EQ(caps.dwSupport & WAVECAPS_SYNC, 0u);
    EXPECT_NE(caps.dwFormats & WAVE_FORMAT_1M08, 0u);
    EXPECT_NE(caps.szPname[0], '\0');
    // The only device has id 0, so 1 is the first id out of range.
    EXPECT_EQ(waveOutGetDevCaps(1, &caps, sizeof caps), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(waveOutGetDevCaps(0, nullptr, sizeof caps), MMSYSERR_INVALPARAM);
}

TEST(WaveOutDevice, FormatQueryAnswersWithoutOpening) {
    struct Case {
        const char* name;
        PCMWAVEFORMAT format;
        MMRESULT expected;
    };
    PCMWAVEFORMAT notPcm = Pcm(1, 11025, 8);
    // Only the tag is changed. The sizes and rates still agree, so a refusal can come from nothing
    // else.
    notPcm.wf.wFormatTag = 2;
    PCMWAVEFORMAT badAlign = Pcm(2, 22050, 16);
    // Two channels of 16 bits need a block align of 2 * 16 / 8 = 4. The byte rate keeps its
    // matching value of 88200.
    badAlign.wf.nBlockAlign = 2;
    PCMWAVEFORMAT badRate = Pcm(1, 11025, 8);
    badRate.wf.nAvgBytesPerSec = 0;
    const Case cases[] = {
        {"mono8_11k", Pcm(1, 11025, 8), MMSYSERR_NOERROR},
        {"stereo16_44k", Pcm(2, 44100, 16), MMSYSERR_NOERROR},
        {"mono16_22k", Pcm(1, 22050, 16), MMSYSERR_NOERROR},
        {"not_pcm", notPcm, WAVERR_BADFORMAT},
        {"three_channels", Pcm(3, 11025, 8), WAVERR_BADFORMAT},
        {"twelve_bits", Pcm(1, 11025, 12), WAVERR_BADFORMAT},
        {"zero_rate", Pcm(1, 0, 8), WAVERR_BADFORMAT},
        {"block_align_wrong", badAlign, WAVERR_BADFORMAT},
        {"byte_rate_zero", badRate, WAVERR_BADFORMAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker value that is no real handle. A query only asks about the format, so the marker
        // must still be there afterwards, whether the format is accepted or refused.
        HWAVEOUT untouched = reinterpret_cast<HWAVEOUT>(std::uintptr_t(0x77));
        EXPECT_EQ(waveOutOpen(&untouched, 0, AsFormat(c.format), 0, 0, WAVE_FORMAT_QUERY),
                  c.expected);
        EXPECT_EQ(untouched, reinterpret_cast<HWAVEOUT>(std::uintptr_t(0x77)));
        // The answer must be the same through the mapper and with no place to put a handle.
        EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, AsFormat(c.format), 0, 0, WAVE_FORMAT_QUERY),
                  c.expected);
    }
    // The format is one accepted above, which leaves the device id as the reason for the failure.
    EXPECT_EQ(waveOutOpen(nullptr, 3, AsFormat(Pcm(1, 11025, 8)), 0, 0, WAVE_FORMAT_QUERY),
              MMSYSERR_BADDEVICEID);
}

TEST_F(WaveOut, BufferIsDoneAfterItsDurationOnTheClock) {
    Open();
    std::vector<char> a(800, 1), b(400, 2);  // 100 ms, then 50 ms
    WAVEHDR ha = Header(a), hb = Header(b);
    ASSERT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(device, &hb, sizeof hb), MMSYSERR_NOERROR);
    EXPECT_TRUE(ha.dwFlags & WHDR_INQUEUE);
    EXPECT_FALSE(ha.dwFlags & WHDR_DONE);

    // At 8 bytes per millisecond, 99 ms play 792 of the 800 bytes, so the buffer is still one
    // millisecond short.
    h::AdvanceTime(99);
    EXPECT_FALSE(ha.dwFlags & WHDR_DONE);
    h::AdvanceTime(1);
    EXPECT_TRUE(ha.dwFlags & WHDR_DONE);
    EXPECT_FALSE(ha.dwFlags & WHDR_INQUEUE);
    // Buffers play one after the other: the second starts at 100 ms, when the first ends, not when
    // it was written.
    EXPECT_FALSE(hb.dwFlags & WHDR_DONE);
    MMTIME pos{};
    pos.wType = TIME_BYTES;
    ASSERT_EQ(waveOutGetPosition(device, &pos, sizeof pos), MMSYSERR_NOERROR);
    // The position counts the bytes played: 100 ms * 8 = 800.
    EXPECT_EQ(pos.u.cb, 800u);

    // This brings the clock to 149 ms, one short of the second buffer's end at 100 + 50.
    h::AdvanceTime(49);
    EXPECT_FALSE(hb.dwFlags & WHDR_DONE);
    h::AdvanceTime(1);
    EXPECT_TRUE(hb.dwFlags & WHDR_DONE);
    EXPECT_EQ(DoneCount(), 2);
    {
        std::lock_guard lock(notices.mutex);
        // One notice for opening and one for each buffer, in the order written. The size is
        // asserted first because the lines below index into the vectors.
        ASSERT_EQ(notices.seen.size(), 3u);
        EXPECT_EQ(notices.seen[0].first, UINT(WOM_OPEN));
        EXPECT_EQ(notices.seen[1].second, &ha);
        EXPECT_EQ(notices.seen[2].second, &hb);
        // Completions come from the device's thread, not the caller's.
        EXPECT_NE(notices.threads[1], std::this_thread::get_id());
    }
    pos.wType = TIME_MS;
    ASSERT_EQ(waveOutGetPosition(device, &pos, sizeof pos), MMSYSERR_NOERROR);
    // The position runs on across buffers: 1200 bytes / 8 = 150 ms.
    EXPECT_EQ(pos.u.ms, 150u);
    EXPECT_EQ(waveOutUnprepareHeader(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutUnprepareHeader(device, &hb, sizeof hb), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
}

TEST_F(WaveOut, CloseWhilePlayingFailsUntilDoneOrReset) {
    Open();
    std::vector<char> a(8000, 1);  // one second
    WAVEHDR ha = Header(a);
    ASSERT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    // A queued buffer blocks closing, unpreparing and writing the same header again. The refused
    // calls must leave the buffer playing, as the second try at 500 ms shows.
    EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutUnprepareHeader(device, &ha, sizeof ha), WAVERR_STILLPLAYING);
    EXPECT_EQ(waveOutWrite(device, &ha, sizeof ha), WAVERR_STILLPLAYING);
    h::AdvanceTime(500);
    EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING);

    // Reset ends the buffer halfway through its second. The header is marked done and its notice
    // has been given by the time the call returns, with no move of the clock.
    ASSERT_EQ(waveOutReset(device), MMSYSERR_NOERROR);
    EXPECT_TRUE(ha.dwFlags & WHDR_DONE);
    EXPECT_FALSE(ha.dwFlags & WHDR_INQUEUE);
    EXPECT_EQ(DoneCount(), 1);
    // The cancelled play does not complete a second time later.
    h::AdvanceTime(1000);
    EXPECT_EQ(DoneCount(), 1);
    EXPECT_EQ(waveOutUnprepareHeader(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    EXPECT_EQ(notices.seen.back().first, UINT(WOM_CLOSE));
}

TEST_F(WaveOut, LoopingBufferPlaysUntilReset) {
    Open();
    std::vector<char> a(80, 1);
    WAVEHDR ha = Header(a);
    // The flags are added with |= because dwFlags already holds the prepared mark set by Header. A
    // plain assignment would lose it and the write would be refused.
    ha.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
    // One pass of 80 bytes lasts 10 ms, so the 2000 ms below are about 200 passes, far from using
    // up the count.
    ha.dwLoops = 1000000000;
    ASSERT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    h::AdvanceTime(2000);
    EXPECT_FALSE(ha.dwFlags & WHDR_DONE);
    ASSERT_EQ(waveOutReset(device), MMSYSERR_NOERROR);
    EXPECT_TRUE(ha.dwFlags & WHDR_DONE);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
}

TEST_F(WaveOut, HeadersMustBePrepared) {
    Open();
    std::vector<char> a(10, 1);
    WAVEHDR ha{};
    ha.lpData = a.data();
    ha.dwBufferLength = 10;
    // The data and length are good, but the header never went through waveOutPrepareHeader.
    EXPECT_EQ(waveOutWrite(device, &ha, sizeof ha), WAVERR_UNPREPARED);
    // A size one byte below that of WAVEHDR is refused before the header is accepted as prepared.
    EXPECT_EQ(waveOutPrepareHeader(device, &ha, sizeof ha - 1), MMSYSERR_INVALPARAM);
    // A length with no data pointer is refused too.
    WAVEHDR noData{};
    noData.dwBufferLength = 10;
    EXPECT_EQ(waveOutPrepareHeader(device, &noData, sizeof noData), MMSYSERR_INVALPARAM);
    // None of the failed calls queued anything, so the device closes at once.
    EXPECT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
}

TEST_F(WaveOut, ClosedDeviceHandleFailsCleanly) {
    Open();
    // The variable keeps the old handle value after closing, and the calls below use it to show
    // that a stale handle is recognised. The header is filled by hand because Header expects
    // preparing to succeed.
    ASSERT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    std::vector<char> a(10, 1);
    WAVEHDR ha{};
    ha.lpData = a.data();
    ha.dwBufferLength = 10;
    EXPECT_EQ(waveOutPrepareHeader(device, &ha, sizeof ha), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutReset(device), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(waveOutClose(device), MMSYSERR_INVALHANDLE);
}

TEST_F(WaveOut, HarnessRecordsWhatWasPlayed) {
    // Must come before Open, which passes the format to the device.
    format = Pcm(2, 22050, 16);
    Open();
    std::vector<char> a = {1, 2, 3, 4, 5, 6, 7, 8};
    WAVEHDR ha = Header(a);
    ASSERT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    a[0] = 99;  // the recording is a copy taken when written
    // The sound is already recorded by the write, so the clock need not move. The first byte must
    // still be 1, not 99.
    auto played = h::PlayedSounds();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].format.wf.nSamplesPerSec, 22050u);
    EXPECT_EQ(played[0].format.wBitsPerSample, 16);
    EXPECT_EQ(played[0].bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Reset first gives back the buffer that is still queued; without it the close would be
    // refused as still playing.
    waveOutReset(device);
    waveOutClose(device);
}

// A window that notes the wave notifications it gets.
std::vector<std::pair<UINT, LPARAM>>* g_posted = nullptr;

// The open, close and done messages have consecutive numbers, so one range test covers them. With
// g_posted null they go to the default procedure instead.
LRESULT CALLBACK NoticeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg >= MM_WOM_OPEN && msg <= MM_WOM_DONE && g_posted) {
        g_posted->emplace_back(msg, lp);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

TEST_F(WaveOut, WindowGetsOpenDoneAndCloseMessages) {
    std::vector<std::pair<UINT, LPARAM>> posted;
    // Set before the device is opened, so that the opening message is caught as well.
    g_posted = &posted;
    WNDCLASS wc{};
    wc.lpfnWndProc = NoticeProc;
    wc.lpszClassName = "WaveNotices";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("WaveNotices", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ASSERT_EQ(waveOutOpen(&device, 0, AsFormat(format), reinterpret_cast<DWORD_PTR>(hwnd), 0,
                          CALLBACK_WINDOW),
              MMSYSERR_NOERROR);
    std::vector<char> a(80, 1);  // 10 ms
    WAVEHDR ha = Header(a);
    ASSERT_EQ(waveOutWrite(device, &ha, sizeof ha), MMSYSERR_NOERROR);
    // 80 bytes at 8 per millisecond end exactly here, so the device can be closed without a reset.
    h::AdvanceTime(10);
    ASSERT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
    // The notices reach the window through its message queue, so it has to be pumped before the
    // log is detached and compared.
    h::PumpUntilIdle();
    // The log is a local variable, so the global pointer must not outlive it.
    g_posted = nullptr;
    const std::vector<std::pair<UINT, LPARAM>> expected = {
        {MM_WOM_OPEN, 0}, {MM_WOM_DONE, reinterpret_cast<LPARAM>(&ha)}, {MM_WOM_CLOSE, 0}};
    EXPECT_EQ(posted, expected);
    // A window that does not exist is refused.
    HWAVEOUT other = nullptr;
    // The handle value is now stale, and opening with it as the callback window must fail.
    DestroyWindow(hwnd);
    EXPECT_EQ(waveOutOpen(&other, 0, AsFormat(format), reinterpret_cast<DWORD_PTR>(hwnd), 0,
                          CALLBACK_WINDOW),
              MMSYSERR_INVALPARAM);
}

// SDL audio with its dummy driver, which consumes samples in real time without a sound card.
TEST(WaveOutSdl, BuffersPlayThroughSdlAudioAndComplete) {
    // Set before SDL audio is installed, so that the choice of driver is in place when SDL looks
    // for it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver takes samples in real time, so the test waits on real time instead of moving the
    // clock by hand.
    platform::UseRealClock();
    platform::display::InstallSdlAudio();
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        std::vector<WAVEHDR*> headers;
    } done;
    // Captures nothing, so the unary plus below can turn it into a plain function pointer. The
    // state travels through the instance value instead.
    auto onDone = [](HWAVEOUT, UINT msg, DWORD_PTR instance, DWORD_PTR p1, DWORD_PTR) {
        if (msg != WOM_DONE) {
            return;
        }
        auto* d = reinterpret_cast<Done*>(instance);
        std::lock_guard lock(d->mutex);
        d->headers.push_back(reinterpret_cast<WAVEHDR*>(p1));
        d->cv.notify_all();
    };
    const PCMWAVEFORMAT f = Pcm(1, 22050, 16);
    HWAVEOUT dev = nullptr;
    ASSERT_EQ(waveOutOpen(&dev, 0, AsFormat(f), reinterpret_cast<DWORD_PTR>(+onDone),
                          reinterpret_cast<DWORD_PTR>(&done), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    std::vector<char> a(2205 * 2, 0), b(441 * 2, 0);  // 100 ms and 20 ms
    WAVEHDR ha{}, hb{};
    ha.lpData = a.data();
    ha.dwBufferLength = DWORD(a.size());
    hb.lpData = b.data();
    hb.dwBufferLength = DWORD(b.size());
    ASSERT_EQ(waveOutPrepareHeader(dev, &ha, sizeof ha), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutPrepareHeader(dev, &hb, sizeof hb), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(dev, &ha, sizeof ha), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(dev, &hb, sizeof hb), MMSYSERR_NOERROR);
    {
        std::unique_lock lock(done.mutex);
        // The condition is checked before waiting, so notices that came earlier are not missed.
        // The 20 seconds are only an upper limit; the wait ends with the second notice.
        EXPECT_TRUE(done.cv.wait_for(lock, std::chrono::seconds(20),
                                     [&] { return done.headers.size() == 2; }));
        // A timeout is recorded above without ending the test, so the size is checked again before
        // indexing.
        if (done.headers.size() == 2) {
            EXPECT_EQ(done.headers[0], &ha);
            EXPECT_EQ(done.headers[1], &hb);
        }
    }
    EXPECT_TRUE(ha.dwFlags & WHDR_DONE);
    MMTIME pos{};
    pos.wType = TIME_BYTES;
    ASSERT_EQ(waveOutGetPosition(dev, &pos, sizeof pos), MMSYSERR_NOERROR);
    // The two buffers hold 4410 + 882 = 5292 bytes, and both have been reported done.
    EXPECT_GE(pos.u.cb, a.size() + b.size());
    // Only the SDL device can pause: this was not the silent stand-in.
    EXPECT_EQ(waveOutPause(dev), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutRestart(dev), MMSYSERR_NOERROR);
    // A looping buffer plays on until reset.
    hb.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
    // One pass lasts 20 ms, so the buffer is still queued at the close below, which must be
    // refused until the reset. The header stays prepared from its first use.
    hb.dwLoops = 1000000000;
    ASSERT_EQ(waveOutWrite(dev, &hb, sizeof hb), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(dev), WAVERR_STILLPLAYING);
    ASSERT_EQ(waveOutReset(dev), MMSYSERR_NOERROR);
    EXPECT_TRUE(hb.dwFlags & WHDR_DONE);
    EXPECT_EQ(waveOutClose(dev), MMSYSERR_NOERROR);
    platform::mm::SetWaveSinkFactory(nullptr);
}

}  // namespace
