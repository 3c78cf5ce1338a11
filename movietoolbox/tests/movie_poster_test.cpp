// The poster: the movie's first frame as a packed 24-bit DIB, equal to what the controller
// shows at the start.
#include <gtest/gtest.h>

#include <cstring>

#include "movie_fixture.h"

namespace movietest {
namespace {

using MoviePosterTest = MovieFixture;

// Both keystrokes go through the controller's window: VK_END takes the movie off its first frame
// before the poster is made, and VK_HOME brings it back so the window can be compared with the
// DIB.
TEST_F(MoviePosterTest, PosterIsTheFirstFrameAsShown) {
    MTMovie movie = OpenBuiltMovie();
    MTController controller = ShowMovie(movie);
    ASSERT_NE(controller, nullptr);
    // Move away first: the poster does not depend on where the movie stands.
    SendMessage(hwnd_, WM_KEYDOWN, VK_END, 0);

    MTPicture picture = mtGetMoviePosterPicture(movie);
    ASSERT_NE(picture, nullptr);
    MTMemory memory = mtPictureToDIB(picture);
    // The picture goes before the DIB is read, so the memory block has to hold its own pixels.
    mtDisposePicture(picture);
    ASSERT_NE(memory, nullptr);
    const auto* bytes = static_cast<const std::uint8_t*>(mtLockMemory(memory));
    ASSERT_NE(bytes, nullptr);
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(header.biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(header.biWidth, 160);
    EXPECT_EQ(header.biHeight, 120);  // bottom up
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, DWORD(BI_RGB));
    // A DIB row is padded to a multiple of 4 bytes; 160 * 3 = 480 already is one, so the stride
    // needs no rounding. A width that is not a multiple of 4 would need it.
    const std::size_t stride = 160 * 3;
    EXPECT_EQ(mtMemorySize(memory), sizeof header + stride * 120);

    SendMessage(hwnd_, WM_KEYDOWN, VK_HOME, 0);
    int differing = 0;
    for (int y = 0; y < 120; y += 3) {
        for (int x = 0; x < 160; x += 3) {
            // Row 0 of the DIB is the bottom one, so screen row y lies at row 119 - y. The bytes
            // run blue, green, red, hence p[2], p[1], p[0] for RGB.
            const std::uint8_t* p = bytes + sizeof header + std::size_t(119 - y) * stride + x * 3;
            differing += RGB(p[2], p[1], p[0]) != Pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    const std::uint8_t* ball = bytes + sizeof header + std::size_t(119 - 20) * stride + 80 * 3;
    EXPECT_TRUE(IsBallRed(RGB(ball[2], ball[1], ball[0])));
    mtFreeMemory(memory);
    // The handle is stale from here on, and bytes with it: both calls must refuse it rather than
    // reach the freed block.
    EXPECT_EQ(mtLockMemory(memory), nullptr);
    EXPECT_EQ(mtMemorySize(memory), 0u);
}

TEST_F(MoviePosterTest, StaleOrMissingPicturesGiveNoDib) {
    EXPECT_EQ(mtGetMoviePosterPicture(nullptr), nullptr);
    EXPECT_EQ(mtPictureToDIB(nullptr), nullptr);
    MTMovie movie = OpenBuiltMovie();
    MTPicture picture = mtGetMoviePosterPicture(movie);
    mtDisposePicture(picture);
    EXPECT_EQ(mtPictureToDIB(picture), nullptr);
    mtDisposePicture(picture);  // twice is harmless
}

}  // namespace
}  // namespace movietest
