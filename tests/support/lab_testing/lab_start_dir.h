// A start directory of a test's own for the laboratory's shared fonts and colours: it holds a
// copy of the laboratory's font file (LAB_FONT_FILE, given to targets that use it) and, while
// the object lives, LAB_WIN_INI names a system profile in it, not the user's. A test builds
// its TEnvironment on Program(). Free of any test framework, so that benchmarks use it too.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "lab_testing/temp_dir.h"

namespace lab_testing {

class LabStartDir {
  public:
    explicit LabStartDir(std::string_view prefix = "lab-start") : temp(prefix) {
        namespace fs = std::filesystem;
        fs::copy_file(LAB_FONT_FILE, temp.Path("scenekit.FON"),
                      fs::copy_options::overwrite_existing);
        ::setenv("LAB_WIN_INI", temp.Path("WIN.INI").c_str(), 1);
    }
    ~LabStartDir() { ::unsetenv("LAB_WIN_INI"); }
    LabStartDir(const LabStartDir&) = delete;
    LabStartDir& operator=(const LabStartDir&) = delete;

    // The program's path in the directory, as the environment takes it.
    std::string Program() const { return temp.Path("labdesk").string(); }
    const std::filesystem::path& Path() const { return temp.Path(); }

  private:
    TempDir temp;
};

}  // namespace lab_testing
