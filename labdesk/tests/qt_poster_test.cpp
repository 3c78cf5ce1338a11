// TQTPoster: the movie's first frame as a DIB, or nothing.
#include <filesystem>

#include "lab_testing/temp_dir.h"
#include "qt_poster.h"
#include "qt_test_fixture.h"
#include "qt_window.h"

namespace qt_test {
namespace {

using QTPosterTest = TQTFixture;

TEST_F(QTPosterTest, PosterIsTheFirstFrame) {
    const std::string path = BuiltMovie();
    TQTPoster poster(path.c_str());
    TDib* dib = poster.GetPoster();
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->Width(), 160);
    EXPECT_EQ(dib->Height(), 120);
    // The movie starts with the ball high in the picture, so (80, 20) is red while (80, 70),
    // further down the same column, is not.
    EXPECT_TRUE(IsBallRed(dib->GetPixel(80, 20)));
    EXPECT_FALSE(IsBallRed(dib->GetPixel(80, 70)));

    // The same picture as the movie window shows before it plays.
    auto* window = new TQTWindow(host_.get(), path.c_str());
    window->Attr.Style = WS_CHILD | WS_VISIBLE;
    ASSERT_TRUE(window->Create());
    window->MoveWindow(0, 0, window->Attr.W, window->Attr.H, true);
    platform::harness::PumpUntilIdle();
    // Counts mismatches over every second pixel both ways, 80 by 60 or 4800 points, so a wrong
    // picture gives one failure with a number instead of thousands.
    int differing = 0;
    for (int y = 0; y < 120; y += 2) {
        for (int x = 0; x < 160; x += 2) {
            differing += dib->GetPixel(x, y) !=
                         TColor(platform::harness::GetWindowPixel(window->HWindow, x, y));
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(QTPosterTest, NoPosterWithoutAMovie) {
    const lab_testing::TempDir scratch("qt-poster");
    // This file exists and can be read, so a null poster here comes from its content, unlike the
    // missing path below.
    const std::filesystem::path junk = scratch.Write("junk.mov", std::string(5000, '\x7f'));
    const std::string missing = (OutputDir() / "movies" / "NOSUCH.MOV").string();
    for (const char* path :
         {missing.c_str(), junk.c_str(), "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(path ? path : "(null)");
        TQTPoster poster(path);
        EXPECT_EQ(poster.GetPoster(), nullptr);
    }
    // The toolbox not started: not even the built movie has one.
    EndMovieToolbox();
    TQTPoster poster(BuiltMovie().c_str());
    EXPECT_EQ(poster.GetPoster(), nullptr);
    // A failed poster stays silent, whereas TQTWindow puts up a message box for a movie it cannot
    // open. SetUp cleared the list, so this covers the five attempts above.
    EXPECT_TRUE(platform::msgbox::ShownBoxes().empty());
}

}  // namespace
}  // namespace qt_test
