// TProcessRecorderHost: a host window that records the course of its simulation and plays it
// back. Objects register recorders before set-up; while the simulation runs live every step
// stores the states of all recorders as one frame. The record band along the bottom of the
// window (16 pixels added to the client height) shows the frame and lets the user stop, step,
// rewind, play either way and jump to any stored frame; forward play that reaches the newest
// frame turns into live recording again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "scenekit/event.h"
#include "scenekit/host_window.h"
#include "scenekit/mode.h"

class TEvInfoBase;
class TPRHRecordBand;
class TRecorderInfoBase;
class TRunButton;

class TProcessRecorderHost : public THostWindow {
  public:
    static const TMode modeChoice;  // choosing parameters; nothing recorded or reset
    static const TMode modeRecord;  // live; every step is stored as the newest frame
    static const TMode modePlay;    // stored frames restored one a step, either way
    static const TMode modePause;   // stopped on the frame under the slider
    static const TEvent evReset;    // raised by the host after a reset
    static const TEvent evJump;     // raised by the host after the user moved to another frame

    // The bytes of a storage block.
    static constexpr int blockSize = 32000;
    // Actions requested from outside the step.
    enum : std::int16_t { actRun = 1, actStop = 2, actReset = 4, actEnd = 8 };

    // maxFrames: the band's frame limit (0 = as many as a frame number holds). resetId, runId:
    // the reset button and the run button (its stop button is runId + 1), 0 for none.
    TProcessRecorderHost(int id, const TSize& size, int maxFrames, int resetId, int runId,
                         TModule* module);
    // Deletes the recorders and frees the blocks.
    ~TProcessRecorderHost() override;

    // One tick: the requested action, the band's tick, the mode change, restoring a stored
    // frame, the tree's step, then storing a live frame.
    void DoStep(int n) override;
    using THostWindow::DoStep;
    // THostWindow's set-up, then the storage layout and the first block.
    void SetupObj() override;

    // ---- Requests, performed by the next step (the strongest one only) ------------------
    void Run() { actions |= actRun; }
    void Stop() { actions |= actStop; }
    void Reset() { actions |= actReset; }
    void End() { actions |= actEnd; }

    // ---- Responses of the buttons (the information is not read) -------------------------
    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfEnd(const TEvInfoBase* info);
    void RfReset(const TEvInfoBase* info);

    // ---- Notifications of the band -------------------------------------------------------
    void DoPlay();
    void DoStop();
    void DoReverse();
    void DoJump();
    void DoEnd();

    // Called by the recorder's constructor; the host takes ownership.
    void RegisterRecorder(TRecorderInfoBase* recorder);

    // The band's frame limit; SetFrame moves the slider without an event.
    int GetLimitFrame() const;
    void SetLimitFrame(int n);
    void SetFrame(int n);
    // The band's value box shows the frame multiplied by m.
    void SetTimeMultiplier(double m);

    TPRHRecordBand* GetBand() const { return band; }
    TRunButton* GetRunButton() const { return runButton; }
    int GetDirection() const { return direction; }
    int GetFrame() const { return frame; }
    int GetActions() const { return actions; }
    int IsRestored() const { return restored; }
    int GetFrameSize() const { return frameSize; }
    int GetFramesPerBlock() const { return framesPerBlock; }
    std::size_t GetBlockCount() const { return blocks.size(); }
    std::size_t GetRecorderCount() const { return recorders.size(); }
    // Frames 0 .. GetStoredFrames () - 1 hold stored states.
    std::int32_t GetStoredFrames() const { return storedFrames; }

    // Where new storage blocks come from: blockSize bytes, null when there is no memory. The
    // default is the free store; tests replace it to run out of memory.
    using TBlockAllocator = std::byte* (*)();
    static void SetBlockAllocator(TBlockAllocator allocator);

  protected:
    void CreateRunStopButton(int id);
    void CreateResetButton(int id);
    // Forward play at the newest frame records, else plays.
    void SetPlayOrRecordMode();
    // The first requested action of reset, end, stop, run.
    void PerformAction();
    // The frame under the slider in its block; null without storage.
    std::byte* GetDataPtr() const;
    // Stores the recorders' states as the frame under the slider.
    void BackupCurrentData();
    // Restores the frame under the slider when it was stored.
    void RestoreSavedData();

    // Hooks for derived hosts, empty here.
    virtual void EvReset() {}
    virtual void EvRun() {}
    virtual void EvStop() {}
    virtual void EvJump() {}
    virtual void EvEnd() {}

    TPRHRecordBand* band;
    TRunButton* runButton = nullptr;
    std::int16_t direction = 1;
    std::int16_t frame = 0;
    std::int16_t restored = 1;
    std::int16_t actions = 0;
    std::vector<std::unique_ptr<TRecorderInfoBase>> recorders;
    std::int16_t frameSize = 0;
    std::int16_t framesPerBlock = 0;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::int32_t storedFrames = 0;
};

inline constexpr TMode TProcessRecorderHost::modeChoice = TMode::FromBits(0x10000000u);
inline constexpr TMode TProcessRecorderHost::modeRecord = TMode::FromBits(0x20000000u);
inline constexpr TMode TProcessRecorderHost::modePlay = TMode::FromBits(0x40000000u);
inline constexpr TMode TProcessRecorderHost::modePause = TMode::FromBits(0x80000000u);
inline constexpr TEvent TProcessRecorderHost::evReset = TEvent::FromBits(0x10000000u);
inline constexpr TEvent TProcessRecorderHost::evJump = TEvent::FromBits(0x20000000u);
