// TVelmoraSplashScreen: the topmost title picture shown while the program starts. It looks for
// the main frame every 2000 ms and closes once it exists.
#pragma once

#include <memory>
#include <string>

#include "owl/dialog.h"

class TDib;

class TVelmoraSplashScreen : public TDialog {
  public:
    static constexpr uint TimerId = 0;
    static constexpr uint PeriodMs = 2000;

    explicit TVelmoraSplashScreen(TWindow* parent, TModule* module = nullptr);
    ~TVelmoraSplashScreen() override;

    void SetupWindow() override;
    void CleanupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvTimer(uint timerId);

    const std::string& GetTitle() const { return Title; }
    TDib* GetPicture() const { return Picture.get(); }

  private:
    std::string Title;
    std::unique_ptr<TDib> Picture;

    DECLARE_RESPONSE_TABLE(TVelmoraSplashScreen);
};
