// The text functions of GDI: fonts, alignment, extents, metrics and drawing.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/raster.h"
#include "platform/paths.h"
#include "text/face_registry.h"
#include "text/realized_font.h"

namespace platform::text {

namespace {

using gdi::Bitmap;
using gdi::DeviceContext;
using gdi::Pixel;

// Draws and measures byte strings on a device context and manages the fonts behind them. Drawing
// and measuring calls look up the DC, fetch its realised font through FontOf and work from that
// font's advances and pixel runs. TextOut forwards to ExtTextOut, which places a single line,
// while DrawText strips prefixes, splits the text into rows and measures them; both finish in
// PaintLine, which paints through the DC's clip rectangles. A font object holds only a LOGFONT
// until it is first needed, then keeps its realisation, filled in under the text mutex. Adding or
// removing font files clears the cache that new realisations come from.
std::shared_ptr<RealizedFont> FontOf(DeviceContext& dc) {
    gdi::Font* f = gdi::FindFont(dc.st.font);
    if (!f)
        f = gdi::FindFont(GetStockObject(SYSTEM_FONT));
    // With neither the DC's font nor the stock one found, a zeroed LOGFONT is realised directly,
    // as there is no font object to keep the result in.
    if (!f)
        return Realize(LOGFONT{});
    std::lock_guard lock(TextMutex());
    if (!f->realized)
        f->realized = Realize(f->lf);
    return f->realized;
}

// The glyph table is indexed by byte values 0 to 255, and a plain char may be signed: byte 0xE9
// would then index -23.
const unsigned char* Bytes(LPCSTR s) {
    return reinterpret_cast<const unsigned char*>(s);
}

// The character extra follows each byte, the last one included: three characters of advance 7 with
// an extra of 2 give 27. The sum is 64 bits wide, and the callers clamp it to int.
long long Extent(const RealizedFont& f, const unsigned char* s, int n, int extra) {
    long long w = 0;
    for (int i = 0; i < n; ++i) w += f.glyphs[s[i]].advance + extra;
    return w;
}

// Boxes that do not overlap give a rectangle with its edges crossed, so the result needs an
// EmptyRect test before it is filled.
RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}
bool EmptyRect(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// The rectangles of the DC's effective clip inside a box (surface coordinates).
void CollectClip(const DeviceContext& dc, const RECT& box, std::vector<RECT>& out) {
    out.clear();
    if (EmptyRect(box))
        return;
    dc.EffectiveClip().ForEachRect([&](const RECT& r) {
        RECT c = Intersect(r, box);
        if (!EmptyRect(c))
            out.push_back(c);
    });
}

// Writes straight into the pixel row, so the clip rectangles must lie inside the surface, while y,
// x0 and x1 may be anything. Columns 10 to 50 against clips 0 to 20 and 40 to 60 fill 10 to 19 and
// 40 to 49.
void FillSpan(Bitmap& s, const std::vector<RECT>& clips, int y, int x0, int x1, Pixel p) {
    for (const RECT& c : clips) {
        if (y < c.top || y >= c.bottom)
            continue;
        int a = std::max(x0, int(c.left));
        int e = std::min(x1, int(c.right));
        if (a < e)
            std::fill(s.Row(y) + a, s.Row(y) + e, p);
    }
}

void FillBox(Bitmap& s, const std::vector<RECT>& clips, const RECT& box, Pixel p) {
    for (const RECT& c : clips) {
        RECT r = Intersect(c, box);
        if (EmptyRect(r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, p);
    }
}

// One line of text to paint: its cell's top-left corner in surface coordinates and the pen
// advance of every character (dx, or the font's advances plus the character extra).
struct Line {
    int left = 0;
    int top = 0;
    const unsigned char* s = nullptr;
    int n = 0;
    // When set, it holds n entries and replaces both the font's advance and the extra.
    const int* dx = nullptr;
    int extra = 0;
    // The background, underline and strike-out span this width; glyphs may reach beyond it.
    int width = 0;    // of the cell box
    // Counted from s, not from the start of the whole text; -1 matches no character.
    int prefix = -1;  // character underlined by a '&' prefix
};

// Paints a line: the cell background when opaque, the glyphs, underline and strike-out,
// clipped to the DC and, when given, to a rectangle (surface coordinates).
void PaintLine(DeviceContext& dc, const RealizedFont& f, const Line& line, bool opaque,
               const RECT* clipTo) {
    Bitmap* s = dc.Surface();
    if (!s)
        return;
    const int baseline = line.top + f.tm.tmAscent;
    // Positions are kept in 64 bits and clamped, so extreme coordinates and advances never
    // overflow; nothing outside the surface is drawn anyway.
    auto clampLong = [](long long v) {
        return LONG(std::clamp<long long>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    RECT cell{line.left, line.top, clampLong((long long)line.left + line.width),
              clampLong((long long)line.top + f.tm.tmHeight)};

    // Everything drawn lies in the cell and the glyphs' boxes.
    RECT box = cell;
    // A first pass over the characters only widens the box, so glyph parts that overhang the cell
    // are not cut off and the clip is collected once for the whole line.
    long long pen = line.left;
    for (int i = 0; i < line.n; ++i) {
        const Glyph& g = f.glyphs[line.s[i]];
        if (g.left < g.right) {
            box.left = std::min<LONG>(box.left, clampLong(pen + g.left));
            box.right = std::max<LONG>(box.right, clampLong(pen + g.right));
            box.top = std::min<LONG>(box.top, clampLong((long long)baseline + g.top));
            box.bottom = std::max<LONG>(box.bottom, clampLong((long long)baseline + g.bottom));
        }
        pen += line.dx ? line.dx[i] : g.advance + line.extra;
    }
    // Narrowing the box here is enough to cut background, glyphs and lines alike, because all of
    // them are filled through the clip list made from it.
    if (clipTo)
        box = Intersect(box, *clipTo);
    thread_local std::vector<RECT> clips;
    CollectClip(dc, box, clips);
    if (clips.empty())
        return;

    // The background goes first, as it would otherwise cover the ink. Only the cell is filled, not
    // the space under overhanging glyph parts.
    if (opaque)
        FillBox(*s, clips, cell, gdi::SurfacePixel(*s, dc.st.bkColor));
    const Pixel ink = gdi::SurfacePixel(*s, dc.st.textColor);
    pen = line.left;
    for (int i = 0; i < line.n; ++i) {
        const Glyph& g = f.glyphs[line.s[i]];
        // A pen this far out is skipped, not clamped, since a clamped glyph would land in a false
        // place. It still advances, because a negative dx further on may bring it back.
        if (pen < INT32_MIN / 2 || pen > INT32_MAX / 2) {
            pen += line.dx ? line.dx[i] : g.advance + line.extra;
            continue;
        }
        const int x = int(pen);
        if (g.left < g.right) {
            const GlyphRun* r = f.runs.data() + g.runBegin;
            const GlyphRun* end = f.runs.data() + g.runEnd;
            // With a single clip rectangle the runs are cut in place, which gives the same pixels
            // as FillSpan without a loop over clips for each run.
            if (clips.size() == 1) {
                const RECT& c = clips[0];
                for (; r != end; ++r) {
                    int y = baseline + r->dy;
                    if (y < c.top || y >= c.bottom)
                        continue;
                    int a = std::max(x + r->x0, int(c.left));
                    int e = std::min(x + r->x1, int(c.right));
                    if (a < e)
                        std::fill(s->Row(y) + a, s->Row(y) + e, ink);
                }
            } else {
                for (; r != end; ++r)
                    FillSpan(*s, clips, baseline + r->dy, x + r->x0, x + r->x1, ink);
            }
        }
        if (i == line.prefix) {
            // Without dx the line under a prefix character leaves out the character extra.
            // DrawText passes dx, so there the extra is part of the width.
            int w = line.dx ? line.dx[i] : g.advance;
            for (int k = 0; k < f.underlineSize; ++k) {
                FillSpan(*s, clips, baseline + f.underlinePos + k, x, clampLong((long long)x + w),
                         ink);
            }
        }
        pen += line.dx ? line.dx[i] : g.advance + line.extra;
    }
    // The font's own underline and strike-out run across the whole cell, spaces included, and not
    // character by character.
    if (f.underline) {
        for (int k = 0; k < f.underlineSize; ++k) {
            FillSpan(*s, clips, baseline + f.underlinePos + k, cell.left, cell.right, ink);
        }
    }
    if (f.strikeOut) {
        for (int k = 0; k < f.strikeSize; ++k) {
            FillSpan(*s, clips, baseline + f.strikePos + k, cell.left, cell.right, ink);
        }
    }
}

RECT SurfaceRect(const DeviceContext& dc, const RECT& rc) {
    return RECT{dc.SurfaceX(rc.left), dc.SurfaceY(rc.top), dc.SurfaceX(rc.right),
                dc.SurfaceY(rc.bottom)};
}

// DrawText: prefixes removed, lines split and wrapped, tabs expanded.
struct TextLayout {
    // Prefixes are already gone here, so row and prefix indices count in this string and not in
    // the caller's.
    std::string text;
    int prefix = -1;  // index in text of the underlined character
    struct Row {
        // Rows are half-open ranges of text. Line breaks and the spaces skipped at a wrap belong
        // to no row.
        int begin;
        int end;
    };
    std::vector<Row> rows;
};

// A doubled '&' stands for one '&' and a single one marks the character after it: "R&&D &File"
// becomes "R&D File" with prefix 4. A lone '&' at the very end is dropped.
void StripPrefixes(const char* s, int n, bool noPrefix, TextLayout& out) {
    out.text.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        if (!noPrefix && s[i] == '&') {
            if (i + 1 < n && s[i + 1] == '&') {
                out.text.push_back('&');
                ++i;
            } else if (i + 1 < n) {
                // A later prefix overwrites an earlier one, so only the last marked character is
                // underlined.
                out.prefix = int(out.text.size());
            }
            continue;
        }
        out.text.push_back(s[i]);
    }
}

// SplitRows takes its widths from here and DrawText its pen advances, so wrapping and painting
// agree. The font is held by reference and must outlive the object.
class LineMeasure {
  public:
    LineMeasure(const RealizedFont& f, int extra, bool expandTabs)
        : f_(f), extra_(extra), tab_(expandTabs ? 8 * f.tm.tmAveCharWidth : 0) {}

    // The pen advances of text[b, e) from a line start, into dx; returns the width.
    int Advances(const std::string& text, int b, int e, std::vector<int>* dx) const {
        int x = 0;
        if (dx)
            dx->clear();
        for (int i = b; i < e; ++i) {
            unsigned char c = static_cast<unsigned char>(text[std::size_t(i)]);
            // A tab moves to the next multiple of tab_: with an average width of 7 the stops are
            // 56 pixels apart, and x = 60 goes to 112. An x exactly on a stop moves a full stop
            // on. Without expansion a tab advances like any other character.
            int next =
                (c == '\t' && tab_ > 0) ? (x / tab_ + 1) * tab_ : x + f_.glyphs[c].advance + extra_;
            if (dx)
                dx->push_back(next - x);
            x = next;
        }
        return x;
    }

  private:
    const RealizedFont& f_;
    int extra_;
    int tab_;
};

// Splits at line breaks first and then, with DT_WORDBREAK, at spaces. With characters 7 wide and a
// width of 50, "one two three" gives "one two" (49) and "three", as all of it would need 91.
// Single-line text stays one row, breaks included.
void SplitRows(const LineMeasure& m, UINT format, int width, TextLayout& lay) {
    const std::string& t = lay.text;
    const int n = int(t.size());
    if (format & DT_SINGLELINE) {
        lay.rows.push_back({0, n});
        return;
    }
    int start = 0;
    // The body runs at least once, so text left empty by prefix removal still gives one row.
    while (start <= n) {
        int end = start;
        while (end < n && t[std::size_t(end)] != '\r' && t[std::size_t(end)] != '\n') ++end;
        if (!(format & DT_WORDBREAK)) {
            lay.rows.push_back({start, end});
        } else {
            // The loop below tests at its end, so an empty line between two breaks still gives an
            // empty row.
            int pos = start;
            do {
                // Take words while they fit; the first word of a row always goes in.
                int j = pos;
                bool any = false;
                while (j < end) {
                    int k = j;
                    while (k < end && t[std::size_t(k)] == ' ') ++k;
                    while (k < end && t[std::size_t(k)] != ' ') ++k;
                    if (any && m.Advances(t, pos, k, nullptr) > width)
                        break;
                    j = k;
                    any = true;
                }
                lay.rows.push_back({pos, j});
                pos = j;
                while (pos < end && t[std::size_t(pos)] == ' ') ++pos;
            } while (pos < end);
        }
        if (end >= n)
            break;
        // CR LF counts as one break; taken as two it would add an empty row.
        start =
            end + ((t[std::size_t(end)] == '\r' && end + 1 < n && t[std::size_t(end) + 1] == '\n')
                       ? 2
                       : 1);
        // Text that ends in a break gets no empty row after it: "a" with a line feed is one row.
        if (start >= n)
            break;
    }
}

// A font file name as AddFontResource takes it: '\' separators and any case; a relative name
// not found from the current directory is looked for beside the program, as on Windows the
// program's directory is searched.
std::string FontFileName(LPCSTR file) {
    std::string p = ResolvePath(file);
    std::error_code ec;
    if (std::filesystem::exists(p, ec) || std::filesystem::path(p).is_absolute())
        return p;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return p;
    std::string beside = ResolvePath(JoinPath(exe.parent_path().string(), p));
    // A name found in neither place comes back as first resolved. Adding and removing both resolve
    // names here, so they agree on the path while files and directories stay the same.
    return std::filesystem::exists(beside, ec) ? beside : p;
}

}  // namespace

}  // namespace platform::text

using platform::gdi::DeviceContext;
using platform::gdi::FindDC;
namespace text = platform::text;

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // At most LF_FACESIZE - 1 bytes are copied, and the last byte is still zero from the
    // initialisation, so a name that is cut stays terminated.
    if (face)
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// The LOGFONT is copied, so the caller's may go away afterwards. No glyphs are made here; FontOf
// realises the font when it is first needed.
HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf)
        return nullptr;
    auto f = std::make_unique<platform::gdi::Font>();
    f->lf = *lf;
    // The caller's name may fill the array without a terminator, so the copy gets one.
    f->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return platform::gdi::HandleOf<HFONT>(platform::gdi::AddObject(std::move(f)));
}

int AddFontResource(LPCSTR file) {
    // A resource number passed as a pointer must not be dereferenced, so that test stands before
    // the look at the first character.
    if (!file || IS_INTRESOURCE(file) || !*file)
        return 0;
    int n = text::AddFontFile(text::FontFileName(file));
    if (n > 0)
        text::ClearFontCache();
    return n;
}

BOOL RemoveFontResource(LPCSTR file) {
    if (!file || IS_INTRESOURCE(file) || !*file)
        return FALSE;
    if (!text::RemoveFontFile(text::FontFileName(file)))
        return FALSE;
    text::ClearFontCache();
    return TRUE;
}

UINT SetTextAlign(HDC hdc, UINT align) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    UINT old = dc->st.textAlign;
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so these three
    // masks keep all the alignments and drop other bits.
    dc->st.textAlign = align & (TA_UPDATECP | TA_CENTER | TA_BASELINE);
    return old;
}

UINT GetTextAlign(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->st.textAlign : 0;
}

int SetTextCharacterExtra(HDC hdc, int extra) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    int old = dc->st.charExtra;
    dc->st.charExtra = extra;
    return old;
}

int GetTextCharacterExtra(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    return dc ? dc->st.charExtra : 0;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    // A negative count would turn into a huge unsigned one in the call below.
    if (count < 0)
        return FALSE;
    return ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR str, UINT count,
                const int* dx) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (count > 0 && !str)
        return FALSE;
    if (count > 0x7FFFFFFFu)
        return FALSE;
    auto font = text::FontOf(*dc);
    const auto* s = text::Bytes(str);
    const int n = int(count);

    // Coordinates far beyond any surface are held where they cannot overflow.
    static constexpr long long kFar = 1 << 26;
    auto bound = [](long long v) { return int(std::clamp(v, -kFar, kFar)); };
    long long sum = 0;
    if (dx) {
        for (int i = 0; i < n; ++i) sum += dx[i];
    } else {
        sum = text::Extent(*font, s, n, dc->st.charExtra);
    }
    const int width = bound(sum);
    const UINT align = dc->st.textAlign;
    const bool updateCp = (align & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y passed in are ignored and the DC's current position is used.
    POINT ref = updateCp ? dc->st.cur : POINT{x, y};
    const UINT h = align & TA_CENTER;
    const UINT v = align & TA_BASELINE;
    // With a width of 100 and x = 300, the cell starts at 200 for TA_RIGHT, 250 for TA_CENTER and
    // 300 for TA_LEFT.
    int left = bound((long long)ref.x - (h == TA_RIGHT ? width : h == TA_CENTER ? width / 2 : 0));
    // With height 16, ascent 13 and y = 100, the cell's top is 84 for TA_BOTTOM, 87 for
    // TA_BASELINE and 100 for TA_TOP.
    int top = bound((long long)ref.y - (v == TA_BOTTOM     ? font->tm.tmHeight
                                        : v == TA_BASELINE ? font->tm.tmAscent
                                                           : 0));

    if (platform::gdi::Bitmap* surface = dc->Surface()) {
        RECT clipRect{};
        const RECT* clipTo = nullptr;
        if (rc) {
            clipRect = text::SurfaceRect(*dc, *rc);
            // This fill depends neither on the background mode nor on the count, so a call without
            // text can be used to paint a rectangle.
            if (options & ETO_OPAQUE) {
                thread_local std::vector<RECT> clips;
                text::CollectClip(*dc, clipRect, clips);
                text::FillBox(*surface, clips, clipRect,
                              platform::gdi::SurfacePixel(*surface, dc->st.bkColor));
            }
            if (options & ETO_CLIPPED)
                clipTo = &clipRect;
        }
        if (n > 0) {
            text::Line line;
            line.left = dc->SurfaceX(left);
            line.top = dc->SurfaceY(top);
            line.s = s;
            line.n = n;
            line.dx = dx;
            line.extra = dc->st.charExtra;
            line.width = width;
            text::PaintLine(*dc, *font, line, dc->st.bkMode == OPAQUE, clipTo);
        }
    }
    // The position moves to the far end of the text, so the next call continues there. Centred
    // text leaves it where it was, and y does not change.
    if (updateCp) {
        if (h == TA_LEFT) {
            dc->st.cur.x += width;
        } else if (h == TA_RIGHT) {
            dc->st.cur.x -= width;
        }
    }
    return TRUE;
}

// Lays the text out once, then either measures the rows (DT_CALCRECT, nothing is painted) or
// paints them from top to bottom. The result is the text's height, or 0 when there is nothing to
// do.
int DrawText(HDC hdc, LPCSTR str, int count, RECT* io, UINT format) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !io || !str)
        return 0;
    if (count < 0)
        count = int(std::strlen(str));
    if (count == 0) {
        if (format & DT_CALCRECT) {
            io->right = io->left;
            io->bottom = io->top;
        }
        return 0;
    }
    // Laid out in a copy held to coordinates that cannot overflow.
    constexpr LONG kFar = 1 << 26;
    RECT box{std::clamp(io->left, -kFar, kFar), std::clamp(io->top, -kFar, kFar),
             std::clamp(io->right, -kFar, kFar), std::clamp(io->bottom, -kFar, kFar)};
    RECT* rc = &box;
    auto font = text::FontOf(*dc);
    const int lineHeight = font->tm.tmHeight;

    text::TextLayout lay;
    text::StripPrefixes(str, count, (format & DT_NOPREFIX) != 0, lay);
    text::LineMeasure measure(*font, dc->st.charExtra, (format & DT_EXPANDTABS) != 0);
    text::SplitRows(measure, format, int(rc->right - rc->left), lay);

    const int total = lineHeight * int(lay.rows.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const auto& row : lay.rows) {
            widest = std::max(widest, measure.Advances(lay.text, row.begin, row.end, nullptr));
        }
        io->right = rc->left + widest;
        io->bottom = rc->top + total;
        return total;
    }

    int y = rc->top;
    const bool single = (format & DT_SINGLELINE) != 0;
    // Vertical placement applies to single-line text only; other text starts at the top. A 16
    // pixel line centred in a box 40 high starts 12 down.
    if (single && (format & DT_VCENTER)) {
        y = rc->top + (rc->bottom - rc->top - lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        y = rc->bottom - lineHeight;
    }
    const int firstTop = y;

    RECT clipRect = text::SurfaceRect(*dc, *rc);
    const RECT* clipTo = (format & DT_NOCLIP) ? nullptr : &clipRect;
    std::vector<int> dx;
    for (const auto& row : lay.rows) {
        int w = measure.Advances(lay.text, row.begin, row.end, &dx);
        int x = rc->left;
        if (format & DT_CENTER) {
            x = rc->left + (rc->right - rc->left - w) / 2;
        } else if (format & DT_RIGHT) {
            x = rc->right - w;
        }
        text::Line line;
        line.left = dc->SurfaceX(x);
        line.top = dc->SurfaceY(y);
        line.s = text::Bytes(lay.text.data()) + row.begin;
        line.n = row.end - row.begin;
        // The advances already contain the extra and expanded tabs, so line.extra stays 0.
        line.dx = dx.data();
        line.width = w;
        if (lay.prefix >= row.begin && lay.prefix < row.end)
            line.prefix = lay.prefix - row.begin;
        if (line.n > 0)
            text::PaintLine(*dc, *font, line, dc->st.bkMode == OPAQUE, clipTo);
        y += lineHeight;
    }
    // Counted from the rectangle's top to the bottom of the line: 12 + 16 = 28 for the centred
    // line above.
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return firstTop - rc->top + lineHeight;
    return total;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR str, int count, SIZE* out) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !out || count < 0 || (count > 0 && !str))
        return FALSE;
    auto font = text::FontOf(*dc);
    out->cx = LONG(std::clamp<long long>(
        text::Extent(*font, text::Bytes(str), count, dc->st.charExtra), INT32_MIN, INT32_MAX));
    out->cy = font->tm.tmHeight;
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR str, int count) {
    SIZE sz{0, 0};
    if (!GetTextExtentPoint(hdc, str, count, &sz))
        return 0;
    // Each value is cut to 16 bits, so a width of 70000 comes back as 4464.
    return MAKELONG(WORD(sz.cx), WORD(sz.cy));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* out) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !out)
        return FALSE;
    *out = text::FontOf(*dc)->tm;
    return TRUE;
}

int GetTextFace(HDC hdc, int count, char* out) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    const std::string& name = text::FontOf(*dc)->faceName;
    // A null buffer asks for the size needed, terminator included.
    if (!out)
        return int(name.size()) + 1;
    if (count <= 0)
        return 0;
    // One byte is kept for the terminator: "System" with a count of 4 gives "Sys" and returns 4.
    std::size_t n = std::min(name.size(), std::size_t(count - 1));
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
    return int(n) + 1;
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* out) {
    DeviceContext* dc = FindDC(hdc);
    // The glyph table ends at 0xFF. The caller's array must hold last - first + 1 entries.
    if (!dc || !out || first > last || last > 0xFF)
        return FALSE;
    auto font = text::FontOf(*dc);
    for (UINT c = first; c <= last; ++c) out[c - first] = font->glyphs[c].advance;
    return TRUE;
}
