// TQTDecoratedFWW: a movie frame with the decorated frame's button bar.
#pragma once

#include "decorated_fww.h"
#include "owl/mdichild.h"

class TQTClientWindow;

class TQTDecoratedFWW : public TDecoratedFWW, public TMDIChild {
  public:
    TQTDecoratedFWW(TMDIClient& parent, const char* moviePath, const char* caption,
                    TNodeReference* node);

    void SetupWindow() override;

    TQTClientWindow* GetMovieWindow() const { return MovieWindow; }

  private:
    TQTClientWindow* MovieWindow;  // the client, a child window

    DECLARE_RESPONSE_TABLE(TQTDecoratedFWW);
};
