// TRecordBandImpl: the play-back control of the process recorder: a 16-pixel strip with buttons
// for backward play, forward play (each replaced by a stop button while it runs), a slider over
// the recorded frames, previous and next frame buttons and a box with the frame number. The
// band tells its owner through the notification hooks EventPlay, EventStop, EventReverse,
// EventJump and EventEnd.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/bmp_button.h"
#include "scenekit/equalizer.h"
#include "scenekit/float_ctls_container.h"

class TInputBox;

class TRecordBandImpl : public TFloatCtlsContainer {
  public:
    // The height of the band.
    static constexpr int bandHeight = 16;

    // The slider over the frames 0 .. the newest one.
    class TEqItem : public TEqualizer {
      public:
        TEqItem(TRecordBandImpl* band, const TRect& rect);
        // The user moved the slider: the box shows the frame, then the band's EventJump.
        void EventMove() override;
        // A release ends nothing: the band's stop belongs to its buttons.
        void EventStop() override {}
        // The newest frame becomes n and the position n, without an event.
        void SetToMaxFrame(int n);

      protected:
        TRecordBandImpl* band;
    };

    // A button of the band, the library's bitmaps firstBitmap (up), + 1 (pressed), + 2
    // (disabled).
    class TBandButton : public TBmpButton {
      public:
        TBandButton(TRecordBandImpl* band, const TPoint& position, int firstBitmap);

      protected:
        TRecordBandImpl* band;
    };
    // Forward, backward and stop act at the release; previous and next at the press and again
    // while held.
    class TPlayButton : public TBandButton {
      public:
        TPlayButton(TRecordBandImpl* band, const TPoint& position);
        void EventStop() override;
    };
    class TRevsButton : public TBandButton {
      public:
        TRevsButton(TRecordBandImpl* band, const TPoint& position);
        void EventStop() override;
    };
    class TStopButton : public TBandButton {
      public:
        TStopButton(TRecordBandImpl* band, const TPoint& position);
        void EventStop() override;
    };
    class TPrevButton : public TBandButton {
      public:
        TPrevButton(TRecordBandImpl* band, const TPoint& position);
        void EventMove() override;
    };
    class TNextButton : public TBandButton {
      public:
        TNextButton(TRecordBandImpl* band, const TPoint& position);
        void EventMove() override;
    };

    // state values
    enum : std::int16_t { stStopped = 0, stForward = 1, stBackward = 2 };

    // The last frame when no limit is given: the largest frame number.
    static constexpr int lastFrame = 32767;

    // On parent at HostRect2Rect (hostRect); limit: the last frame that may be recorded, 0 for
    // lastFrame.
    TRecordBandImpl(TWindow* parent, const TRect& hostRect, int limit);
    ~TRecordBandImpl() override;

    // The band's rectangle along the bottom of a host's rectangle.
    static TRect HostRect2Rect(const TRect& r);

    // Adds the controls, sets the container up, hides both stop buttons.
    void SetupWindow() override;
    // The container's tick, then one frame of play.
    void EventTick(long time) override;
    void PaintBackground(TDC& dc) override;
    // "{_}%i" of the value.
    std::string GetValueString(double x) const override;

    // ---- Notification hooks, empty here ---------------------------------------------------
    void EventStop() override {}
    virtual void EventPlay() {}
    virtual void EventReverse() {}
    virtual void EventJump() {}
    virtual void EventEnd() {}

    // ---- Button states --------------------------------------------------------------------
    void Play();
    void Reverse();
    void Stop();
    void End();
    void Reset();

    // ---- User actions ---------------------------------------------------------------------
    void OnPlayButton();
    void OnRevsButton();
    void OnStopButton();
    void OnPrevButton();
    void OnNextButton();
    void OnEnd();

    // Moves the slider without an event and shows the frame.
    void SetFrame(int n);
    // A negative n: as many as a frame number holds.
    void SetLimitFrame(int n);
    // The box shows frame x m.
    void SetTimeMultiplier(double m);

    int GetPosition() const;
    int GetMaxFrame() const;
    int GetPlayState() const { return state; }
    int GetLimitFrame() const { return limitFrame; }
    int GetEndFrame() const { return endFrame; }
    TEqItem* GetSlider() const { return slider; }
    TPrevButton* GetPrevButton() const { return prevButton; }
    TNextButton* GetNextButton() const { return nextButton; }
    TPlayButton* GetPlayButton() const { return playButton; }
    TRevsButton* GetRevsButton() const { return revsButton; }
    TStopButton* GetStopRevsButton() const { return stopRevsButton; }
    TStopButton* GetStopPlayButton() const { return stopPlayButton; }
    TInputBox* GetValueBox() const { return valueBox; }

  protected:
    // "show": enabled and visible; "hide": invisible and disabled.
    static void ShowItem(TWindow* item, bool show);
    void ShowFrame();

    TEqItem* slider;
    TPrevButton* prevButton;
    TNextButton* nextButton;
    TPlayButton* playButton;
    TRevsButton* revsButton;
    TStopButton* stopRevsButton;
    TStopButton* stopPlayButton;
    TInputBox* valueBox;
    std::int16_t state = stStopped;
    std::int16_t limitFrame;
    std::int16_t endFrame = -1;
};
