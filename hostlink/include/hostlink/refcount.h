// TSharedRefCounter: a counted lock around a module-wide registry, with a shared count that its
// owner keeps itself. It counts nesting; it excludes nobody.
#pragma once

#include <cstdint>

class TSharedRefCounter {
  public:
    // Locks on construction and unlocks on destruction, also when an exception passes.
    class TLock {
      public:
        explicit TLock(TSharedRefCounter* counter) : counter(counter) { counter->Lock(); }
        ~TLock() { counter->Unlock(); }
        TLock(const TLock&) = delete;
        TLock& operator=(const TLock&) = delete;

      private:
        TSharedRefCounter* counter;
    };

    TSharedRefCounter() = default;
    // Unlocks until the lock count is 0.
    ~TSharedRefCounter();
    TSharedRefCounter(const TSharedRefCounter&) = delete;
    TSharedRefCounter& operator=(const TSharedRefCounter&) = delete;

    void Lock() { ++lockCount; }
    // Requires IsLocked.
    void Unlock();
    bool IsLocked() const { return lockCount != 0; }
    int LockCount() const { return lockCount; }

    // The shared count, maintained by the owner.
    std::int16_t& Refs() { return refs; }
    std::int16_t Refs() const { return refs; }

  private:
    std::int16_t refs = 0;
    std::int16_t lockCount = 0;
};
