/*
 * Checks the diagnostic macros PRECONDITION and CHECK and the exceptions behind them. A failed
 * condition throws xprecondition or xcheck, which carry the text handed to the macro, the kind of
 * check and the source position, and can be caught as xmsg. TXOwl adds a resource number to the
 * message and must survive cloning and rethrowing with its own type.
 */
#include <gtest/gtest.h>

#include <string>

#include "classlib/checks.h"
#include "owl/except.h"

namespace {

// Object with one failing check of each kind. The constant kPaintLine is computed as the line
// after its own, so Paint must stay directly below it; anything put between them breaks the
// comparison with Line().
struct Gadget {
    bool setup = false;
    bool IsSetup() const { return setup; }
    // A failure reports the text given for the check, however the condition is written.
    static constexpr std::uint32_t kPaintLine = __LINE__ + 1;
    void Paint() const { PRECONDITION(IsSetup(), "IsSetup ()"); }
    void Check(int n) const { CHECK(n > 0 && n < 10, "0 < _n && _n < 10"); }
};

TEST(DiagnosticsTest, PreconditionCarriesConditionFileAndLine) {
    Gadget g;
    try {
        g.Paint();
        FAIL() << "no exception";
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "IsSetup ()");
        EXPECT_EQ(e.Kind(), "Precondition");
        EXPECT_EQ(e.Line(), Gadget::kPaintLine);
        EXPECT_NE(e.File().find("base_except_test.cpp"), std::string::npos) << e.File();
        EXPECT_NE(e.why().find("IsSetup ()"), std::string::npos) << e.why();
        EXPECT_STREQ(e.what(), e.why().c_str());
    }
    g.setup = true;
    EXPECT_NO_THROW(g.Paint());
}

TEST(DiagnosticsTest, CheckReportsItsTextNotTheExpression) {
    Gadget g;
    try {
        // 12 fails the upper bound. The reported text says _n where the code says n, which shows
        // that the given text is used and not the expression.
        g.Check(12);
        FAIL() << "no exception";
    } catch (const xcheck& e) {
        EXPECT_EQ(e.Condition(), "0 < _n && _n < 10");
        EXPECT_EQ(e.Kind(), "Check");
        EXPECT_NE(e.why().find("Check violated: 0 < _n && _n < 10"), std::string::npos) << e.why();
    }
    EXPECT_NO_THROW(g.Check(5));
}

TEST(DiagnosticsTest, EveryFormThrowsItsTypeAndEvaluatesOnce) {
    int evaluations = 0;
    auto no = [&] {
        ++evaluations;
        return false;
    };
    EXPECT_THROW(PRECONDITION(no(), "no ()"), xprecondition);
    EXPECT_THROW(CHECK(no(), "no ()"), xcheck);
    // Two failed checks ran the lambda once each; a macro that used its condition twice would give
    // more.
    EXPECT_EQ(evaluations, 2);
    // All derive from xmsg, so a handler for xmsg sees them.
    EXPECT_THROW(CHECK(1 == 2, "1 == 2"), xmsg);
    EXPECT_THROW(PRECONDITION(1 == 2, "1 == 2"), xerror);
}

TEST(DiagnosticsTest, OwlExceptionKeepsMessageAndResource) {
    try {
        throw TXOwl("window creation failed", 42);
    } catch (const xmsg& e) {
        EXPECT_EQ(e.why(), "window creation failed");
        // The handler caught a base reference, so the cast shows that the thrown object kept its
        // full type.
        const auto* owl = dynamic_cast<const TXOwl*>(&e);
        ASSERT_NE(owl, nullptr);
        EXPECT_EQ(owl->ResId(), 42u);
        const auto clone = owl->Clone();
        EXPECT_EQ(clone->why(), e.why());
        // Throwing through the clone must raise TXOwl again, not a copy cut down to xmsg.
        EXPECT_THROW(clone->Throw(), TXOwl);
    }
    EXPECT_THROW(xmsg("x").raise(), xmsg);
}

}  // namespace
