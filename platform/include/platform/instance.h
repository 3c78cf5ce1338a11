// One running instance of a program per user and display, decided before the program opens its
// display: the first start takes the instance lock, a later one asks it to show its main window
// and ends without showing anything.
#pragma once

namespace platform::instance {

enum class StartResult {
    Alone,       // this process is the instance (or the rule is off): go on
    HandedOver,  // the running instance was asked to show its main window: end now
    NoAnswer,    // the running instance did not show a main window within the wait
};

struct Start {
    StartResult result = StartResult::Alone;
    long holder = 0;  // the running instance's process id when it is not this one
};

// Call after choosing the display back end and before opening it. While another start of the
// program holds the lock without a main window yet, waits for it, at most waitMs milliseconds;
// when the holder ends meanwhile, this process becomes the instance.
Start StartSingleInstance(int waitMs = 20000);

}  // namespace platform::instance
