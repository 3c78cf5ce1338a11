// Text drawing speed with warm caches: TextOut and GetTextExtent of a 30 character line.
#include <benchmark/benchmark.h>

#include <cstring>

#include "win/wingdi.h"

namespace {

// "Скорость v = 12,5 м/с; t = 3 с" in code page 1251: 30 bytes.
const char kLine[] = "\xD1\xEA\xEE\xF0\xEE\xF1\xF2\xFC v = 12,5 \xEC/\xF1; t = 3 \xF1";
constexpr int kLen = 30;
// The length counts bytes without the closing NUL; in a single-byte code page that is also the
// number of characters.
static_assert(sizeof(kLine) - 1 == kLen);

// The DC and the bitmap come from member initialisers, so both exist when the constructor body
// selects into them. The constructor's TextOut keeps the first, slower use of the font out of the
// timed loops.
struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(640, 64, 1, 32, nullptr);
    HFONT font;
    HGDIOBJ oldBmp, oldFont;
    Canvas(const char* face, int height, int bkMode) {
        font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
        oldBmp = SelectObject(dc, bmp);
        oldFont = SelectObject(dc, font);
        SetBkMode(dc, bkMode);
        TextOut(dc, 4, 4, kLine, kLen);  // realises the font
    }
    // The original objects return to the DC before the font and bitmap are deleted, since neither
    // should go while selected.
    ~Canvas() {
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBmp);
        DeleteObject(font);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

void BM_TextOut(benchmark::State& state, const char* face, int height, int bkMode) {
    Canvas c(face, height, bkMode);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextOut(c.dc, 4, 4, kLine, kLen));
    }
    state.SetItemsProcessed(state.iterations() * kLen);  // glyphs
}
BENCHMARK_CAPTURE(BM_TextOut, arial16_transparent, "Arial", 16, TRANSPARENT);
BENCHMARK_CAPTURE(BM_TextOut, arial16_opaque, "Arial", 16, OPAQUE);
// A negative height asks for the character height, a positive one for the cell height, so -13 and
// 16 are different measures.
BENCHMARK_CAPTURE(BM_TextOut, system13_transparent, "System", -13, TRANSPARENT);
BENCHMARK_CAPTURE(BM_TextOut, times32_opaque, "Times New Roman", 32, OPAQUE);

void BM_GetTextExtent(benchmark::State& state) {
    Canvas c("Arial", 16, TRANSPARENT);
    SIZE sz;
    for (auto _ : state) {
        // DoNotOptimize keeps the call's result in use; the extent in sz is simply overwritten
        // each time.
        benchmark::DoNotOptimize(GetTextExtentPoint(c.dc, kLine, kLen, &sz));
    }
    state.SetItemsProcessed(state.iterations() * kLen);
}
BENCHMARK(BM_GetTextExtent);

}  // namespace
