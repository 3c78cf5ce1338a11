// Resources for the picture object tests: bitmaps written as rows of characters (see
// bmp_test_support.h) and animation descriptors (custom type 2100), registered in the test
// program's module for as long as the object lives.
#pragma once

#include <cstdint>
#include <vector>

#include "bmp_test_support.h"

namespace animtest {

using bmptest::TRows;

inline constexpr std::uint16_t kAnimationType = 2100;

// The little-endian descriptor: type, two words not read, frames; cut to size bytes.
inline std::vector<unsigned char> Descriptor(int type, int frames, std::size_t size = 8) {
    std::vector<unsigned char> d = {
        static_cast<unsigned char>(type),   static_cast<unsigned char>(type >> 8),  0, 0, 0, 0,
        static_cast<unsigned char>(frames), static_cast<unsigned char>(frames >> 8)};
    d.resize(size, 0xAB);
    return d;
}

class TResources {
  public:
    struct TBitmapEntry {
        int id;
        TRows rows;
        bool mono;
    };
    struct TDescriptorEntry {
        int id;
        std::vector<unsigned char> bytes;
    };

    TResources(const std::vector<TBitmapEntry>& bitmaps,
               const std::vector<TDescriptorEntry>& descriptors) {
        for (const TBitmapEntry& b : bitmaps) {
            data.push_back(bmptest::PackDib(b.rows, b.mono));
            entries.push_back({nullptr, 2, nullptr, std::uint16_t(b.id), nullptr, 0});
        }
        for (const TDescriptorEntry& d : descriptors) {
            data.push_back(d.bytes);
            entries.push_back({nullptr, kAnimationType, nullptr, std::uint16_t(d.id), nullptr, 0});
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i].data = data[i].data();
            entries[i].size = std::uint32_t(data[i].size());
        }
        table = {platform::resources::kResourceTableFormat, entries.data(),
                 std::uint32_t(entries.size())};
        platform::resources::RegisterResourceTable(&anchor, &table);
    }
    ~TResources() { platform::resources::UnregisterResourceTable(&table); }
    TResources(const TResources&) = delete;
    TResources& operator=(const TResources&) = delete;

  private:
    static inline int anchor = 0;
    std::vector<std::vector<unsigned char>> data;
    std::vector<platform::resources::ResourceEntry> entries;
    platform::resources::ResourceTable table{};
};

}  // namespace animtest
