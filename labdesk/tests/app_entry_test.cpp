// The program's entry: start-up and shut-down in their order.
#include <string>
#include <vector>

#include "app_test_support.h"
#include "labdesk_entry.h"
#include "owl/applicat.h"

namespace {

using labdesk_test::TStartDirTest;

struct TSeen {
    std::string step;
    int environments;
    bool application;
    bool splashVisible;
    bool placementWritten;
};

HWND FindSplash() {
    for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        RECT r;
        ::GetWindowRect(h, &r);
        if (::IsWindowVisible(h) && r.right - r.left == 300 && r.bottom - r.top == 300 &&
            (::GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
            return h;
        }
    }
    return nullptr;
}

class EntryTest : public TStartDirTest {};

TEST_F(EntryTest, StartsAndEndsInOrder) {
    std::vector<TSeen> seen;
    int status = LabdeskEntry(ProgramPath().c_str(), [&](const char* step) {
        seen.push_back({step, TEnvironment::refs, GetApplicationObject() != nullptr,
                        FindSplash() != nullptr, Placement("w") != kAbsent});
        if (std::string(step) == "application built") {
            ::PostQuitMessage(7);  // the loop ends as soon as the main frame is up
        }
    });
    EXPECT_EQ(status, 7);  // the loop's result is the exit code

    std::vector<std::string> steps;
    for (const TSeen& s : seen) {
        steps.push_back(s.step);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"toolbox started", "splash shown",
                                               "environment built", "application built",
                                               "toolbox ended", "application destroyed",
                                               "environment released", "splash destroyed"}));
    ASSERT_EQ(seen.size(), 8u);
    // The splash is up before the environment, the environment before the application.
    EXPECT_TRUE(seen[1].splashVisible);
    EXPECT_EQ(seen[1].environments, 0);
    EXPECT_FALSE(seen[1].application);
    EXPECT_EQ(seen[2].environments, 1);
    EXPECT_FALSE(seen[2].application);
    EXPECT_TRUE(seen[3].application);
    // The frame has written its placement once the application is gone; the environment
    // outlives the application.
    EXPECT_FALSE(seen[3].placementWritten);
    EXPECT_TRUE(seen[5].placementWritten);
    EXPECT_FALSE(seen[5].application);
    EXPECT_EQ(seen[5].environments, 1);
    EXPECT_EQ(seen[6].environments, 0);
    // The splash window lives to the end when the loop never gave its timer a turn.
    EXPECT_TRUE(seen[6].splashVisible);
    EXPECT_FALSE(seen[7].splashVisible);
    EXPECT_FALSE(QuickTimeReady);  // no toolbox in the start directory
}

}  // namespace
