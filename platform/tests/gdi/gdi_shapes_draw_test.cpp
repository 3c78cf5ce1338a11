// Lines and shapes drawn through device contexts: pixel rules, pens, brushes, ROP2, clipping and
// origins.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "win/windows.h"

using namespace platform::gdi;

namespace {

// These six colours must stay distinct, because Code maps a pixel back to one character by its
// exact colour. A test that draws in any other colour sees '?' in Rows.
constexpr COLORREF kBack = RGB(10, 20, 30);  // the canvas before drawing
constexpr COLORREF kPen = RGB(200, 0, 0);
constexpr COLORREF kBrush = RGB(0, 0, 200);
constexpr COLORREF kBk = RGB(0, 150, 0);  // the DC's background colour
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDark = RGB(128, 128, 128);

// A memory DC on a fresh bitmap filled with kBack (black for XOR tests).
class Canvas {
  public:
    // The bitmap is filled by writing its pixels directly, so no pen, brush, ROP or clip plays a
    // part in the starting picture. On a 1-bit bitmap the fill goes through MonoOf, on others
    // through ToPixel. Tests that choose no objects of their own draw with the one-pixel kPen pen
    // and the kBrush brush set up here.
    Canvas(int w, int h, COLORREF fill = kBack, int bits = 32) : w_(w), h_(h) {
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateBitmap(w, h, 1, UINT(bits), nullptr);
        // The bitmap that the DC held before is kept, so that the destructor can put it back and
        // free bmp_ while no DC holds it.
        old_ = SelectObject(dc_, bmp_);
        Bitmap* b = FindBitmap(bmp_);
        Pixel p = b->Mono() ? MonoOf(fill) : ToPixel(fill);
        std::fill(b->pixels.begin(), b->pixels.end(), p);
        SetBkColor(dc_, kBk);
        UsePen(PS_SOLID, 1, kPen);
        UseBrush(kBrush);
    }
    // The order matters: stock objects first replace the pen and brush, then the old bitmap
    // replaces bmp_, and only then are the DC, the bitmap and the owned objects deleted. GDI
    // objects should not be deleted while they are selected into a DC.
    ~Canvas() {
        SelectObject(dc_, GetStockObject(BLACK_PEN));
        SelectObject(dc_, GetStockObject(WHITE_BRUSH));
        SelectObject(dc_, old_);
        DeleteDC(dc_);
        DeleteObject(bmp_);
        for (HGDIOBJ o : owned_) DeleteObject(o);
    }
    // The destructor deletes raw handles, so a copy would delete the same DC, bitmap, pens and
    // brushes a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    // Creates a pen and selects it at once. The pen it replaces stays in owned_ until the
    // destructor, so a test can change pens as often as it likes without keeping handles.
    void UsePen(int style, int width, COLORREF c) {
        HPEN pen = CreatePen(style, width, c);
        owned_.push_back(pen);
        SelectObject(dc_, pen);
    }
    void UseBrush(COLORREF c) {
        HBRUSH brush = CreateSolidBrush(c);
        owned_.push_back(brush);
        SelectObject(dc_, brush);
    }
    // Stock objects belong to the system, so this one and the one in NullPen are not added to
    // owned_.
    void NullBrush() { SelectObject(dc_, GetStockObject(NULL_BRUSH)); }
    void NullPen() { SelectObject(dc_, GetStockObject(NULL_PEN)); }

    // Reads the bitmap itself and not the DC, so coordinates are device pixels whatever origins or
    // clip a test has set. There is no range check: x must lie in 0..w_-1 and y in 0..h_-1.
    COLORREF At(int x, int y) const {
        const Bitmap* b = FindBitmap(bmp_);
        return ToColorRef(b->Row(y)[x]);
    }
    // Rows of the canvas: '#' pen, 'o' brush, '.' untouched, '-' background colour, 'w' white,
    // 'd' dark grey, '?' anything else.
    std::vector<std::string> Rows(int x0 = 0, int y0 = 0, int w = -1, int h = -1) const {
        // A negative size means up to the far edge: on a canvas 12 wide, x0 = 2 with no width
        // gives 10 columns.
        if (w < 0)
            w = w_ - x0;
        if (h < 0)
            h = h_ - y0;
        std::vector<std::string> rows;
        for (int y = y0; y < y0 + h; ++y) {
            std::string r;
            for (int x = x0; x < x0 + w; ++x) r += Code(At(x, y));
            rows.push_back(r);
        }
        return rows;
    }
    // The pixels differing from c.
    std::vector<std::pair<int, int>> Changed(COLORREF c) const {
        // Pixels are gathered row by row from the top, left to right, so two results can be
        // compared directly as vectors. A pixel painted in exactly the colour c counts as
        // unchanged.
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                if (At(x, y) != c)
                    out.emplace_back(x, y);
            }
        }
        return out;
    }

  private:
    static char Code(COLORREF c) {
        static const std::map<COLORREF, char> codes = {{kBack, '.'}, {kPen, '#'},   {kBrush, 'o'},
                                                       {kBk, '-'},   {kWhite, 'w'}, {kDark, 'd'}};
        auto it = codes.find(c);
        return it == codes.end() ? '?' : it->second;
    }
    int w_, h_;
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_;
    // Every pen and brush made by UsePen and UseBrush, selected or not, held until the destructor.
    std::vector<HGDIOBJ> owned_;
};

using Rows = std::vector<std::string>;

// ------------------------------------------------------------------------------------------
// Lines

TEST(GdiShapesLines, ReliefStrokesOfASquare) {
    // Each LineTo leaves out its end pixel. The white stroke runs from (0, 8) up to (0, 0) and
    // right to (8, 0); the dark one runs from (9, 1) down to (9, 9) and left to (1, 9). The
    // corners (9, 0) and (0, 9) are therefore painted by neither and keep the background.
    Canvas c(10, 10);
    const int L = 0, T = 0, R = 10, B = 10;
    c.UsePen(PS_SOLID, 1, kWhite);
    MoveTo(c.dc(), L, B - 2);
    LineTo(c.dc(), L, T);
    LineTo(c.dc(), R - 1, T);
    c.UsePen(PS_SOLID, 1, kDark);
    MoveTo(c.dc(), R - 1, T + 1);
    LineTo(c.dc(), R - 1, B - 1);
    LineTo(c.dc(), L, B - 1);
    Rows expected = {
        "wwwwwwwww.", "w........d", "w........d", "w........d", "w........d",
        "w........d", "w........d", "w........d", "w........d", ".ddddddddd",
    };
    EXPECT_EQ(c.Rows(), expected);
}

TEST(GdiShapesLines, ClosedFramePaintsEveryBorderPixelOnce) {
    // Drawn with XOR, a pixel painted twice would show the background again.
    Canvas c(3, 3, RGB(0, 0, 0));
    // A solid pen of width 0 draws one pixel wide, so the border of the 3 x 3 square is 8 pixels.
    c.UsePen(PS_SOLID, 0, kWhite);
    SetROP2(c.dc(), R2_XORPEN);
    // The first point is repeated to close the frame. Polyline leaves out its last point, so (0,
    // 0) is painted by the first edge only; a second XOR there would turn it black again.
    POINT frame[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    EXPECT_TRUE(Polyline(c.dc(), frame, 5));
    EXPECT_EQ(c.Changed(RGB(0, 0, 0)).size(), 8u);
    EXPECT_EQ(c.At(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(c.At(0, 0), kWhite);
}

TEST(GdiShapesLines, LineToExcludesItsEndInEveryOctantAndMovesTheCurrentPosition) {
    // The list covers the eight octants, the four axis directions and two exact diagonals, all
    // seen from the start point (10, 10). Targets such as (20, 10) lie on the last column or row
    // of the 21 x 21 canvas, so At can still read them.
    const POINT targets[] = {{17, 13}, {13, 17}, {7, 17},  {3, 13}, {3, 7},  {7, 3},   {13, 3},
                             {17, 7},  {20, 10}, {10, 20}, {0, 10}, {10, 0}, {16, 16}, {4, 4}};
    for (POINT to : targets) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        Canvas c(21, 21);
        MoveTo(c.dc(), 10, 10);
        EXPECT_TRUE(LineTo(c.dc(), to.x, to.y));
        // A one-pixel line paints one pixel for each step along its longer axis. From (10, 10) to
        // (17, 13) that is max(7, 3) = 7 pixels, counting the start but not the end.
        int n = std::max(std::abs(to.x - 10), std::abs(to.y - 10));
        EXPECT_EQ(int(c.Changed(kBack).size()), n);
        EXPECT_EQ(c.At(10, 10), kPen);
        EXPECT_EQ(c.At(to.x, to.y), kBack);
        POINT cur{};
        GetCurrentPositionEx(c.dc(), &cur);
        EXPECT_EQ(cur.x, to.x);
        EXPECT_EQ(cur.y, to.y);
    }
}

TEST(GdiShapesLines, MoveToReturnsTheOldPositionAndZeroLengthPaintsNothing) {
    Canvas c(5, 5);
    // MoveTo returns the previous position packed by MAKELONG with x in the low word, and a fresh
    // DC starts at (0, 0). MoveToEx reports the same thing through its POINT, here the (3, 4) set
    // just before.
    EXPECT_EQ(MoveTo(c.dc(), 3, 4), MAKELONG(0, 0));
    POINT old{};
    EXPECT_TRUE(MoveToEx(c.dc(), 2, 2, &old));
    EXPECT_EQ(old.x, 3);
    EXPECT_EQ(old.y, 4);
    EXPECT_EQ(MoveTo(c.dc(), 2, 2), MAKELONG(2, 2));
    // The position is already (2, 2), so the line has no length, and its only pixel is the
    // excluded end.
    LineTo(c.dc(), 2, 2);
    EXPECT_TRUE(c.Changed(kBack).empty());
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    EXPECT_EQ(MoveTo(nullptr, 1, 1), 0u);
}

TEST(GdiShapesLines, PolylineLeavesTheLastPointAndTheCurrentPosition) {
    Canvas c(8, 6);
    // The position is parked away from the polyline, to show below that Polyline neither starts
    // from it nor moves it.
    MoveTo(c.dc(), 7, 5);
    POINT pts[] = {{1, 1}, {5, 1}, {5, 4}};
    EXPECT_TRUE(Polyline(c.dc(), pts, 3));
    Rows expected = {"........", ".#####..", ".....#..", ".....#..", "........", "........"};
    EXPECT_EQ(c.Rows(), expected);
    POINT cur{};
    GetCurrentPositionEx(c.dc(), &cur);
    EXPECT_EQ(cur.x, 7);
    EXPECT_EQ(cur.y, 5);
    // A single point or a null array makes the call fail, and the picture stays as it was.
    EXPECT_FALSE(Polyline(c.dc(), pts, 1));
    EXPECT_FALSE(Polyline(c.dc(), nullptr, 3));
    EXPECT_EQ(c.Rows(), expected);
}

TEST(GdiShapesLines, DashStylesInBothBackgroundModes) {
    // The first four patterns repeat, and 30 pixels are enough to show the repeat. PS_DASH is 18
    // on and 6 off, so pixel 24 begins the next dash; PS_DASHDOT is 9 on, 6 off, 3 on, 6 off,
    // which also adds up to 24.
    struct Case {
        int style;
        const char* pattern;  // 30 pixels: '#' dash, '-' gap
    };
    const Case cases[] = {
        {PS_DASH, "##################------######"},
        {PS_DOT, "###---###---###---###---###---"},
        {PS_DASHDOT, "#########------###------######"},
        {PS_DASHDOTDOT, "#########---###---###---######"},
        {PS_SOLID, "##############################"},
        {PS_INSIDEFRAME, "##############################"},
    };
    for (const Case& k : cases) {
        for (int mode : {TRANSPARENT, OPAQUE}) {
            SCOPED_TRACE("style " + std::to_string(k.style) + " mode " + std::to_string(mode));
            // An opaque gap is painted in the DC's background colour, which Rows shows as '-'. A
            // transparent gap leaves the canvas untouched, shown as '.'.
            std::string gap = mode == OPAQUE ? "-" : ".";
            std::string expected;
            for (const char* p = k.pattern; *p; ++p) expected += *p == '#' ? "#" : gap;
            // Horizontal, vertical (pattern along y) and reversed (pattern from the start point).
            Canvas c(32, 32);
            c.UsePen(k.style, 1, kPen);
            SetBkMode(c.dc(), mode);
            MoveTo(c.dc(), 0, 0);
            LineTo(c.dc(), 30, 0);
            MoveTo(c.dc(), 31, 0);
            LineTo(c.dc(), 31, 30);
            // Drawn from right to left. The excluded end is at x = -1, just off the canvas, so
            // columns 29 down to 0 hold the full 30 pixels.
            MoveTo(c.dc(), 29, 5);
            LineTo(c.dc(), -1, 5);
            EXPECT_EQ(c.Rows(0, 0, 30, 1)[0], expected);
            std::string column, reversed;
            // Both strings are collected from the line's start point onwards, top to bottom here
            // and right to left below, so all three directions can be compared with one expected
            // string.
            for (int i = 0; i < 30; ++i) column += c.Rows(31, i, 1, 1)[0];
            for (int i = 29; i >= 0; --i) reversed += c.Rows(i, 5, 1, 1)[0];
            EXPECT_EQ(column, expected);
            EXPECT_EQ(reversed, expected);
        }
    }
}

TEST(GdiShapesLines, DashPatternRestartsAtEveryLineToButRunsOnAlongAPolyline) {
    Canvas c(20, 3);
    c.UsePen(PS_DOT, 1, kPen);
    SetBkMode(c.dc(), TRANSPARENT);
    // Two LineTo calls of 4 pixels each start the pattern afresh, giving "###." twice. The
    // polyline in row 2 covers the same 8 pixels as one run, so its second segment continues at
    // pattern pixel 4 and gives "###...##".
    MoveTo(c.dc(), 0, 0);
    LineTo(c.dc(), 4, 0);
    LineTo(c.dc(), 8, 0);
    POINT pts[] = {{0, 2}, {4, 2}, {8, 2}};
    Polyline(c.dc(), pts, 3);
    EXPECT_EQ(c.Rows(0, 0, 9, 1)[0], "###.###..");
    EXPECT_EQ(c.Rows(0, 2, 9, 1)[0], "###...##.");
}

TEST(GdiShapesLines, NullPenDrawsNothing) {
    Canvas c(10, 10);
    // With the null pen the calls still report success; only the pixels are missing.
    c.NullPen();
    MoveTo(c.dc(), 1, 1);
    EXPECT_TRUE(LineTo(c.dc(), 8, 6));
    POINT pts[] = {{0, 0}, {9, 9}, {0, 9}};
    Polyline(c.dc(), pts, 3);
    EXPECT_TRUE(c.Changed(kBack).empty());
}

TEST(GdiShapesLines, WideLineHasRoundEnds) {
    Canvas c(30, 20);
    // A pen of width 5 reaches 2 pixels to every side of the line, so columns 8..22 and rows 8..12
    // are covered. Unlike a one-pixel line it includes its end point. The round ends cost only the
    // four corner pixels, which leaves 75 - 4 = 71.
    c.UsePen(PS_SOLID, 5, kPen);
    MoveTo(c.dc(), 10, 10);
    LineTo(c.dc(), 20, 10);
    Rows expected = {
        ".#############.",  // row 8, columns 8..22
        "###############", "###############", "###############", ".#############.",
    };
    EXPECT_EQ(c.Rows(8, 8, 15, 5), expected);
    EXPECT_EQ(c.Changed(kBack).size(), 5u * 15u - 4u);
}

TEST(GdiShapesLines, ZeroLengthWideLineIsADot) {
    // Width 1 follows the one-pixel rule and paints nothing, while a wider pen leaves its round
    // tip. An even width cannot be centred on a pixel: width 4 covers 8..11 around 10, two pixels
    // before the point and one after it.
    struct Case {
        int width;
        Rows rows;  // around (10, 10): columns 7..13, rows 7..13
    };
    const Case cases[] = {
        {1, {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        {4, {".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."}},
        {5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
    };
    for (const Case& k : cases) {
        Canvas c(20, 20);
        c.UsePen(PS_SOLID, k.width, kPen);
        MoveTo(c.dc(), 10, 10);
        LineTo(c.dc(), 10, 10);
        EXPECT_EQ(c.Rows(7, 7, 7, 7), k.rows) << "width " << k.width;
    }
}

TEST(GdiShapesLines, WideStyledPenDrawsSolid) {
    Canvas c(40, 10);
    // Dash styles take effect only on one-pixel pens here. At width 3 the row through the middle
    // has no gap from column 2 to column 35, even in opaque mode.
    c.UsePen(PS_DOT, 3, kPen);
    SetBkMode(c.dc(), OPAQUE);
    MoveTo(c.dc(), 2, 5);
    LineTo(c.dc(), 35, 5);
    EXPECT_EQ(c.Rows(2, 5, 34, 1)[0], std::string(34, '#'));
}

// Draws with R2_COPYPEN and with R2_XORPEN in white on black: XOR shows exactly the same pixels
// only when the primitive touches each of them once.
template <class F>
void ExpectEachPixelOnce(int w, int h, int penStyle, int penWidth, bool brush, F&& draw) {
    // Both rounds draw on a fresh black canvas. Under XOR a pixel painted twice is black again and
    // drops out of the second list, so the comparison names the pixels that were hit twice.
    std::vector<std::pair<int, int>> copied, xored;
    for (int rop : {R2_COPYPEN, R2_XORPEN}) {
        Canvas c(w, h, RGB(0, 0, 0));
        c.UsePen(penStyle, penWidth, kWhite);
        // The brush is white like the pen, so a pixel covered by both outline and fill also
        // cancels out under XOR.
        if (brush)
            c.UseBrush(kWhite);
        else
            c.NullBrush();
        SetROP2(c.dc(), rop);
        draw(c.dc());
        (rop == R2_COPYPEN ? copied : xored) = c.Changed(RGB(0, 0, 0));
    }
    // Without this check a primitive that draws nothing would pass, since two empty lists are
    // equal.
    EXPECT_FALSE(copied.empty());
    EXPECT_EQ(xored, copied);
}

TEST(GdiShapesLines, XorPolylinesTouchEachPixelOnce) {
    // Pixels are most easily painted twice where segments meet or cross. The first line returns to
    // its starting point with sharp turns, the second crosses itself, and the widths take in
    // one-pixel, even and odd pens.
    POINT zigzag[] = {{5, 5}, {40, 8}, {12, 30}, {45, 38}, {5, 5}};
    POINT crossing[] = {{2, 2}, {40, 40}, {40, 2}, {2, 40}};
    for (int width : {1, 2, 7, 12}) {
        SCOPED_TRACE("width " + std::to_string(width));
        ExpectEachPixelOnce(50, 50, PS_SOLID, width, false,
                            [&](HDC dc) { Polyline(dc, zigzag, 5); });
        ExpectEachPixelOnce(50, 50, PS_SOLID, width, false,
                            [&](HDC dc) { Polyline(dc, crossing, 4); });
    }
}

TEST(GdiShapesLines, XorWidePolylineIsTheUnionOfItsDiscs) {
    Canvas c(50, 50, RGB(0, 0, 0));
    c.UsePen(PS_SOLID, 7, kWhite);
    SetROP2(c.dc(), R2_XORPEN);
    POINT pts[] = {{10, 10}, {30, 10}, {30, 30}};
    Polyline(c.dc(), pts, 3);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            auto d2 = [&](int ax, int ay, int bx, int by) {
                // Squared distance from (x, y) to the axis-parallel segment a-b.
                int cx = std::clamp(x, std::min(ax, bx), std::max(ax, bx));
                int cy = std::clamp(y, std::min(ay, by), std::max(ay, by));
                return (x - cx) * (x - cx) + (y - cy) * (y - cy);
            };
            // A pixel belongs to the line when it is closer than 3.5, half the pen width, to
            // either segment. Multiplying the squared distance by 4 keeps this in integers: 3
            // pixels away gives 36 < 49 and is in, 4 pixels away gives 64 and is out.
            bool in = std::min(d2(10, 10, 30, 10), d2(30, 10, 30, 30)) * 4 < 49;
            EXPECT_EQ(c.At(x, y), in ? kWhite : RGB(0, 0, 0)) << x << "," << y;
        }
    }
    // Drawing it again restores the picture.
    Polyline(c.dc(), pts, 3);
    EXPECT_TRUE(c.Changed(RGB(0, 0, 0)).empty());
}

TEST(GdiShapesLines, LinesFollowOriginsAndClip) {
    Canvas c(12, 8);
    // A logical point maps to device by subtracting the window origin and adding the viewport
    // origin, here x - 1 + 3 and y - 0 + 2. The origins must be set before IntersectClipRect,
    // which takes logical coordinates. The line at y = 1 lands on device row 3 and is cut to
    // columns 2..6.
    SetViewportOrg(c.dc(), 3, 2);
    SetWindowOrg(c.dc(), 1, 0);
    IntersectClipRect(c.dc(), 0, 0, 5, 3);  // device (2, 2)-(7, 5)
    MoveTo(c.dc(), -5, 1);
    LineTo(c.dc(), 20, 1);
    Rows expected = {"............", "............", "............", "..#####.....",
                     "............", "............", "............", "............"};
    EXPECT_EQ(c.Rows(), expected);
}

TEST(GdiShapesLines, FarCoordinatesStayQuick) {
    Canvas c(20, 20);
    c.UsePen(PS_DOT, 1, kPen);
    // The line is 4,000,000,000 pixels long, more than a signed 32-bit integer can hold, yet only
    // 20 of them fall on the canvas.
    MoveTo(c.dc(), -2000000000, 10);
    LineTo(c.dc(), 2000000000, 10);
    EXPECT_EQ(c.Changed(kBack).size(), 20u);  // the dots and the opaque gaps
    Canvas w(20, 20);
    // The diagonal passes through the canvas and the pen is far wider than it, so all 20 x 20 =
    // 400 pixels are covered.
    w.UsePen(PS_SOLID, 1000000, kPen);
    MoveTo(w.dc(), -2000000000, -2000000000);
    LineTo(w.dc(), 2000000000, 2000000000);
    EXPECT_EQ(w.Changed(kBack).size(), 400u);
}

// ------------------------------------------------------------------------------------------
// Rectangles and ellipses

TEST(GdiShapesBoxes, RectangleOutlineFillAndNullObjects) {
    // The right and bottom coordinates are exclusive: (2, 1)-(7, 5) draws columns 2..6 and rows
    // 1..4. With a null pen the fill does not take over the border's place but ends one column and
    // one row earlier, at column 5 and row 3.
    struct Case {
        const char* name;
        bool nullPen, nullBrush;
        int l, t, r, b;
        Rows rows;  // 9 x 7 canvas
    };
    // clang-format off
    const Case cases[] = {
        {"pen and brush", false, false, 2, 1, 7, 5,
         {".........", "..#####..", "..#ooo#..",
          "..#ooo#..", "..#####..", ".........", "........."}},
        {"reversed corners", false, false, 7, 5, 2, 1,
         {".........", "..#####..", "..#ooo#..",
          "..#ooo#..", "..#####..", ".........", "........."}},
        {"null pen", true, false, 2, 1, 7, 5,
         {".........", "..oooo...", "..oooo...",
          "..oooo...", ".........", ".........", "........."}},
        {"null brush", false, true, 2, 1, 7, 5,
         {".........", "..#####..", "..#...#..",
          "..#...#..", "..#####..", ".........", "........."}},
        {"one pixel", false, false, 4, 3, 5, 4,
         {".........", ".........", ".........",
          "....#....", ".........", ".........", "........."}},
        {"empty", false, false, 4, 3, 4, 6,
         {".........", ".........", ".........",
          ".........", ".........", ".........", "........."}},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(9, 7);
        if (k.nullPen)
            c.NullPen();
        if (k.nullBrush)
            c.NullBrush();
        // The call succeeds even for the empty box, where left equals right and nothing is
        // painted.
        EXPECT_TRUE(Rectangle(c.dc(), k.l, k.t, k.r, k.b));
        EXPECT_EQ(c.Rows(), k.rows);
    }
}

TEST(GdiShapesBoxes, SmallEllipses) {
    struct Case {
        int l, t, r, b;
        Rows rows;  // the box area
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 1, 1, {"#"}},
        {0, 0, 3, 3, {"###", "#o#", "###"}},
        {0, 0, 4, 4, {".##.", "#oo#", "#oo#", ".##."}},
        {0, 0, 5, 5, {".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}},
        {0, 0, 10, 6,
         {"..######..", ".#oooooo#.", "#oooooooo#", "#oooooooo#", ".#oooooo#.", "..######.."}},
        {10, 6, 0, 0,
         {"..######..", ".#oooooo#.", "#oooooooo#", "#oooooooo#", ".#oooooo#.", "..######.."}},
    };
    // clang-format on
    for (const Case& k : cases) {
        Canvas c(12, 8);
        EXPECT_TRUE(Ellipse(c.dc(), k.l, k.t, k.r, k.b));
        // The last case gives its corners in reverse, so the box size needs absolute values.
        int w = std::abs(k.r - k.l), h = std::abs(k.b - k.t);
        EXPECT_EQ(c.Rows(0, 0, w, h), k.rows);
        // Rows looked only at the box. Comparing the number of painted characters with the changes
        // on the whole canvas shows that nothing was drawn outside it.
        EXPECT_EQ(c.Changed(kBack).size(), [&] {
            std::size_t n = 0;
            for (const auto& r : k.rows)
                n += std::size_t(
                    std::count_if(r.begin(), r.end(), [](char ch) { return ch != '.'; }));
            return n;
        }());
    }
}

TEST(GdiShapesBoxes, EllipseWithNullPenFillsTheBoxOneSmaller) {
    Canvas c(6, 6);
    // As with Rectangle, the null pen costs one column and one row: the 5 x 5 box is filled as a 4
    // x 4 ellipse.
    c.NullPen();
    Ellipse(c.dc(), 0, 0, 5, 5);
    Rows expected = {".oo...", "oooo..", "oooo..", ".oo...", "......", "......"};
    EXPECT_EQ(c.Rows(), expected);
    Canvas e(6, 6);
    // A box of zero width draws nothing, although this canvas still has its pen.
    Ellipse(e.dc(), 2, 2, 2, 5);
    EXPECT_TRUE(e.Changed(kBack).empty());
}

TEST(GdiShapesBoxes, EllipseRegionHoldsTheDrawnPixels) {
    Canvas c(30, 20);
    // The pen gets the brush's colour, so outline and inside form one area that can be compared
    // with the region pixel by pixel over the whole canvas.
    c.UsePen(PS_SOLID, 1, kBrush);
    Ellipse(c.dc(), 3, 4, 26, 17);
    HRGN rgn = CreateEllipticRgn(3, 4, 26, 17);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(c.At(x, y) == kBrush, bool(PtInRegion(rgn, x, y))) << x << "," << y;
    }
    DeleteObject(rgn);
}

TEST(GdiShapesBoxes, RoundRectCorners) {
    Canvas c(16, 8);
    // The four corners are the quarters of a 10 x 6 ellipse, the same shape as in SmallEllipses,
    // moved apart by the 6 extra columns and 2 extra rows of the 16 x 8 box.
    EXPECT_TRUE(RoundRect(c.dc(), 0, 0, 16, 8, 10, 6));
    Rows expected = {
        "..############..", ".#oooooooooooo#.", "#oooooooooooooo#", "#oooooooooooooo#",
        "#oooooooooooooo#", "#oooooooooooooo#", ".#oooooooooooo#.", "..############..",
    };
    EXPECT_EQ(c.Rows(), expected);
    Canvas r(16, 8), s(16, 8);
    // Corner ellipses of size zero leave square corners, so the result must equal a plain
    // Rectangle.
    RoundRect(r.dc(), 1, 1, 12, 7, 0, 0);
    Rectangle(s.dc(), 1, 1, 12, 7);
    EXPECT_EQ(r.Rows(), s.Rows());
}

TEST(GdiShapesBoxes, WidePensCentredOrInsideTheFrame) {
    // The one-pixel outline would run along columns 2 and 9 and rows 2 and 8. A solid pen of width
    // 3 is centred on it and reaches one pixel beyond the box, leaving columns 4..7 inside.
    // PS_INSIDEFRAME moves the whole width inwards, so only columns 5..6 of row 5 are left for the
    // brush.
    struct Case {
        int style;
        Rows rows;  // Rectangle(2, 2, 10, 9) with a pen of width 3, 12 x 11 canvas
    };
    const Case cases[] = {
        {PS_SOLID,
         {"............", ".##########.", ".##########.", ".##########.", ".###oooo###.",
          ".###oooo###.", ".###oooo###.", ".##########.", ".##########.", ".##########.",
          "............"}},
        {PS_INSIDEFRAME,
         {"............", "............", "..########..", "..########..", "..########..",
          "..###oo###..", "..########..", "..########..", "..########..", "............",
          "............"}},
    };
    for (const Case& k : cases) {
        Canvas c(12, 11);
        c.UsePen(k.style, 3, kPen);
        Rectangle(c.dc(), 2, 2, 10, 9);
        EXPECT_EQ(c.Rows(), k.rows) << "style " << k.style;
    }
    // An inside-frame ellipse keeps within its box.
    Canvas e(30, 30);
    e.UsePen(PS_INSIDEFRAME, 6, kPen);
    Ellipse(e.dc(), 5, 5, 25, 21);
    for (auto [x, y] : e.Changed(kBack)) {
        EXPECT_TRUE(x >= 5 && x < 25 && y >= 5 && y < 21) << x << "," << y;
    }
    EXPECT_EQ(e.At(15, 5), kPen);
    // The box is 16 rows high and the pen takes 6 at the top and 6 at the bottom, which leaves
    // rows 11..14 at the centre for the brush.
    EXPECT_EQ(e.At(15, 13), kBrush);
}

TEST(GdiShapesBoxes, XorShapesTouchEachPixelOnce) {
    // These shapes have both fill and outline, so the fill must stop where the pen begins. The pie
    // adds radii that meet at the centre and at the arc, and the star has edges that cross each
    // other.
    for (int width : {1, 4}) {
        for (int style : {PS_SOLID, PS_DOT}) {
            SCOPED_TRACE("width " + std::to_string(width) + " style " + std::to_string(style));
            ExpectEachPixelOnce(40, 40, style, width, true,
                                [](HDC dc) { Rectangle(dc, 3, 4, 30, 22); });
            ExpectEachPixelOnce(40, 40, style, width, true,
                                [](HDC dc) { Ellipse(dc, 3, 4, 36, 29); });
            ExpectEachPixelOnce(40, 40, style, width, true,
                                [](HDC dc) { RoundRect(dc, 3, 4, 36, 29, 12, 9); });
            ExpectEachPixelOnce(40, 40, style, width, true,
                                [](HDC dc) { Pie(dc, 3, 4, 36, 29, 30, 2, 2, 30); });
            ExpectEachPixelOnce(40, 40, style, width, true,
                                [](HDC dc) { Chord(dc, 3, 4, 36, 29, 30, 2, 2, 30); });
            POINT star[] = {{20, 2}, {31, 35}, {3, 14}, {37, 14}, {9, 35}};
            ExpectEachPixelOnce(40, 40, style, width, true, [&](HDC dc) { Polygon(dc, star, 5); });
        }
    }
}

TEST(GdiShapesBoxes, DottedEllipseOutlineAlternates) {
    Canvas c(40, 40);
    c.UsePen(PS_DOT, 1, kPen);
    c.NullBrush();
    SetBkMode(c.dc(), OPAQUE);
    Ellipse(c.dc(), 2, 2, 38, 38);
    // A solid outline of the same ellipse serves as the list of pixels that the dotted one has to
    // cover.
    Canvas solid(40, 40);
    solid.NullBrush();
    Ellipse(solid.dc(), 2, 2, 38, 38);
    // Every outline pixel is a dot or a gap; both occur, in about equal numbers.
    std::size_t dots = 0, gaps = 0;
    for (auto [x, y] : solid.Changed(kBack)) {
        COLORREF p = c.At(x, y);
        // In opaque mode a gap is painted too, so every outline pixel must have one of these two
        // colours. The equal counts below then rule out stray pixels elsewhere.
        ASSERT_TRUE(p == kPen || p == kBk) << x << "," << y;
        (p == kPen ? dots : gaps) += 1;
    }
    EXPECT_EQ(c.Changed(kBack).size(), solid.Changed(kBack).size());
    // The two checks keep each count above about half the other. With 60 dots, anything from 31 to
    // 119 gaps would pass, so the exact outline length does not matter.
    EXPECT_GT(dots, gaps / 2);
    EXPECT_GT(gaps, dots / 2);
}

TEST(GdiShapesBoxes, ClipRegionAndViewportOrigin) {
    Canvas c(12, 10);
    SetViewportOrg(c.dc(), 2, 1);
    // SelectClipRgn takes device coordinates, unlike IntersectClipRect, so the viewport origin
    // does not shift this region. It keeps rows 0..3, and the rectangle on device rows 1..6 loses
    // its lower part.
    HRGN clip = CreateRectRgn(0, 0, 12, 4);  // device coordinates
    SelectClipRgn(c.dc(), clip);
    // The DC works with its own copy of the region, so the handle can be deleted straight after
    // selecting it.
    DeleteObject(clip);
    Rectangle(c.dc(), 0, 0, 6, 6);  // device (2, 1)-(8, 7)
    Rows expected = {"............", "..######....", "..#oooo#....", "..#oooo#....",
                     "............", "............", "............", "............",
                     "............", "............"};
    EXPECT_EQ(c.Rows(), expected);
}

TEST(GdiShapesBoxes, WindowDCDrawsAtItsOffsetInsideItsVisibleRegion) {
    Bitmap surface(16, 10, 32);
    // The DC's origin is at surface pixel (5, 3), while the visible region is given in surface
    // coordinates. Of the rectangle's columns 5..10 only 5..8 are drawn, so its right border does
    // not appear.
    HDC dc = CreateSurfaceDC(&surface, POINT{5, 3}, Region(RECT{0, 0, 9, 16}));
    HBRUSH brush = CreateSolidBrush(kBrush);
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Rectangle(dc, 0, 0, 6, 4);  // surface (5, 3)-(11, 7), visible up to x = 8
    std::vector<std::string> rows;
    for (int y = 2; y < 8; ++y) {
        std::string r;
        for (int x = 4; x < 12; ++x) {
            Pixel p = surface.Row(y)[x];
            r += p == 0 ? '.' : (p == ToPixel(kBrush) ? 'o' : (p == ToPixel(kPen) ? '#' : '?'));
        }
        rows.push_back(r);
    }
    Rows expected = {"........", ".####...", ".#ooo...", ".#ooo...", ".####...", "........"};
    EXPECT_EQ(rows, expected);
    // There is no Canvas to tidy up here, so the old objects go back before the new ones are
    // deleted. The DC is deleted while the local surface it draws on still exists.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    DeleteDC(dc);
}

TEST(GdiShapesBoxes, ExtremeInputIsSafe) {
    // Far, reversed and degenerate coordinates with every kind of pen end quickly and stay on
    // the surface.
    const int big = 2000000000;
    struct PenCase {
        int style, width;
    };
    for (PenCase pen : {PenCase{PS_SOLID, 1}, PenCase{PS_DASHDOT, 1}, PenCase{PS_SOLID, 9},
                        PenCase{PS_INSIDEFRAME, 100000}, PenCase{PS_NULL, 1}}) {
        Canvas c(24, 24);
        c.UsePen(pen.style, pen.width, kPen);
        HDC dc = c.dc();
        EXPECT_TRUE(Rectangle(dc, -big, -big, big, big));
        EXPECT_TRUE(Ellipse(dc, big, -big, -big, big));
        EXPECT_TRUE(RoundRect(dc, -big, -big, big, big, big, -big));
        EXPECT_TRUE(Arc(dc, -big, -big, big, big, big, 0, 0, big));
        EXPECT_TRUE(Pie(dc, -big, -big, big, big, -big, big, big, -big));
        // The box is a single row high, and both rays are given by the same point, so start and
        // end coincide.
        EXPECT_TRUE(Chord(dc, -big, 5, big, 6, 0, 0, 0, 0));
        EXPECT_TRUE(Ellipse(dc, 3, 3, 4, big));
        POINT pts[] = {{-big, -big}, {big, 3}, {5, big}, {-big, big}};
        EXPECT_TRUE(Polygon(dc, pts, 4));
        EXPECT_TRUE(Polyline(dc, pts, 4));
        // With the window origin at -big and the viewport origin at big, a logical x maps to x +
        // 4,000,000,000, so the mapping itself leaves the 32-bit range.
        SetViewportOrg(dc, big, big);
        SetWindowOrg(dc, -big, -big);
        EXPECT_TRUE(Polygon(dc, pts, 4));
        EXPECT_TRUE(Rectangle(dc, big, big, -big, -big));
    }
}

TEST(GdiShapesBoxes, MonochromeSurfaceMapsColours) {
    // On a 1-bit surface every colour ends up as black or white: the dark pen and the dark red
    // brush become black, the light grey brush white. The rectangle covers columns 0..4 and rows
    // 0..3, so (4, 3) is its border and (5, 4) lies outside.
    Canvas c(6, 5, kWhite, 1);
    c.UsePen(PS_SOLID, 1, RGB(40, 40, 40));
    c.UseBrush(RGB(220, 220, 220));
    Rectangle(c.dc(), 0, 0, 5, 4);
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(c.At(4, 3), RGB(0, 0, 0));
    EXPECT_EQ(c.At(2, 2), kWhite);
    c.UseBrush(RGB(30, 0, 0));
    Rectangle(c.dc(), 0, 0, 5, 4);
    EXPECT_EQ(c.At(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 4), kWhite);
}

TEST(GdiShapesBoxes, RopModesApplyToPenAndBrush) {
    Canvas c(6, 6, kWhite);
    // R2_NOT inverts what is already there and ignores the colours of pen and brush, so border and
    // inside both turn from white to black. R2_NOP below leaves every pixel alone, although the
    // ellipse covers (2, 2).
    SetROP2(c.dc(), R2_NOT);
    Rectangle(c.dc(), 0, 0, 5, 5);
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(c.At(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 5), kWhite);
    SetROP2(c.dc(), R2_NOP);
    Ellipse(c.dc(), 0, 0, 6, 6);
    EXPECT_EQ(c.At(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(c.At(5, 5), kWhite);
}

// ------------------------------------------------------------------------------------------
// Polygons

TEST(GdiShapesPolygons, RectangleCornersAndTheEdgeRule) {
    // The fill leaves out the right and bottom edges: corners 2..8 and 1..5 fill columns 2..7 and
    // rows 1..4. The pen does paint the edges at column 8 and row 5, which is why the matching
    // Rectangle ends at 9 and 6.
    POINT box[] = {{2, 1}, {8, 1}, {8, 5}, {2, 5}};
    Canvas filled(10, 7);
    filled.NullPen();
    EXPECT_TRUE(Polygon(filled.dc(), box, 4));
    Rows expected = {"..........", "..oooooo..", "..oooooo..", "..oooooo..",
                     "..oooooo..", "..........", ".........."};
    EXPECT_EQ(filled.Rows(), expected);
    // With a pen each edge is a LineTo, so the outline is the rectangle's one pixel further.
    Canvas outlined(10, 7), rect(10, 7);
    Polygon(outlined.dc(), box, 4);
    Rectangle(rect.dc(), 2, 1, 9, 6);
    EXPECT_EQ(outlined.Rows(), rect.Rows());
    // One point or a null array makes Polygon fail, as it does with Polyline.
    EXPECT_FALSE(Polygon(outlined.dc(), box, 1));
    EXPECT_FALSE(Polygon(outlined.dc(), nullptr, 4));
}

TEST(GdiShapesPolygons, StarUnderAlternateAndWinding) {
    // The edges run round the centre twice. A ray from (50, 50) to the right crosses two edges, at
    // about x = 63 and x = 71: an even count, so ALTERNATE leaves the centre empty, while the
    // winding number 2 is not zero and WINDING fills it. The tip at (50, 20) is enclosed once and
    // filled in both modes.
    POINT star[] = {{50, 10}, {74, 82}, {12, 38}, {88, 38}, {26, 82}};
    struct Case {
        int mode;
        COLORREF centre;
    };
    for (Case k : {Case{ALTERNATE, kBack}, Case{WINDING, kBrush}}) {
        Canvas c(100, 100);
        c.NullPen();
        SetPolyFillMode(c.dc(), k.mode);
        Polygon(c.dc(), star, 5);
        EXPECT_EQ(c.At(50, 50), k.centre) << "mode " << k.mode;
        EXPECT_EQ(c.At(50, 20), kBrush);
        EXPECT_EQ(c.At(20, 75), kBack);
    }
}

TEST(GdiShapesPolygons, PolyPolygonFillsTheUnionUnderTheMode) {
    POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    // The counts split the points into two squares that overlap from 5 to 10. Both run in the same
    // direction, so (7, 7) has winding number 2: filled under WINDING, empty under ALTERNATE. The
    // corner (15, 15) stays empty because right and bottom edges are left out.
    int counts[] = {4, 4};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas c(20, 20);
        c.NullPen();
        SetPolyFillMode(c.dc(), mode);
        EXPECT_TRUE(PolyPolygon(c.dc(), pts, counts, 2));
        EXPECT_EQ(c.At(2, 2), kBrush);
        EXPECT_EQ(c.At(12, 12), kBrush);
        EXPECT_EQ(c.At(7, 7), mode == WINDING ? kBrush : kBack);
        EXPECT_EQ(c.At(15, 15), kBack);
    }
    Canvas c(20, 20);
    // One polygon with fewer than two points makes the whole call fail, and so does a polygon
    // count of zero.
    int bad[] = {4, 1};
    EXPECT_FALSE(PolyPolygon(c.dc(), pts, bad, 2));
    EXPECT_FALSE(PolyPolygon(c.dc(), pts, counts, 0));
}

// ------------------------------------------------------------------------------------------
// Arcs, chords and pies

TEST(GdiShapesArcs, QuarterArcRunsCounterClockwise) {
    // Box (0, 0, 20, 20), centre (10, 10): from the ray to the right to the ray upwards.
    Canvas outline(20, 20);
    outline.NullBrush();
    Ellipse(outline.dc(), 0, 0, 20, 20);
    // The outline of the full ellipse is the reference: each arc must paint exactly the part of it
    // that its predicate selects.
    auto ring = outline.Changed(kBack);
    struct Case {
        int xs, ys, xe, ye;
        bool (*expected)(int x, int y);
    };
    // The predicates are half-open at x = 10 and y = 10, so the arc and the one with start and end
    // swapped share no pixel and together make the full ring. In the fifth case the points differ,
    // but seen from (10, 10) they are (5, -7) and (10, -14), the same direction, which gives the
    // whole ellipse.
    const Case cases[] = {
        {20, 10, 10, 0, [](int x, int y) { return x >= 10 && y < 10; }},
        {10, 0, 20, 10, [](int x, int y) { return !(x >= 10 && y < 10); }},
        {0, 10, 10, 20, [](int x, int y) { return x < 10 && y >= 10; }},
        {20, 10, 0, 10, [](int, int y) { return y < 10; }},
        {15, 3, 20, -4, [](int, int) { return true; }},  // start == end ray direction
        {7, 7, 7, 7, [](int, int) { return true; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.xs) + "," + std::to_string(k.ys) + " -> " +
                     std::to_string(k.xe) + "," + std::to_string(k.ye));
        Canvas c(20, 20);
        EXPECT_TRUE(Arc(c.dc(), 0, 0, 20, 20, k.xs, k.ys, k.xe, k.ye));
        std::vector<std::pair<int, int>> expected;
        // Filtering keeps the row order that Changed produces, so the vectors can be compared
        // directly.
        for (auto p : ring) {
            if (k.expected(p.first, p.second))
                expected.push_back(p);
        }
        EXPECT_EQ(c.Changed(kBack), expected);
    }
}

TEST(GdiShapesArcs, PieFillsItsSectorAndDrawsTheRadii) {
    Canvas c(21, 21);
    // The rays run to the right and upwards, so the sector is the upper right quarter. The radii
    // lie on column 10 and row 10 and meet in the centre pixel (10, 10), which both loops below
    // check.
    EXPECT_TRUE(Pie(c.dc(), 0, 0, 20, 20, 20, 10, 10, 0));
    for (int y = 0; y <= 10; ++y) EXPECT_EQ(c.At(10, y), kPen) << y;  // radius up
    for (int x = 10; x < 20; ++x) EXPECT_EQ(c.At(x, 10), kPen) << x;  // radius right
    EXPECT_EQ(c.At(15, 5), kBrush);
    EXPECT_EQ(c.At(12, 2), kBrush);
    EXPECT_EQ(c.At(5, 5), kBack);
    EXPECT_EQ(c.At(15, 15), kBack);
    EXPECT_EQ(c.At(5, 15), kBack);
    // Nothing may be painted to the left of the upright radius or below the level one.
    for (auto [x, y] : c.Changed(kBack)) EXPECT_TRUE(x >= 10 && y <= 10) << x << "," << y;
}

TEST(GdiShapesArcs, ChordFillsTheArcSideOfTheChord) {
    Canvas c(21, 21);
    // The same rays as in the pie, but the ends are joined by a straight line from (19, 10) to
    // (10, 0). (16, 4) lies between that line and the arc and is filled; (12, 8) lies on the
    // centre's side and is not.
    EXPECT_TRUE(Chord(c.dc(), 0, 0, 20, 20, 20, 10, 10, 0));
    EXPECT_EQ(c.At(10, 0), kPen);  // the chord's ends
    EXPECT_EQ(c.At(19, 10), kPen);
    EXPECT_EQ(c.At(14, 5), kPen);  // on the chord
    EXPECT_EQ(c.At(17, 3), kPen);  // on the arc
    EXPECT_EQ(c.At(16, 4), kBrush);
    EXPECT_EQ(c.At(12, 8), kBack);
    EXPECT_EQ(c.At(5, 5), kBack);
    // The three-quarter chord fills the other side.
    Canvas big(21, 21);
    // Swapping the rays selects the other three quarters of the arc, so the filled and empty sides
    // of the same chord change places.
    Chord(big.dc(), 0, 0, 20, 20, 10, 0, 20, 10);
    EXPECT_EQ(big.At(12, 8), kBrush);
    EXPECT_EQ(big.At(5, 15), kBrush);
    EXPECT_EQ(big.At(16, 4), kBack);
    // Start == end: the whole ellipse.
    Canvas whole(21, 21), ellipse(21, 21);
    // With both rays in one direction the chord has no length and leaves no mark across the fill,
    // so the picture must equal that of Ellipse.
    Chord(whole.dc(), 0, 0, 20, 20, 20, 10, 20, 10);
    Ellipse(ellipse.dc(), 0, 0, 20, 20);
    EXPECT_EQ(whole.Rows(), ellipse.Rows());
}

}  // namespace
