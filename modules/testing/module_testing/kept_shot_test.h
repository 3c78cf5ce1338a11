// simshot pictures of one module, each kept under its name in a folder for review.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "simshot/picture.h"

namespace module_testing {

class TKeptShotTest : public TShotTest {
  protected:
    // module: the .SIM file; keepDir: where the pictures stay; steps: the steps run before the
    // script's picture.
    TKeptShotTest(std::string module, std::filesystem::path keepDir, int steps)
        : module(std::move(module)), keepDir(std::move(keepDir)), steps(steps) {}

    // The picture after the script, kept as NAME.png in keepDir.
    std::optional<TShotPicture> Script(const std::string& name, const std::string& script,
                                       TRun& r) {
        auto p =
            Shoot(module, "--steps " + std::to_string(steps) + " --script '" + script + "'", r);
        const auto shot = dir / ("shot" + std::to_string(shots) + ".png");
        std::error_code ignored;
        std::filesystem::copy_file(shot, keepDir / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }

  private:
    std::string module;
    std::filesystem::path keepDir;
    int steps;
};

}  // namespace module_testing
