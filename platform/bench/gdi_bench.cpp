// GDI drawing speed on 400 x 380 memory bitmaps, beside memcpy and pixman doing the same work.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "gdi/objects.h"
#include "win/windows.h"

namespace {

constexpr int kW = 400;
constexpr int kH = 380;
// 400 * 380 = 152,000 pixels, widened to 64 bits before the multiplication so that the totals over
// many iterations stay 64-bit too.
constexpr std::int64_t kPixels = std::int64_t(kW) * kH;

// A memory DC with its own 32-bit bitmap, plus a pixman image over the same pixels.
class Surface {
  public:
    // The bitmap must be selected before anything is drawn through the DC, and the bitmap it
    // displaces is kept for the destructor. The pixman image is given the bitmap's own pixels with
    // a stride in bytes, kW * 4 = 1600, so GDI and pixman draw on the same memory; resizing the
    // pixel vector would leave the image pointing at old storage.
    explicit Surface(std::uint32_t fill) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(kW, kH, 1, 32, nullptr);
        old_ = static_cast<HBITMAP>(SelectObject(dc_, bitmap_));
        auto* bm = platform::gdi::FindBitmap(bitmap_);
        for (auto& p : bm->pixels) p = fill;
        image_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, bm->pixels.data(), kW * 4);
    }
    // The image goes first, as it only borrows the bitmap's pixels. The old bitmap is selected
    // back before DeleteObject, because a bitmap should not be deleted while a DC holds it, and
    // the DC goes last.
    ~Surface() {
        pixman_image_unref(image_);
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would release the same DC, bitmap and image a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_; }
    // Looks the bitmap up on each call, so the benchmarks fetch the pointer once before their
    // timed loop.
    std::uint32_t* pixels() const { return platform::gdi::FindBitmap(bitmap_)->pixels.data(); }
    pixman_image_t* image() const { return image_; }
    bool ok() const { return dc_ && bitmap_ && image_; }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HBITMAP old_ = nullptr;
    pixman_image_t* image_ = nullptr;
};

// Call it after the loop, when iterations() has its final count. Each iteration counts as the
// whole surface: 152,000 items and 608,000 bytes, so a benchmark that touches less must set its
// own figures.
void PixelCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kPixels);
    state.SetBytesProcessed(state.iterations() * kPixels * 4);
}

// --- copies ---

void BM_BitBltSrcCopy(benchmark::State& state) {
    Surface src(0x336699), dst(0);
    for (auto _ : state) {
        BitBlt(dst.dc(), 0, 0, kW, kH, src.dc(), 0, 0, SRCCOPY);
        // Makes the compiler assume that memory is read here, so the writes of the pass can't be
        // dropped as unused. The other loops do it for the same reason.
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_MemcpyRows(benchmark::State& state) {
    Surface src(0x336699), dst(0);
    const std::uint32_t* from = src.pixels();
    std::uint32_t* to = dst.pixels();
    for (auto _ : state) {
        // Rows follow each other without a gap, so row y starts at y * kW pixels; the length is in
        // bytes, 1600 for each row.
        for (int y = 0; y < kH; ++y) std::memcpy(to + y * kW, from + y * kW, kW * 4);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_MemcpyRows);

void BM_PixmanCompositeSrc(benchmark::State& state) {
    Surface src(0x336699), dst(0);
    for (auto _ : state) {
        // There is no mask, and the SRC operator replaces the destination without blending, which
        // is what SRCCOPY does.
        pixman_image_composite32(PIXMAN_OP_SRC, src.image(), nullptr, dst.image(), 0, 0, 0, 0, 0, 0,
                                 kW, kH);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_PixmanCompositeSrc);

void BM_BitBltSrcAnd(benchmark::State& state) {
    Surface src(0xF0F0F0), dst(0x336699);
    for (auto _ : state) {
        // The first pass turns 0x336699 into 0x306090 and later passes leave that value, but every
        // pass still reads and combines both surfaces.
        BitBlt(dst.dc(), 0, 0, kW, kH, src.dc(), 0, 0, SRCAND);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_BitBltSrcAnd);

void BM_BitBltSrcPaint(benchmark::State& state) {
    Surface src(0x0F0F0F), dst(0x336699);
    for (auto _ : state) {
        // As with SRCAND, the result settles after one pass: 0x336699 | 0x0F0F0F = 0x3F6F9F.
        BitBlt(dst.dc(), 0, 0, kW, kH, src.dc(), 0, 0, SRCPAINT);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_BitBltSrcPaint);

// --- fills ---

void BM_FillRect(benchmark::State& state) {
    Surface dst(0);
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    RECT rc{0, 0, kW, kH};
    for (auto _ : state) {
        FillRect(dst.dc(), &rc, brush);
        benchmark::ClobberMemory();
    }
    DeleteObject(brush);
    PixelCounters(state);
}
BENCHMARK(BM_FillRect);

void BM_PixmanFill(benchmark::State& state) {
    Surface dst(0);
    std::uint32_t* bits = dst.pixels();
    for (auto _ : state) {
        // pixman_fill takes its stride in 32-bit words, so it is kW here and not the kW * 4 given
        // to pixman_image_create_bits.
        pixman_fill(bits, kW, 32, 0, 0, kW, kH, 0x123456);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_PixmanFill);

void BM_PixmanFillRectangles(benchmark::State& state) {
    Surface dst(0);
    // Channels of pixman_color_t are 16 bits wide, so each 8-bit value is repeated: 0x12 becomes
    // 0x1212. This is the colour of the other two fills.
    pixman_color_t color{0x1212, 0x3434, 0x5656, 0xFFFF};
    pixman_rectangle16_t rect{0, 0, kW, kH};
    for (auto _ : state) {
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, dst.image(), &color, 1, &rect);
        benchmark::ClobberMemory();
    }
    PixelCounters(state);
}
BENCHMARK(BM_PixmanFillRectangles);

void BM_PatBltHatchDPo(benchmark::State& state) {
    Surface dst(0x336699);
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(0xFF, 0x00, 0x00));
    // PatBlt paints with the brush selected in the DC; the old one is put back below so that the
    // hatch brush can be deleted.
    HGDIOBJ old = SelectObject(dst.dc(), brush);
    for (auto _ : state) {
        PatBlt(dst.dc(), 0, 0, kW, kH, 0x00FA0089);
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), old);
    DeleteObject(brush);
    PixelCounters(state);
}
BENCHMARK(BM_PatBltHatchDPo);

// --- lines, shapes, text ---

// 1000 lines of every slope, about 115 pixels each, with a one-pixel pen of the style.
void LineTo1000(benchmark::State& state, int penStyle) {
    Surface dst(0xFFFFFF);
    HPEN pen = CreatePen(penStyle, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dst.dc(), pen);
    for (auto _ : state) {
        // LineTo leaves the current position at its end point, so without this each later pass
        // would begin with an extra line from the last point of the one before.
        MoveTo(dst.dc(), 0, 0);
        for (int i = 0; i < 1000; ++i) {
            // 37 shares no factor with 400, nor 53 with 380, so the points visit every column and
            // row before repeating. For i = 8, x = 296 and y = 424 % 380 = 44.
            int x = (i * 37) % kW, y = (i * 53) % kH;
            LineTo(dst.dc(), x, y);
        }
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), old);
    DeleteObject(pen);
    // Items are lines here, not pixels, so PixelCounters does not fit.
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Solid, and the dash styles with their gaps in the background colour: all written straight
// onto the surface, the pattern followed step by step.
BENCHMARK_CAPTURE(LineTo1000, solid, PS_SOLID);
BENCHMARK_CAPTURE(LineTo1000, dotted, PS_DOT);
BENCHMARK_CAPTURE(LineTo1000, dashed, PS_DASH);
BENCHMARK_CAPTURE(LineTo1000, dash_dot, PS_DASHDOT);
BENCHMARK_CAPTURE(LineTo1000, dash_dot_dot, PS_DASHDOTDOT);

// One dotted Polyline through the same points: the dashes, then the gaps no dash covers, each
// pixel once.
void BM_Polyline1000Dotted(benchmark::State& state) {
    Surface dst(0xFFFFFF);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dst.dc(), pen);
    // The vector zeroes its points, so pts[0] is (0, 0), the start that LineTo1000 sets with
    // MoveTo. 1001 points make 1000 segments.
    std::vector<POINT> pts(1001);
    for (int i = 0; i < 1000; ++i) pts[std::size_t(i) + 1] = POINT{(i * 37) % kW, (i * 53) % kH};
    for (auto _ : state) {
        Polyline(dst.dc(), pts.data(), int(pts.size()));
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), old);
    DeleteObject(pen);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Polyline1000Dotted);

// One Polyline through the same 1000 points in R2_XORPEN, which touches shared pixels once.
void BM_Polyline1000Xor(benchmark::State& state) {
    Surface dst(0xFFFFFF);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xFF, 0xFF, 0xFF));
    HGDIOBJ old = SelectObject(dst.dc(), pen);
    // A white pen in XOR mode inverts the pixels it covers, so each pass undoes the one before:
    // white to black, then back to white. The work per pass stays the same.
    SetROP2(dst.dc(), R2_XORPEN);
    std::vector<POINT> pts(1001);
    for (int i = 0; i < 1000; ++i) pts[std::size_t(i) + 1] = POINT{(i * 37) % kW, (i * 53) % kH};
    for (auto _ : state) {
        Polyline(dst.dc(), pts.data(), int(pts.size()));
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), old);
    DeleteObject(pen);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Polyline1000Xor);

// The box of BM_Ellipse filled, to compare the ellipse with.
void BM_FillRectEllipseBox(benchmark::State& state) {
    Surface dst(0xFFFFFF);
    HBRUSH brush = CreateSolidBrush(RGB(0x80, 0xC0, 0xFF));
    // FillRect leaves out the right and bottom edges, so this covers 380 x 360 pixels.
    RECT rc{10, 10, kW - 10, kH - 10};
    for (auto _ : state) {
        FillRect(dst.dc(), &rc, brush);
        benchmark::ClobberMemory();
    }
    DeleteObject(brush);
}
BENCHMARK(BM_FillRectEllipseBox);

// A solid outline and a solid brush: written row by row.
void BM_Ellipse(benchmark::State& state) {
    Surface dst(0xFFFFFF);
    HBRUSH brush = CreateSolidBrush(RGB(0x80, 0xC0, 0xFF));
    // Only the brush is replaced; the outline is drawn with the pen a new DC starts with.
    HGDIOBJ oldBrush = SelectObject(dst.dc(), brush);
    for (auto _ : state) {
        Ellipse(dst.dc(), 10, 10, kW - 10, kH - 10);
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), oldBrush);
    DeleteObject(brush);
}
BENCHMARK(BM_Ellipse);

void BM_TextOut30Warm(benchmark::State& state) {
    Surface dst(0xFFFFFF);
    HFONT font =
        CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    // Leaves before the timed loop, so a missing font is reported as an error and not as a time
    // for some other face.
    if (!font) {
        state.SkipWithError("CreateFont(\"Arial\", 14) failed");
        return;
    }
    HGDIOBJ old = SelectObject(dst.dc(), font);
    SetBkMode(dst.dc(), TRANSPARENT);
    static constexpr char kText[] = "The quick brown fox jumps over";  // 30 characters
    // Ties the literal to the count of 30 used in the calls and rates; sizeof also counts the
    // closing NUL.
    static_assert(sizeof kText - 1 == 30);
    TextOut(dst.dc(), 5, 5, kText, 30);  // warm the glyph cache
    for (auto _ : state) {
        TextOut(dst.dc(), 5, 100, kText, 30);
        benchmark::ClobberMemory();
    }
    SelectObject(dst.dc(), old);
    DeleteObject(font);
    state.SetItemsProcessed(state.iterations() * 30);
    // kIsRate divides the glyph count by the elapsed time and kInvert turns that into time per
    // glyph: 1000 iterations are 30,000 glyphs, and 3 ms for them gives 100 ns each.
    state.counters["ns_per_glyph"] = benchmark::Counter(
        double(state.iterations()) * 30, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TextOut30Warm);

}  // namespace
