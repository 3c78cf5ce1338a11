/*
 * Counts steps, or adds up the host's step values, without drawing anything.
 */
#include "scenekit/counters.h"

#include "scenekit/host_window.h"

TStepCounter::TStepCounter(TObj* parent) : TEmptyObj(parent, TPoint(0, 0)) {}

void TStepCounter::DoStep(TDC&) {
    ++count;
}

TTimeCounter::TTimeCounter(TObj* parent) : TStepCounter(parent) {}

void TTimeCounter::DoStep(TDC&) {
    if (const THostWindow* host = GetHost()) {
        // Only the low 16 bits count, with their sign: 40000 would add -25536.
        count += std::int32_t(std::int16_t(host->GetStepValue()));
    }
}
