// Drawing and measuring a 40-character markup string into a memory DC, warm (fonts realised and
// glyphs cached by a first drawing).
#include <benchmark/benchmark.h>

#include <string>

#include "metatext_test_env.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "scenekit/metatext.h"
#include "scenekit/metatext_draw.h"
#include "win/windows.h"

namespace {

// Greek letter with an index, exponent, vector sign: 40 characters of markup.
const char* const kMarkup = "{S}j{N_}0{~} = 12.5{^}o{~}, m{-12}g{>}=9";
// A fraction with an accelerator: 41 characters in code page 1251.
const char* const kFraction = "m=1.250{u04 m . Ad}кг{! j At r02}м, {&С}т";

struct Canvas {
    platform::harness::Session session;
    TMetaTextTestEnvironment environment;
    TScreenDC screen;
    TBitmap bitmap{screen, 400, 100};
    TMemoryDC dc{screen};
    Canvas() {
        dc.SelectObject(bitmap);
        dc.SetBkMode(TRANSPARENT);
    }
};

void BM_DrawMetaText(benchmark::State& state) {
    Canvas canvas;
    const std::string text = platform::Utf8ToCp1251(kMarkup);
    DrawMetaText(canvas.dc, TPoint(10, 50), text.c_str());
    for (auto _ : state) {
        DrawMetaText(canvas.dc, TPoint(10, 50), text.c_str());
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_DrawMetaText);

void BM_DrawMetaTextFraction(benchmark::State& state) {
    Canvas canvas;
    const std::string text = platform::Utf8ToCp1251(kFraction);
    DrawMetaText(canvas.dc, TPoint(10, 50), text.c_str());
    for (auto _ : state) {
        DrawMetaText(canvas.dc, TPoint(10, 50), text.c_str());
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_DrawMetaTextFraction);

// Measuring and drawing centred: two passes.
void BM_DrawMetaTextCentred(benchmark::State& state) {
    Canvas canvas;
    const std::string text = platform::Utf8ToCp1251(kMarkup);
    DrawMetaText(canvas.dc, TPoint(200, 50), text.c_str(), TA_CENTER | TA_BASELINE);
    for (auto _ : state) {
        DrawMetaText(canvas.dc, TPoint(200, 50), text.c_str(), TA_CENTER | TA_BASELINE);
    }
}
BENCHMARK(BM_DrawMetaTextCentred);

void BM_GetMetaTextBox(benchmark::State& state) {
    Canvas canvas;
    const std::string text = platform::Utf8ToCp1251(kMarkup);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetMetaTextBox(canvas.dc, TPoint(10, 50), text.c_str()));
    }
}
BENCHMARK(BM_GetMetaTextBox);

}  // namespace
