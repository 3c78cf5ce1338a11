// The wave player over the silent recording device: parsing and measuring, the malformed
// images that play nothing, start offsets, playing, looping and stopping.
#include <gtest/gtest.h>

#include "platform/harness.h"
#include "wave_player.h"
#include "wave_test_image.h"

namespace {

using wavetest::MakeWave;
using wavetest::WaveLayout;

class WavePlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player_.Stop();
        player_.EnablePlaying(true);
    }
    void TearDown() override {
        player_.Stop();
        player_.EnablePlaying(true);
    }

    int Measure(const std::vector<std::uint8_t>& image, std::int32_t startMs = 0) {
        player_.EnablePlaying(false);
        const int result = player_.Play(image.data(), startMs, std::int32_t(image.size()), false);
        player_.EnablePlaying(true);
        return result;
    }

    // Whether anything was written to the device since the session began.
    static bool Recorded() { return !platform::harness::PlayedSounds().empty(); }

    platform::harness::Session session_;
    TWavePlayer& player_ = TWavePlayer::Instance();
};

TEST_F(WavePlayerTest, TwoSecondsAt22050BytesPerSecondMeasure1999Ms) {
    const auto image = MakeWave();
    ASSERT_TRUE(player_.Probe());
    EXPECT_EQ(Measure(image), 0);
    EXPECT_EQ(player_.GetDuration(), 1999);   // 44096 bytes played, truncated to ms
    EXPECT_EQ(player_.GetDevice(), nullptr);  // measuring opens nothing
    EXPECT_EQ(player_.Stop(), 0);
    EXPECT_EQ(player_.GetDuration(), -1);
    EXPECT_EQ(player_.Stop(), -1);  // nothing parsed any more
}

TEST_F(WavePlayerTest, DurationsOfOtherFormats) {
    struct Case {
        WaveLayout layout;
        std::int32_t duration;
    };
    WaveLayout stereo16;
    stereo16.channels = 2;
    stereo16.bitsPerSample = 16;
    stereo16.samplesPerSec = 44100;
    stereo16.dataBytes = 176400 + 4;  // one second after the skipped 4 bytes
    WaveLayout four;
    four.dataBytes = 4;  // exactly the skipped bytes: plays nothing, but parses
    WaveLayout oddFmt;
    oddFmt.fmtSize = 18;  // the extended format block, read as its first 16 bytes
    WaveLayout listFirst;
    listFirst.extraChunkBeforeData = "LIST";
    const Case cases[] = {{stereo16, 1000}, {four, 0}, {oddFmt, 1999}, {listFirst, 1999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(Measure(MakeWave(c.layout)), 0);
        EXPECT_EQ(player_.GetDuration(), c.duration);
        player_.Stop();
    }
}

TEST_F(WavePlayerTest, MalformedImagesAreRefusedWithoutReadingPastTheEnd) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
    };
    auto changed = [](auto change) {
        WaveLayout s;
        change(s);
        return MakeWave(s);
    };
    auto cut = [](std::vector<std::uint8_t> image, std::size_t keep) {
        image.resize(keep);
        return image;
    };
    const auto good = MakeWave();
    const std::size_t fmtAt = wavetest::ChunkAt(good, "fmt ");
    const std::size_t dataAt = wavetest::ChunkAt(good, "data");
    std::vector<std::uint8_t> dataTooLong = good;
    wavetest::Set32(dataTooLong, dataAt + 4, 44101);
    std::vector<std::uint8_t> riffTooLong = good;
    wavetest::Set32(riffTooLong, 4, std::uint32_t(good.size()));
    std::vector<std::uint8_t> fmtTooLong = good;
    wavetest::Set32(fmtTooLong, fmtAt + 4, 0x7FFFFFF0);
    std::vector<std::uint8_t> dataHuge = good;
    wavetest::Set32(dataHuge, dataAt + 4, 0xFFFFFFF8);
    const Case cases[] = {
        {"not PCM", changed([](WaveLayout& s) { s.formatTag = 2; })},
        {"float", changed([](WaveLayout& s) {
             s.formatTag = 3;
             s.bitsPerSample = 32;
         })},
        {"three channels", changed([](WaveLayout& s) { s.channels = 3; })},
        {"12 bits", changed([](WaveLayout& s) { s.bitsPerSample = 12; })},
        {"zero byte rate", changed([](WaveLayout& s) { s.samplesPerSec = 0; })},
        {"wrong byte rate", changed([](WaveLayout& s) { s.avgBytesPerSec = 1; })},
        {"data of 3 bytes", changed([](WaveLayout& s) { s.dataBytes = 3; })},
        {"empty data", changed([](WaveLayout& s) { s.dataBytes = 0; })},
        {"short fmt", changed([](WaveLayout& s) { s.fmtSize = 14; })},
        {"no fmt", changed([](WaveLayout& s) { s.withFmt = false; })},
        {"no data", changed([](WaveLayout& s) { s.withData = false; })},
        {"not WAVE", changed([](WaveLayout& s) { s.form = "AVI "; })},
        {"data chunk past the end", dataTooLong},
        {"data size near 4 GB", dataHuge},
        {"RIFF chunk past the end", riffTooLong},
        {"fmt chunk past the end", fmtTooLong},
        {"cut in the data", cut(good, good.size() - 1)},
        {"cut in the data header", cut(good, dataAt + 6)},
        {"cut in fmt", cut(good, fmtAt + 8 + 10)},
        {"cut in the RIFF header", cut(good, 10)},
        {"nothing but RIFF", cut(good, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An exact-size copy, so that a read past the end is a sanitizer error.
        std::vector<std::uint8_t> image(c.image);
        EXPECT_EQ(Measure(image), -1);
        EXPECT_EQ(player_.GetDuration(), -1);
        EXPECT_EQ(player_.Play(image.data(), 0, std::int32_t(image.size()), false), -1);
        EXPECT_EQ(player_.GetDevice(), nullptr);
    }
    EXPECT_FALSE(Recorded());
    EXPECT_EQ(player_.Play(nullptr, 0, 100, false), -1);
    EXPECT_EQ(player_.Play(good.data(), 0, 0, false), -1);
    EXPECT_EQ(player_.Play(good.data(), 0, -5, false), -1);
    EXPECT_EQ(player_.Play(good.data(), -1, std::int32_t(good.size()), false), -1);
    EXPECT_EQ(player_.Play(good.data(), 0, std::int32_t(good.size()) - 100, false), -1);
}

TEST_F(WavePlayerTest, StartOffsetSkipsWholeWordsAndFourBytesMore) {
    const auto image = MakeWave();
    // 1000 ms = 22050 bytes, rounded down to 22048, plus 4: 22048 bytes are left.
    EXPECT_EQ(Measure(image, 1000), 0);
    EXPECT_EQ(player_.GetDuration(), 22048 * 1000 / 22050);
    player_.Stop();
    EXPECT_EQ(Measure(image, 1999), 0);  // 44077 -> 44076 + 4 = 44080, 20 bytes left
    EXPECT_EQ(player_.GetDuration(), 0);
    player_.Stop();
    EXPECT_EQ(Measure(image, 2000), -1);  // 44100 + 4 is past the data
    EXPECT_EQ(Measure(image, 0x7FFFFFFF), -1);
}

TEST_F(WavePlayerTest, PlaysTheDataAfterTheSkippedBytesFromTheImage) {
    const auto image = MakeWave();
    EXPECT_EQ(player_.Play(image.data(), 1000, std::int32_t(image.size()), false), 0);
    ASSERT_NE(player_.GetDevice(), nullptr);
    const WAVEHDR* header = player_.GetHeader();
    ASSERT_NE(header, nullptr);
    const std::size_t data = wavetest::ChunkAt(image, "data") + 8;
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(header->lpData), image.data() + data + 22052);
    EXPECT_EQ(header->dwBufferLength, 44100u - 22052u);
    EXPECT_EQ(header->dwLoops, 1u);
    ASSERT_TRUE(Recorded());
    const auto played = platform::harness::PlayedSounds().back();
    EXPECT_EQ(played.format.wf.nAvgBytesPerSec, 22050u);
    EXPECT_EQ(played.loops, 1u);
    ASSERT_EQ(played.bytes.size(), 44100u - 22052u);
    EXPECT_EQ(played.bytes.front(), std::uint8_t(22052));
    // The silent device takes its time: done after 999 ms.
    platform::harness::AdvanceTime(990);
    EXPECT_FALSE(header->dwFlags & WHDR_DONE);
    platform::harness::AdvanceTime(20);
    EXPECT_TRUE(header->dwFlags & WHDR_DONE);
    EXPECT_EQ(player_.Stop(), 0);
    EXPECT_EQ(player_.GetDevice(), nullptr);
    EXPECT_EQ(player_.GetHeader(), nullptr);
}

TEST_F(WavePlayerTest, LoopingAndStoppingTheDevice) {
    const auto image = MakeWave();
    EXPECT_EQ(player_.Play(image.data(), 0, std::int32_t(image.size()), true), 0);
    EXPECT_EQ(platform::harness::PlayedSounds().back().loops, 1000000000u);
    HWAVEOUT device = player_.GetDevice();
    ASSERT_NE(device, nullptr);
    platform::harness::AdvanceTime(5000);
    MMTIME t{};
    t.wType = TIME_MS;
    EXPECT_EQ(waveOutGetPosition(device, &t, sizeof t), MMSYSERR_NOERROR);
    EXPECT_GE(t.u.ms, 4999u);  // still going round
    EXPECT_EQ(player_.Stop(), 0);
    EXPECT_EQ(waveOutGetPosition(device, &t, sizeof t), MMSYSERR_INVALHANDLE);  // closed
}

TEST_F(WavePlayerTest, ASecondSoundStopsTheFirst) {
    const auto first = MakeWave();
    WaveLayout s;
    s.samplesPerSec = 11025;
    s.dataBytes = 1000;
    const auto second = MakeWave(s);
    ASSERT_EQ(player_.Play(first.data(), 0, std::int32_t(first.size()), true), 0);
    HWAVEOUT firstDevice = player_.GetDevice();
    ASSERT_EQ(player_.Play(second.data(), 0, std::int32_t(second.size()), false), 0);
    MMTIME t{};
    t.wType = TIME_MS;
    EXPECT_EQ(waveOutGetPosition(firstDevice, &t, sizeof t), MMSYSERR_INVALHANDLE);
    ASSERT_NE(player_.GetDevice(), nullptr);
    EXPECT_EQ(player_.GetDuration(), 996 * 1000 / 11025);
    const auto sounds = platform::harness::PlayedSounds();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2].format.wf.nSamplesPerSec, 22050u);
    EXPECT_EQ(sounds.back().format.wf.nSamplesPerSec, 11025u);
    EXPECT_EQ(sounds.back().bytes.size(), 996u);
}

TEST_F(WavePlayerTest, AFailedRequestLeavesTheSoundThatPlays) {
    const auto image = MakeWave();
    ASSERT_EQ(player_.Play(image.data(), 0, std::int32_t(image.size()), false), 0);
    HWAVEOUT device = player_.GetDevice();
    auto bad = MakeWave();
    bad.resize(bad.size() - 10);
    EXPECT_EQ(player_.Play(bad.data(), 0, std::int32_t(bad.size()), false), -1);
    EXPECT_EQ(player_.GetDevice(), device);
    EXPECT_EQ(player_.Stop(), 0);
}

}  // namespace
