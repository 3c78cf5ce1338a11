// The test program's own module, which holds the test resources.
#pragma once

#include "owl/module.h"
#include "win/windows.h"

inline TModule* TestModule() {
    static TModule module("hostlink_tests", GetModuleHandle(nullptr));
    return &module;
}
