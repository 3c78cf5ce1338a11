// TWLBandImpl: the body of the wavelength band: a value box at the left, the spectrum slider at
// the top right and a slider with a minus and a plus button under it, all at one wavelength and
// kept in step. Every user movement reaches the container's EventMove / EventStop.
#pragma once

#include <string>

#include "scenekit/eq_2btn.h"
#include "scenekit/float_ctls_container.h"
#include "scenekit_optics/wl_equalizer.h"

class TInputBox;

class TWLBandImpl : public TFloatCtlsContainer {
  public:
    // The box is boxWidth wide; the body is 32 pixels high.
    TWLBandImpl(TWindow* parent, const TRect& rect, int boxWidth, int initialWaveLength);
    ~TWLBandImpl() override;

    // Only the slider with the buttons reacts to keys.
    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;
    void SetupWindow() override;
    // "{S}l{N} = %d nm" with the value's whole part.
    std::string GetValueString(double x) const override;

    // The position of the slider with the buttons.
    int GetPos() const;
    // The spectrum slider's position.
    double GetValue() const;
    // Both sliders to n (clamped into their range), then the box.
    void SetPos(int n);
    void DrawValue(double x);

    class TWLEqualizerItem : public TWLEqualizer {
      public:
        TWLEqualizerItem(TWLBandImpl* owner, const TRect& rect, int position);
        void EventMove() override;
        void EventStop() override;

      protected:
        TWLBandImpl* impl;
    };

    class TWLEq2BtnItem : public TEq2Btn {
      public:
        TWLEq2BtnItem(TWLBandImpl* owner, const TRect& rect, int position,
                      const TRange<int>& range);
        void EventMove() override;
        void EventStop() override;

      protected:
        TWLBandImpl* impl;
    };

    TWLEqualizerItem* GetSpectrumSlider() const { return equalizer; }
    TWLEq2BtnItem* GetSlider() const { return eq2Btn; }
    TInputBox* GetBox() const { return box; }

  protected:
    TWLEqualizerItem* equalizer;
    TWLEq2BtnItem* eq2Btn;
    TInputBox* box;
};

// The whole part of x in a format that takes one int.
std::string FormatWaveLength(const std::string& format, double x);
