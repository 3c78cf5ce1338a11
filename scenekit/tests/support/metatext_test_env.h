// A start directory of its own holding the laboratory's font file, a system profile that is not
// the user's, and the TEnvironment built on them: the shared fonts and colours exist while it
// lives. Free of any test framework, so that benchmarks use it too.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/environment.h"

class TMetaTextTestEnvironment {
  public:
    TMetaTextTestEnvironment() {
        namespace fs = std::filesystem;
        static int serial = 0;
        dir = fs::temp_directory_path() /
              ("scenekit-metatext-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(dir);
        fs::copy_file(LAB_FONT_FILE, dir / "scenekit.FON", fs::copy_options::overwrite_existing);
        setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1);
        const std::string program = (dir / "labdesk").string();
        environment = std::make_unique<TEnvironment>(program.c_str());
    }
    ~TMetaTextTestEnvironment() {
        environment.reset();
        unsetenv("LAB_WIN_INI");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    TMetaTextTestEnvironment(const TMetaTextTestEnvironment&) = delete;
    TMetaTextTestEnvironment& operator=(const TMetaTextTestEnvironment&) = delete;

  private:
    std::filesystem::path dir;
    std::unique_ptr<TEnvironment> environment;
};
