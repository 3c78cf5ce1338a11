// The records behind the toolbox's file, movie, picture and memory handles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "movie_source.h"

struct MTControllerRecord;

struct MTFileRecord {
    std::string path;
    // The source opened to check the file, handed to the first movie made from it.
    std::unique_ptr<movietoolbox::MovieSource> source;
};

struct MTMovieRecord {
    std::unique_ptr<movietoolbox::MovieSource> source;
    bool active = false;
    double time = 0.0;  // milliseconds
    MTControllerRecord* controller = nullptr;

    double PreferredRate() const { return 1.0; }
    long Duration() const { return source->Duration(); }
};

struct MTPictureRecord {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // blue, green, red, unused; rows top down
};

struct MTMemoryRecord {
    std::vector<std::uint8_t> bytes;
};
