// The poster frame of a movie.
#include "qt_poster.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "movie_toolbox.h"

namespace {

// A copy of packed DIB bytes; null when they do not make a bitmap.
std::unique_ptr<TDib> DibFromPacked(const void* data, std::size_t size) {
    std::vector<std::uint8_t> parsed;
    if (!TDib::Parse(data, size, parsed)) {
        return nullptr;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, parsed.data(), sizeof header);
    try {
        const int height = std::abs(int(header.biHeight));
        auto dib = std::make_unique<TDib>(int(header.biWidth), height, int(header.biBitCount));
        const std::size_t colors = std::min<std::size_t>(header.biClrUsed, dib->NumColors());
        const std::uint8_t* source = parsed.data() + sizeof header;
        std::memcpy(dib->GetColors(), source, colors * sizeof(RGBQUAD));
        source += std::size_t(header.biClrUsed) * sizeof(RGBQUAD);
        const std::size_t stride = dib->BitsSize() / std::size_t(height);
        auto* bits = static_cast<std::uint8_t*>(dib->GetBits());
        for (int row = 0; row < height; ++row) {
            // The copy is bottom up; a top-down source is turned over.
            const int from = header.biHeight < 0 ? height - 1 - row : row;
            std::memcpy(bits + std::size_t(row) * stride, source + std::size_t(from) * stride,
                        stride);
        }
        return dib;
    } catch (const TXGdi&) {
        return nullptr;
    }
}

}  // namespace

TQTPoster::TQTPoster(const char* moviePath) {
    MTFile file = nullptr;
    if (MovieToolbox::OpenMovieFile(moviePath ? moviePath : "", &file) != mtNoErr) {
        return;
    }
    MTMovie movie = nullptr;
    const MTErr err = MovieToolbox::NewMovieFromFile(&movie, file);
    MovieToolbox::CloseMovieFile(file);
    if (err != mtNoErr || !movie) {
        return;
    }
    MTPicture picture = MovieToolbox::GetMoviePosterPicture(movie);
    MTMemory memory = picture ? MovieToolbox::PictureToDIB(picture) : nullptr;
    if (memory) {
        Poster = DibFromPacked(MovieToolbox::LockMemory(memory), MovieToolbox::MemorySize(memory));
        MovieToolbox::FreeMemory(memory);
    }
    // The picture and the movie were only needed for the poster.
    MovieToolbox::DisposePicture(picture);
    MovieToolbox::DisposeMovie(movie);
}

TQTPoster::~TQTPoster() = default;
