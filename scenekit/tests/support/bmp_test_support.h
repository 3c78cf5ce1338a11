// Pictures for the tests of pictures, sprites and drawing helpers: bitmaps written and read as
// rows of characters, one character a pixel, and a resource table of test bitmaps registered in
// the test program's own module.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "platform/gdi_access.h"
#include "platform/resource_table.h"
#include "win/windows.h"

namespace bmptest {

using TRows = std::vector<std::string>;

// '.' black, 'W' white, 'R' red, 'G' green, 'B' blue, 'M' magenta, 'Y' yellow, 'g' light grey
// (192), 'm' grey (128), 'd' dark grey (64).
inline const std::map<char, TColor>& Palette() {
    static const std::map<char, TColor> palette = {
        {'.', TColor(0, 0, 0)},     {'W', TColor(255, 255, 255)}, {'R', TColor(255, 0, 0)},
        {'G', TColor(0, 255, 0)},   {'B', TColor(0, 0, 255)},     {'M', TColor(255, 0, 255)},
        {'Y', TColor(255, 255, 0)}, {'g', TColor(192, 192, 192)}, {'m', TColor(128, 128, 128)},
        {'d', TColor(64, 64, 64)}};
    return palette;
}

inline char CharOf(COLORREF c) {
    for (const auto& [ch, colour] : Palette()) {
        if (colour.GetValue() == c) {
            return ch;
        }
    }
    return '?';
}

// A colour bitmap with the pixels of the rows.
inline std::unique_ptr<TBitmap> MakePicture(const TRows& rows) {
    const int h = int(rows.size());
    const int w = h ? int(rows[0].size()) : 0;
    auto bitmap = MakeBitmap(TSize(w, h), 0);
    TMemoryDCx dc(bitmap.get(), TPoint(0, 0));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            dc.SetPixel(x, y, Palette().at(rows[y][x]));
        }
    }
    return bitmap;
}

// The pixels of a bitmap as rows; '?' for a colour outside the palette.
inline TRows ReadPicture(HBITMAP bitmap) {
    const platform::BitmapView view = platform::BitmapPixels(bitmap);
    TRows rows;
    for (int y = 0; y < view.height; ++y) {
        std::string row;
        for (int x = 0; x < view.width; ++x) {
            const std::uint32_t v = view.At(x, y);  // 0x00RRGGBB
            row += CharOf(RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v)));
        }
        rows.push_back(row);
    }
    return rows;
}

// A part of a bitmap as rows.
inline TRows ReadPicture(HBITMAP bitmap, const TRect& part) {
    TRows rows;
    for (int y = part.top; y < part.bottom; ++y) {
        std::string row;
        for (int x = part.left; x < part.right; ++x) {
            row += CharOf(platform::BitmapPixel(bitmap, x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

// The packed DIB of a resource: 24 bits per pixel, or 1 bit with a black and white colour
// table (white where the row has 'W') when mono.
inline std::vector<unsigned char> PackDib(const TRows& rows, bool mono) {
    const int h = int(rows.size());
    const int w = int(rows[0].size());
    const int bits = mono ? 1 : 24;
    const int stride = ((w * bits + 31) / 32) * 4;
    std::vector<unsigned char> out(40 + (mono ? 8 : 0) + std::size_t(stride) * h, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    put32(0, 40);
    put32(4, std::uint32_t(w));
    put32(8, std::uint32_t(h));
    out[12] = 1;
    out[14] = static_cast<unsigned char>(bits);
    std::size_t pixels = 40;
    if (mono) {
        put32(40, 0x000000);
        put32(44, 0xFFFFFF);
        pixels = 48;
    }
    for (int y = 0; y < h; ++y) {
        unsigned char* row = &out[pixels + std::size_t(h - 1 - y) * stride];
        for (int x = 0; x < w; ++x) {
            const TColor c = Palette().at(rows[y][x]);
            if (mono) {
                if (rows[y][x] == 'W') {
                    row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
                }
            } else {
                row[3 * x] = c.Blue();
                row[3 * x + 1] = c.Green();
                row[3 * x + 2] = c.Red();
            }
        }
    }
    return out;
}

// Bitmap resources in the test program's module for as long as the object lives.
class TTestBitmaps {
  public:
    struct TEntry {
        int id;
        TRows rows;
        bool mono;
    };
    explicit TTestBitmaps(const std::vector<TEntry>& entries) {
        for (const TEntry& e : entries) {
            data_.push_back(PackDib(e.rows, e.mono));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            table_entries_.push_back({nullptr, 2, nullptr, std::uint16_t(entries[i].id),
                                      data_[i].data(), std::uint32_t(data_[i].size())});
        }
        table_ = {platform::resources::kResourceTableFormat, table_entries_.data(),
                  std::uint32_t(table_entries_.size())};
        platform::resources::RegisterResourceTable(&anchor, &table_);
    }
    ~TTestBitmaps() { platform::resources::UnregisterResourceTable(&table_); }
    TTestBitmaps(const TTestBitmaps&) = delete;
    TTestBitmaps& operator=(const TTestBitmaps&) = delete;

    static HINSTANCE Instance() { return GetModuleHandle(nullptr); }

  private:
    static inline int anchor = 0;
    std::vector<std::vector<unsigned char>> data_;
    std::vector<platform::resources::ResourceEntry> table_entries_;
    platform::resources::ResourceTable table_{};
};

}  // namespace bmptest
