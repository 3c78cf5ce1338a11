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
#include "text/glyph_mask.h"

namespace platform::text {

namespace {

// Turns a LOGFONT into a finished font: text metrics plus, for each of the 256 byte values, an
// advance and the runs of ink of its glyph. Realize looks the request up in a cache under the text
// lock and calls Build on a miss. Build has a face chosen, opens it in FreeType, works out the
// pixel sizes, renders the bytes to masks, and then fits the masks into the cell and appends them
// as runs. When no face can be used, blank glyphs with plausible metrics take their place.
// ClearFontCache makes later requests start afresh.
constexpr long kMaxPixels = 1000;       // the largest cell or em height realised
constexpr int kDefaultCell = 16;        // lfHeight 0
constexpr BYTE kTmpfFixedPitch = 0x01;  // set for variable pitch fonts
constexpr BYTE kTmpfVector = 0x02;
constexpr BYTE kTmpfTrueType = 0x04;
// Below this em size the strokes of bold faces crowd the counters shut: bold glyphs are drawn
// from the regular face, emboldened by a pixel, in the bold face's advances.
constexpr long kSyntheticBoldBelowPpem = 14;
// At and below this em size every pixel of width counts (see the glyph loop).
constexpr long kTinyPpem = 9;

// Rounds to the nearest integer, halves away from zero: 5/2 gives 3 and -5/2 gives -3. A zero
// denominator gives 0 instead of a division by zero.
long RoundDiv(long long num, long long den) {
    if (den == 0)
        return 0;
    double v = double(num) / double(den);
    return long(std::lround(v));
}

// Makes the Microsoft symbol charmap the active one. False means there is none or it could not be
// set, and Build then goes by Unicode.
bool SelectSymbolCmap(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap cm = face->charmaps[i];
        if (cm->platform_id == TT_PLATFORM_MICROSOFT && cm->encoding_id == TT_MS_ID_SYMBOL_CS) {
            return FT_Set_Charmap(face, cm) == 0;
        }
    }
    return false;
}

// A font with no face behind it (no font file could be read): blank glyphs of a plausible width.
void FillWithoutFace(const LOGFONT& lf, long h, RealizedFont& f) {
    // A positive height is the whole cell and a negative one the em, with the cell taken as 5/4 of
    // the em. A height of -16 gives a cell of 20, ascent 16, descent 4 and advance 8.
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
    // The sign survives the clamp, because it decides below whether the height means the cell or
    // the em. Bounding it here also keeps the later negation and products small.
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
    // ANSI is reported only when it was asked for. Other requests read back as Russian, since the
    // bytes are decoded as cp1251; a symbol charmap found below overrides both.
    f->tm.tmCharSet = lf.lfCharSet == ANSI_CHARSET ? ANSI_CHARSET : RUSSIAN_CHARSET;

    FT_Face face = nullptr;
    // FreeType reads the font bytes in place and does not copy them, so they must outlive the
    // face. The choice holds them and is declared before the closer, so it is destroyed after the
    // face is closed.
    if (choice.data && Library() &&
        FT_New_Memory_Face(Library(), choice.data->bytes.data(), FT_Long(choice.data->bytes.size()),
                           choice.index, &face) != 0) {
        face = nullptr;
    }
    if (!face) {
        FillWithoutFace(lf, h, *f);
        return f;
    }
    // Closes the face on whichever return path is taken; a null face is skipped, which lets the
    // optional regular face use the same type.
    struct FaceCloser {
        FT_Face face;
        ~FaceCloser() {
            if (face)
                FT_Done_Face(face);
        }
    } closer{face};

    f->symbol = SelectSymbolCmap(face);
    if (!f->symbol)
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    if (f->symbol)
        f->tm.tmCharSet = SYMBOL_CHARSET;

    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // Version 0xFFFF is FreeType's mark for an OS/2 table the font does not have, so its fields
    // must not be used.
    if (os2 && os2->version == 0xFFFF)
        os2 = nullptr;

    long ascent = 0, descent = 0, ppem = 0, xppem = 0;
    long upem = face->units_per_EM;
    long winA = 0, winD = 0;
    FT_Int32 loadFlags = FT_LOAD_DEFAULT;
    if (FT_IS_SCALABLE(face) && upem > 0) {
        loadFlags |= FT_LOAD_TARGET_MONO;
        // The cell comes from the first source with a positive height: the OS/2 Windows metrics,
        // the hhea table, the face's own values, and finally a 4:1 split of the em. OS/2 stores
        // the descent as a positive number; the others count it negative, hence the sign changes.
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
        // Take 1000 units per em, winA 900 and winD 300. Height 16 is the cell: ppem 13, ascent
        // 12, descent 4. Height -16 is the em: ppem 16, ascent 14, descent 5, so a cell of 19. In
        // the first case the descent is what remains of h, so rounding cannot change the requested
        // cell height.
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
        // A requested width changes only the horizontal size. It is the average character width,
        // so width 8 with an average of 500 in 1000 units gives xppem 16. Without an average the
        // character is taken as half an em wide.
        if (lf.lfWidth != 0) {
            long w = std::min(std::labs(long(lf.lfWidth)), kMaxPixels);
            long avg = os2 ? long(os2->xAvgCharWidth) : 0;
            xppem = avg > 0 ? RoundDiv(w * upem, avg) : w * 2;
            xppem = std::clamp(xppem, 1L, kMaxPixels * 2);
        }
        FT_Set_Pixel_Sizes(face, FT_UInt(xppem), FT_UInt(ppem));
        long ext = 0;
        if (hhea) {
            // The line gap counts only as far as the cell does not already cover it: gap 100, cell
            // 1200 and hhea height 1150 leave 50 units. A negative remainder becomes 0 below.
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
        // Keeps the underline between the baseline and the bottom of the cell. If it is thicker
        // than the descent, the upper bound falls to 0 and it starts at the baseline.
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
        // Strikes are not scaled, so the metrics below come from the chosen strike and may differ
        // from the request. On a tie the earlier strike stays.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::labs(face->available_sizes[i].height - want) <
                std::labs(face->available_sizes[best].height - want)) {
                best = i;
            }
        }
        FT_Select_Size(face, best);
        // These are 26.6 fixed point values, 64 to the pixel. Adding 63 rounds up, so that a
        // partly used row still belongs to the cell: 656 (10.25 pixels) becomes 11.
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

    // Small bold sizes: the glyphs of the regular face, emboldened.
    FT_Face regular = nullptr;
    // Applies only when the chosen face is not itself emboldened artificially. The other face is
    // found by asking for the same font at normal weight.
    if (FT_IS_SCALABLE(face) && lf.lfWeight >= FW_SEMIBOLD && !choice.embolden &&
        ppem < kSyntheticBoldBelowPpem) {
        LOGFONT lr = lf;
        lr.lfWeight = FW_NORMAL;
        FaceChoice rc = ChooseFace(lr);
        // The substitute must be a different face with the same slant handling and no synthetic
        // weight; otherwise the bold face draws its own glyphs.
        if (rc.data && !rc.embolden && rc.oblique == choice.oblique &&
            (rc.data != choice.data || rc.index != choice.index) &&
            FT_New_Memory_Face(Library(), rc.data->bytes.data(), FT_Long(rc.data->bytes.size()),
                               rc.index, &regular) == 0) {
            // The substitute must offer the same kind of charmap and accept the same pixel size,
            // or bytes would map differently in the two faces. On failure it is closed and set to
            // null, which the code below reads as having no regular face.
            if ((f->symbol ? !SelectSymbolCmap(regular)
                           : FT_Select_Charmap(regular, FT_ENCODING_UNICODE) != 0) ||
                !FT_IS_SCALABLE(regular) ||
                FT_Set_Pixel_Sizes(regular, FT_UInt(xppem), FT_UInt(ppem)) != 0) {
                FT_Done_Face(regular);
                regular = nullptr;
            }
        }
    }
    FaceCloser regularCloser{regular};

    auto charIndex = [&](FT_Face in, int b) -> FT_UInt {
        // Symbol fonts usually place their characters at U+F000 plus the byte, so that is tried
        // first and the plain byte value second. Index 0 is the font's missing glyph.
        if (f->symbol) {
            FT_UInt gi = FT_Get_Char_Index(in, FT_ULong(0xF000 + b));
            return gi ? gi : FT_Get_Char_Index(in, FT_ULong(b));
        }
        char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(b));
        return cp != kReplacementChar ? FT_Get_Char_Index(in, FT_ULong(cp)) : 0;
    };

    // How each glyph is loaded (hinted by the face's instructions or the autohinter).
    std::array<FT_Int32, 256> glyphFlags;
    glyphFlags.fill(loadFlags);
    // Renders the byte's glyph at the face's current size: from the regular face (emboldened
    // unless told otherwise) centred in the bold advance, or from the face itself.
    auto render = [&](int b, int advance, bool embolden = true) -> GlyphMask {
        FT_UInt gi = charIndex(face, b);
        FT_UInt ri = regular ? charIndex(regular, b) : 0;
        // The regular face draws the glyph if it has it, or if neither face does. A glyph found
        // only in the bold face is drawn from there, without the extra pixel.
        const bool fromRegular = regular && (ri != 0 || gi == 0);
        FT_Face src = fromRegular ? regular : face;
        if (FT_Load_Glyph(src, fromRegular ? ri : gi, glyphFlags[std::size_t(b)]) != 0)
            return {};
        FT_GlyphSlot slot = src->glyph;
        if (choice.oblique && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_GlyphSlot_Oblique(slot);
        if (!fromRegular && choice.embolden)
            FT_GlyphSlot_Embolden(slot);
        GlyphMask mask = RenderMask(slot);
        if (fromRegular) {
            if (embolden)
                EmboldenMask(mask);
            const int regularAdvance = int((slot->advance.x + 32) >> 6);
            // Half of the spare width goes to the left, after one column is set aside for the
            // emboldening. Bold advance 9 and regular advance 6 leave 2, so the glyph moves by 1.
            // A regular glyph that is the wider one is not moved.
            mask.left += std::max(0, advance - regularAdvance - (embolden ? 1 : 0)) / 2;
        }
        // After trimming, the mask's width is the width of its ink, which the room comparisons
        // below depend on.
        TrimMask(mask);
        return mask;
    };
    // Letters (digits keep the common width of figures).
    auto isLetter = [](int b) {
        auto c = static_cast<unsigned char>(b);
        // A byte counts as a letter if its cp1251 upper and lower case differ, so digits and
        // punctuation do not.
        return Cp1251ToLower(c) != Cp1251ToUpper(c);
    };
    const bool tiny = FT_IS_SCALABLE(face) && ppem <= kTinyPpem && !lf.lfItalic;

    std::array<GlyphMask, 256> masks;
    int maxAdvance = 0;
    for (int b = 0; b < 256; ++b) {
        Glyph& g = f->glyphs[std::size_t(b)];
        g.index = charIndex(face, b);
        if (FT_Load_Glyph(face, g.index, loadFlags) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        if (choice.embolden)
            FT_GlyphSlot_Embolden(slot);
        // Rounds 26.6 to whole pixels: 475 gives 7 and 480 gives 8. It must be read before render,
        // which loads glyphs into the same slot. The advance is the chosen face's even when the
        // regular face supplies the ink.
        g.advance = int((slot->advance.x + 32) >> 6);
        masks[std::size_t(b)] = render(b, g.advance);
        // At the tiny sizes the faces' own instructions square bowls off (the scale face's 0
        // reads as D) where the autohinter keeps them round; but it may lose a dot (of i, of
        // the full stop): the autohinted glyph unless it has fewer pieces.
        if (tiny) {
            // render reads this flag, so it is set before the call. The winning choice stays in
            // the array and also governs the wider renderings below.
            glyphFlags[std::size_t(b)] = loadFlags | FT_LOAD_FORCE_AUTOHINT;
            GlyphMask autohinted = render(b, g.advance);
            if (CountPieces(autohinted) >= CountPieces(masks[std::size_t(b)]))
                masks[std::size_t(b)] = std::move(autohinted);
            else
                glyphFlags[std::size_t(b)] = loadFlags;
        }
    }
    // Tiny sizes: glyphs drawn wider, up to half again, while they leave a column free before the
    // next letter (the advances stay); a letter that fills its advance even so gets a column more.
    auto room = [&](int b) { return f->glyphs[std::size_t(b)].advance - (isLetter(b) ? 1 : 0); };
    if (tiny) {
        // Bold from the regular face: where emboldening leaves no room for the width the strokes
        // need to stay apart, the wider regular glyph instead.
        std::array<GlyphMask, 256> plain;
        std::array<bool, 256> growing{}, plainGrowing{};
        for (int b = 0x21; b < 256; ++b) {
            const GlyphMask& m = masks[std::size_t(b)];
            // Blank glyphs and those already filling their room take no part. The flag stays on
            // only while wider renderings keep fitting.
            growing[std::size_t(b)] = m.width > 0 && m.width < room(b);
            if (regular) {
                plain[std::size_t(b)] = render(b, f->glyphs[std::size_t(b)].advance, false);
                plainGrowing[std::size_t(b)] =
                    plain[std::size_t(b)].width > 0 && plain[std::size_t(b)].width < room(b);
            }
        }
        FT_Face src = regular ? regular : face;
        // Only the horizontal size grows, so heights stay as they are. An xppem of 9 tries 10 to
        // 13.
        for (long xp = xppem + 1; xp <= xppem * 3 / 2; ++xp) {
            if (FT_Set_Pixel_Sizes(src, FT_UInt(xp), FT_UInt(ppem)) != 0)
                break;
            for (int b = 0x21; b < 256; ++b) {
                const int advance = f->glyphs[std::size_t(b)].advance;
                auto grow = [&](std::array<GlyphMask, 256>& best, std::array<bool, 256>& on,
                                bool embolden) {
                    if (!on[std::size_t(b)])
                        return;
                    GlyphMask wider = render(b, advance, embolden);
                    // The first rendering that is too wide, or narrower than the one kept, ends
                    // the growth for this glyph. With room 5, widths 4, 5, 6 keep the 5.
                    if (wider.width > room(b) || wider.width < best[std::size_t(b)].width) {
                        on[std::size_t(b)] = false;
                        return;
                    }
                    best[std::size_t(b)] = std::move(wider);
                };
                grow(masks, growing, true);
                if (regular)
                    grow(plain, plainGrowing, false);
            }
        }
        if (regular) {
            for (int b = 0x21; b < 256; ++b) {
                // More runs in the plain glyph mean that emboldening has joined strokes. With
                // equal counts the bold glyph stays.
                if (CountRuns(plain[std::size_t(b)]) > CountRuns(masks[std::size_t(b)]))
                    masks[std::size_t(b)] = std::move(plain[std::size_t(b)]);
            }
        }
        FT_Set_Pixel_Sizes(src, FT_UInt(xppem), FT_UInt(ppem));
        for (int b = 0x21; b < 256; ++b) {
            Glyph& g = f->glyphs[std::size_t(b)];
            // A letter 6 wide with advance 6 gets advance 7. Its room, computed from the advance,
            // becomes 6, so the fitting below does not cut it.
            if (isLetter(b) && masks[std::size_t(b)].width >= g.advance)
                g.advance = masks[std::size_t(b)].width + 1;
        }
    }
    f->runs.reserve(4096);
    for (int b = 0; b < 256; ++b) {
        Glyph& g = f->glyphs[std::size_t(b)];
        // Taken here and not while loading, because the tiny sizes may have widened some advances
        // since.
        maxAdvance = std::max(maxAdvance, g.advance);
        GlyphMask& mask = masks[std::size_t(b)];
        // Italics lean out of their cells, as they do on Windows.
        if (!lf.lfItalic)
            FitMaskInCell(mask, tiny ? room(b) : g.advance, int(ascent), int(descent));
        AddMaskRuns(mask, *f, g);
    }
    f->runs.shrink_to_fit();
    f->tm.tmMaxCharWidth = maxAdvance;
    // Still 0 for bitmap faces and for outlines without a usable OS/2 average.
    if (f->tm.tmAveCharWidth == 0)
        f->tm.tmAveCharWidth = f->glyphs['x'].advance;

    BYTE family = BYTE(lf.lfPitchAndFamily & 0xF0);
    // A family named in the request is kept. Otherwise it is derived from the face; a name holding
    // both "sans" and "serif" counts as swiss, not roman.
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

// Requests with equal keys share one font, so a LOGFONT field that starts to affect Build must be
// added here. The commas keep neighbouring numbers apart, flags are reduced to 0 or 1, and the
// name is lowercased because faces match without regard to case.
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
    // The length check comes first, since a name may fill the array without a terminating zero.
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
    // Held from lookup to insertion, so two threads cannot build the same font twice, and because
    // the FreeType calls in Build need this lock.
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

// A cached font keeps the face chosen when it was built, so a change in the registered faces shows
// only after this call. Fonts still held by callers stay valid through their shared pointers.
void ClearFontCache() {
    std::lock_guard lock(TextMutex());
    Cache().clear();
}

}  // namespace platform::text
