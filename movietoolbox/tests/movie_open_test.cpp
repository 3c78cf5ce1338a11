// Opening movies: the built movie's box, rate and length; files that are no movies; the
// toolbox before it is started; stale handles.
#include <gtest/gtest.h>

#include <link.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "movie_fixture.h"

namespace movietest {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector and no error, so callers that need content
// must check the size.
std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MovieOpenTest : public MovieFixture {
  protected:
    // Puts the bytes in the test's temporary directory and returns the path in the form
    // mtOpenMovieFile takes.
    std::string Write(const std::string& name, const std::vector<char>& bytes) {
        return dir_.Write(name, bytes).string();
    }

    lab_testing::TempDir dir_{"movietoolbox"};
};

TEST_F(MovieOpenTest, BuiltMovieReportsItsBoxRateAndLength) {
    MTMovie movie = OpenBuiltMovie();
    ASSERT_NE(movie, nullptr);
    // Starts with values that are all wrong, so the zeros checked below can only come from the
    // call.
    RECT box{1, 2, 3, 4};
    EXPECT_TRUE(mtGetMovieBox(movie, &box));
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 160);
    EXPECT_EQ(box.bottom, 120);
    EXPECT_DOUBLE_EQ(mtGetMoviePreferredRate(movie), 1.0);
    EXPECT_EQ(mtGetMovieDuration(movie), 3000);
    EXPECT_EQ(mtGetMovieTime(movie), 0);
}

TEST_F(MovieOpenTest, FileMayBeClosedBeforeOrAfterTheMovieIsMade) {
    MTFile file = nullptr;
    ASSERT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, mtReadPermission), mtNoErr);
    MTMovie first = nullptr;
    MTMovie second = nullptr;
    ASSERT_EQ(mtNewMovieFromFile(&first, file), mtNoErr);
    ASSERT_EQ(mtNewMovieFromFile(&second, file), mtNoErr);  // the file opened again
    EXPECT_NE(first, second);
    mtCloseMovieFile(file);
    MTMovie third = nullptr;
    // The closed handle is stale and makes no more movies, while the second movie, which owns its
    // source, still answers below.
    EXPECT_EQ(mtNewMovieFromFile(&third, file), mtErrBadArgument);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(mtGetMovieDuration(second), 3000);
}

TEST_F(MovieOpenTest, NamesAreMatchedAsTheSystemWritesThem) {
    std::string path = BuiltMovie();
    // Eight is the length of FALL.MOV. Only the case of the name changes, so the open succeeds
    // through path rules that ignore case.
    std::string lower = path.substr(0, path.size() - 8) + "fall.mov";
    MTFile file = nullptr;
    EXPECT_EQ(mtOpenMovieFile(lower.c_str(), &file, mtReadPermission), mtNoErr);
    mtCloseMovieFile(file);
}

TEST_F(MovieOpenTest, FilesThatAreNoMoviesFailCleanly) {
    const std::vector<char> movie = ReadAll(BuiltMovie());
    // Guards the slices below: the 64-byte head must exist, and half the file must be a real piece
    // of a movie.
    ASSERT_GT(movie.size(), 4096u);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::vector<char> noise(20000);
    for (char& c : noise) {
        c = char(random());
    }
    // A container header and then noise.
    std::vector<char> headed(movie.begin(), movie.begin() + 64);
    headed.insert(headed.end(), noise.begin(), noise.end());
    // The index stands at the end of the file, so cutting it in half loses the index even though
    // the pictures before the cut are intact.
    const std::vector<char> half(movie.begin(), movie.begin() + std::ptrdiff_t(movie.size() / 2));
    const std::string text = "this is not a movie\r\n";
    // The length is given because the literal holds zero bytes: without it the string would end
    // after the fifth character. Four groups of four bytes make 16.
    const std::string riff = std::string("RIFF\x10\0\0\0AVI LIST", 16);

    struct Case {
        const char* name;
        std::string path;
        MTErr expected;
    };
    const Case cases[] = {
        {"missing", dir_.Path("none.mov").string(), mtErrFileNotFound},
        {"empty name", "", mtErrFileNotFound},
        {"directory", dir_.Path().string(), mtErrFileNotFound},
        {"zero bytes", Write("zero.mov", {}), mtErrNotAMovie},
        {"noise", Write("noise.mov", noise), mtErrNotAMovie},
        {"header then noise", Write("headed.mov", headed), mtErrNotAMovie},
        {"first half of the movie", Write("half.mov", half), mtErrNotAMovie},
        {"text", Write("text.mov", std::vector<char>(text.begin(), text.end())), mtErrNotAMovie},
        {"short avi header", Write("riff.avi", std::vector<char>(riff.begin(), riff.end())),
         mtErrNotAMovie},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-null start value shows that the failing call itself clears the handle.
        MTFile file = reinterpret_cast<MTFile>(1);
        EXPECT_EQ(mtOpenMovieFile(c.path.c_str(), &file, mtReadPermission), c.expected);
        EXPECT_EQ(file, nullptr);
    }
}

TEST_F(MovieOpenTest, DamagedPicturesStillPlayToTheEnd) {
    // Noise over the middle of the file, where the pictures are; the index at the end is kept.
    std::vector<char> movie = ReadAll(BuiltMovie());
    std::mt19937 random(99);
    // Replaces every seventh byte from one fifth to one half of the file. For 100000 bytes that is
    // 4286 bytes between 20000 and 50000, so the head and the tail stay whole and the file still
    // opens.
    for (std::size_t i = movie.size() / 5; i < movie.size() / 2; i += 7) {
        movie[i] = char(random());
    }
    const std::string path = Write("damaged.mov", movie);
    MTFile file = nullptr;
    ASSERT_EQ(mtOpenMovieFile(path.c_str(), &file, mtReadPermission), mtNoErr);
    MTMovie damaged = nullptr;
    ASSERT_EQ(mtNewMovieFromFile(&damaged, file), mtNoErr);
    mtCloseMovieFile(file);
    MTController controller = ShowMovie(damaged);
    Play(controller, 1.0);
    // Longer than the 3000 ms movie, so a decoder stuck on a damaged frame would show as a time
    // short of the end or a rate still running.
    platform::harness::AdvanceTime(3200);
    EXPECT_EQ(mtGetMovieTime(damaged), 3000);
    EXPECT_EQ(mtGetControllerRate(controller), 0.0);
    // Jumps back and forth over the damage.
    for (int key : {VK_HOME, VK_RIGHT, VK_END, VK_LEFT, VK_HOME}) {
        EXPECT_NE(mtIsPlayerMessage(controller, hwnd_, WM_KEYDOWN, WPARAM(key), 0), 0);
    }
    // Home was the last key sent, so the jumps over the damage must end at the start.
    EXPECT_EQ(mtGetMovieTime(damaged), 0);
}

TEST_F(MovieOpenTest, BadArgumentsAndStaleHandlesAreRefused) {
    MTFile file = nullptr;
    EXPECT_EQ(mtOpenMovieFile(nullptr, &file, mtReadPermission), mtErrBadArgument);
    EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), nullptr, mtReadPermission), mtErrBadArgument);
    EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, 0), mtErrBadArgument);

    MTMovie movie = OpenBuiltMovie();
    MTController controller = ShowMovie(movie);
    EXPECT_EQ(mtNewMovieController(movie, nullptr, 3, hwnd_), nullptr);
    RECT box{0, 0, 160, 120};
    // The rectangle and window are good here, so the existing controller is the sole reason for
    // the refusal.
    EXPECT_EQ(mtNewMovieController(movie, &box, 3, hwnd_), nullptr);  // one controller a movie
    EXPECT_EQ(mtControllerAction(controller, mtActionPlay, nullptr), mtErrBadArgument);
    // A non-null parameter is passed so that the unknown action, not a missing argument, decides
    // the error.
    EXPECT_EQ(mtControllerAction(controller, 3, &box), mtErrBadAction);

    // Disposing of the movie takes its controller with it; both handles are then stale.
    mtDisposeMovie(movie);
    // The rate is valid, which leaves the stale handle as the only bad argument.
    double rate = 1.0;
    EXPECT_EQ(mtControllerAction(controller, mtActionPlay, &rate), mtErrBadArgument);
    EXPECT_EQ(mtIsPlayerMessage(controller, hwnd_, WM_PAINT, 0, 0), 0);
    RECT bounds{1, 1, 1, 1};
    EXPECT_EQ(mtGetControllerBounds(controller, &bounds), mtErrBadArgument);
    // The bounds are zeroed even though the call fails, so a caller never reads its old values as
    // an answer.
    EXPECT_EQ(bounds.right, 0);
    EXPECT_FALSE(mtGetMovieBox(movie, &box));
    EXPECT_EQ(mtGetMoviePosterPicture(movie), nullptr);
    // Disposing of either handle a second time must do nothing.
    mtDisposeMovieController(controller);
    mtDisposeMovie(movie);
    // Until here the window went on offering its messages to the stale controller. The link is cut
    // before the queue is pumped.
    WindowController() = nullptr;
    platform::harness::PumpUntilIdle();
}

TEST_F(MovieOpenTest, NothingWorksUntilStartedOrAfterExit) {
    MTMovie movie = OpenBuiltMovie();
    mtExitMovies();  // releases the movie
    MTFile file = reinterpret_cast<MTFile>(1);
    EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, mtReadPermission), mtErrNotInitialized);
    EXPECT_EQ(file, nullptr);
    // Queries with no error code to return use their own failure values: -1 for the duration and
    // 0.0 for the rate.
    EXPECT_EQ(mtGetMovieDuration(movie), -1);
    EXPECT_EQ(mtGetMoviePreferredRate(movie), 0.0);

    mtTerminate();
    EXPECT_EQ(mtEnterMovies(), mtErrNotInitialized);  // initialise comes first
    ASSERT_EQ(mtInitialize(), mtNoErr);
    // Initialised but not entered is still not ready, since Ready() needs both flags.
    EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, mtReadPermission), mtErrNotInitialized);
    ASSERT_EQ(mtEnterMovies(), mtNoErr);
    // The handle is left open on purpose of brevity; TearDown's mtExitMovies releases it.
    EXPECT_EQ(mtOpenMovieFile(BuiltMovie().c_str(), &file, mtReadPermission), mtNoErr);
}

// FFmpeg's libraries come in with the first movie opened, not with the toolbox's start, and go
// a while after the last movie is gone. Checked in a fresh run of this test alone, as other tests
// have opened movies already.
bool Mapped(const char* part) {
    struct Search {
        const char* part;
        bool found;
    } search{part, false};
    // Walks the objects mapped into the process at this moment. The callback returns 0 to keep the
    // walk going, and a name matches on any part, so a version suffix does not matter.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            s->found = s->found || (info->dlpi_name && std::strstr(info->dlpi_name, s->part));
            return 0;
        },
        &search);
    return search.found;
}

TEST_F(MovieOpenTest, TheDecoderIsLoadedOnlyWhileMoviesAreOpen) {
    // This style starts the test program afresh for the child and runs only this test in it. The
    // fixture's SetUp runs there too, so step 1 also shows that starting the toolbox maps no
    // decoder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: check keeps the first step that failed, so failures
    // at 3 and 5 exit with 3, and 0 means all held. After the last movie is disposed of, the
    // decoder must still be mapped 1000 ms later and be gone after 6000 ms, so the unloading delay
    // must lie between the two. The last step shows that unloading does not prevent a later load.
    EXPECT_EXIT(
        {
            namespace h = platform::harness;
            auto loaded = [] { return Mapped("libmoviedecoder") && Mapped("libavcodec"); };
            int failed = 0;
            auto check = [&failed](bool ok, int step) { failed = failed ? failed : ok ? 0 : step; };
            check(!Mapped("libmoviedecoder") && !Mapped("libavcodec"), 1);
            MTMovie movie = OpenBuiltMovie();
            check(movie && loaded(), 2);
            mtDisposeMovie(movie);
            h::AdvanceTime(1000);
            check(loaded(), 3);  // a movie opened soon after finds it loaded
            movie = OpenBuiltMovie();
            mtDisposeMovie(movie);
            h::AdvanceTime(6000);
            check(!Mapped("libmoviedecoder"), 4);
            movie = OpenBuiltMovie();  // loaded again
            check(movie && loaded() && mtGetMovieDuration(movie) == 3000, 5);
            std::exit(failed);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace movietest
