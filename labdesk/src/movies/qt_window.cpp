// The movie window.
#include "qt_window.h"

// Loads a movie when the window is set up, puts a toolbox controller on it and sizes the window to
// that controller. Movie and Controller start null and are set only in SetupWindow, so after a
// failed open the window still exists and handles its messages like a plain TWindow.
TQTWindow::TQTWindow(TWindow* parent, const char* moviePath)
    : TWindow(parent), MoviePath(moviePath) {
    Attr.W = 100;
    Attr.H = 100;
}

// The controller was made from the movie, so it is disposed of before the movie.
TQTWindow::~TQTWindow() {
    if (Controller) {
        MovieToolbox::DisposeMovieController(Controller);
        Controller = nullptr;
    }
    if (Movie) {
        MovieToolbox::DisposeMovie(Movie);
        Movie = nullptr;
    }
}

void TQTWindow::SetupWindow() {
    TWindow::SetupWindow();
    const char* path = MoviePath ? MoviePath : "";
    MTFile file = nullptr;
    MTErr err = MovieToolbox::OpenMovieFile(path, &file);
    if (err == mtNoErr) {
        err = MovieToolbox::NewMovieFromFile(&Movie, file);
        // The file is closed whether or not a movie came out of it; the movie is used without it
        // from here on.
        MovieToolbox::CloseMovieFile(file);
    }
    if (err != mtNoErr || !Movie) {
        // A file that opens but gives no movie is reported the same way.
        Movie = nullptr;
        MessageBox("Open movie file failure", path, MB_OK);
        return;
    }

    RECT box;
    MovieToolbox::GetMovieBox(Movie, &box);
    // Moves the box to the origin and keeps its size: (10, 20, 170, 140) becomes (0, 0, 160, 120).
    OffsetRect(&box, -box.left, -box.top);
    Controller = MovieToolbox::NewMovieController(
        Movie, &box, mtControllerMovieAtTopLeft | mtControllerScaleMovie, HWindow);
    if (!Controller) {
        MovieToolbox::DisposeMovie(Movie);
        Movie = nullptr;
        return;
    }
    const double standStill = 0.0;
    MovieToolbox::ControllerAction(Controller, mtActionPlay, &standStill);
    const RECT noGrowing{0, 0, 0, 0};
    MovieToolbox::ControllerAction(Controller, mtActionSetGrowBoxBounds, &noGrowing);

    RECT bounds;
    MovieToolbox::GetControllerBounds(Controller, &bounds);
    ::AdjustWindowRect(&bounds, DWORD(GetStyle()), FALSE);
    // The adjusted rectangle can start at negative coordinates, so the size is a difference: (-1,
    // -1, 161, 137) gives 162 x 138.
    Attr.W = bounds.right - bounds.left;
    Attr.H = bounds.bottom - bounds.top;
    // The window takes that size now, so that it keeps it once created.
    SetWindowPos(nullptr, 0, 0, Attr.W, Attr.H, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    MovieToolbox::SetMovieActive(Movie, true);
}

LRESULT TQTWindow::WindowProc(uint msg, WPARAM wParam, LPARAM lParam) {
    // Messages also arrive before SetupWindow has made the controller, and these go straight to
    // the base class.
    if (Controller && HWindow &&
        MovieToolbox::IsPlayerMessage(Controller, HWindow, msg, wParam, lParam)) {
        return 0;
    }
    return TWindow::WindowProc(msg, wParam, lParam);
}
