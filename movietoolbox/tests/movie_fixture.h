// A headless screen with the toolbox started, the built movie, and a window whose messages go to
// a controller first.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "movietoolbox/movies.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace movietest {

inline std::string BuiltMovie() {
    const char* out = std::getenv("LAB_OUTPUT_DIR");
    return std::string(out ? out : ".") + "/movies/FALL.MOV";
}

// The controller that the test window offers its messages to.
inline MTController& WindowController() {
    static MTController controller = nullptr;
    return controller;
}

inline LRESULT CALLBACK MovieWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (WindowController() && mtIsPlayerMessage(WindowController(), hwnd, msg, wp, lp)) {
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

inline bool IsBallRed(COLORREF c) {
    return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110;
}

class MovieFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(mtInitialize(), mtNoErr);
        ASSERT_EQ(mtEnterMovies(), mtNoErr);
    }
    void TearDown() override {
        WindowController() = nullptr;
        mtExitMovies();
        mtTerminate();
    }

    MTMovie OpenBuiltMovie() {
        MTFile file = nullptr;
        EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, mtReadPermission), mtNoErr)
            << BuiltMovie();
        MTMovie movie = nullptr;
        EXPECT_EQ(mtNewMovieFromFile(&movie, file), mtNoErr);
        mtCloseMovieFile(file);
        return movie;
    }

    // A top-level window at (left, top) with the movie's controller at (0, 0) of its client
    // area, standing still and active.
    MTController ShowMovie(MTMovie movie, int left = 100, int top = 100) {
        WNDCLASS wc{};
        wc.lpfnWndProc = MovieWindowProc;
        wc.lpszClassName = "MovieTestWindow";
        wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        RegisterClass(&wc);  // may exist from an earlier test
        hwnd_ = CreateWindow("MovieTestWindow", "movie", WS_POPUP | WS_VISIBLE, left, top, 200, 160,
                             nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(hwnd_, nullptr);
        RECT box;
        EXPECT_TRUE(mtGetMovieBox(movie, &box));
        MTController controller = mtNewMovieController(
            movie, &box, mtControllerMovieAtTopLeft | mtControllerScaleMovie, hwnd_);
        EXPECT_NE(controller, nullptr);
        WindowController() = controller;
        mtSetMovieActive(movie, TRUE);
        InvalidateRect(hwnd_, nullptr, TRUE);
        platform::harness::PumpUntilIdle();
        return controller;
    }

    static void Play(MTController controller, double rate) {
        EXPECT_EQ(mtControllerAction(controller, mtActionPlay, &rate), mtNoErr);
    }

    COLORREF Pixel(int x, int y) const { return platform::harness::GetWindowPixel(hwnd_, x, y); }

    platform::harness::Session session_;
    HWND hwnd_ = nullptr;
};

}  // namespace movietest
