// The custom resource readers: sizes too short and exactly long enough, signed and unsigned
// words, real numbers as text, texts with and without their NUL, and missing resources.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "data/test_resource_ids.h"
#include "hostlink/resource_readers.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "test_module.h"

namespace {

std::string WhyOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const TXInvalidStruct& e) {
        return e.why();
    }
    return "no exception";
}

TEST(InvalidStruct, MessageNamesTheResource) {
    EXPECT_EQ(TXInvalidStruct::MakeWhy("Has wrong size.", 3001, 2002),
              "Resource #3001 of type 2002: Has wrong size.");
    const TXInvalidStruct e(TXInvalidStruct::kCantFind, -4, 2100);
    EXPECT_STREQ(e.what(), "Resource #-4 of type 2100: Can't find.");
    EXPECT_EQ(TXInvalidStruct::MakeWhy(nullptr, 1, 2), "Resource #1 of type 2: ");
}

TEST(FixedReaders, TooShortMissingAndNoModuleRaise) {
    TModule* m = TestModule();
    const struct {
        std::function<void()> read;
        const char* why;
    } cases[] = {
        {[&] { LoadRect(ID_RECT_SHORT, m); }, "Resource #3001 of type 2002: Has wrong size."},
        {[&] { LoadPoint(ID_POINT_SHORT, m); }, "Resource #3010 of type 2003: Has wrong size."},
        {[&] { LoadSize(ID_SIZE_SHORT, m); }, "Resource #3020 of type 2004: Has wrong size."},
        {[&] { LoadColor(ID_COLOR_SHORT, m); }, "Resource #3030 of type 2005: Has wrong size."},
        {[&] { LoadInt(ID_INT_SHORT, m); }, "Resource #3040 of type 2006: Has wrong size."},
        {[&] { LoadRect(ID_MISSING, m); }, "Resource #3099 of type 2002: Can't find."},
        // The right id under another type is not the resource.
        {[&] { LoadPoint(ID_RECT_EXACT, m); }, "Resource #3002 of type 2003: Can't find."},
        {[&] { LoadInt(ID_INT_EXACT, nullptr); }, "Resource #3041 of type 2006: Can't find."},
        {[&] { LoadRect(70000, m); }, "Resource #70000 of type 2002: Can't find."},
        {[&] { LoadFloat(ID_MISSING, m); }, "Resource #3099 of type 2007: Can't find."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhyOf(c.read), c.why);
    }
}

TEST(FixedReaders, ExactAndLongerResourcesRead) {
    TModule* m = TestModule();
    EXPECT_EQ(LoadRect(ID_RECT_EXACT, m), TRect(10, 20, 30, 40));
    EXPECT_EQ(LoadRect(ID_RECT_LONG, m), TRect(1, 2, 3, 4));
    EXPECT_EQ(LoadRect(ID_RECT_NEGATIVE, m), TRect(-1, -32768, 32767, -1));
    EXPECT_EQ(LoadPoint(ID_POINT_EXACT, m), TPoint(-5, 9));
    EXPECT_EQ(LoadSize(ID_SIZE_EXACT, m), TSize(640, 480));
    EXPECT_EQ(LoadInt(ID_INT_EXACT, m), -2);
    // Only the low byte of each colour word counts.
    EXPECT_EQ(LoadColor(ID_COLOR_HIGH_BYTES, m), TColor(255, 128, 0));
}

TEST(FloatReader, ParsesOneNumberInTheCLocale) {
    TModule* m = TestModule();
    EXPECT_EQ(LoadFloat(ID_FLOAT_WORD, m), 0.0);
    EXPECT_DOUBLE_EQ(LoadFloat(ID_FLOAT_EXPONENT, m), 0.0025);
    EXPECT_DOUBLE_EQ(LoadFloat(ID_FLOAT_NO_NUL, m), 1.5);
    EXPECT_EQ(LoadFloat(ID_FLOAT_EMPTY, m), 0.0);
    EXPECT_DOUBLE_EQ(LoadFloat(ID_FLOAT_COMMA, m), 3.0);  // the comma ends the number
    // A decimal comma locale does not change the reading.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {
        EXPECT_DOUBLE_EQ(LoadFloat(ID_FLOAT_EXPONENT, m), 0.0025);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextReaders, StopAtTheNulOrTheEndAndMissingIsEmpty) {
    TModule* m = TestModule();
    EXPECT_EQ(LoadSimId(ID_TEXT, m), "ph.mh.acceleration");
    EXPECT_EQ(LoadCopyright(ID_TEXT_NO_NUL, m), "(c) lab");
    EXPECT_EQ(LoadName(ID_TEXT_EMBEDDED_NUL, m), "left");
    EXPECT_EQ(LoadName(ID_MISSING, m), "");
    EXPECT_EQ(LoadSimId(ID_MISSING, m), "");
    EXPECT_EQ(LoadCopyright(ID_TEXT, m), "");  // an id of another type
    EXPECT_EQ(LoadName(ID_TEXT, nullptr), "");
}

TEST(BitmapSize, ReadsTheBitmapOrReportsAndGivesOneByOne) {
    platform::harness::Session session;
    std::vector<std::string> boxes;
    platform::owl::SetMessageBoxHandler([&](HWND, const char* text, const char*, uint type) {
        boxes.push_back(text);
        EXPECT_EQ(type & 0xF0, unsigned(MB_ICONEXCLAMATION));
        return IDOK;
    });
    EXPECT_EQ(LoadBitmapSize(ID_BITMAP, TestModule()), TSize(3, 2));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LoadBitmapSize(ID_MISSING, TestModule()), TSize(1, 1));
    platform::owl::SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Can't load a bitmap from resource #3099\nat module hostlink_tests");
}

}  // namespace
