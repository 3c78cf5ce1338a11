// MovieSource: the picture track of a movie file, decoded on demand. Frames come out as 32-bit
// pixels (blue, green, red, unused), rows top down, at the track's declared size. The decoder
// lives in a library of its own (libmoviedecoder.so beside the toolbox, over FFmpeg's libraries)
// that is loaded when the first movie is opened, so that a program that shows no movie never
// maps FFmpeg.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "movietoolbox/movies.h"

namespace movietoolbox {

class MovieSource {
  public:
    // The largest picture side accepted.
    static constexpr int kMaxSide = 4096;

    // Opens the file (the platform's path rules) and decodes its first frame. mtErrFileNotFound
    // for a missing or unreadable file, mtErrNotAMovie when no picture can be decoded from it
    // (or the decoder library cannot be loaded: said once on standard error).
    static MTErr Open(const std::string& path, std::unique_ptr<MovieSource>& source);
    virtual ~MovieSource() = default;
    MovieSource(const MovieSource&) = delete;
    MovieSource& operator=(const MovieSource&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Milliseconds; the end of the last frame.
    long Duration() const { return duration_; }
    long FrameDuration() const { return frameDuration_; }

    // The frame shown at time t (clamped to the movie): the last one that starts at or before t.
    // Null when nothing could be decoded; *start receives the frame's start time.
    virtual const std::vector<std::uint32_t>* FrameAt(long t, long* start = nullptr) = 0;

  protected:
    MovieSource() = default;

    int width_ = 0;
    int height_ = 0;
    long duration_ = 0;
    long frameDuration_ = 40;
};

// The decoder library's entry, found by this name.
using OpenMovieSourceFn = MTErr (*)(const std::string& path, std::unique_ptr<MovieSource>& source);
inline constexpr const char* kMovieDecoderLibrary = "libmoviedecoder.so";
inline constexpr const char* kOpenMovieSourceEntry = "MovieDecoderOpen";

}  // namespace movietoolbox
