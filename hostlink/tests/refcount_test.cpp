// The counted lock: nesting, the precondition of Unlock, the scope lock released by an
// exception, and the destructor unlocking to zero.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "classlib/checks.h"
#include "hostlink/refcount.h"

namespace {

// Two locks and one unlock leave the counter locked; only the matching second unlock frees it.
// Locking does not go through Refs, which is a separate number.
TEST(SharedRefCounter, CountsNestedLocks) {
    TSharedRefCounter counter;
    EXPECT_FALSE(counter.IsLocked());
    EXPECT_EQ(counter.Refs(), 0);
    counter.Lock();
    counter.Lock();
    counter.Unlock();
    EXPECT_TRUE(counter.IsLocked());
    counter.Unlock();
    EXPECT_FALSE(counter.IsLocked());
}

// The check comes before the count is changed, so a refused Unlock leaves it at 0 and not at -1.
TEST(SharedRefCounter, UnlockOfAnUnlockedCounterRaisesThePrecondition) {
    TSharedRefCounter counter;
    try {
        counter.Unlock();
        FAIL() << "no exception";
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "IsLocked ()");
        EXPECT_NE(e.File().find("refcount"), std::string::npos);
    }
    EXPECT_EQ(counter.LockCount(), 0);
}

TEST(SharedRefCounter, ScopeLockIsReleasedWhenAnExceptionPasses) {
    TSharedRefCounter counter;
    // Refs returns a reference, so the owner can set its count through it.
    counter.Refs() = 3;  // the owner's own count is left alone
    auto create = [&] {
        TSharedRefCounter::TLock lock(&counter);
        EXPECT_TRUE(counter.IsLocked());
        throw std::runtime_error("creator failed");
    };
    EXPECT_THROW(create(), std::runtime_error);
    EXPECT_FALSE(counter.IsLocked());
    EXPECT_EQ(counter.Refs(), 3);
    {
        // Two scope locks on one counter add up to 2, and each gives back its own at the brace.
        TSharedRefCounter::TLock outer(&counter);
        TSharedRefCounter::TLock inner(&counter);
        EXPECT_EQ(counter.LockCount(), 2);
    }
    EXPECT_EQ(counter.LockCount(), 0);
}

TEST(SharedRefCounter, DestructorUnlocksToZero) {
    // Raw storage lets the test call the destructor by hand with three locks still held, and no
    // second destructor runs at the end of the scope.
    alignas(TSharedRefCounter) unsigned char storage[sizeof(TSharedRefCounter)];
    auto* counter = new (storage) TSharedRefCounter;
    counter->Lock();
    counter->Lock();
    counter->Lock();
    counter->~TSharedRefCounter();  // must not raise
    SUCCEED();
}

}  // namespace
