// MovieSource: the picture track of a movie file, decoded on demand. Frames come out as 32-bit
// pixels (blue, green, red, unused), rows top down, at the track's declared size.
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
    // for a missing or unreadable file, mtErrNotAMovie when no picture can be decoded from it.
    static MTErr Open(const std::string& path, std::unique_ptr<MovieSource>& source);
    ~MovieSource();
    MovieSource(const MovieSource&) = delete;
    MovieSource& operator=(const MovieSource&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Milliseconds; the end of the last frame.
    long Duration() const { return duration_; }
    long FrameDuration() const { return frameDuration_; }

    // The frame shown at time t (clamped to the movie): the last one that starts at or before t.
    // Null when nothing could be decoded; *start receives the frame's start time.
    const std::vector<std::uint32_t>* FrameAt(long t, long* start = nullptr);

  private:
    struct Decoder;
    explicit MovieSource(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> decoder_;
    int width_ = 0;
    int height_ = 0;
    long duration_ = 0;
    long frameDuration_ = 40;
};

}  // namespace movietoolbox
