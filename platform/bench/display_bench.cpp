// Presenting the screen in the desktop window's surface, on SDL's dummy video driver (the copy and
// the comparison with the shown picture; the window system's own share is not measured here):
// the whole 1024 x 768 screen at zoom 1 and 2, a repaint that changes nothing, and one small
// change.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "display/dirty_rects.h"
#include "display/sdl_present.h"
#include "gdi/objects.h"

namespace {

namespace d = platform::display;

constexpr int kW = 1024, kH = 768;

class Window {
  public:
    explicit Window(int zoom) : screen(kW, kH, 32) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, kW * zoom, kH * zoom, 0);
        presenter = std::make_unique<d::SdlPresenter>(window, zoom);
        for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
            screen.pixels[i] = std::uint32_t(i * 2654435761u) & 0xFFFFFF;
        }
        presenter->Show(screen, d::DirtyRects{}, true);
    }
    ~Window() {
        presenter.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    platform::gdi::Bitmap screen;
    SDL_Window* window = nullptr;
    std::unique_ptr<d::SdlPresenter> presenter;
};

void BM_PresentWholeScreen(benchmark::State& state) {
    Window w(int(state.range(0)));
    for (auto _ : state) {
        w.presenter->Show(w.screen, d::DirtyRects{}, true);
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_PresentWholeScreen)->Arg(1)->Arg(2);

void BM_PresentUnchangedRepaint(benchmark::State& state) {
    Window w(int(state.range(0)));
    d::DirtyRects all;
    all.Add(RECT{0, 0, kW, kH});
    for (auto _ : state) {
        w.presenter->Show(w.screen, all, false);
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_PresentUnchangedRepaint)->Arg(1)->Arg(2);

void BM_PresentSmallChange(benchmark::State& state) {
    Window w(1);
    d::DirtyRects changed;
    changed.Add(RECT{300, 200, 340, 220});
    std::uint32_t v = 0;
    for (auto _ : state) {
        w.screen.pixels[210 * kW + 320] = ++v;
        w.presenter->Show(w.screen, changed, false);
    }
}
BENCHMARK(BM_PresentSmallChange);

}  // namespace
