// Step counters: empty objects that count the steps of the tree.
#pragma once

#include <cstdint>

#include "scenekit/empty_obj.h"

// Adds 1 on every step it works in.
class TStepCounter : public TEmptyObj {
  public:
    explicit TStepCounter(TObj* parent);

    void DoStep(TDC& dc) override;

    std::int32_t GetCount() const { return count; }
    void SetCount(std::int32_t c) { count = c; }

  protected:
    std::int32_t count = 0;
};

// Adds the host's current step value instead.
class TTimeCounter : public TStepCounter {
  public:
    explicit TTimeCounter(TObj* parent);

    void DoStep(TDC& dc) override;
};
