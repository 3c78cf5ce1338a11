// Realising logical fonts with FreeType: Windows height semantics, monochrome hinted glyphs.
#include "text/realized_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/cp1251.h"
#include "text/face_registry.h"
#include "text/freetype_lib.h"

namespace platform::text {

namespace {

constexpr long kMaxPixels = 1000;       // the largest cell or em height realised
constexpr int kDefaultCell = 16;        // lfHeight 0
constexpr BYTE kTmpfFixedPitch = 0x01;  // set for variable pitch fonts
constexpr BYTE kTmpfVector = 0x02;
constexpr BYTE kTmpfTrueType = 0x04;

long RoundDiv(long long num, long long den) {
    if (den == 0)
        return 0;
    double v = double(num) / double(den);
    return long(std::lround(v));
}

bool SelectSymbolCmap(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap cm = face->charmaps[i];
        if (cm->platform_id == TT_PLATFORM_MICROSOFT && cm->encoding_id == TT_MS_ID_SYMBOL_CS) {
            return FT_Set_Charmap(face, cm) == 0;
        }
    }
    return false;
}

// The runs of a monochrome (or grey, thresholded) FreeType bitmap.
void AddRuns(const FT_Bitmap& bm, int left, int top, RealizedFont& f, Glyph& g) {
    g.runBegin = std::uint32_t(f.runs.size());
    int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (unsigned y = 0; y < bm.rows; ++y) {
        const unsigned char* row =
            bm.buffer + std::size_t(bm.pitch < 0 ? bm.rows - 1 - y : y) * std::size_t(pitch);
        auto on = [&](unsigned x) {
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                return (row[x >> 3] & (0x80u >> (x & 7))) != 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                return row[x] >= 128;
            return false;
        };
        unsigned x = 0;
        while (x < bm.width) {
            while (x < bm.width && !on(x)) ++x;
            if (x >= bm.width)
                break;
            unsigned start = x;
            while (x < bm.width && on(x)) ++x;
            GlyphRun r{std::int16_t(int(y) - top), std::int16_t(left + int(start)),
                       std::int16_t(left + int(x))};
            f.runs.push_back(r);
            minX = std::min(minX, int(r.x0));
            maxX = std::max(maxX, int(r.x1));
            minY = std::min(minY, int(r.dy));
            maxY = std::max(maxY, int(r.dy) + 1);
        }
    }
    g.runEnd = std::uint32_t(f.runs.size());
    if (g.runEnd > g.runBegin) {
        g.left = minX;
        g.right = maxX;
        g.top = minY;
        g.bottom = maxY;
    }
}

// A font with no face behind it (no font file could be read): blank glyphs of a plausible width.
void FillWithoutFace(const LOGFONT& lf, long h, RealizedFont& f) {
    long cell = h > 0 ? h : RoundDiv(-h * 5, 4);
    long ppem = h > 0 ? RoundDiv(h * 4, 5) : -h;
    f.ppem = int(std::max(1L, ppem));
    f.tm.tmHeight = LONG(std::max(1L, cell));
    f.tm.tmAscent = LONG(RoundDiv(f.tm.tmHeight * 4, 5));
    f.tm.tmDescent = f.tm.tmHeight - f.tm.tmAscent;
    int adv = std::max(1, f.ppem / 2);
    for (Glyph& g : f.glyphs) g.advance = adv;
    f.tm.tmAveCharWidth = adv;
    f.tm.tmMaxCharWidth = adv;
    f.tm.tmPitchAndFamily = BYTE(lf.lfPitchAndFamily & 0xF0);
}

std::shared_ptr<RealizedFont> Build(const LOGFONT& lf) {
    auto f = std::make_shared<RealizedFont>();
    FaceChoice choice = ChooseFace(lf);
    f->faceName = choice.name;
    f->underline = lf.lfUnderline != 0;
    f->strikeOut = lf.lfStrikeOut != 0;

    long h = lf.lfHeight == 0 ? kDefaultCell : long(lf.lfHeight);
    h = std::clamp(h, -kMaxPixels, kMaxPixels);
    if (h == 0)
        h = kDefaultCell;

    f->tm.tmWeight = lf.lfWeight > 0 ? std::min<LONG>(lf.lfWeight, 1000) : FW_NORMAL;
    f->tm.tmItalic = lf.lfItalic ? 1 : 0;
    f->tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    f->tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    f->tm.tmFirstChar = 0x1E;
    f->tm.tmLastChar = 0xFF;
    f->tm.tmDefaultChar = 0x1F;
    f->tm.tmBreakChar = 0x20;
    f->tm.tmDigitizedAspectX = 96;
    f->tm.tmDigitizedAspectY = 96;
    f->tm.tmCharSet = lf.lfCharSet == ANSI_CHARSET ? ANSI_CHARSET : RUSSIAN_CHARSET;

    FT_Face face = nullptr;
    if (choice.data && Library() &&
        FT_New_Memory_Face(Library(), choice.data->bytes.data(), FT_Long(choice.data->bytes.size()),
                           choice.index, &face) != 0) {
        face = nullptr;
    }
    if (!face) {
        FillWithoutFace(lf, h, *f);
        return f;
    }
    struct FaceCloser {
        FT_Face face;
        ~FaceCloser() { FT_Done_Face(face); }
    } closer{face};

    f->symbol = SelectSymbolCmap(face);
    if (!f->symbol)
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    if (f->symbol)
        f->tm.tmCharSet = SYMBOL_CHARSET;

    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (os2 && os2->version == 0xFFFF)
        os2 = nullptr;

    long ascent = 0, descent = 0, ppem = 0, xppem = 0;
    long upem = face->units_per_EM;
    long winA = 0, winD = 0;
    FT_Int32 loadFlags = FT_LOAD_DEFAULT;
    if (FT_IS_SCALABLE(face) && upem > 0) {
        loadFlags |= FT_LOAD_TARGET_MONO;
        if (os2 && long(os2->usWinAscent) + long(os2->usWinDescent) > 0) {
            winA = os2->usWinAscent;
            winD = os2->usWinDescent;
        } else if (hhea && hhea->Ascender - hhea->Descender > 0) {
            winA = hhea->Ascender;
            winD = -hhea->Descender;
        } else {
            winA = face->ascender;
            winD = -face->descender;
        }
        if (winA + winD <= 0) {
            winA = upem * 4 / 5;
            winD = upem - winA;
        }
        long cellUnits = winA + winD;
        if (h > 0) {
            ppem = std::max(1L, RoundDiv(h * upem, cellUnits));
            ascent = RoundDiv(h * winA, cellUnits);
            descent = h - ascent;
        } else {
            ppem = -h;
            ascent = RoundDiv(ppem * winA, upem);
            descent = RoundDiv(ppem * winD, upem);
        }
        xppem = ppem;
        if (lf.lfWidth != 0) {
            long w = std::min(std::labs(long(lf.lfWidth)), kMaxPixels);
            long avg = os2 ? long(os2->xAvgCharWidth) : 0;
            xppem = avg > 0 ? RoundDiv(w * upem, avg) : w * 2;
            xppem = std::clamp(xppem, 1L, kMaxPixels * 2);
        }
        FT_Set_Pixel_Sizes(face, FT_UInt(xppem), FT_UInt(ppem));
        long ext = 0;
        if (hhea) {
            ext = hhea->Line_Gap - (cellUnits - (hhea->Ascender - hhea->Descender));
        }
        f->tm.tmExternalLeading = LONG(std::max(0L, RoundDiv(ext * ppem, upem)));
        if (os2 && os2->xAvgCharWidth > 0) {
            f->tm.tmAveCharWidth = LONG(RoundDiv(long(os2->xAvgCharWidth) * xppem, upem));
        }
        // Lines: FreeType gives the underline's centre, OS/2 the strike-out's bottom edge.
        long us = std::max(1L, RoundDiv(long(face->underline_thickness) * ppem, upem));
        long up = RoundDiv(-long(face->underline_position) * ppem, upem) - us / 2;
        if (face->underline_thickness <= 0)
            up = 1;
        up = std::clamp(up, 0L, std::max(0L, descent - us));
        f->underlinePos = int(up);
        f->underlineSize = int(us);
        if (os2 && os2->yStrikeoutSize > 0) {
            long ss = std::max(1L, RoundDiv(long(os2->yStrikeoutSize) * ppem, upem));
            f->strikeSize = int(ss);
            f->strikePos = int(-RoundDiv(long(os2->yStrikeoutPosition) * ppem, upem) - ss + 1);
        } else {
            f->strikeSize = int(us);
            f->strikePos = int(-ascent / 3);
        }
    } else if (face->num_fixed_sizes > 0) {
        // Bitmap faces: the strike nearest the requested height.
        long want = h > 0 ? h : -h;
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::labs(face->available_sizes[i].height - want) <
                std::labs(face->available_sizes[best].height - want)) {
                best = i;
            }
        }
        FT_Select_Size(face, best);
        ascent = (face->size->metrics.ascender + 63) >> 6;
        descent = (-face->size->metrics.descender + 63) >> 6;
        ppem = face->size->metrics.y_ppem;
        xppem = face->size->metrics.x_ppem;
        f->underlinePos = descent > 1 ? 1 : 0;
        f->strikePos = int(-ascent / 3);
    } else {
        FillWithoutFace(lf, h, *f);
        return f;
    }
    f->ppem = int(ppem);
    f->tm.tmAscent = LONG(ascent);
    f->tm.tmDescent = LONG(descent);
    f->tm.tmHeight = LONG(ascent + descent);
    f->tm.tmInternalLeading = LONG(ascent + descent - ppem);

    f->runs.reserve(4096);
    int maxAdvance = 0;
    for (int b = 0; b < 256; ++b) {
        Glyph& g = f->glyphs[std::size_t(b)];
        FT_UInt gi = 0;
        if (f->symbol) {
            gi = FT_Get_Char_Index(face, FT_ULong(0xF000 + b));
            if (gi == 0)
                gi = FT_Get_Char_Index(face, FT_ULong(b));
        } else {
            char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(b));
            if (cp != kReplacementChar)
                gi = FT_Get_Char_Index(face, FT_ULong(cp));
        }
        g.index = gi;
        if (FT_Load_Glyph(face, gi, loadFlags) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        if (choice.oblique && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_GlyphSlot_Oblique(slot);
        if (choice.embolden)
            FT_GlyphSlot_Embolden(slot);
        g.advance = int((slot->advance.x + 32) >> 6);
        maxAdvance = std::max(maxAdvance, g.advance);
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
            continue;
        }
        AddRuns(slot->bitmap, slot->bitmap_left, slot->bitmap_top, *f, g);
    }
    f->runs.shrink_to_fit();
    f->tm.tmMaxCharWidth = maxAdvance;
    if (f->tm.tmAveCharWidth == 0)
        f->tm.tmAveCharWidth = f->glyphs['x'].advance;

    BYTE family = BYTE(lf.lfPitchAndFamily & 0xF0);
    if (family == 0) {
        std::string fam = face->family_name ? face->family_name : "";
        std::transform(fam.begin(), fam.end(), fam.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (f->symbol) {
            family = FF_DECORATIVE;
        } else if (FT_IS_FIXED_WIDTH(face)) {
            family = FF_MODERN;
        } else if (fam.find("serif") != std::string::npos &&
                   fam.find("sans") == std::string::npos) {
            family = FF_ROMAN;
        } else {
            family = FF_SWISS;
        }
    }
    f->tm.tmPitchAndFamily = BYTE(family | (FT_IS_FIXED_WIDTH(face) ? 0 : kTmpfFixedPitch) |
                                  (FT_IS_SCALABLE(face) ? kTmpfVector | kTmpfTrueType : 0));
    return f;
}

std::string CacheKey(const LOGFONT& lf) {
    std::string key;
    auto put = [&](long v) {
        key += std::to_string(v);
        key += ',';
    };
    put(lf.lfHeight);
    put(lf.lfWidth);
    put(lf.lfWeight);
    put(lf.lfItalic != 0);
    put(lf.lfUnderline != 0);
    put(lf.lfStrikeOut != 0);
    put(lf.lfCharSet);
    put(lf.lfPitchAndFamily & 0xF0);
    for (std::size_t i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) {
        key += char(std::tolower(static_cast<unsigned char>(lf.lfFaceName[i])));
    }
    return key;
}

std::map<std::string, std::shared_ptr<RealizedFont>>& Cache() {
    static std::map<std::string, std::shared_ptr<RealizedFont>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<RealizedFont> Realize(const LOGFONT& lf) {
    std::lock_guard lock(TextMutex());
    std::string key = CacheKey(lf);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    auto f = Build(lf);
    cache.emplace(std::move(key), f);
    return f;
}

void ClearFontCache() {
    std::lock_guard lock(TextMutex());
    Cache().clear();
}

}  // namespace platform::text
