/*
 * Checks the random number generator that stands behind rand, std::rand and platform::Rand. Its
 * single state is shared by the whole process, so each test seeds it before drawing from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/rand.h"

namespace {

TEST(RandTest, CLibraryRandIsTheSystemGenerator) {
    // The standard functions called from this binary resolve to the platform's.
    srand(1);
    // Seed 1 steps to 1103527590; shifted right by 16 bits that is 16838.
    EXPECT_EQ(rand(), 16838);
    EXPECT_EQ(rand(), 5758);
    EXPECT_EQ(rand(), 10113);
    srand(1);
    EXPECT_EQ(platform::Rand(), 16838) << "one generator behind both names";
    EXPECT_EQ(std::rand(), 5758);
}

TEST(RandTest, SequenceFollowsTheCongruence) {
    platform::SRand(12345);
    std::uint32_t state = 12345;
    for (int i = 0; i < 1000; ++i) {
        // The product is meant to wrap at 32 bits, so the state has to stay unsigned.
        state = state * 1103515245u + 12345u;
        const int r = platform::Rand();
        ASSERT_EQ(r, static_cast<int>((state >> 16) & 0x7FFF)) << i;
        ASSERT_GE(r, 0);
        ASSERT_LE(r, LAB_RAND_MAX);
    }
}

TEST(RandTest, ConcurrentCallsLoseNoStep) {
    // Every state of the sequence is handed out exactly once, whatever the interleaving.
    constexpr int kThreads = 4;
    constexpr int kCalls = 2000;
    platform::SRand(7);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kCalls; ++i) {
                platform::Rand();
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    std::uint32_t state = 7;
    // The loop runs 8001 times: 8000 steps for the threads' calls and one for the call checked
    // below.
    for (int i = 0; i <= kThreads * kCalls; ++i) {
        state = state * 1103515245u + 12345u;
    }
    EXPECT_EQ(platform::Rand(), static_cast<int>((state >> 16) & 0x7FFF));
}

}  // namespace
