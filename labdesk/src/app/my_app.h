// TMyApp: the manager's application object. A second start finds the main frame of the first,
// brings it to the top and marks itself so that the entry never runs its loop.
#pragma once

#include <string>

#include "owl/applicat.h"

class TMyApp : public TApplication {
  public:
    TMyApp();

    bool IsSecondInstance() const { return SecondInstance; }
    const std::string& GetAppName() const { return AppName; }

    // Reads "maximized" of the program's profile section, then makes TMyMainWindow the main
    // window.
    void InitMainWindow() override;

    // The main frame of a running instance: a top-level "OwlWindow" whose caption is the name,
    // or the name followed by " - [" and a maximised child's caption. Null when none. Another
    // instance answers only for its exact caption or for the class alone: with askByClass the
    // first frame of another instance counts when no caption matched.
    static HWND FindMainFrame(const char* name, bool askByClass = true);
    // Whether a caption is the main frame's with that application name.
    static bool IsMainFrameCaption(const char* caption, const char* name);

  private:
    std::string AppName;
    bool SecondInstance = false;
};
