#include "scenekit_mech/process_recorder_host.h"

#include <cstring>
#include <new>

#include "classlib/checks.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/std_command_button.h"
#include "scenekit_mech/prh_record_band.h"
#include "scenekit_mech/recorder_info_base.h"
#include "scenekit_mech/scenekit_mech_ids.h"
#include "scenekit_mech/scenekit_mech_module.h"

namespace {

std::byte* NewBlock() {
    return new (std::nothrow) std::byte[TProcessRecorderHost::blockSize];
}

TProcessRecorderHost::TBlockAllocator blockAllocator = &NewBlock;

// The library's name nameId for a control that has none yet.
void NameIfUnnamed(TShowHideBase& control, int nameId) {
    if (control.GetName().empty()) {
        control.SetName(TmpString(nameId, GetScenekitMechModule()));
    }
}

}  // namespace

void TProcessRecorderHost::SetBlockAllocator(TBlockAllocator allocator) {
    blockAllocator = allocator ? allocator : &NewBlock;
}

TProcessRecorderHost::TProcessRecorderHost(int id, const TSize& size, int maxFrames, int resetId,
                                           int runId, TModule* module)
    : THostWindow(id, TSize(size.cx, size.cy + TRecordBandImpl::bandHeight), module) {
    recorders.reserve(5);
    blocks.reserve(5);
    SetMode(modeChoice);
    band = new TPRHRecordBand(this, maxFrames);
    if (resetId != 0) {
        CreateResetButton(resetId);
    }
    if (runId != 0) {
        CreateRunStopButton(runId);
    }
}

TProcessRecorderHost::~TProcessRecorderHost() {
    recorders.clear();
    blocks.clear();
}

void TProcessRecorderHost::CreateRunStopButton(int id) {
    const TRect rect = LoadRect(id, GetHostModule());
    runButton = new TRunButton(this, id, rect, 1);
    *runButton >> (modePause | modeChoice);
    NameIfUnnamed(*runButton, IDS_PRH_RUNNAME);
    auto* stop = new TStopButton(this, id + 1, rect);
    *stop >> (modeRecord | modePlay);
    NameIfUnnamed(*stop, IDS_PRH_STOPNAME);
    new TEvHandler<TProcessRecorderHost>(this, id + 1, TEvent::evDefault, this,
                                         &TProcessRecorderHost::RfStop);
    new TEvHandler<TProcessRecorderHost>(this, id, TEvent::evDefault, this,
                                         &TProcessRecorderHost::RfRun);
}

void TProcessRecorderHost::CreateResetButton(int id) {
    auto* reset = new TResetButton(this, id, LoadRect(id, GetHostModule()));
    reset->grayModes |= modeChoice;
    NameIfUnnamed(*reset, IDS_PRH_RESETNAME);
    new TEvHandler<TProcessRecorderHost>(this, id, TEvent::evDefault, this,
                                         &TProcessRecorderHost::RfReset);
}

// ---- Responses -----------------------------------------------------------------------------

void TProcessRecorderHost::RfRun(const TEvInfoBase*) {
    DoPlay();
    band->Play();
}

void TProcessRecorderHost::RfStop(const TEvInfoBase*) {
    DoStop();
    band->TRecordBandImpl::Stop();
}

void TProcessRecorderHost::RfEnd(const TEvInfoBase*) {
    DoEnd();
    band->TRecordBandImpl::End();
}

void TProcessRecorderHost::RfReset(const TEvInfoBase*) {
    restored = 1;
    if (runButton) {
        runButton->Gray(0);
    }
    band->TRecordBandImpl::Reset();
    SetMode(modeChoice);
    RestoreSavedData();
    EvReset();
    if (IsSetup()) {
        RaiseEvent(evReset, TEvInfoBase::defaultEvInfo);
    }
}

// ---- Band notifications --------------------------------------------------------------------

void TProcessRecorderHost::DoPlay() {
    restored = 0;
    if (GetCurrentMode().Meets(modeChoice)) {
        BackupCurrentData();
    }
    direction = 1;
    if (runButton) {
        runButton->Gray(0);
    }
    SetPlayOrRecordMode();
    EvRun();
}

void TProcessRecorderHost::DoStop() {
    restored = 1;
    SetMode(modePause);
    EvStop();
}

void TProcessRecorderHost::DoReverse() {
    restored = 0;
    direction = -1;
    if (runButton) {
        runButton->Gray(0);
    }
    SetMode(modePlay);
    EvRun();
}

void TProcessRecorderHost::DoJump() {
    if (GetRequestedMode().Meets(modeRecord)) {
        SetMode(modePlay);
    }
    // Paused, or pausing in this tick (a stop and a jump between two steps): the chosen frame
    // is shown once.
    if (GetCurrentMode().Meets(modePause) || GetRequestedMode().Meets(modePause)) {
        restored = 0;
    }
    if (runButton) {
        runButton->Gray(band->GetPosition() == band->GetLimitFrame() ? 1 : 0);
    }
    if (IsSetup()) {
        RaiseEvent(evJump, TEvInfoBase::defaultEvInfo);
    }
    EvJump();
}

void TProcessRecorderHost::DoEnd() {
    restored = 1;
    if (runButton) {
        runButton->Gray(1);
    }
    SetMode(modePause);
    EvEnd();
}

void TProcessRecorderHost::SetPlayOrRecordMode() {
    const TMode wanted = band->GetPosition() == band->GetMaxFrame() ? modeRecord : modePlay;
    if (!GetCurrentMode().Meets(wanted)) {
        SetMode(wanted);
    }
}

// ---- Recorders and storage -----------------------------------------------------------------

void TProcessRecorderHost::RegisterRecorder(TRecorderInfoBase* recorder) {
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    PRECONDITION(recorder->size >= 0 && frameSize + recorder->size <= blockSize,
                 "frameSize + recorder->size <= blockSize");
    recorders.emplace_back(recorder);
    frameSize = static_cast<std::int16_t>(frameSize + recorder->size);
}

void TProcessRecorderHost::SetupObj() {
    THostWindow::SetupObj();
    framesPerBlock = static_cast<std::int16_t>(frameSize > 0 ? blockSize / frameSize : 0);
    if (framesPerBlock != 0 && blocks.empty()) {
        if (std::byte* block = blockAllocator()) {
            blocks.emplace_back(block);
        }
    }
    if (HasFocus() && runButton && runButton->GetHandle()) {
        ::SetFocus(runButton->GetHandle());
    }
}

std::byte* TProcessRecorderHost::GetDataPtr() const {
    if (framesPerBlock == 0) {
        return nullptr;
    }
    const std::size_t f = static_cast<std::size_t>(band->GetPosition());
    const std::size_t b = f / static_cast<std::size_t>(framesPerBlock);
    if (b >= blocks.size()) {
        return nullptr;
    }
    const std::size_t offset =
        (f % static_cast<std::size_t>(framesPerBlock)) * static_cast<std::size_t>(frameSize);
    return blocks[b].get() + offset;
}

void TProcessRecorderHost::BackupCurrentData() {
    if (framesPerBlock == 0) {
        return;
    }
    const std::size_t newest = static_cast<std::size_t>(band->GetMaxFrame());
    if (newest >= blocks.size() * static_cast<std::size_t>(framesPerBlock)) {
        std::byte* block = blockAllocator();
        if (!block) {
            // Out of memory: the recording ends on the last frame stored, as at its limit.
            const int last = newest > 0 ? static_cast<int>(newest) - 1 : 0;
            band->GetSlider()->SetToMaxFrame(last);
            band->SetFrame(last);
            RfEnd(nullptr);
            return;
        }
        blocks.emplace_back(block);
    }
    std::byte* p = GetDataPtr();
    if (!p) {
        return;
    }
    for (const auto& recorder : recorders) {
        recorder->SaveState(p);
        p += recorder->size;
    }
    const std::int32_t f = band->GetPosition();
    if (f >= storedFrames) {
        storedFrames = f + 1;
    }
}

void TProcessRecorderHost::RestoreSavedData() {
    if (band->GetPosition() >= storedFrames) {
        return;  // never stored: the objects keep their state
    }
    const std::byte* p = GetDataPtr();
    if (!p) {
        return;
    }
    for (const auto& recorder : recorders) {
        recorder->RestoreState(p);
        p += recorder->size;
    }
}

// ---- The band's frame ----------------------------------------------------------------------

int TProcessRecorderHost::GetLimitFrame() const {
    return band->GetLimitFrame();
}

void TProcessRecorderHost::SetLimitFrame(int n) {
    band->SetLimitFrame(n);
}

void TProcessRecorderHost::SetFrame(int n) {
    band->SetFrame(n);
}

void TProcessRecorderHost::SetTimeMultiplier(double m) {
    band->SetTimeMultiplier(m);
}

// ---- The step ------------------------------------------------------------------------------

void TProcessRecorderHost::PerformAction() {
    if (actions & actReset) {
        RfReset(nullptr);
    } else if (actions & actEnd) {
        RfEnd(nullptr);
    } else if (actions & actStop) {
        RfStop(nullptr);
    } else if (actions & actRun) {
        RfRun(nullptr);
    }
}

void TProcessRecorderHost::DoStep(int n) {
    if (actions != 0) {
        PerformAction();
    }
    band->PreDoStep();
    frame = static_cast<std::int16_t>(band->GetPosition());
    PerformSetMode();
    if (GetCurrentMode().Meets(modePlay)) {
        RestoreSavedData();
    } else if (GetCurrentMode().Meets(modePause) && restored == 0) {
        RestoreSavedData();
    }
    actions = 0;
    THostWindow::DoStep(n);
    if (GetCurrentMode().Meets(modeRecord)) {
        BackupCurrentData();
    }
    if (GetCurrentMode().Meets(modePlay)) {
        SetPlayOrRecordMode();
    }
    if (GetCurrentMode().Meets(modePause) && restored == 0) {
        restored = 1;
    }
}
