// Fuzzes opening a movie file and showing frames across it: any input is an error code or a
// movie, never a crash or a hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "lab_testing/temp_dir.h"
#include "movietoolbox/movies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lab_testing::TempDir dir("movie_open_fuzz");
    static const std::string path = dir.Path("fuzz.mov").string();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    mtInitialize();
    mtEnterMovies();
    MTFile file = nullptr;
    if (mtOpenMovieFile(path.c_str(), &file, mtReadPermission) == mtNoErr) {
        MTMovie movie = nullptr;
        if (mtNewMovieFromFile(&movie, file) == mtNoErr) {
            MTPicture poster = mtGetMoviePosterPicture(movie);
            mtFreeMemory(mtPictureToDIB(poster));
            mtDisposePicture(poster);
            mtDisposeMovie(movie);
        }
        mtCloseMovieFile(file);
    }
    mtExitMovies();
    return 0;
}
