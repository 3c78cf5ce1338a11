// TNewSound over wave resources of a module: measuring at construction, playing, placeholders,
// sounds that cannot play, and one sound at a time on the silent recording device.
#include <gtest/gtest.h>

#include <memory>

#include "new_sound.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "platform/resource_table.h"
#include "wave_player.h"
#include "wave_test_image.h"

namespace {

using wavetest::MakeWave;
using wavetest::WaveLayout;

enum : std::uint16_t { kTwoSeconds = 901, kShort, kNotPcm, kTruncated, kTinyData, kMissing = 999 };

// Wave resources registered into this test program for the fixture's lifetime.
class NewSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WaveLayout shortSpec;
        shortSpec.samplesPerSec = 11025;
        shortSpec.dataBytes = 11029;  // one second after the skipped 4 bytes
        WaveLayout notPcm;
        notPcm.formatTag = 2;
        WaveLayout tiny;
        tiny.dataBytes = 2;
        images_ = {MakeWave(), MakeWave(shortSpec), MakeWave(notPcm), MakeWave(), MakeWave(tiny)};
        images_[3].resize(images_[3].size() / 2);
        const std::uint16_t ids[] = {kTwoSeconds, kShort, kNotPcm, kTruncated, kTinyData};
        for (std::size_t i = 0; i < images_.size(); ++i) {
            entries_.push_back({nullptr, std::uint16_t(kSoundResourceType), nullptr, ids[i],
                                images_[i].data(), std::uint32_t(images_[i].size())});
        }
        table_ = {platform::resources::kResourceTableFormat, entries_.data(),
                  std::uint32_t(entries_.size())};
        platform::resources::RegisterResourceTable(&kAnchor, &table_);
        module_ = std::make_unique<TModule>("sounds", ::GetModuleHandle(nullptr));
        TWavePlayer::Instance().Stop();
    }
    void TearDown() override {
        TWavePlayer::Instance().Stop();
        module_.reset();
        platform::resources::UnregisterResourceTable(&table_);
    }

    static bool DeviceOpen() { return TWavePlayer::Instance().GetDevice() != nullptr; }

    static const int kAnchor;
    platform::harness::Session session_;
    std::vector<std::vector<std::uint8_t>> images_;
    std::vector<platform::resources::ResourceEntry> entries_;
    platform::resources::ResourceTable table_{};
    std::unique_ptr<TModule> module_;
};
const int NewSoundTest::kAnchor = 0;

TEST_F(NewSoundTest, MeasuresAtConstructionWithoutPlaying) {
    TNewSound sound(kTwoSeconds, module_.get());
    EXPECT_TRUE(sound.IsValid());
    EXPECT_FALSE(sound.IsEmpty());
    EXPECT_FALSE(sound.IsBackground());
    EXPECT_EQ(sound.GetSize(), std::int32_t(images_[0].size()));
    EXPECT_EQ(sound.GetDuration(), 1999);
    EXPECT_EQ(sound.GetStartOffset(), 0);
    EXPECT_TRUE(platform::harness::PlayedSounds().empty());
    EXPECT_FALSE(DeviceOpen());
    EXPECT_TRUE(TWavePlayer::Instance().IsPlayingEnabled());
}

TEST_F(NewSoundTest, PlaysOnceFromItsStartOffsetAndStops) {
    TNewSound sound(kShort, module_.get());
    EXPECT_EQ(sound.GetDuration(), 1000);
    sound.Play();
    ASSERT_EQ(platform::harness::PlayedSounds().size(), 1u);
    EXPECT_EQ(platform::harness::PlayedSounds().back().bytes.size(), 11025u);
    EXPECT_EQ(platform::harness::PlayedSounds().back().loops, 1u);
    EXPECT_TRUE(DeviceOpen());
    sound.Stop();
    EXPECT_FALSE(DeviceOpen());
    sound.SetStartOffset(500);  // 5512 bytes -> 5512 + 4 skipped
    sound.Play();
    EXPECT_EQ(platform::harness::PlayedSounds().back().bytes.size(), 11029u - 5516u);
}

TEST_F(NewSoundTest, SoundsThatCannotPlayStaySilent) {
    struct Case {
        long id;
        bool valid;
    };
    // A resource that is there stays valid even when it is not a wave that plays.
    const Case cases[] = {{kMissing, false}, {kNotPcm, true}, {kTruncated, true}, {kTinyData, true},
                          {0, false},        {-3, false},     {70000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TNewSound sound(c.id, module_.get());
        EXPECT_EQ(sound.IsValid(), c.valid);
        EXPECT_EQ(sound.GetDuration(), -1);
        sound.Play();
        EXPECT_FALSE(DeviceOpen());
    }
    TNewSound noModule(kTwoSeconds, nullptr);
    EXPECT_FALSE(noModule.IsValid());
    noModule.Play();
    EXPECT_TRUE(platform::harness::PlayedSounds().empty());
}

TEST_F(NewSoundTest, ABadSoundDoesNotTakeTheDurationOfTheOneBeforeIt) {
    TNewSound good(kTwoSeconds, module_.get());
    good.Play();
    TNewSound bad(kNotPcm, module_.get());
    EXPECT_EQ(bad.GetDuration(), -1);
}

TEST_F(NewSoundTest, PlaceholdersPlayNothing) {
    struct Case {
        const char* name;
        bool valid;
        bool background;
    };
    const Case cases[] = {{"EMPTY_FOREGROUND", true, false},
                          {"EMPTY_BACKGROUND", true, true},
                          {"empty_foreground", false, false},
                          {"EMPTY", false, false},
                          {"", false, false},
                          {nullptr, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        TNewSound sound(c.name);
        EXPECT_EQ(sound.IsValid(), c.valid);
        EXPECT_EQ(sound.IsEmpty(), c.valid);
        EXPECT_EQ(sound.IsBackground(), c.background);
        EXPECT_EQ(sound.GetDuration(), -1);
        sound.Play();
    }
    EXPECT_TRUE(platform::harness::PlayedSounds().empty());
}

TEST_F(NewSoundTest, ASecondSoundStopsTheFirst) {
    // As a sound node plays: the current sound goes, then the new one is made and played.
    auto current = std::make_unique<TNewSound>(kTwoSeconds, module_.get());
    current->Play();
    HWAVEOUT first = TWavePlayer::Instance().GetDevice();
    ASSERT_NE(first, nullptr);
    platform::harness::AdvanceTime(500);
    current = std::make_unique<TNewSound>(kShort, module_.get());
    MMTIME t{};
    t.wType = TIME_MS;
    EXPECT_EQ(waveOutGetPosition(first, &t, sizeof t), MMSYSERR_INVALHANDLE);
    current->Play();
    const auto sounds = platform::harness::PlayedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].format.wf.nSamplesPerSec, 22050u);
    EXPECT_EQ(sounds[1].format.wf.nSamplesPerSec, 11025u);
    // Both alive, the later Play still ends the earlier one.
    TNewSound other(kTwoSeconds, module_.get());
    current->Play();
    HWAVEOUT second = TWavePlayer::Instance().GetDevice();
    other.Play();
    EXPECT_EQ(waveOutGetPosition(second, &t, sizeof t), MMSYSERR_INVALHANDLE);
    EXPECT_NE(TWavePlayer::Instance().GetDevice(), nullptr);
}

TEST_F(NewSoundTest, DestroyingASoundStopsThePlayerBeforeItsDataGoes) {
    auto sound = std::make_unique<TNewSound>(kTwoSeconds, module_.get());
    sound->Play();
    ASSERT_TRUE(DeviceOpen());
    sound.reset();
    EXPECT_FALSE(DeviceOpen());
    EXPECT_EQ(TWavePlayer::Instance().GetHeader(), nullptr);
}

}  // namespace
