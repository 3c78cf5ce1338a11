// Wave images for the sound tests: a RIFF WAVE file in memory, with its chunks adjustable so
// that malformed images can be made.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wavetest {

struct WaveLayout {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 22050;
    std::uint16_t bitsPerSample = 8;
    std::uint32_t dataBytes = 44100;  // two seconds at 22050 bytes per second
    // Overrides for malformed images (0: the consistent value).
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint32_t fmtSize = 16;
    bool withFmt = true;
    bool withData = true;
    std::string form = "WAVE";
    std::string extraChunkBeforeData;  // id of a chunk of 6 bytes put before "data"
};

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(std::uint8_t(v >> (8 * i)));
    }
}
inline void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
inline void PutId(std::vector<std::uint8_t>& out, const std::string& id) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(i < int(id.size()) ? std::uint8_t(id[i]) : ' ');
    }
}
inline void Set32(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        image[at + i] = std::uint8_t(v >> (8 * i));
    }
}

// Samples count up from 0 (mod 256), so that where playback starts can be seen.
inline std::vector<std::uint8_t> MakeWave(const WaveLayout& s = {}) {
    const std::uint16_t block =
        s.blockAlign ? s.blockAlign : std::uint16_t(s.channels * (s.bitsPerSample / 8));
    const std::uint32_t avg = s.avgBytesPerSec ? s.avgBytesPerSec : s.samplesPerSec * block;
    std::vector<std::uint8_t> body;
    PutId(body, s.form);
    if (s.withFmt) {
        PutId(body, "fmt ");
        Put32(body, s.fmtSize);
        std::vector<std::uint8_t> fmt;
        Put16(fmt, s.formatTag);
        Put16(fmt, s.channels);
        Put32(fmt, s.samplesPerSec);
        Put32(fmt, avg);
        Put16(fmt, block);
        Put16(fmt, s.bitsPerSample);
        fmt.resize(s.fmtSize, 0);
        body.insert(body.end(), fmt.begin(), fmt.end());
        if (s.fmtSize % 2) {
            body.push_back(0);
        }
    }
    if (!s.extraChunkBeforeData.empty()) {
        PutId(body, s.extraChunkBeforeData);
        Put32(body, 6);
        body.insert(body.end(), 6, 0xEE);
    }
    if (s.withData) {
        PutId(body, "data");
        Put32(body, s.dataBytes);
        for (std::uint32_t i = 0; i < s.dataBytes; ++i) {
            body.push_back(std::uint8_t(i));
        }
    }
    std::vector<std::uint8_t> image;
    PutId(image, "RIFF");
    Put32(image, std::uint32_t(body.size()));
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

// Offset of a chunk's header in an image made by MakeWave (its id), or npos.
inline std::size_t ChunkAt(const std::vector<std::uint8_t>& image, const char* id) {
    for (std::size_t i = 12; i + 8 <= image.size();) {
        if (std::memcmp(&image[i], id, 4) == 0) {
            return i;
        }
        std::uint32_t size = image[i + 4] | (image[i + 5] << 8) | (image[i + 6] << 16) |
                             (std::uint32_t(image[i + 7]) << 24);
        i += 8 + size + (size & 1);
    }
    return std::string::npos;
}

}  // namespace wavetest
