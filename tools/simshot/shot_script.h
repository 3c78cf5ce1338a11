// The input script of simshot: mouse and key input, steps and waits, one command a line (or
// separated by ';'), '#' starting a comment. Points are client coordinates of the simulation
// window.
//
//   move X Y | down X Y [BUTTON] | up X Y [BUTTON] | click X Y [BUTTON] | dblclick X Y [BUTTON]
//   key KEY | keydown KEY | keyup KEY | type TEXT | step [N] | wait MS
//
// BUTTON is left (the default), right or middle. KEY is a name (tab, enter, esc, space, back,
// left, right, up, down, home, end, pgup, pgdn, ins, del, shift, ctrl, alt, f1 .. f12), a single
// letter or digit, or a number (decimal or 0x hex) taken as the virtual key code. TEXT is the
// rest of the line, UTF-8, typed as code page 1251 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simshot {

struct TShotCommand {
    enum class TKind { Move, Down, Up, Click, DoubleClick, Key, KeyDown, KeyUp, Type, Step, Wait };
    enum class TButton { Left, Right, Middle };

    TKind kind = TKind::Move;
    int x = 0;
    int y = 0;
    TButton button = TButton::Left;
    unsigned key = 0;  // virtual key code
    std::string text;  // code page 1251
    int count = 1;     // steps, or milliseconds to wait
};

struct TShotScript {
    std::vector<TShotCommand> commands;
    // Empty when the whole script was understood.
    std::string error;
};

TShotScript ParseShotScript(std::string_view script);

// The virtual key code of a key name, letter, digit or number.
std::optional<unsigned> ParseKey(std::string_view key);

// The command as a script line that parses back to it (texts in UTF-8). A typed text cannot
// hold '#' or a line break, nor begin or end with a blank.
std::string FormatShotCommand(const TShotCommand& command);

}  // namespace simshot
