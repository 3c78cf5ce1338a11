// Starting the movie toolbox: loaded from the start directory and bound by name; without it (or
// with a file that is not it) the start fails and every bound operation reports failure.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "qt_test_fixture.h"

namespace qt_test {
namespace {

namespace fs = std::filesystem;

// Every bound operation on the built movie's handles (or null ones): true when it worked.
struct TOperation {
    const char* name;
    // Returns true also when a failing operation leaves an output that it should have cleared, so
    // false means both an error and clean outputs.
    std::function<bool()> call;
};

// The lambdas capture nothing and read the path through the static variable, which therefore has
// to outlive this call. It is assigned again on each call because a static initializer would run
// just once.
std::vector<TOperation> EveryOperation() {
    static std::string path;
    path = BuiltMovie();
    return {
        {"open movie file",
         [] {
             MTFile file = reinterpret_cast<MTFile>(1);
             MTErr err = MovieToolbox::OpenMovieFile(path.c_str(), &file);
             MovieToolbox::CloseMovieFile(file);
             return err == mtNoErr && file;
         }},
        {"new movie from file",
         [] {
             // Starts non-null on purpose: a failing call must set it to null, otherwise the `||
             // movie` below counts the operation as having worked.
             MTMovie movie = reinterpret_cast<MTMovie>(1);
             return MovieToolbox::NewMovieFromFile(&movie, nullptr) == mtNoErr || movie;
         }},
        {"movie box",
         [] {
             // Filled with ones so that an untouched box is noticed: the failing call has to zero
             // `right` as well as return false.
             RECT box{1, 1, 1, 1};
             return MovieToolbox::GetMovieBox(nullptr, &box) || box.right != 0;
         }},
        {"new controller",
         [] {
             RECT r{0, 0, 10, 10};
             return MovieToolbox::NewMovieController(nullptr, &r, 3, nullptr) != nullptr;
         }},
        {"controller action",
         [] {
             const double rate = 1.0;
             return MovieToolbox::ControllerAction(nullptr, mtActionPlay, &rate) == mtNoErr;
         }},
        {"controller bounds",
         [] {
             RECT b{1, 1, 1, 1};
             return MovieToolbox::GetControllerBounds(nullptr, &b) == mtNoErr || b.right != 0;
         }},
        {"is player message",
         [] { return MovieToolbox::IsPlayerMessage(nullptr, nullptr, WM_PAINT, 0, 0) != 0; }},
        {"preferred rate", [] { return MovieToolbox::GetMoviePreferredRate(nullptr) != 0.0; }},
        {"poster picture", [] { return MovieToolbox::GetMoviePosterPicture(nullptr) != nullptr; }},
        {"picture to DIB", [] { return MovieToolbox::PictureToDIB(nullptr) != nullptr; }},
        {"lock memory", [] { return MovieToolbox::LockMemory(nullptr) != nullptr; }},
        {"memory size", [] { return MovieToolbox::MemorySize(nullptr) != 0; }},
        {"movie time", [] { return MovieToolbox::GetMovieTime(nullptr) != -1; }},
        {"disposals",
         [] {
             // These return nothing that could be checked. The entry proves that they can be
             // called with null handles, and its constant false fits what
             // ExpectEveryOperationFails wants.
             MovieToolbox::SetMovieActive(nullptr, true);
             MovieToolbox::DisposePicture(nullptr);
             MovieToolbox::FreeMemory(nullptr);
             MovieToolbox::DisposeMovieController(nullptr);
             MovieToolbox::DisposeMovie(nullptr);
             return false;
         }},
    };
}

void ExpectEveryOperationFails() {
    for (const TOperation& op : EveryOperation()) {
        EXPECT_FALSE(op.call()) << op.name;
    }
}

class QTToolboxTest : public TQTFixture {
  protected:
    // A start directory of its own with `library` as the toolbox's file (none when empty).
    void UseStartDir(const fs::path& library) {
        // SetUp has already started the toolbox, and a second start keeps the first, so without
        // this StartMovieToolbox would succeed whatever the new directory holds.
        EndMovieToolbox();
        // On a later call emplace destroys the previous directory before making the next, so no
        // library is carried over from one case to another.
        dir_.emplace("qt-toolbox");
        if (!library.empty()) {
            // Copied under the toolbox's own file name, so the start finds the file and has to
            // reject it for its content.
            fs::copy_file(library, dir_->Path(kMovieToolboxLibrary));
        }
        TEnvironment::startPath = dir_->Path().string() + "/";
    }
    // The base goes first: it ends the toolbox and restores the start path while the directory
    // still exists, and then the directory can go.
    void TearDown() override {
        TQTFixture::TearDown();
        dir_.reset();
    }
    std::optional<lab_testing::TempDir> dir_;
};

TEST_F(QTToolboxTest, StartedFromTheStartDirectoryItOpensMovies) {
    EXPECT_TRUE(MovieToolboxStarted());
    EXPECT_TRUE(StartMovieToolbox());  // a second start keeps the first
    MTFile file = nullptr;
    ASSERT_EQ(MovieToolbox::OpenMovieFile(BuiltMovie().c_str(), &file), mtNoErr);
    MTMovie movie = nullptr;
    ASSERT_EQ(MovieToolbox::NewMovieFromFile(&movie, file), mtNoErr);
    // The file is closed before the movie is used, so the checks below also show that a movie does
    // not need its file kept open.
    MovieToolbox::CloseMovieFile(file);
    RECT box;
    EXPECT_TRUE(MovieToolbox::GetMovieBox(movie, &box));
    EXPECT_EQ(box.right, 160);
    EXPECT_EQ(MovieToolbox::GetMovieDuration(movie), 3000);
    MovieToolbox::DisposeMovie(movie);
}

TEST_F(QTToolboxTest, AfterTheEndEveryOperationFails) {
    EndMovieToolbox();
    EXPECT_FALSE(MovieToolboxStarted());
    // The first operation is given the path of a real movie, so its failure can come from nothing
    // but the ended toolbox.
    ExpectEveryOperationFails();
    EndMovieToolbox();  // a second end does nothing
    ASSERT_TRUE(StartMovieToolbox());
    // Entry 0 opens the built movie and needs no handle from elsewhere, so it can succeed again
    // after a restart. It must stay first in the table.
    EXPECT_TRUE(EveryOperation()[0].call());
}

TEST_F(QTToolboxTest, StartFailsWithoutTheToolboxInTheStartDirectory) {
    const lab_testing::TempDir scratch("qt-toolbox-junk");
    // Begins with the four magic bytes of an ELF file and then breaks off. The literal is split
    // because `E` is a hexadecimal digit and would otherwise be read as part of the `\x7f` escape.
    const fs::path junk = scratch.Write("junk.so",
                                        "\x7f"
                                        "ELF but nothing else");
    struct Case {
        const char* name;
        fs::path library;
    };
    const Case cases[] = {
        {"no library", fs::path()},
        {"a file that is no library", junk},
        // A real library without the toolbox's operations.
        {"another library", "/usr/lib/x86_64-linux-gnu/libz.so.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes over a library this machine does not have, since copy_file would throw. The empty
        // path must get through, because it stands for the case with no library at all.
        if (!c.library.empty() && !fs::exists(c.library)) {
            continue;
        }
        UseStartDir(c.library);
        EXPECT_FALSE(StartMovieToolbox());
        EXPECT_FALSE(MovieToolboxStarted());
        ExpectEveryOperationFails();
    }
}

}  // namespace
}  // namespace qt_test
