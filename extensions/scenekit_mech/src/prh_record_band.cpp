#include "scenekit_mech/prh_record_band.h"

#include "scenekit_mech/process_recorder_host.h"

TPRHRecordBand::TPRHRecordBand(TProcessRecorderHost* owningHost, int limit)
    : TRecordBand(owningHost, limit), host(owningHost) {}

void TPRHRecordBand::EventPlay() {
    host->DoPlay();
}

void TPRHRecordBand::EventStop() {
    host->DoStop();
}

void TPRHRecordBand::EventReverse() {
    host->DoReverse();
}

void TPRHRecordBand::EventJump() {
    host->DoJump();
}

void TPRHRecordBand::EventEnd() {
    host->DoEnd();
}
