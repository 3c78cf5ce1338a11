// The row fast paths of PatBlt, BitBlt, StretchBlt, FillRgn and PaintRgn against the generic
// per-pixel rule: every raster operation, brush kind, clip shape, pattern origin and surface depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/raster.h"
#include "gdi_canvas.h"

using namespace platform::gdi;

namespace {

using gdi_test::Canvas;
using gdi_test::FillNoise;

// Draws one operation at a time onto noise and compares the whole surface with a picture computed
// pixel by pixel. A Scene prepares the destination DC, except in the long-row test, which sets up
// its own canvases. The expected pixels start as a copy of the noise, and Rop3Rule, Rop2Rule or a
// plain copy changes those that the shape, the clip and the brush let through. FirstDifference
// then looks at the full surface, so a stray write outside the shape fails just like a wrong
// colour inside it. The noise must be filled and copied before the drawing call, since the rules
// need the old destination.
constexpr int kW = 40;
constexpr int kH = 26;

// Bit (P << 2 | S << 1 | D) of the index byte, bit by bit over the colour bits.
Pixel Rop3Rule(unsigned index, Pixel p, Pixel s, Pixel d) {
    // The index is a truth table with eight entries. For 0x5A (pattern XOR destination), P=1, S=0,
    // D=1 gives sel 5, and bit 5 of 0x5A is clear, so the result bit is 0; with D=0, sel is 4 and
    // the bit is set.
    Pixel r = 0;
    for (int bit = 0; bit < 24; ++bit) {
        unsigned sel = (((p >> bit) & 1u) << 2) | (((s >> bit) & 1u) << 1) | ((d >> bit) & 1u);
        if ((index >> sel) & 1u)
            r |= Pixel(1) << bit;
    }
    return r;
}

// Bit (P << 1 | D) of code - 1.
Pixel Rop2Rule(int rop2, Pixel p, Pixel d) {
    // The four-entry table is the ROP2 code less one, so the code must lie in 1 to 16. R2_XORPEN
    // is 7 and gives binary 0110: P=1, D=0 selects entry 2, which is set, while P=1, D=1 selects
    // entry 3, which is clear.
    Pixel r = 0;
    for (int bit = 0; bit < 24; ++bit) {
        unsigned sel = (((p >> bit) & 1u) << 1) | ((d >> bit) & 1u);
        if ((unsigned(rop2 - 1) >> sel) & 1u)
            r |= Pixel(1) << bit;
    }
    return r;
}

// Deterministic noise, so that every pixel mixes the bits differently.
struct Noise {
    std::uint32_t state;
    Pixel Next() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same sequence
        // on every platform. The low bits of such a generator repeat after very few steps, hence
        // the shift that takes the pixel from the upper 24 bits.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) & 0xFFFFFFu;
    }
};

std::vector<Pixel> PixelsOf(const Canvas& cv) {
    // Returned by value, so the result is a snapshot that later drawing does not alter. The tests
    // index it as y * width + x, with no padding between rows.
    return FindBitmap(cv.bmp)->pixels;
}

struct BrushCase {
    const char* name;
    // Called once per Scene, which owns the brush it gets back and deletes it.
    std::function<HBRUSH()> make;  // null handle: the stock null brush
    // Decides whether the gaps of a hatch are filled with the background colour or left untouched.
    int bkMode;
};

HBRUSH MonoPatternBrush() {
    Canvas pattern(8, 8, 1);
    pattern.Paint([](int x, int y) {
        // Column 7 is white in every row, and no other column is: 3x + 5y runs through all
        // remainders of 7 over the eight rows. A row started at the wrong pattern column therefore
        // shows up. In row 0, x = 0 gives 0 (white), x = 1 gives 3 (black) and x = 3 gives 9 % 7 =
        // 2 (white).
        return ((x * 3 + y * 5) % 7 < 3 || x == 7) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    });
    // The canvas and its bitmap go away on return; the brush stays usable because GDI keeps its
    // own copy of the pattern.
    return CreatePatternBrush(pattern.bmp);
}

HBRUSH ColourPatternBrush() {
    Canvas pattern(8, 8);
    Noise n{77};
    // The generator is captured by reference, so its state moves on with each pixel; a captured
    // copy could not advance in a plain lambda.
    pattern.Paint([&](int, int) { return ToColorRef(n.Next()); });
    return CreatePatternBrush(pattern.bmp);
}

const std::vector<BrushCase>& Brushes() {
    // The table holds factories, not handles, so no GDI object exists until a Scene asks for one.
    // NarrowRectanglesAtEveryColumnPhase picks entries 0, 2 and 5 by position, so new entries
    // belong at the end.
    static const std::vector<BrushCase> cases = {
        {"solid", [] { return CreateSolidBrush(RGB(0x5A, 0xC3, 0x0F)); }, OPAQUE},
        {"hatch opaque", [] { return CreateHatchBrush(HS_DIAGCROSS, RGB(0xF0, 0x0F, 0x99)); },
         OPAQUE},
        {"hatch transparent", [] { return CreateHatchBrush(HS_FDIAGONAL, RGB(0x21, 0xE4, 0x7C)); },
         TRANSPARENT},
        {"hatch cross transparent", [] { return CreateHatchBrush(HS_CROSS, RGB(0xFF, 0, 0)); },
         TRANSPARENT},
        {"mono pattern", MonoPatternBrush, OPAQUE},
        {"colour pattern", ColourPatternBrush, OPAQUE},
        {"null", [] { return HBRUSH(nullptr); }, OPAQUE},
    };
    return cases;
}

using gdi_test::ClipCase;
using gdi_test::Clips;

// Negative origins are included because the pattern phase is taken modulo 8, where a plain C++
// remainder would turn negative. They also push the drawn shape past the left or top edge of the
// surface.
struct OriginCase {
    POINT brushOrg;
    POINT viewportOrg;
};
constexpr OriginCase kOrigins[] = {
    {{0, 0}, {0, 0}}, {{3, 5}, {0, 0}}, {{-1, 9}, {-5, 2}}, {{6, 1}, {7, -3}}};

// One destination DC set up for a case; the clip region is kept to decide which pixels may
// change.
struct Scene {
    // Declared first and so destroyed last: the DC is still alive while the destructor body puts a
    // stock brush back.
    Canvas dst;
    HBRUSH brush = nullptr;
    HRGN clip = nullptr;
    POINT vp{0, 0};

    // One flag per device pixel, row by row. All flags are false when the case has no clip region.
    std::vector<bool> outside;  // pixels the clip region leaves out

    Scene(int bits, const BrushCase& b, const ClipCase& c, const OriginCase& o)
        : dst(kW, kH, bits), outside(std::size_t(kW * kH), false) {
        brush = b.make();
        SelectObject(dst.dc, brush ? HGDIOBJ(brush) : GetStockObject(NULL_BRUSH));
        SetBkMode(dst.dc, b.bkMode);
        // Background and text colour differ from each other and from the brush colours, so a mono
        // pattern or opaque hatch drawn with the two swapped cannot pass.
        SetBkColor(dst.dc, RGB(0x0C, 0x3F, 0xA6));
        SetTextColor(dst.dc, RGB(0xD2, 0x18, 0x6B));
        clip = c.make();
        if (clip) {
            // A clip region is in device coordinates, so the mask below asks PtInRegion about the
            // plain pixel position, with no viewport offset.
            SelectClipRgn(dst.dc, clip);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    outside[std::size_t(y * kW + x)] = !PtInRegion(clip, x, y);
        }
        SetBrushOrg(dst.dc, o.brushOrg.x, o.brushOrg.y);
        SetViewportOrg(dst.dc, o.viewportOrg.x, o.viewportOrg.y);
        vp = o.viewportOrg;
    }
    ~Scene() {
        // A brush must not be selected in a DC when it is deleted, so the stock brush goes in
        // first. The clip region needs no such step, because the DC works with a copy of it.
        SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
        if (brush)
            DeleteObject(brush);
        if (clip)
            DeleteObject(clip);
    }
    // A copied Scene would delete the same brush and region a second time.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // There is no bounds check, so x and y must lie on the surface.
    bool Clipped(int x, int y) const { return outside[std::size_t(y * kW + x)]; }
    // FillRgn takes its brush as an argument, so a null handle is turned into the same stock brush
    // that the constructor selected.
    HBRUSH Brush() const { return brush ? brush : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }
    // The brush as the generic rule sees it.
    BrushPaint Paint() const { return RealizeSelectedBrush(*FindDC(dst.dc)); }
};

// Compares the surface with the expected pixels; describes the first difference.
std::string FirstDifference(const Canvas& cv, const std::vector<Pixel>& want) {
    const std::vector<Pixel> got = PixelsOf(cv);
    // An index is turned back into column and row with the surface width: on a 40-pixel surface,
    // index 83 is column 3, row 2. An empty string means that all pixels agree, which is what the
    // callers test.
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (got[i] != want[i]) {
            std::ostringstream os;
            os << std::hex << "at " << std::dec << int(i) % cv.w << "," << int(i) / cv.w << std::hex
               << ": got 0x" << got[i] << ", want 0x" << want[i];
            return os.str();
        }
    }
    return {};
}

// The logical rectangle every transfer covers; it starts at an odd column and is wider than
// two pattern repeats, so rows have a head, whole groups of eight and a tail.
constexpr int kX = 3, kY = 1, kRectW = 29, kRectH = 21;
// The source rectangle spans columns 2 to 30 and rows 3 to 23, which lies inside the 40 by 26
// source, so the expected value can be looked up without a range check.
constexpr int kSrcX = 2, kSrcY = 3;

enum class Transfer { Direct, Mirrored };

// Runs one raster operation through BitBlt (or PatBlt when it takes no source, or StretchBlt
// mirrored) and checks every pixel of the surface against the rule.
void CheckRop3(Scene& sc, const Canvas& src, unsigned index, Transfer how,
               const std::string& what) {
    const bool usesSource = Rop3UsesSource(index), usesPattern = Rop3UsesPattern(index);
    if (!usesSource && how == Transfer::Mirrored)
        return;  // nothing to mirror
    // The seed changes with the operation, so each one meets a different destination. The copy is
    // taken after this fill and before drawing; it gives both the old D values and the pixels that
    // must survive.
    FillNoise(sc.dst, index * 7919u + 1u);
    const std::vector<Pixel> before = PixelsOf(sc.dst);
    const std::vector<Pixel> source = PixelsOf(src);
    const BrushPaint pat = sc.Paint();
    // The index byte sits in bits 16 to 23 of a raster operation code.
    const DWORD rop = DWORD(index) << 16;
    if (!usesSource) {
        // A failed ASSERT leaves just this function, which is why the callers look at HasFailure
        // after each call.
        ASSERT_TRUE(PatBlt(sc.dst.dc, kX, kY, kRectW, kRectH, rop));
    } else if (how == Transfer::Direct) {
        ASSERT_TRUE(BitBlt(sc.dst.dc, kX, kY, kRectW, kRectH, src.dc, kSrcX, kSrcY, rop));
    } else {
        // The destination starts at 32 with width -29, so it covers the same columns 3 to 31 as
        // the direct copy while the source runs backwards.
        ASSERT_TRUE(StretchBlt(sc.dst.dc, kX + kRectW, kY, -kRectW, kRectH, src.dc, kSrcX, kSrcY,
                               kRectW, kRectH, rop));
    }
    const bool mono = FindBitmap(sc.dst.bmp)->Mono();
    std::vector<Pixel> want = before;
    // The surface is checked in device pixels, so the logical corner is moved by the viewport
    // origin: with origin (-5, 2) it becomes (-2, 3), and the first two columns fall off the
    // surface.
    const int left = kX + sc.vp.x, top = kY + sc.vp.y;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (x < left || x >= left + kRectW || y < top || y >= top + kRectH || sc.Clipped(x, y))
                continue;
            // A null brush or a gap in a transparent hatch leaves the destination alone, even
            // where the operation would also mix in the source. Operations without a pattern
            // ignore the brush here.
            if (usesPattern && (pat.null || !pat.OpaqueAt(x, y)))
                continue;
            // Offset into the source row. When mirrored, offset 0 becomes 28, so the leftmost
            // drawn pixel comes from source column 30.
            int i = x - left;
            if (how == Transfer::Mirrored && usesSource)
                i = kRectW - 1 - i;
            const Pixel s =
                usesSource ? source[std::size_t((kSrcY + y - top) * kW + kSrcX + i)] : 0;
            const Pixel p = usesPattern ? pat.At(x, y) : 0;
            // A reference, so the rule reads the old noise value and then overwrites it in place.
            Pixel& d = want[std::size_t(y * kW + x)];
            d = Rop3Rule(index, p, s, d);
            // A 1-bit surface stores two values, so any nonzero result has to become the full
            // white pixel before the comparison.
            if (mono)
                d = d ? kWhitePixel : kBlackPixel;
        }
    }
    const std::string diff = FirstDifference(sc.dst, want);
    EXPECT_TRUE(diff.empty()) << what << " rop 0x" << std::hex << index << std::dec << ": " << diff;
}

std::string Describe(int bits, const BrushCase& b, const ClipCase& c, const OriginCase& o) {
    std::ostringstream os;
    os << bits << "-bit, brush " << b.name << ", clip " << c.name << ", brush origin "
       << o.brushOrg.x << "," << o.brushOrg.y << ", viewport " << o.viewportOrg.x << ","
       << o.viewportOrg.y;
    return os.str();
}

TEST(RasterFastPath, EveryRop3MatchesTheRuleForEveryBrush) {
    const ClipCase& clip = Clips()[2];
    // This entry has a negative brush origin and a viewport that moves the rectangle to column -2,
    // so the pattern phase has to be right for a row whose start is cut off.
    const OriginCase& origin = kOrigins[2];
    for (int bits : {32, 1}) {
        Canvas src(kW, kH, bits);
        FillNoise(src, 12345u);
        for (const BrushCase& b : Brushes()) {
            Scene sc(bits, b, clip, origin);
            const std::string what = Describe(bits, b, clip, origin);
            // One Scene serves all 256 operations, since CheckRop3 refills the destination each
            // time and leaves the DC's attributes as they were.
            for (unsigned index = 0; index < 256; ++index) {
                CheckRop3(sc, src, index, Transfer::Direct, what);
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST(RasterFastPath, NamedRop3sUnderEveryClipOriginAndTransfer) {
    // The operations with a row of their own, and a few that take the general one.
    constexpr unsigned kRops[] = {0xCC, 0x88, 0xEE, 0x66, 0x33, 0x00, 0xFF, 0x55, 0xAA, 0xF0,
                                  0x5A, 0xFA, 0xC0, 0xBB, 0x0F, 0xA0, 0xB8, 0xE2, 0x17, 0x96};
    for (int bits : {32, 1}) {
        Canvas src(kW, kH, bits);
        FillNoise(src, 999u);
        for (const BrushCase& b : Brushes()) {
            for (const ClipCase& c : Clips()) {
                for (const OriginCase& o : kOrigins) {
                    Scene sc(bits, b, c, o);
                    const std::string what = Describe(bits, b, c, o);
                    for (unsigned index : kRops) {
                        // Operations without a source, such as 0x5A or 0xF0, return at once in the
                        // mirrored pass.
                        for (Transfer how : {Transfer::Direct, Transfer::Mirrored}) {
                            CheckRop3(sc, src, index, how,
                                      what + (how == Transfer::Mirrored ? ", mirrored" : ""));
                            if (HasFailure())
                                return;
                        }
                    }
                }
            }
        }
    }
}

TEST(RasterFastPath, NarrowRectanglesAtEveryColumnPhase) {
    // Rows shorter than a pattern repeat, starting at each of its columns.
    Canvas src(kW, kH);
    FillNoise(src, 4242u);
    for (const BrushCase* b : {&Brushes()[0], &Brushes()[2], &Brushes()[5]}) {
        // Both origins are zero, so logical and device positions agree. The expected loop below
        // does not ask the Scene about clipping, so this clip entry must leave columns 0 to 15 of
        // rows 2 to 4 visible.
        Scene sc(32, *b, Clips()[0], kOrigins[0]);
        for (int x0 = 0; x0 < 8; ++x0) {
            for (int w = 1; w <= 9; ++w) {
                for (unsigned index : {0xF0u, 0x5Au, 0xFAu, 0xCCu, 0xB8u, 0x0Au}) {
                    FillNoise(sc.dst, unsigned(x0 * 31 + w));
                    std::vector<Pixel> want = PixelsOf(sc.dst);
                    const std::vector<Pixel> source = PixelsOf(src);
                    const BrushPaint pat = sc.Paint();
                    const DWORD rop = DWORD(index) << 16;
                    if (Rop3UsesSource(index)) {
                        BitBlt(sc.dst.dc, x0, 2, w, 3, src.dc, 1, 4, rop);
                    } else {
                        PatBlt(sc.dst.dc, x0, 2, w, 3, rop);
                    }
                    for (int y = 2; y < 5; ++y) {
                        for (int x = x0; x < x0 + w; ++x) {
                            // No null check is needed, because none of the three chosen brushes is
                            // the null one.
                            if (Rop3UsesPattern(index) && !pat.OpaqueAt(x, y))
                                continue;
                            Pixel& d = want[std::size_t(y * kW + x)];
                            // The copy began at source (1, 4) and destination (x0, 2), hence row y
                            // + 2 and column x - x0 + 1. Pattern and source are looked up for all
                            // operations; the rule ignores an operand its index does not depend
                            // on.
                            d = Rop3Rule(index, pat.At(x, y),
                                         source[std::size_t((y + 2) * kW + x - x0 + 1)], d);
                        }
                    }
                    const std::string diff = FirstDifference(sc.dst, want);
                    ASSERT_TRUE(diff.empty()) << b->name << " x " << x0 << " width " << w
                                              << " rop 0x" << std::hex << index << ": " << diff;
                }
            }
        }
    }
}

TEST(RasterFastPath, FillRgnAndPaintRgnMatchTheRuleInEveryMode) {
    // An elliptic region: rows of every length and phase. FillRgn copies the pattern; PaintRgn
    // writes it through the DC's ROP2 mode.
    for (int bits : {32, 1}) {
        for (const BrushCase& b : Brushes()) {
            for (const ClipCase& c : Clips()) {
                for (const OriginCase& o : kOrigins) {
                    Scene sc(bits, b, c, o);
                    const std::string what = Describe(bits, b, c, o);
                    // The box reaches past the left and bottom edges of the surface, so some rows
                    // are cut by the surface itself. The region is in logical coordinates: with
                    // viewport (7, -3), device pixel (10, 0) is looked up as (3, 3).
                    HRGN rgn = CreateEllipticRgn(-3, 1, 33, 27);
                    std::vector<bool> inside(std::size_t(kW * kH));
                    for (int y = 0; y < kH; ++y)
                        for (int x = 0; x < kW; ++x)
                            inside[std::size_t(y * kW + x)] =
                                PtInRegion(rgn, x - o.viewportOrg.x, y - o.viewportOrg.y);
                    const BrushPaint pat = sc.Paint();
                    const bool mono = bits == 1;
                    // Mode 0 stands for FillRgn and 1 to 16 are the ROP2 codes, which makes 17
                    // passes over one Scene. The realized brush can be shared because no pass
                    // changes the brush or the colours.
                    for (int mode = 0; mode <= R2_WHITE; ++mode) {
                        FillNoise(sc.dst, unsigned(mode * 17 + 3));
                        std::vector<Pixel> want = PixelsOf(sc.dst);
                        if (mode == 0) {
                            FillRgn(sc.dst.dc, rgn, sc.Brush());
                        } else {
                            SetROP2(sc.dst.dc, mode);
                            PaintRgn(sc.dst.dc, rgn);
                        }
                        for (int y = 0; y < kH; ++y) {
                            for (int x = 0; x < kW; ++x) {
                                // The null brush and hatch gaps paint nothing in any mode,
                                // including R2_BLACK and R2_WHITE, whose result does not depend on
                                // the pattern.
                                if (!inside[std::size_t(y * kW + x)] || sc.Clipped(x, y) ||
                                    pat.null || !pat.OpaqueAt(x, y))
                                    continue;
                                Pixel& d = want[std::size_t(y * kW + x)];
                                d = mode == 0 ? pat.At(x, y) : Rop2Rule(mode, pat.At(x, y), d);
                                if (mono)
                                    d = d ? kWhitePixel : kBlackPixel;
                            }
                        }
                        const std::string diff = FirstDifference(sc.dst, want);
                        // EXPECT lets the remaining modes run and report, and lets the region be
                        // deleted before the test returns.
                        EXPECT_TRUE(diff.empty())
                            << what << (mode == 0 ? ", FillRgn" : ", PaintRgn mode ") << mode
                            << ": " << diff;
                    }
                    DeleteObject(rgn);
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

TEST(RasterFastPath, WholeRowsAndLongRowsAtEveryAlignment) {
    // Rows long enough for the wide steps of fills and merges, starting at every pixel of a
    // 16-byte group; fills of whole surface rows, which run on from one row into the next, under
    // clips that cover whole rows in some bands only.
    constexpr int kLongW = 72, kLongH = 7;
    struct ClipShape {
        const char* name;
        std::vector<RECT> rects;  // empty: no clip region
    };
    // The second shape is full width in rows 1 and 2 and narrower in rows 3 and 4. The third
    // leaves rows 2 and 3 out, so a fill that runs on from row to row must stop and start again.
    const ClipShape clips[] = {{"none", {}},
                               {"whole rows and a part", {{0, 1, kLongW, 3}, {5, 3, 60, 5}}},
                               {"whole rows apart", {{0, 0, kLongW, 2}, {0, 4, kLongW, 6}}}};
    for (int bits : {32, 1}) {
        Canvas dst(kLongW, kLongH, bits), src(kLongW, kLongH, bits);
        FillNoise(src, 31u);
        const std::vector<Pixel> source = PixelsOf(src);
        const bool mono = bits == 1;
        HBRUSH brush = CreateSolidBrush(RGB(0x4B, 0xD0, 0x17));
        // Surface pixels hold red in the high byte, while a COLORREF holds it in the low byte, so
        // this constant spells the same colour the other way round.
        const Pixel brushPixel = mono ? MonoOf(RGB(0x4B, 0xD0, 0x17)) : 0x4BD017u;
        for (const ClipShape& c : clips) {
            std::vector<bool> inside(std::size_t(kLongW * kLongH), c.rects.empty());
            HRGN clip = nullptr;
            if (!c.rects.empty()) {
                // Starts as an empty region and grows by OR. The flags are set from the same
                // half-open rectangles, so both describe the same pixels.
                clip = CreateRectRgn(0, 0, 0, 0);
                for (const RECT& r : c.rects) {
                    HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
                    CombineRgn(clip, clip, part, RGN_OR);
                    DeleteObject(part);
                    for (int y = r.top; y < r.bottom; ++y)
                        for (int x = r.left; x < r.right; ++x)
                            inside[std::size_t(y * kLongW + x)] = true;
                }
            }
            SelectClipRgn(dst.dc, clip);
            // FillRect over whole rows (reaching past both sides) and over parts of rows.
            const RECT fills[] = {
                {-3, 0, kLongW + 9, kLongH}, {0, 2, kLongW, 5}, {-1, -4, kLongW, 1}, {3, 1, 70, 6}};
            for (const RECT& rc : fills) {
                // A negative sum simply wraps to a large unsigned seed.
                FillNoise(dst, unsigned(rc.left * 7 + rc.top));
                std::vector<Pixel> want = PixelsOf(dst);
                FillRect(dst.dc, &rc, brush);
                // Clamping to the surface keeps the indices valid: the fill from row -4 to row 1
                // changes row 0 alone.
                for (int y = std::max(0, int(rc.top)); y < std::min(kLongH, int(rc.bottom)); ++y)
                    for (int x = std::max(0, int(rc.left)); x < std::min(kLongW, int(rc.right));
                         ++x)
                        if (inside[std::size_t(y * kLongW + x)])
                            want[std::size_t(y * kLongW + x)] = brushPixel;
                const std::string diff = FirstDifference(dst, want);
                ASSERT_TRUE(diff.empty())
                    << bits << "-bit, clip " << c.name << ", FillRect " << rc.left << "," << rc.top
                    << "," << rc.right << "," << rc.bottom << ": " << diff;
            }
            // Transfers of every length from every start.
            for (unsigned index : {0x88u, 0xEEu, 0x66u, 0x33u, 0x55u, 0x00u, 0xF0u}) {
                SelectObject(dst.dc, brush);
                for (int x0 = 0; x0 < 4; ++x0) {
                    // Widths go 1, 4, 7, 10 and so on, which gives every remainder modulo 4, so a
                    // row's tail after the four-pixel groups takes each possible length.
                    for (int w = 1; x0 + w <= kLongW; w += 3) {
                        FillNoise(dst, unsigned(x0 * 131 + w));
                        std::vector<Pixel> want = PixelsOf(dst);
                        const DWORD rop = DWORD(index) << 16;
                        if (Rop3UsesSource(index)) {
                            // The source start moves with the width, so source and destination are
                            // aligned differently from case to case. It cannot go negative,
                            // because x0 + w is at most 72.
                            BitBlt(dst.dc, x0, 1, w, 5, src.dc, kLongW - w - x0, 0, rop);
                        } else {
                            PatBlt(dst.dc, x0, 1, w, 5, rop);
                        }
                        for (int y = 1; y < 6; ++y) {
                            for (int x = x0; x < x0 + w; ++x) {
                                if (!inside[std::size_t(y * kLongW + x)])
                                    continue;
                                // Source column for x: x - x0 plus the start 72 - w - x0. With x0
                                // = 3 and w = 4 the start is 65, and x = 3 gives 3 + 72 - 4 - 6 =
                                // 65.
                                const Pixel s =
                                    source[std::size_t((y - 1) * kLongW + x + kLongW - w - 2 * x0)];
                                Pixel& d = want[std::size_t(y * kLongW + x)];
                                d = Rop3Rule(index, brushPixel, s, d);
                                if (mono)
                                    d = d ? kWhitePixel : kBlackPixel;
                            }
                        }
                        const std::string diff = FirstDifference(dst, want);
                        ASSERT_TRUE(diff.empty())
                            << bits << "-bit, clip " << c.name << ", rop 0x" << std::hex << index
                            << std::dec << " x " << x0 << " width " << w << ": " << diff;
                    }
                }
                // The brush is shared by all clip shapes of this depth and deleted after them, so
                // it must not stay selected.
                SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
            }
            SelectClipRgn(dst.dc, nullptr);
            if (clip)
                DeleteObject(clip);
        }
        DeleteObject(brush);
    }
}

}  // namespace
