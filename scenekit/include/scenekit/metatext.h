// TMetaTextEngine: draws or measures a string of the brace markup in which every caption, label
// and value format is written.
//
// Plain text runs are written at the current point; "{...}" holds one-letter commands:
//   N S           native or symbol font (index size while in index mode)
//   sb si sX      big, index or normal font of the native or symbol face (X: any character)
//   _ ^ ~         subscript, superscript, back to the baseline and the native font
//   E             "*10" and a superscript
//   L             new line
//   xdd ydd       x or y at dd pixels from the start point
//   rdd ldd       dd pixels right or left;  ndd udd  dd pixels down or up
//   m md          push the point, or keep it in slot d
//   j jd [x|y]    pop the point, or take slot d; x or y alone when given
//   . !           start a stroke here; stroke to here (repeatable, a polyline)
//   -dd | >       bar start dd pixels above; bar to here; bar and arrow head (vector sign)
//   &X            X underlined (accelerator)
//   {             a literal "{"
//   A[r|c][t|d]   text alignment (left / right / centre, baseline / top / bottom)
//   cNAME cL      colour by palette name, or letter of an environment colour (B F b f g r s y)
//   0-9 a b d e f palette colour 0-9, 10, 11, 13, 14, 15
// Anything else inside braces is skipped; a NUL ends the text, also in the middle of a command.
#pragma once

#include <cstdint>
#include <string>

#include "owl/color.h"
#include "owl/geometry.h"

class TDC;

class TMetaTextEngine {
  public:
    // The shared fonts a text is written with: the text fonts, the button fonts or the second
    // button fonts of TTextSubsystem.
    enum TFontsSet : int { fsText = 0, fsButton = 1, fsButton2 = 2 };

    // Writes count characters at the DC's current position and leaves the position after them.
    using TTextOut = void (*)(TDC& dc, const TPoint& at, const char* chars, int count, TRect& box);
    // A stroke from the DC's current position to (x, y); leaves the position at (x, y).
    using TLineOut = void (*)(TDC& dc, int x, int y, TRect& box);

    explicit TMetaTextEngine(const std::string& text);

    // Set 0, 1 or 2; any other value leaves the engine as it is.
    void SetMetaTextFontsSet(TFontsSet set);
    // The next drawing in this one colour; colour commands are read and ignored.
    void SetMetaTextUniformColor(TColor colour);
    // The colour the next drawing starts with, instead of TColour::frg.
    void SetMetaTextDefaultColor(TColor colour);

    // Draws with the first baseline starting at p. Afterwards the engine is back at font set 0,
    // markup colours and no default colour.
    void Draw(TDC& dc, TPoint p);
    // Draws with the text's box placed on p: horizontally by align & 6 (left edge, right edge,
    // centre), vertically by align & 24 (top edge, bottom edge, centre).
    void Draw(TDC& dc, TPoint p, unsigned align);
    // The rectangle that Draw with the same arguments covers; the settings stay.
    TRect GetBox(TDC& dc, TPoint p) const;
    TRect GetBox(TDC& dc, TPoint p, unsigned align) const;

    // The parser: one pass over text from start, writing runs through textOut and strokes
    // through lineOut, both of which may unite what they cover into box. Leaves in the DC the
    // last font, text colour and alignment of the pass; the pen is put back.
    void MetaTextOutBase(TDC& dc, TPoint start, const char* text, TTextOut textOut,
                         TLineOut lineOut, TRect& box) const;

    // The callbacks of the drawing and the measuring pass.
    static void DrawTextOut(TDC& dc, const TPoint& at, const char* chars, int count, TRect& box);
    static void DrawLineOut(TDC& dc, int x, int y, TRect& box);
    static void MeasureTextOut(TDC& dc, const TPoint& at, const char* chars, int count, TRect& box);
    static void MeasureLineOut(TDC& dc, int x, int y, TRect& box);

    const std::string& GetText() const { return text; }

  private:
    void ResetSettings();
    // Where an unaligned pass starts so that its box sits on p by align; b gets the box
    // measured at (0, 0).
    TPoint AlignedStart(TDC& dc, TPoint p, unsigned align, TRect& b) const;

    std::string text;
    std::int16_t fontsSet = -1;  // none chosen: set 0 at the next pass
    std::int16_t markupColorsOn = 1;
    std::int16_t defaultColorGiven = 0;
    TColor defaultColor;
    TColor uniformColor;
};
