/*
 * Turns a seed into input commands, one event at a time. NextEvent rolls 0 to 99 to pick a kind of
 * event, aims it with Target and PointIn at a rectangle of the layout it is given, and returns the
 * commands for the caller to run; Interlude then supplies the pause that follows. Both draw from
 * one shared state, so repeating a run needs the same seed, the same layouts and the same order of
 * calls. NextAnswer draws from a second state and leaves the events undisturbed.
 */
#include "shot_storm.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace simshot {

namespace {

using K = TShotCommand::TKind;
using B = TShotCommand::TButton;

TShotCommand At(K kind, POINT p, B button = B::Left) {
    TShotCommand c;
    c.kind = kind;
    c.x = int(p.x);
    c.y = int(p.y);
    c.button = button;
    return c;
}

TShotCommand KeyCommand(K kind, unsigned vk) {
    TShotCommand c;
    c.kind = kind;
    c.key = vk;
    return c;
}

TShotCommand Count(K kind, int count) {
    TShotCommand c;
    c.kind = kind;
    c.count = count;
    return c;
}

// Right and bottom are exclusive: with a right edge of 640, x = 639 is inside and 640 is not.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// An inverted rectangle counts as empty too, which keeps negative sizes out of PointIn.
bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The size is written out, so removing an entry without lowering it would leave key code 0 in the
// draw.
constexpr std::array<unsigned, 30> namedKeys = {
    VK_TAB,      VK_RETURN,    VK_ESCAPE,    VK_SPACE,      VK_BACK,    VK_LEFT,
    VK_RIGHT,    VK_UP,        VK_DOWN,      VK_HOME,       VK_END,     VK_PRIOR,
    VK_NEXT,     VK_INSERT,    VK_DELETE,    VK_SHIFT,      VK_CONTROL, VK_MENU,
    VK_CAPITAL,  VK_ADD,       VK_SUBTRACT,  VK_MULTIPLY,   VK_DIVIDE,  VK_DECIMAL,
    VK_OEM_PLUS, VK_OEM_MINUS, VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2,   VK_OEM_1};

// Characters a user types into value boxes and texts: Latin and Cyrillic letters, digits and
// the signs of numbers. No '#', which starts a comment in a script.
constexpr std::string_view typedChars =
    "0123456789+-.,eE abcxyzABCXYZ()/*=_:;!?%"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xA8\xB8";

}  // namespace

std::uint64_t TShotStorm::Next(std::uint64_t& state) {
    // splitmix64: the same sequence on every platform and library.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For n of 1 or less nothing is drawn and the state stays put, so the size of a range can shift
// the rest of the sequence.
int TShotStorm::Below(int n) {
    return n <= 1 ? 0 : int(Next() % std::uint64_t(n));
}

// An empty rectangle yields its corner, without a draw.
POINT TShotStorm::PointIn(const RECT& r) {
    if (Empty(r)) {
        return POINT{r.left, r.top};
    }
    const int w = int(r.right - r.left);
    const int h = int(r.bottom - r.top);
    // Braces fix the order of the two draws, x before y; function arguments would leave it to the
    // compiler.
    POINT p{r.left + Below(w), r.top + Below(h)};
    // Now and then on an edge, or just beyond it.
    if (Chance(15)) {
        // For left 0 and right 100 the choices are -1, 0, 99 and 100, of which the first and last
        // lie outside.
        const LONG xs[] = {r.left - 1, r.left, r.right - 1, r.right};
        p.x = xs[Below(4)];
    }
    if (Chance(15)) {
        const LONG ys[] = {r.top - 1, r.top, r.bottom - 1, r.bottom};
        p.y = ys[Below(4)];
    }
    return p;
}

// A single roll picks the area: 22% controls, 10% panels, 12% frame, 10% screen, the rest client
// area. When a list is empty its share falls to the next area that has something: with no
// controls, a roll of 10 passes on to the panels.
POINT TShotStorm::Target(const TStormLayout& layout) {
    const int r = Below(100);
    if (r < 22 && !layout.controls.empty()) {
        return PointIn(layout.controls[std::size_t(Below(int(layout.controls.size())))]);
    }
    if (r < 32 && !layout.panels.empty()) {
        return PointIn(layout.panels[std::size_t(Below(int(layout.panels.size())))]);
    }
    if (r < 44 && !Empty(layout.frame)) {
        // The frame around the window: caption, system menu box, buttons, borders.
        for (int i = 0; i < 8; ++i) {
            const POINT p = PointIn(layout.frame);
            if (!Inside(layout.client, p)) {
                return p;
            }
        }
        // Eight misses mean the client area fills nearly all of the frame, so take the strip from
        // the frame's top down to the client's top. With tops at -20 and 0, y is -20 to 0.
        return POINT{layout.frame.left + Below(int(layout.frame.right - layout.frame.left) + 1),
                     layout.frame.top + Below(int(layout.client.top - layout.frame.top) + 1)};
    }
    if (r < 54) {
        // Elsewhere on the screen, or off it.
        if (Chance(70)) {
            return PointIn(layout.screen);
        }
        RECT around = layout.screen;
        around.left -= 60;
        around.top -= 60;
        around.right += 60;
        around.bottom += 60;
        return PointIn(around);
    }
    return PointIn(layout.client);
}

TShotCommand::TButton TShotStorm::AnyButton() {
    const int r = Below(100);
    return r < 60 ? B::Left : r < 85 ? B::Right : B::Middle;
}

unsigned TShotStorm::AnyKey() {
    const int r = Below(100);
    if (r < 40) {
        return namedKeys[std::size_t(Below(int(namedKeys.size())))];
    }
    if (r < 55) {
        return unsigned(VK_F1 + Below(12));
    }
    if (r < 80) {
        return unsigned('A' + Below(26));
    }
    if (r < 92) {
        return unsigned('0' + Below(10));
    }
    return unsigned(VK_NUMPAD0 + Below(10));
}

// Lengths are 1 to 8, or 20 to 200 in the long case. A space at either end becomes '0', so the
// text has visible ends.
std::string TShotStorm::AnyText() {
    // Now and then far more than a box holds.
    const int length = Chance(8) ? 20 + Below(181) : 1 + Below(8);
    std::string text;
    for (int i = 0; i < length; ++i) {
        char c = typedChars[std::size_t(Below(int(typedChars.size())))];
        if (c == ' ' && (i == 0 || i == length - 1)) {
            c = '0';
        }
        text.push_back(c);
    }
    return text;
}

std::vector<TShotCommand> TShotStorm::NextEvent(const TStormLayout& layout) {
    std::vector<TShotCommand> out;
    // Press and release share one button, and the release comes where the last move ended.
    auto drag = [&](B button, int moves) {
        POINT p = Target(layout);
        out.push_back(At(K::Down, p, button));
        for (int i = 0; i < moves; ++i) {
            if (Chance(50)) {
                p = Target(layout);
            } else {
                // Small moves add -20 to 20 on each axis to the previous point, so a drag can
                // wander out of the area it began in.
                p.x += Below(41) - 20;
                p.y += Below(41) - 20;
            }
            out.push_back(At(K::Move, p));
        }
        out.push_back(At(K::Up, p, button));
    };
    auto keyOrMouse = [&] {
        const int r = Below(3);
        if (r == 0) {
            out.push_back(KeyCommand(K::Key, AnyKey()));
        } else if (r == 1) {
            out.push_back(At(K::Click, Target(layout), AnyButton()));
        } else {
            drag(AnyButton(), 1 + Below(3));
        }
    };

    // The chance is drawn only for a minimised frame; one time in four such a frame gets an
    // ordinary event instead.
    if (layout.iconic && Chance(75)) {
        const POINT icon{(layout.frame.left + layout.frame.right) / 2,
                         (layout.frame.top + layout.frame.bottom) / 2};
        out.push_back(At(K::DoubleClick, icon));
        return out;
    }
    const int r = Below(100);
    if (r < 20) {
        out.push_back(At(K::Move, Target(layout)));
    } else if (r < 38) {
        out.push_back(At(K::Click, Target(layout), AnyButton()));
    } else if (r < 47) {
        out.push_back(At(K::DoubleClick, Target(layout), AnyButton()));
    } else if (r < 50) {
        // Quick clicks at one place: a double click and more.
        const POINT p = Target(layout);
        const B button = AnyButton();
        for (int i = 3 + Below(3); i > 0; --i) {
            out.push_back(At(K::Click, p, button));
        }
    } else if (r < 62) {
        drag(AnyButton(), 1 + Below(6));
    } else if (r < 65) {
        // A press without its release, or a release without its press.
        out.push_back(At(Chance(50) ? K::Down : K::Up, Target(layout), AnyButton()));
    } else if (r < 77) {
        out.push_back(KeyCommand(K::Key, AnyKey()));
    } else if (r < 80) {
        // A key held down: it repeats until released.
        const unsigned key = AnyKey();
        // 2 to 30 presses of one key before its single release.
        for (int i = 2 + Below(29); i > 0; --i) {
            out.push_back(KeyCommand(K::KeyDown, key));
        }
        out.push_back(KeyCommand(K::KeyUp, key));
    } else if (r < 90) {
        // One to three modifiers held around a key, a click or a drag.
        const unsigned modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
        std::vector<unsigned> held;
        for (unsigned m : modifiers) {
            if (Chance(45)) {
                held.push_back(m);
            }
        }
        // All three are passed over about 17% of the time (0.55 cubed); one is then forced, so
        // this branch has a modifier in every case.
        if (held.empty()) {
            held.push_back(modifiers[Below(3)]);
        }
        for (unsigned m : held) {
            out.push_back(KeyCommand(K::KeyDown, m));
        }
        keyOrMouse();
        // Released in reverse order: Shift, Control, Alt down gives Alt, Control, Shift up.
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            out.push_back(KeyCommand(K::KeyUp, *it));
        }
    } else {
        TShotCommand c;
        c.kind = K::Type;
        c.text = AnyText();
        out.push_back(c);
    }
    return out;
}

// 55% nothing, 30% one step, 8% 2 to 10 steps, 7% a wait of 1 to 700 ms.
std::vector<TShotCommand> TShotStorm::Interlude() {
    const int r = Below(100);
    if (r < 55) {
        return {};
    }
    if (r < 85) {
        return {Count(K::Step, 1)};
    }
    if (r < 93) {
        return {Count(K::Step, 2 + Below(9))};
    }
    return {Count(K::Wait, 1 + Below(700))};
}

// The seven button codes are consecutive, 1 to 7, so an offset from IDOK reaches them all. The
// choice does not depend on which buttons the box has.
int TShotStorm::NextAnswer() {
    return IDOK + int(Next(answerState) % std::uint64_t(IDNO - IDOK + 1));
}

}  // namespace simshot
