// The input storm: random input events of every kind the script knows (moves, drags and clicks
// with every button, double clicks, keys alone and with modifiers, typed text), aimed inside
// the simulation window, at its controls and panels, at the frame and outside it, with steps and
// waits between them. The same seed gives the same events for the same layouts.
#pragma once

#include <cstdint>
#include <vector>

#include "shot_script.h"
#include "win/windows.h"

namespace simshot {

// Where events may go, in the simulation window's client coordinates.
struct TStormLayout {
    RECT client{};
    RECT frame{};  // the frame's window rectangle (its icon's when minimised)
    bool iconic = false;
    RECT screen{};               // the whole screen
    std::vector<RECT> controls;  // child windows of the simulation window
    std::vector<RECT> panels;    // other visible top-level windows: panels, boxes, menus
};

class TShotStorm {
  public:
    explicit TShotStorm(std::uint64_t seed) : state(seed), answerState(~seed) {}

    // The commands of the next input event: one command, or a few for a drag or a key with
    // modifiers (modifiers are released within the event). A minimised frame is mostly
    // restored first, by a double click on its icon, as a user would.
    std::vector<TShotCommand> NextEvent(const TStormLayout& layout);
    // What comes between two events: nothing, steps or a wait.
    std::vector<TShotCommand> Interlude();
    // One of the answers a message box may be given (IDOK .. IDNO), from a sequence of its
    // own: the events do not depend on how many boxes came.
    int NextAnswer();

  private:
    static std::uint64_t Next(std::uint64_t& state);
    std::uint64_t Next() { return Next(state); }
    // 0 .. n - 1.
    int Below(int n);
    bool Chance(int percent) { return Below(100) < percent; }
    POINT PointIn(const RECT& r);
    POINT Target(const TStormLayout& layout);
    TShotCommand::TButton AnyButton();
    unsigned AnyKey();
    std::string AnyText();

    std::uint64_t state;
    std::uint64_t answerState;
};

}  // namespace simshot
