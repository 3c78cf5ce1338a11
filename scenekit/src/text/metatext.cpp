// The markup parser and its drawing and measuring passes.
#include "scenekit/metatext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "hostlink/colour.h"
#include "hostlink/text_subsystem.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/metatext_palette.h"
#include "win/windows.h"

namespace {

constexpr unsigned kPassAlign = TA_BASELINE | TA_UPDATECP;
constexpr int kMarkSlots = 10;

struct TFontChoice {
    TFont* native;
    TFont* symbol;
    std::int16_t size;
};

TFontChoice FontsOf(std::int16_t set) {
    switch (set) {
        case TMetaTextEngine::fsButton:
            return {TTextSubsystem::btnNativeFont, TTextSubsystem::btnSymbolFont,
                    TTextSubsystem::btnFontSize};
        case TMetaTextEngine::fsButton2:
            return {TTextSubsystem::btn2NativeFont, TTextSubsystem::btn2SymbolFont,
                    TTextSubsystem::btn2FontSize};
        default:
            return {TTextSubsystem::nnFont, TTextSubsystem::snFont, TTextSubsystem::normalFontSize};
    }
}

// The environment colour a letter after "c" names; false for any other character.
bool LetterColour(char letter, TColor& colour) {
    switch (letter) {
        case 'B':
            colour = TColour::bkg;
            return true;
        case 'F':
            colour = TColour::frg;
            return true;
        case 'b':
            colour = TColour::bkGray;
            return true;
        case 'f':
            colour = TColour::frGray;
            return true;
        case 'g':
            colour = TColour::green;
            return true;
        case 'r':
            colour = TColour::red;
            return true;
        case 's':
            colour = TColour::blue;
            return true;
        case 'y':
            colour = TColour::yellow;
            return true;
        default:
            return false;
    }
}

// Palette index of a one-character colour command, -1 for none.
int ColourDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    switch (c) {
        case 'a':
            return 10;
        case 'b':
            return 11;
        case 'd':
            return 13;
        case 'e':
            return 14;
        case 'f':
            return 15;
        default:
            return -1;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One pass over a text. The reading position never moves past the terminating NUL: a command
// whose argument is cut off by it ends the pass.
class TMetaTextPass {
  public:
    TMetaTextPass(TDC& dc, TPoint start, const char* text, TMetaTextEngine::TTextOut textOut,
                  TMetaTextEngine::TLineOut lineOut, TRect& box, std::int16_t fontsSet,
                  TColor colour, bool markupColours)
        : dc(dc),
          x0(start.x),
          y0(start.y),
          x(start.x),
          y(start.y),
          at(text),
          textOut(textOut),
          lineOut(lineOut),
          box(box),
          fonts(FontsOf(fontsSet)),
          lineStart(start),
          barStart(start),
          indexBase(start.y),
          colour(colour),
          markupColours(markupColours) {
        marks.fill(start);
    }

    ~TMetaTextPass() {
        if (pen) {
            ::SelectObject(dc, previousPen);
        }
    }

    TMetaTextPass(const TMetaTextPass&) = delete;
    TMetaTextPass& operator=(const TMetaTextPass&) = delete;

    void Run() {
        pending = fonts.native;
        SelectFont(fonts.native);
        dc.SetTextColor(colour);
        dc.SetTextAlign(kPassAlign);
        MoveToCurrent();
        for (;;) {
            const char* run = at;
            while (*at != '\0' && *at != '{') {
                ++at;
            }
            SelectFont(pending);
            WriteChars(run, int(at - run));
            if (*at == '\0') {
                return;
            }
            ++at;
            if (!Group()) {
                return;
            }
        }
    }

  private:
    // Commands up to "}"; false when the text ends first.
    bool Group() {
        for (;;) {
            const char c = *at;
            if (c == '\0') {
                return false;
            }
            ++at;
            if (c == '}') {
                return true;
            }
            if (!Command(c)) {
                return false;
            }
        }
    }

    bool Command(char c) {
        int dd = 0;
        switch (c) {
            case 'N':
                pending = indexMode ? TTextSubsystem::niFont : fonts.native;
                nativeFlag = true;
                return true;
            case 'S':
                pending = indexMode ? TTextSubsystem::siFont : fonts.symbol;
                nativeFlag = false;
                return true;
            case 's': {
                const char size = *at;
                if (size == '\0') {
                    return false;
                }
                ++at;
                if (size == 'b') {
                    pending = nativeFlag ? TTextSubsystem::nbFont : TTextSubsystem::sbFont;
                } else if (size == 'i') {
                    pending = nativeFlag ? TTextSubsystem::niFont : TTextSubsystem::siFont;
                } else {
                    pending = nativeFlag ? fonts.native : fonts.symbol;
                }
                return true;
            }
            case '_':
                Index(TTextSubsystem::indexFontSize / 2);
                return true;
            case '^':
                Index(-fonts.size + TTextSubsystem::indexFontSize / 2 + 3);
                return true;
            case '~':
                if (indexMode) {
                    indexMode = false;
                    y = indexBase;
                    MoveToCurrent();
                }
                pending = fonts.native;
                return true;
            case 'E':
                WriteChars("*10", 3);
                Index(-fonts.size + TTextSubsystem::indexFontSize / 2 + 3);
                return true;
            case 'L':
                ++lineCount;
                x = x0;
                y = y0 + lineCount * (fonts.size + 1);
                indexMode = false;
                nativeFlag = true;
                pending = fonts.native;
                MoveToCurrent();
                return true;
            case 'x':
            case 'y':
            case 'r':
            case 'l':
            case 'n':
            case 'u':
                if (!TwoDigits(dd)) {
                    return false;
                }
                Move(c, dd);
                return true;
            case 'm':
                if (IsDigit(*at)) {
                    marks[*at++ - '0'] = TPoint(x, y);
                } else {
                    Push(TPoint(x, y));
                }
                return true;
            case 'j':
                Jump();
                return true;
            case '.':
                lineStart = TPoint(x, y);
                return true;
            case '!':
                EnsurePen();
                dc.MoveTo(lineStart);
                lineOut(dc, x, y, box);
                lineStart = TPoint(x, y);
                return true;
            case '-':
                if (!TwoDigits(dd)) {
                    return false;
                }
                barStart = TPoint(x, y - dd);
                return true;
            case '|':
                EnsurePen();
                dc.MoveTo(barStart);
                lineOut(dc, x, barStart.y, box);
                return true;
            case '>':
                EnsurePen();
                dc.MoveTo(barStart);
                lineOut(dc, x, barStart.y, box);
                lineOut(dc, x - 3, barStart.y - 3, box);
                dc.MoveTo(x, barStart.y);
                lineOut(dc, x - 3, barStart.y + 3, box);
                MoveToCurrent();
                return true;
            case '&':
                return Accelerator();
            case '{':
                WriteChars("{", 1);
                return true;
            case 'A':
                Alignment();
                return true;
            case 'c':
                NamedColour();
                return true;
            default: {
                const int index = ColourDigit(c);
                if (index >= 0) {
                    SetColour(metaTextPalette[std::size_t(index)].colour);
                }
                return true;
            }
        }
    }

    // Two characters as decimal digits, consumed; false (nothing consumed) when the text ends
    // before the second.
    bool TwoDigits(int& value) {
        if (at[0] == '\0' || at[1] == '\0') {
            return false;
        }
        value = (static_cast<unsigned char>(at[0]) - '0') * 10 +
                (static_cast<unsigned char>(at[1]) - '0');
        at += 2;
        return true;
    }

    void Move(char command, int dd) {
        switch (command) {
            case 'x':
                x = x0 + dd;
                break;
            case 'y':
                y = y0 + dd;
                break;
            case 'r':
                x += dd;
                break;
            case 'l':
                x -= dd;
                break;
            case 'n':
                y += dd;
                break;
            default:
                y -= dd;
                break;
        }
        MoveToCurrent();
    }

    // Sub- and superscripts measure from the baseline remembered when index mode began.
    void Index(int offset) {
        if (!indexMode) {
            indexBase = y;
            indexMode = true;
        }
        pending = TTextSubsystem::niFont;
        y = indexBase + offset;
        MoveToCurrent();
    }

    void Push(const TPoint& p) {
        if (depth == kMarkSlots) {
            marks[kMarkSlots - 1] = p;
        } else {
            marks[std::size_t(depth++)] = p;
        }
    }

    TPoint Pop() {
        if (depth == 0) {
            return marks[0];
        }
        return marks[std::size_t(--depth)];
    }

    void Jump() {
        TPoint mark;
        if (IsDigit(*at)) {
            mark = marks[std::size_t(*at++ - '0')];
        } else {
            mark = Pop();
        }
        if (*at == 'x') {
            ++at;
            x = mark.x;
        } else if (*at == 'y') {
            ++at;
            y = mark.y;
        } else {
            x = mark.x;
            y = mark.y;
        }
        MoveToCurrent();
    }

    bool Accelerator() {
        const char letter = *at;
        if (letter == '\0') {
            return false;
        }
        ++at;
        EnsurePen();
        const int width = dc.GetTextExtent(&letter, 1).cx;
        dc.MoveTo(x - 1, y + 1);
        lineOut(dc, x + width, y + 1, box);
        MoveToCurrent();
        WriteChars(&letter, 1);
        return true;
    }

    void Alignment() {
        unsigned align = TA_LEFT;
        if (*at == 'r') {
            ++at;
            align = TA_RIGHT;
        } else if (*at == 'c') {
            ++at;
            align = TA_CENTER;
        }
        if (*at == 't') {
            ++at;
            align |= TA_TOP;
        } else if (*at == 'd') {
            ++at;
            align |= TA_BOTTOM;
        } else {
            align |= TA_BASELINE;
        }
        dc.SetTextAlign(align | TA_UPDATECP);
    }

    // A palette name, else an environment colour letter; with neither the character is left
    // to be read as the next command.
    void NamedColour() {
        for (const auto& entry : metaTextPalette) {
            // strncmp stops at the text's NUL, which no name holds.
            const std::size_t n = std::strlen(entry.name);
            if (std::strncmp(at, entry.name, n) == 0) {
                at += n;
                SetColour(entry.colour);
                return;
            }
        }
        TColor letterColour;
        if (*at != '\0' && LetterColour(*at, letterColour)) {
            ++at;
            SetColour(letterColour);
        }
    }

    void SetColour(TColor c) {
        if (!markupColours) {
            return;
        }
        colour = c;
        dc.SetTextColor(c);
        if (pen) {
            auto replacement = std::make_unique<TPen>(c, 1, PS_SOLID);
            ::SelectObject(dc, *replacement);
            pen = std::move(replacement);
        }
    }

    void EnsurePen() {
        if (!pen) {
            pen = std::make_unique<TPen>(colour, 1, PS_SOLID);
            previousPen = ::SelectObject(dc, *pen);
        }
    }

    // A null font (no text subsystem yet) leaves the DC's font in place.
    void SelectFont(TFont* font) {
        if (font != nullptr && font != selected) {
            dc.SelectObject(*font);
            selected = font;
        }
    }

    void WriteChars(const char* chars, int count) {
        textOut(dc, TPoint(x, y), chars, count, box);
        x = dc.GetCurrentPosition().x;
    }

    void MoveToCurrent() { dc.MoveTo(x, y); }

    TDC& dc;
    const int x0;
    const int y0;
    int x;
    int y;
    const char* at;
    TMetaTextEngine::TTextOut textOut;
    TMetaTextEngine::TLineOut lineOut;
    TRect& box;
    TFontChoice fonts;

    int lineCount = 0;
    TPoint lineStart;
    TPoint barStart;
    int indexBase;
    bool indexMode = false;
    bool nativeFlag = true;
    TFont* pending = nullptr;
    TFont* selected = nullptr;
    TColor colour;
    bool markupColours;
    std::unique_ptr<TPen> pen;
    HGDIOBJ previousPen = nullptr;
    std::array<TPoint, kMarkSlots> marks;
    int depth = 0;
};

}  // namespace

TMetaTextEngine::TMetaTextEngine(const std::string& text) : text(text) {}

void TMetaTextEngine::SetMetaTextFontsSet(TFontsSet set) {
    if (set >= fsText && set <= fsButton2) {
        fontsSet = std::int16_t(set);
    }
}

void TMetaTextEngine::SetMetaTextUniformColor(TColor colour) {
    markupColorsOn = 0;
    uniformColor = colour;
}

void TMetaTextEngine::SetMetaTextDefaultColor(TColor colour) {
    defaultColorGiven = 1;
    defaultColor = colour;
}

void TMetaTextEngine::ResetSettings() {
    fontsSet = fsText;
    markupColorsOn = 1;
    defaultColorGiven = 0;
}

void TMetaTextEngine::MetaTextOutBase(TDC& dc, TPoint start, const char* str, TTextOut textOut,
                                      TLineOut lineOut, TRect& box) const {
    if (str == nullptr || *str == '\0') {
        return;
    }
    const TColor startColour = defaultColorGiven ? defaultColor : TColour::frg;
    TMetaTextPass pass(dc, start, str, textOut, lineOut, box,
                       fontsSet < 0 ? std::int16_t(fsText) : fontsSet,
                       markupColorsOn ? startColour : uniformColor, markupColorsOn != 0);
    pass.Run();
}

void TMetaTextEngine::Draw(TDC& dc, TPoint p) {
    struct TReset {
        TMetaTextEngine& engine;
        ~TReset() { engine.ResetSettings(); }
    } reset{*this};
    TRect box;
    MetaTextOutBase(dc, p, text.c_str(), DrawTextOut, DrawLineOut, box);
}

TRect TMetaTextEngine::GetBox(TDC& dc, TPoint p) const {
    TRect box;
    MetaTextOutBase(dc, p, text.c_str(), MeasureTextOut, MeasureLineOut, box);
    return box;
}

TPoint TMetaTextEngine::AlignedStart(TDC& dc, TPoint p, unsigned align, TRect& b) const {
    b = GetBox(dc, TPoint(0, 0));
    TPoint start;
    switch (align & TA_CENTER) {
        case TA_RIGHT:
            start.x = p.x - b.right;
            break;
        case TA_CENTER:
            start.x = p.x - (b.left + b.right + 1) / 2;
            break;
        default:
            start.x = p.x - b.left;
            break;
    }
    switch (align & TA_BASELINE) {
        case TA_BOTTOM:
            start.y = p.y - b.bottom;
            break;
        case TA_BASELINE:
            start.y = p.y - (b.top + b.bottom + 1) / 2;
            break;
        default:
            start.y = p.y - b.top;
            break;
    }
    return start;
}

void TMetaTextEngine::Draw(TDC& dc, TPoint p, unsigned align) {
    TRect b;
    Draw(dc, AlignedStart(dc, p, align, b));
}

TRect TMetaTextEngine::GetBox(TDC& dc, TPoint p, unsigned align) const {
    TRect b;
    const TPoint start = AlignedStart(dc, p, align, b);
    return b.OffsetBy(start.x, start.y);
}

void TMetaTextEngine::DrawTextOut(TDC& dc, const TPoint& at, const char* chars, int count, TRect&) {
    if (count > 0) {
        dc.TextOut(at, chars, count);
    }
}

void TMetaTextEngine::DrawLineOut(TDC& dc, int x, int y, TRect&) {
    dc.LineTo(x, y);
}

void TMetaTextEngine::MeasureTextOut(TDC& dc, const TPoint&, const char* chars, int count,
                                     TRect& box) {
    if (count <= 0) {
        return;
    }
    const TSize extent = dc.GetTextExtent(chars, count);
    TPoint cp = dc.GetCurrentPosition();
    const unsigned align = dc.GetTextAlign();
    TRect r;
    switch (align & TA_CENTER) {
        case TA_RIGHT:
            r.left = cp.x - extent.cx;
            break;
        case TA_CENTER:
            r.left = cp.x - extent.cx / 2;
            break;
        default:
            r.left = cp.x;
            break;
    }
    r.right = r.left + extent.cx;
    switch (align & TA_BASELINE) {
        case TA_BOTTOM:
            r.top = cp.y - extent.cy;
            break;
        case TA_BASELINE: {
            TEXTMETRIC tm{};
            dc.GetTextMetrics(tm);
            r.top = cp.y - tm.tmAscent;
            break;
        }
        default:
            r.top = cp.y;
            break;
    }
    r.bottom = r.top + extent.cy;
    box |= r;
    switch (align & TA_CENTER) {
        case TA_RIGHT:
            cp.x -= extent.cx;
            break;
        case TA_CENTER:
            break;
        default:
            cp.x += extent.cx;
            break;
    }
    dc.MoveTo(cp);
}

void TMetaTextEngine::MeasureLineOut(TDC& dc, int x, int y, TRect& box) {
    const TPoint cp = dc.GetCurrentPosition();
    const TRect r(std::min<int>(cp.x, x), std::min<int>(cp.y, y), std::max<int>(cp.x, x) + 1,
                  std::max<int>(cp.y, y) + 1);
    box |= r;
    dc.MoveTo(x, y);
}
