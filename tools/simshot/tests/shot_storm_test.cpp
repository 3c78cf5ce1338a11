// The input storm's events: reproducible from the seed, of every kind and button, aimed at
// every part of the layout, with modifiers released, and written as script lines that parse
// back to themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "shot_script.h"
#include "shot_storm.h"

namespace {

using simshot::TShotCommand;
using simshot::TShotStorm;
using simshot::TStormLayout;
using K = TShotCommand::TKind;
using B = TShotCommand::TButton;

// A 300 x 200 window in a frame at (-4, -23) on a 640 x 480 screen, a control and a panel.
TStormLayout Layout() {
    TStormLayout l;
    l.client = RECT{0, 0, 300, 200};
    l.frame = RECT{-4, -23, 304, 204};
    // Coordinates are relative to the client area, so the frame's corner (-4, -23) is also the
    // screen's corner: -4 + 640 = 636 and -23 + 480 = 457.
    l.screen = RECT{-4, -23, 636, 457};
    l.controls = {RECT{10, 160, 290, 190}};
    // The panel starts at 320, beyond the frame's right edge at 304, so a point on it can't be
    // mistaken for one on the frame.
    l.panels = {RECT{320, 0, 420, 80}};
    return l;
}

// Flattens the events and the interludes after them into one list. The calls and the layout are
// the same on every run, which leaves the seed as the only difference between two runs.
std::vector<TShotCommand> Play(std::uint64_t seed, int events) {
    TShotStorm storm(seed);
    std::vector<TShotCommand> all;
    for (int i = 0; i < events; ++i) {
        for (const auto& c : storm.NextEvent(Layout())) {
            all.push_back(c);
        }
        for (const auto& c : storm.Interlude()) {
            all.push_back(c);
        }
    }
    return all;
}

// Right and bottom are exclusive: x = 300 is already outside a client area 300 wide.
bool Inside(const RECT& r, const TShotCommand& c) {
    return c.x >= r.left && c.x < r.right && c.y >= r.top && c.y < r.bottom;
}

bool HasPoint(K k) {
    return k == K::Move || k == K::Down || k == K::Up || k == K::Click || k == K::DoubleClick;
}

TEST(ShotStorm, TheSeedGivesTheEvents) {
    const auto a = Play(7, 500);
    const auto b = Play(7, 500);
    const auto c = Play(8, 500);
    // The loop below indexes both lists by the first one's size, so unequal sizes must end the
    // test here.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(simshot::FormatShotCommand(a[i]), simshot::FormatShotCommand(b[i])) << i;
    }
    // Different seeds may still agree at some positions by chance, so fewer than a quarter equal
    // is enough. The lists can differ in length, hence the shorter bound.
    std::size_t same = 0;
    for (std::size_t i = 0; i < std::min(a.size(), c.size()); ++i) {
        same += simshot::FormatShotCommand(a[i]) == simshot::FormatShotCommand(c[i]);
    }
    EXPECT_LT(same, a.size() / 4);
}

TEST(ShotStorm, EveryKindEveryButtonAndEveryPartOfTheLayout) {
    const auto all = Play(1, 5000);
    const TStormLayout l = Layout();
    std::set<K> kinds;
    std::map<K, std::set<B>> buttons;
    int inClient = 0, onControl = 0, onPanel = 0, onFrame = 0, offScreen = 0, elsewhere = 0;
    std::set<unsigned> keys;
    bool cyrillic = false;
    bool longText = false;
    int burst = 0;  // clicks in a row at one place
    int longestBurst = 0;
    const TShotCommand* last = nullptr;
    for (const auto& c : all) {
        kinds.insert(c.kind);
        // Only a click directly after a click at the same point extends a burst; the button
        // doesn't matter. Click, click, move, click gives 1, 2, 1, 1.
        const bool again = last && c.kind == K::Click && last->kind == K::Click && c.x == last->x &&
                           c.y == last->y;
        burst = again ? burst + 1 : 1;
        longestBurst = std::max(longestBurst, burst);
        // The pointer stays valid because the list isn't changed during the loop.
        last = &c;
        longText = longText || (c.kind == K::Type && c.text.size() >= 20);
        if (c.kind == K::Key) {
            keys.insert(c.key);
        }
        if (c.kind == K::Type) {
            for (char ch : c.text) {
                // Cp1251 keeps the main Russian letters at 0xC0 to 0xFF. Without the cast they
                // would be negative where char is signed, and the comparison would fail.
                cyrillic = cyrillic || static_cast<unsigned char>(ch) >= 0xC0;
            }
        }
        if (!HasPoint(c.kind)) {
            continue;
        }
        if (c.kind != K::Move) {
            buttons[c.kind].insert(c.button);
        }
        // The areas nest, control in client in frame, so the innermost is tested first and each
        // point is counted once: (20, 170) counts for the control and not for the client area.
        if (Inside(l.controls[0], c)) {
            ++onControl;
        } else if (Inside(l.client, c)) {
            ++inClient;
        } else if (Inside(l.panels[0], c)) {
            ++onPanel;
        } else if (Inside(l.frame, c)) {
            ++onFrame;
        } else if (!Inside(l.screen, c)) {
            ++offScreen;
        } else {
            // What remains is on the screen but outside both the frame and the panel.
            ++elsewhere;
        }
    }
    EXPECT_EQ(kinds.size(), 11u);  // every command of the script
    for (K k : {K::Down, K::Up, K::Click, K::DoubleClick}) {
        EXPECT_EQ(buttons[k].size(), 3u) << int(k);
    }
    for (int n : {inClient, onControl, onPanel, onFrame, offScreen, elsewhere}) {
        EXPECT_GT(n, 50);
    }
    EXPECT_TRUE(keys.count(VK_TAB) && keys.count(VK_F1) && keys.count('A') && keys.count('0'));
    EXPECT_TRUE(cyrillic);
    EXPECT_TRUE(longText);
    EXPECT_GE(longestBurst, 3);
}

TEST(ShotStorm, ButtonsAndKeysPressedWithinAnEventAreReleasedInIt) {
    TShotStorm storm(3);
    int repeats = 0;
    for (int i = 0; i < 3000; ++i) {
        // The held state starts empty for each event, so a lone press from an earlier event
        // doesn't count against this one.
        std::map<unsigned, bool> keys;
        std::map<B, bool> buttons;
        const auto event = storm.NextEvent(Layout());
        ASSERT_FALSE(event.empty());
        if (event.size() == 1) {
            continue;  // a lone press or release is an event of its own
        }
        for (const auto& c : event) {
            if (c.kind == K::KeyDown) {
                // A key not seen before is inserted as false, so its first press adds 0 and a
                // second press without a release adds 1.
                repeats += keys[c.key];  // pressed while down: the key repeats
                keys[c.key] = true;
            } else if (c.kind == K::KeyUp) {
                keys[c.key] = false;
            } else if (c.kind == K::Down || c.kind == K::Up) {
                buttons[c.button] = c.kind == K::Down;
            }
        }
        // Only the last state counts: a key may go down several times as long as a release
        // follows.
        for (const auto& [key, held] : keys) {
            EXPECT_FALSE(held) << "key " << key << " in event " << i;
        }
        for (const auto& [button, held] : buttons) {
            EXPECT_FALSE(held) << "button " << int(button) << " in event " << i;
        }
    }
    // Guards the test itself: without repeats in the stream, that case would pass untested.
    EXPECT_GT(repeats, 0);
}

TEST(ShotStorm, ItsCommandsReadBackAsAScript) {
    const auto all = Play(11, 2000);
    for (const auto& c : all) {
        const std::string line = simshot::FormatShotCommand(c);
        const auto parsed = simshot::ParseShotScript(line);
        ASSERT_EQ(parsed.error, "") << line;
        // Exactly one command must come back, so no text may break its line into several.
        ASSERT_EQ(parsed.commands.size(), 1u) << line;
        // Comparing the formatted lines also covers the point, button and count where the line
        // carries them; the checks below compare the fields directly.
        EXPECT_EQ(simshot::FormatShotCommand(parsed.commands[0]), line);
        const TShotCommand& p = parsed.commands[0];
        EXPECT_EQ(p.kind, c.kind) << line;
        EXPECT_EQ(p.text, c.text) << line;
        EXPECT_EQ(p.key, c.key) << line;
    }
}

TEST(ShotStorm, AMinimisedFrameIsMostlyRestoredByADoubleClickOnItsIcon) {
    TStormLayout l = Layout();
    l.iconic = true;
    l.frame = RECT{0, 400, 32, 432};
    TShotStorm storm(2);
    int restores = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto event = storm.NextEvent(l);
        // The icon is 32 x 32 at (0, 400), so its centre is (16, 416).
        restores += event.size() == 1 && event[0].kind == K::DoubleClick && event[0].x == 16 &&
                    event[0].y == 416 && event[0].button == B::Left;
    }
    EXPECT_GT(restores, 650);
    EXPECT_LT(restores, 900);  // other events still come
}

TEST(ShotStorm, AnswersAreMessageBoxButtons) {
    TShotStorm storm(5);
    std::set<int> answers;
    for (int i = 0; i < 500; ++i) {
        answers.insert(storm.NextAnswer());
    }
    // Equal sets check both directions: each of the seven answers turns up within 500 draws, and
    // no other value does.
    EXPECT_EQ(answers, (std::set<int>{IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}));
}

}  // namespace
