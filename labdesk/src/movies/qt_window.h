// TQTWindow: shows one movie with the toolbox's controller. Messages reach the controller first.
#pragma once

#include "movie_toolbox.h"
#include "owl/window.h"

class TQTWindow : public TWindow {
  public:
    // The path is not copied: it must outlive the window. Creation size 100 x 100.
    TQTWindow(TWindow* parent, const char* moviePath);
    ~TQTWindow() override;

    // Opens the movie ("Open movie file failure" when it cannot), puts its controller at (0, 0)
    // standing still, and takes the controller bounds adjusted for this window's style as the
    // creation size.
    void SetupWindow() override;
    LRESULT WindowProc(uint msg, WPARAM wParam, LPARAM lParam) override;

    MTController GetController() const { return Controller; }
    MTMovie GetMovie() const { return Movie; }
    const char* GetMoviePath() const { return MoviePath; }

  protected:
    MTController Controller = nullptr;
    MTMovie Movie = nullptr;
    const char* MoviePath;
};
