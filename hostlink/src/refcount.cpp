#include "hostlink/refcount.h"

#include "classlib/checks.h"

TSharedRefCounter::~TSharedRefCounter() {
    while (IsLocked()) {
        Unlock();
    }
}

void TSharedRefCounter::Unlock() {
    PRECONDITION(IsLocked(), "IsLocked ()");
    --lockCount;
}
