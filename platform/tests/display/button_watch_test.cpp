// The SDL2 back end's watch over the mouse buttons: releases SDL lost and presses it swallowed
// after one are sent from the real state; SDL's late reports of them are not sent twice.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "display/button_watch.h"

namespace {

using platform::display::ButtonWatch;
using Change = ButtonWatch::Change;

constexpr int kLeft = 0, kRight = 1;
constexpr unsigned kNone = 0, kLeftHeld = 1, kRightHeld = 2;

// SDL reports a button; sent tells whether it is to be sent.
struct Report {
    int button;
    bool down;
    bool sent;
};
// The real state is looked at; changes are what is to be sent for it.
struct Look {
    unsigned held;
    bool over;
    std::vector<Change> changes;
};
using Step = std::variant<Report, Look>;

struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST(ButtonWatch, MendsWhatSdlLostAndSendsNothingTwice) {
    const Case cases[] = {
        {"a drag released inside: SDL's reports as they come, nothing added",
         {Report{kLeft, true, true}, Look{kLeftHeld, true, {}}, Look{kLeftHeld, false, {}},
          Report{kLeft, false, true}, Look{kNone, true, {}}}},
        {"a release lost outside is sent; the press SDL swallows next is sent, its release "
         "comes from SDL",
         {Report{kLeft, true, true}, Look{kNone, false, {{kLeft, false}}}, Look{kNone, true, {}},
          Look{kLeftHeld, true, {{kLeft, true}}}, Look{kLeftHeld, true, {}},
          Report{kLeft, false, true}, Look{kLeftHeld, true, {}}}},
        {"a release still waiting in SDL's queue when the state was read is not sent again",
         {Report{kLeft, true, true}, Look{kNone, true, {{kLeft, false}}},
          Report{kLeft, false, false}, Look{kLeftHeld, true, {}}, Report{kLeft, true, true}}},
        {"a press elsewhere while SDL holds the lost button is not the window's",
         {Report{kLeft, true, true}, Look{kNone, false, {{kLeft, false}}},
          Look{kLeftHeld, false, {}}, Look{kNone, true, {}},
          Look{kLeftHeld, true, {{kLeft, true}}}}},
        {"SDL seeing the press itself after a lost release sends it once",
         {Report{kLeft, true, true}, Look{kNone, false, {{kLeft, false}}},
          Report{kLeft, true, true}, Look{kLeftHeld, true, {}}, Report{kLeft, false, true}}},
        {"buttons are watched each on its own",
         {Report{kLeft, true, true}, Report{kRight, true, true},
          Look{kLeftHeld, false, {{kRight, false}}}, Report{kLeft, false, true},
          Look{kRightHeld, true, {{kRight, true}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonWatch watch;
        EXPECT_FALSE(watch.Watching());
        int n = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(n++);
            if (const Report* r = std::get_if<Report>(&step)) {
                EXPECT_EQ(watch.Reported(r->button, r->down), r->sent);
            } else {
                const Look& l = std::get<Look>(step);
                EXPECT_EQ(watch.Reconcile(l.held, l.over), l.changes);
            }
        }
    }
}

TEST(ButtonWatch, WatchesWhileAButtonIsHeldOrSdlHoldsALostOne) {
    ButtonWatch watch;
    watch.Reported(kLeft, true);
    EXPECT_TRUE(watch.Watching());
    watch.Reconcile(kNone, false);
    EXPECT_TRUE(watch.Watching()) << "SDL still takes the button for held";
    watch.Reported(kLeft, false);
    EXPECT_FALSE(watch.Watching());
}

}  // namespace
