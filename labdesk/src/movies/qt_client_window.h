// TQTClientWindow: the movie window as the client of a movie frame; it sizes its frame and
// starts playing.
#pragma once

#include "qt_window.h"

class TQTDecoratedFWW;

class TQTClientWindow : public TQTWindow {
  public:
    TQTClientWindow(TQTDecoratedFWW* owner, const char* moviePath);

    void SetupWindow() override;

    TQTDecoratedFWW* GetOwner() const { return Owner; }

  private:
    TQTDecoratedFWW* Owner;
};
