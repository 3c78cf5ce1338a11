// Rectangle, RoundRect and Ellipse written row by row against the collecting path (gather the
// outline and inside pixels, then write each once): every ROP2 mode, pen kind, brush, clip
// shape, origin and surface depth, over boxes from degenerate to far larger than the canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/polygon_fill.h"
#include "gdi_canvas.h"

using namespace platform::gdi;

namespace {

using gdi_test::Canvas;
using gdi_test::CanvasPair;
using gdi_test::ClipCase;
using gdi_test::Clips;
using gdi_test::FillNoise;
using gdi_test::FirstDifference;

constexpr int kW = 40;
constexpr int kH = 26;

enum class Shape { Rectangle, RoundRect, Ellipse };

struct BoxCase {
    Shape shape;
    int l, t, r, b;
    int ew = 0, eh = 0;  // RoundRect corners
};

// The box drawn by collecting its pixels first: the outline of a thin pen (its boundary pixels),
// the ring of a wide pen, or no outline and a box one smaller for the null pen; the inside with
// the brush, then the outline with the pen.
void CollectBox(HDC hdc, const BoxCase& k) {
    DeviceContext& dc = *FindDC(hdc);
    const RECT bounds = DrawBounds(dc);
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    const SPoint lt = ToSurface(dc, k.l, k.t), rb = ToSurface(dc, k.r, k.b);
    const RoundBox box = k.shape == Shape::Ellipse
                             ? MakeEllipseBox(lt.x, lt.y, rb.x, rb.y)
                             : MakeRoundBox(lt.x, lt.y, rb.x, rb.y, k.ew, k.eh);
    if (box.Empty())
        return;
    const PenPaint pen = RealizeSelectedPen(dc);
    const BrushPaint brush = RealizeSelectedBrush(dc);
    SpanSet interior;
    Stroke stroke;
    if (pen.null) {
        AddBoxFill(interior, GrowBox(box, 0, 0, -1, -1), bounds);
    } else if (!pen.Wide()) {
        AddBoxBoundary(stroke.on, box, bounds);
        AddBoxFill(interior, box, bounds);
    } else {
        // The ring: centred on the box, or inside it for PS_INSIDEFRAME.
        const std::int64_t w = pen.width, lo = w / 2, hi = (w - 1) / 2;
        const RoundBox centre = pen.insideFrame ? GrowBox(box, -lo, -lo, -hi, -hi) : box;
        RoundBox outer = box, inner;
        if (!centre.Empty()) {
            outer = GrowBox(centre, lo, lo, hi, hi);
            inner = GrowBox(outer, -w, -w, -w, -w);
        }
        AddBoxFill(stroke.on, outer, bounds);
        AddBoxFill(interior, inner, bounds);
        stroke.on.Subtract(interior);
    }
    stroke.Finish();
    interior.Subtract(stroke.on);
    WriteFill(dc, interior, brush);
    WriteStroke(dc, stroke, pen);
}

BOOL DrawBox(HDC hdc, const BoxCase& k) {
    switch (k.shape) {
        case Shape::Rectangle:
            return Rectangle(hdc, k.l, k.t, k.r, k.b);
        case Shape::RoundRect:
            return RoundRect(hdc, k.l, k.t, k.r, k.b, k.ew, k.eh);
        default:
            return Ellipse(hdc, k.l, k.t, k.r, k.b);
    }
}

// Degenerate boxes (empty, one pixel, one row or column, reversed corners), boxes at the
// canvas edges, boxes running off it on every side, and ones far larger than it.
std::vector<BoxCase> Boxes() {
    std::vector<BoxCase> out;
    const RECT rects[] = {{5, 5, 5, 9},
                          {3, 4, 4, 5},
                          {2, 3, 3, 20},
                          {2, 6, 30, 7},
                          {4, 4, 6, 6},
                          {1, 1, 4, 4},
                          {30, 20, 3, 2},
                          {0, 0, 40, 26},
                          {6, 3, 33, 22},
                          {-9, 5, 17, 31},
                          {25, -12, 52, 14},
                          {-30, -40, 70, 60},
                          {-3000, 11, 3000, 15},
                          {18, -100000, 23, 100000},
                          {-200000, -150000, 200000, 150010}};
    for (const RECT& r : rects) {
        out.push_back(BoxCase{Shape::Ellipse, r.left, r.top, r.right, r.bottom});
        out.push_back(BoxCase{Shape::Rectangle, r.left, r.top, r.right, r.bottom});
    }
    const BoxCase rounds[] = {{Shape::RoundRect, 2, 2, 30, 22, 10, 6},
                              {Shape::RoundRect, 2, 2, 30, 22, -7, 13},
                              {Shape::RoundRect, 4, 3, 12, 9, 50, 50},
                              {Shape::RoundRect, 5, 2, 35, 24, 1, 1},
                              {Shape::RoundRect, -20, -8, 60, 20, 31, 17}};
    out.insert(out.end(), std::begin(rounds), std::end(rounds));
    return out;
}

struct PenCase {
    const char* name;
    int style;
    int width;
};
constexpr PenCase kPens[] = {{"solid", PS_SOLID, 1},
                             {"width 0", PS_SOLID, 0},
                             {"null", PS_NULL, 1},
                             {"inside frame 1", PS_INSIDEFRAME, 1},
                             {"wide 2", PS_SOLID, 2},
                             {"wide 5", PS_DASH, 5},
                             {"inside frame 4", PS_INSIDEFRAME, 4}};

struct BrushCase {
    const char* name;
    HBRUSH (*make)();
};
const BrushCase kBrushes[] = {
    {"solid", [] { return CreateSolidBrush(RGB(0x3A, 0x91, 0xE7)); }},
    {"hatch", [] { return CreateHatchBrush(HS_DIAGCROSS, RGB(0xF0, 0x0F, 0x99)); }},
    {"null", [] { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }}};

struct OriginCase {
    POINT viewportOrg;
    bool windowDC;  // a DC drawing on the bitmap at an offset inside a visible region
};
constexpr OriginCase kOrigins[] = {{{0, 0}, false}, {{-3, 2}, false}, {{1, -1}, true}};

std::string Describe(int bits, const PenCase& p, const BrushCase& b, int mode, const ClipCase& c,
                     const OriginCase& o, const BoxCase& k) {
    static const char* const kShapes[] = {"Rectangle", "RoundRect", "Ellipse"};
    std::ostringstream os;
    os << bits << "-bit, pen " << p.name << ", brush " << b.name << ", mode " << mode << ", clip "
       << c.name << ", viewport " << o.viewportOrg.x << "," << o.viewportOrg.y
       << (o.windowDC ? ", window DC" : "") << ": " << kShapes[int(k.shape)] << " " << k.l << ","
       << k.t << "," << k.r << "," << k.b;
    if (k.shape == Shape::RoundRect)
        os << " corners " << k.ew << "," << k.eh;
    return os.str();
}

// Two canvases set up alike: one drawn through the API, one through the collecting path.
struct Pair : CanvasPair {
    HPEN pen;
    HBRUSH brush;
    HRGN clip;

    Pair(int bits, const PenCase& p, const BrushCase& b, const ClipCase& c, const OriginCase& o)
        : CanvasPair(kW, kH, bits, o.windowDC) {
        pen = CreatePen(p.style, p.width, RGB(0xC6, 0x35, 0x9A));
        brush = b.make();
        clip = c.make();
        for (HDC dc : {fastDC, refDC}) {
            SelectObject(dc, pen);
            SelectObject(dc, brush);
            SetBkColor(dc, RGB(0x1E, 0xF0, 0x44));
            SetBkMode(dc, TRANSPARENT);
            if (clip)
                SelectClipRgn(dc, clip);
            SetViewportOrg(dc, o.viewportOrg.x, o.viewportOrg.y);
        }
    }
    ~Pair() {
        for (HDC dc : {fastDC, refDC}) {
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
        }
        DeleteObject(pen);
        DeleteObject(brush);
        if (clip)
            DeleteObject(clip);
    }
};

TEST(BoxFastPath, BoxesMatchTheCollectingPath) {
    const std::vector<BoxCase> boxes = Boxes();
    for (int bits : {32, 1}) {
        for (const PenCase& p : kPens) {
            for (const BrushCase& b : kBrushes) {
                for (const ClipCase& c : Clips()) {
                    for (const OriginCase& o : kOrigins) {
                        Pair pair(bits, p, b, c, o);
                        for (int mode : {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MERGEPEN, R2_MASKNOTPEN,
                                         R2_NOP, R2_WHITE}) {
                            SetROP2(pair.fastDC, mode);
                            SetROP2(pair.refDC, mode);
                            std::uint32_t seed = 1;
                            for (const BoxCase& k : boxes) {
                                FillNoise(pair.fast, seed);
                                FillNoise(pair.ref, seed++);
                                CollectBox(pair.refDC, k);
                                ASSERT_TRUE(DrawBox(pair.fastDC, k));
                                const std::string diff = FirstDifference(pair.fast, pair.ref);
                                ASSERT_TRUE(diff.empty())
                                    << Describe(bits, p, b, mode, c, o, k) << ": " << diff;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(BoxFastPath, OutlineAndInsideAreWrittenOnceEach) {
    // Through R2_XORPEN a pixel written twice would keep its colour: every pixel of the box
    // changes, the outline by the pen's colour and the inside by the brush's.
    constexpr Pixel kPen = 0x00C0FFu, kBrush = 0x5A0F30u;
    for (Shape shape : {Shape::Rectangle, Shape::RoundRect, Shape::Ellipse}) {
        for (int width : {1, 3}) {
            Canvas cv(kW, kH);
            FillNoise(cv, 3);
            const std::vector<Pixel> before = FindBitmap(cv.bmp)->pixels;
            HPEN pen = CreatePen(PS_SOLID, width, ToColorRef(kPen));
            HBRUSH brush = CreateSolidBrush(ToColorRef(kBrush));
            SelectObject(cv.dc, pen);
            SelectObject(cv.dc, brush);
            SetROP2(cv.dc, R2_XORPEN);
            const BoxCase k{shape, 4, 3, 35, 23, 12, 8};
            ASSERT_TRUE(DrawBox(cv.dc, k));
            const std::vector<Pixel>& after = FindBitmap(cv.bmp)->pixels;
            std::size_t outline = 0, inside = 0;
            for (std::size_t i = 0; i < after.size(); ++i) {
                const Pixel change = after[i] ^ before[i];
                ASSERT_TRUE(change == 0 || change == kPen || change == kBrush)
                    << "pixel " << i % kW << "," << i / kW << " width " << width;
                outline += change == kPen;
                inside += change == kBrush;
            }
            EXPECT_GT(outline, std::size_t(60)) << "width " << width;
            EXPECT_GT(inside, std::size_t(300)) << "width " << width;
            SelectObject(cv.dc, GetStockObject(BLACK_PEN));
            SelectObject(cv.dc, GetStockObject(WHITE_BRUSH));
            DeleteObject(pen);
            DeleteObject(brush);
        }
    }
}

}  // namespace
