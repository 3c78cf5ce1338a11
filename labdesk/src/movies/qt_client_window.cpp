// The movie frame's client: sizes its frame after the controller and starts playing.
#include "qt_client_window.h"

#include "qt_decorated_fww.h"

TQTClientWindow::TQTClientWindow(TQTDecoratedFWW* owner, const char* moviePath)
    : TQTWindow(nullptr, moviePath), Owner(owner) {}

void TQTClientWindow::SetupWindow() {
    TQTWindow::SetupWindow();
    if (Owner) {
        Owner->ComputeFrameSize();
    }
    if (Movie && Controller) {
        const double rate = MovieToolbox::GetMoviePreferredRate(Movie);
        MovieToolbox::ControllerAction(Controller, mtActionPlay, &rate);
    }
}
