// The wait cursor: shown while alive, the previous cursor back afterwards, nesting.
#include <gtest/gtest.h>

#include "platform/harness.h"
#include "simcontrol/wait_cursor.h"

namespace {

TEST(WaitCursor, ShownWhileAliveAndRestoredInNestingOrder) {
    platform::harness::Session session;
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    {
        TWaitCursor outer(nullptr);
        EXPECT_EQ(platform::harness::ShownCursor(), wait);
        EXPECT_EQ(TWaitCursor::Depth(), 1);
        {
            TWaitCursor inner(nullptr);
            EXPECT_EQ(platform::harness::ShownCursor(), wait);
            EXPECT_EQ(TWaitCursor::Depth(), 2);
        }
        // The inner one gives back what it found: still the wait cursor.
        EXPECT_EQ(platform::harness::ShownCursor(), wait);
    }
    EXPECT_EQ(platform::harness::ShownCursor(), arrow);
    EXPECT_EQ(TWaitCursor::Depth(), 0);
}

}  // namespace
