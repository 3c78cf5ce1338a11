// A plug-in module with resources of its own, loaded by the resource and module tests.
#include "win/windows.h"

extern "C" int RestestAnswer() {
    return 42;
}

// The module's instance as the module itself finds it.
extern "C" HINSTANCE RestestInstance() {
    return GetModuleHandle("RESTEST.SIM");
}
