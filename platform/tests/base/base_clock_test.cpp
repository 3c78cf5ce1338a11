/*
 * Checks the process clock in its two modes: a test clock that moves by hand or by a fixed step
 * per read, and the real clock. NowMs, GetTickCount and GetCurrentTime read the same source, so
 * one test clock drives them together. The mode is shared by the whole process, so the fixture
 * puts the real clock back after each test.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/clock.h"
#include "win/winbase.h"

namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::UseRealClock(); }
};

TEST_F(ClockTest, ManualTestClock) {
    platform::UseTestClock(1000);
    EXPECT_TRUE(platform::IsTestClock());
    EXPECT_EQ(platform::NowMs(), 1000u);
    EXPECT_EQ(platform::NowMs(), 1000u) << "a manual clock stands still";
    platform::AdvanceTestClock(55);
    EXPECT_EQ(platform::NowMs(), 1055u);
    EXPECT_EQ(GetTickCount(), 1055u);
    EXPECT_EQ(GetCurrentTime(), 1055u);
}

TEST_F(ClockTest, TestClockWraps) {
    // Milliseconds are 32 bits wide: 0xFFFFFFF0 + 0x20 is 0x100000010, and dropping the carry
    // leaves 0x10.
    platform::UseTestClock(0xFFFFFFF0u);
    platform::AdvanceTestClock(0x20);
    EXPECT_EQ(platform::NowMs(), 0x10u);
}

TEST_F(ClockTest, AutoStepEndsBusyWaits) {
    platform::UseTestClock(500, 10);
    EXPECT_EQ(platform::NowMs(), 500u);
    EXPECT_EQ(platform::NowMs(), 510u);
    EXPECT_EQ(GetTickCount(), 520u);
    platform::AdvanceTestClock(100);
    // The reads gave 500, 510 and 520, so the next would be 530; the 100 added by hand makes it
    // 630.
    EXPECT_EQ(platform::NowMs(), 630u);

    // A wait for 1000 ms terminates after about 100 reads.
    const DWORD start = GetTickCount();
    int reads = 0;
    // The limit of 10000 reads turns a clock that stands still into a failure instead of an
    // endless loop.
    while (GetTickCount() - start < 1000 && reads < 10000) {
        ++reads;
    }
    EXPECT_LE(reads, 100);
}

TEST_F(ClockTest, AutoStepIsExactAcrossThreads) {
    platform::UseTestClock(0, 1);
    constexpr int kThreads = 4;
    constexpr int kReads = 1000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kReads; ++i) {
                platform::NowMs();
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    // The 4000 reads use up 0 to 3999, so a step lost between threads would show as a smaller
    // value here.
    EXPECT_EQ(platform::NowMs(), static_cast<std::uint32_t>(kThreads * kReads));
}

TEST_F(ClockTest, RealClockIsBackAndMonotonic) {
    platform::UseTestClock(123456789);
    platform::UseRealClock();
    EXPECT_FALSE(platform::IsTestClock());
    const std::uint32_t a = platform::NowMs();
    EXPECT_LT(a, 123456789u) << "milliseconds since the process started";
    const std::uint32_t b = platform::NowMs();
    EXPECT_GE(b, a);
}

}  // namespace
