// The movie classes' tests: a headless screen, the start directory at the built program's
// directory (the toolbox and the movies beside it) with the toolbox started, and a host window.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/environment.h"
#include "movie_toolbox.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "platform/msgbox_script.h"

namespace qt_test {

inline std::filesystem::path OutputDir() {
    const char* out = std::getenv("LAB_OUTPUT_DIR");
    return out ? std::filesystem::path(out) : std::filesystem::current_path();
}

inline std::string BuiltMovie() {
    return (OutputDir() / "movies" / "FALL.MOV").string();
}

inline bool IsBallRed(COLORREF c) {
    return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110;
}

class TQTFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedStartPath_ = TEnvironment::startPath;
        TEnvironment::startPath = OutputDir().string() + "/";
        session_ = std::make_unique<platform::harness::Session>();
        platform::msgbox::Reset();
        ASSERT_TRUE(StartMovieToolbox())
            << "no " << kMovieToolboxLibrary << " in " << TEnvironment::startPath;
        host_ = std::make_unique<TWindow>(nullptr, "host");
        host_->Attr.Style = WS_POPUP | WS_VISIBLE;
        host_->Attr.X = 50;
        host_->Attr.Y = 40;
        host_->Attr.W = 400;
        host_->Attr.H = 300;
        ASSERT_TRUE(host_->Create());
    }
    void TearDown() override {
        host_.reset();  // its children with it
        EndMovieToolbox();
        session_.reset();
        platform::msgbox::Reset();
        TEnvironment::startPath = savedStartPath_;
    }

    std::unique_ptr<platform::harness::Session> session_;
    std::unique_ptr<TWindow> host_;
    std::string savedStartPath_;
};

}  // namespace qt_test
