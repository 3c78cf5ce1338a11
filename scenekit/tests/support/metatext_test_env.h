// The laboratory's start directory of a test's own (lab_testing::LabStartDir: its font file
// and a system profile that is not the user's) and the TEnvironment built on it: the shared fonts
// and colours exist while it lives. Free of any test framework, so that benchmarks use it too.
#pragma once

#include <memory>

#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"

class TMetaTextTestEnvironment {
  public:
    TMetaTextTestEnvironment()
        : environment(std::make_unique<TEnvironment>(dir.Program().c_str())) {}
    TMetaTextTestEnvironment(const TMetaTextTestEnvironment&) = delete;
    TMetaTextTestEnvironment& operator=(const TMetaTextTestEnvironment&) = delete;

  private:
    lab_testing::LabStartDir dir{"scenekit-metatext"};
    std::unique_ptr<TEnvironment> environment;
};
