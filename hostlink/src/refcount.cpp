#include "hostlink/refcount.h"

#include "classlib/checks.h"

TSharedRefCounter::~TSharedRefCounter() {
    while (IsLocked()) {
        Unlock();
    }
}

void TSharedRefCounter::Unlock() {
    // clang-format off
    PRECONDITION(IsLocked ());
    // clang-format on
    --lockCount;
}
