// simshot pictures in tests: a scratch directory per test, simshot run into a PNG there, and the
// picture's pixels addressed in the simulation window's client coordinates (plus an offset).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "lab_testing/temp_dir.h"
#include "platform/png.h"
#include "simshot/run.h"

// A rectangle [left, right) x [top, bottom) of a picture.
struct TShotArea {
    int left, top, right, bottom;
};

// A picture whose (0, 0) is a point of the screen.
class TShotPicture {
  public:
    static constexpr std::uint32_t outside = 0xFFFFFFFFu;

    TShotPicture(platform::PngPixels png, int x0, int y0) : png(std::move(png)), x0(x0), y0(y0) {}

    // 0xRRGGBB, or outside beyond the picture.
    std::uint32_t At(int x, int y) const {
        const int px = x0 + x;
        const int py = y0 + y;
        if (px < 0 || py < 0 || px >= png.width || py >= png.height) {
            return outside;
        }
        return png.pixels[std::size_t(py) * std::size_t(png.width) + std::size_t(px)] & 0xFFFFFF;
    }
    // Whether a pixel of the colour lies within radius of (x, y).
    bool Near(int x, int y, std::uint32_t color, int radius = 1) const {
        return Count(x - radius, y - radius, x + radius + 1, y + radius + 1, color) > 0;
    }
    // Whether a dark pixel (every channel below 96) lies within radius of (x, y).
    bool DarkNear(int x, int y, int radius = 1) const {
        return CountDark(x - radius, y - radius, x + radius + 1, y + radius + 1) > 0;
    }
    // Pixels of the colour in [left, right) x [top, bottom).
    int Count(int left, int top, int right, int bottom, std::uint32_t color) const {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                n += At(x, y) == color;
            }
        }
        return n;
    }
    // Dark pixels in [left, right) x [top, bottom).
    int CountDark(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::uint32_t c = At(x, y);
                n += c != outside && ((c >> 16) & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 &&
                     (c & 0xFF) < 96;
            }
        }
        return n;
    }
    int Count(const TShotArea& r, std::uint32_t color) const {
        return Count(r.left, r.top, r.right, r.bottom, color);
    }
    int CountDark(const TShotArea& r) const { return CountDark(r.left, r.top, r.right, r.bottom); }
    bool SameArea(const TShotPicture& other, const TShotArea& r) const {
        return SameArea(other, r.left, r.top, r.right, r.bottom);
    }
    // Whether both pictures have the same pixels in [left, right) x [top, bottom).
    bool SameArea(const TShotPicture& other, int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (At(x, y) != other.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

  private:
    platform::PngPixels png;
    int x0;
    int y0;
};

// A test that runs simshot in a scratch directory of its own with a system profile there.
class TShotTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1); }
    void TearDown() override { unsetenv("LAB_WIN_INI"); }

    // Runs simshot on the module with the arguments and reads the screen back, (0, 0) at
    // (dx, dy) of the simulation window's client area. nullopt when simshot failed.
    std::optional<TShotPicture> Shoot(const std::string& module, const std::string& args, TRun& r,
                                      int dx = 0, int dy = 0) {
        const std::string png = (dir / ("shot" + std::to_string(++shots) + ".png")).string();
        r = RunSimshot(module + " " + args + " -o " + png);
        if (r.exitCode != 0) {
            return std::nullopt;
        }
        int x = 0, y = 0;
        const std::size_t at = r.out.find("window at ");
        if (at == std::string::npos ||
            std::sscanf(r.out.c_str() + at, "window at %d %d", &x, &y) != 2) {
            return std::nullopt;
        }
        auto picture = platform::ReadPng(png);
        if (!picture) {
            return std::nullopt;
        }
        return TShotPicture(std::move(*picture), x + dx, y + dy);
    }

    lab_testing::TempDir temp{"simshot-test"};
    const std::filesystem::path& dir = temp.Path();
    int shots = 0;
};
