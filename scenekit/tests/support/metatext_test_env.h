// A start directory of its own holding the laboratory's font file, a system profile that is not
// the user's, and the TEnvironment built on them: the shared fonts and colours exist while it
// lives. Free of any test framework, so that benchmarks use it too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"

class TMetaTextTestEnvironment {
  public:
    TMetaTextTestEnvironment() {
        namespace fs = std::filesystem;
        fs::copy_file(LAB_FONT_FILE, dir / "scenekit.FON", fs::copy_options::overwrite_existing);
        setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1);
        const std::string program = (dir / "labdesk").string();
        environment = std::make_unique<TEnvironment>(program.c_str());
    }
    ~TMetaTextTestEnvironment() {
        environment.reset();
        unsetenv("LAB_WIN_INI");
    }
    TMetaTextTestEnvironment(const TMetaTextTestEnvironment&) = delete;
    TMetaTextTestEnvironment& operator=(const TMetaTextTestEnvironment&) = delete;

  private:
    lab_testing::TempDir temp{"scenekit-metatext"};
    const std::filesystem::path& dir = temp.Path();
    std::unique_ptr<TEnvironment> environment;
};
