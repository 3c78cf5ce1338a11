// TPRHRecordBand: the record band of a process recorder host; its notifications are the host's
// actions.
#pragma once

#include "scenekit_mech/record_band.h"

class TProcessRecorderHost;

class TPRHRecordBand : public TRecordBand {
  public:
    TPRHRecordBand(TProcessRecorderHost* host, int limit);

    void EventPlay() override;
    void EventStop() override;
    void EventReverse() override;
    void EventJump() override;
    void EventEnd() override;

  private:
    TProcessRecorderHost* host;
};
