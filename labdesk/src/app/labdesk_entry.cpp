// The manager's entry.
#include "labdesk_entry.h"

#include <memory>

#include "hostlink/environment.h"
#include "labdesk_state.h"
#include "movie_toolbox.h"
#include "my_app.h"
#include "splash_screen.h"

// Brings the program's parts up in order, runs the message loop unless this is a second instance,
// and takes the parts down by explicit resets, so that the splash screen goes last.
int LabdeskEntry(const char* programPath, const TEntryTrace& trace) {
    auto step = [&trace](const char* name) {
        // The default trace is empty, and calling an empty std::function throws.
        if (trace) {
            trace(name);
        }
    };
    QuickTimeReady = StartMovieToolbox();
    step("toolbox started");

    auto splash = std::make_unique<TVelmoraSplashScreen>(nullptr);
    splash->Create();
    splash->Show(SW_SHOWNA);
    step("splash shown");

    auto environment = std::make_unique<TEnvironment>(programPath);
    step("environment built");

    auto app = std::make_unique<TMyApp>();
    step("application built");

    int status = 0;
    if (!app->IsSecondInstance()) {
        status = app->Run();
    }
    // A second instance started the toolbox too: it ends it as well.
    EndMovieToolbox();
    QuickTimeReady = false;
    step("toolbox ended");

    app.reset();
    // Waits until the application is gone, as its frames may still use the retired trees and
    // lists.
    ReleaseRetiredState();
    step("application destroyed");

    environment.reset();
    step("environment released");

    splash.reset();
    step("splash destroyed");
    return status;
}
