// TProblemRecord: the block of a problem node (at least 34 little-endian bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

struct TProblemRecord {
    static constexpr std::size_t kSize = 34;

    std::int32_t kind = 0;  // 0: value problem, the only kind handled
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
    std::int32_t param3 = 0;
    double real1 = 0;
    double real2 = 0;
    std::int16_t param4 = 0;

    // The record of a block; nothing when the block is shorter than kSize.
    static std::optional<TProblemRecord> Parse(const std::uint8_t* data, std::size_t size) {
        if (!data || size < kSize) {
            return std::nullopt;
        }
        auto u32 = [data](std::size_t o) {
            return std::uint32_t(data[o]) | std::uint32_t(data[o + 1]) << 8 |
                   std::uint32_t(data[o + 2]) << 16 | std::uint32_t(data[o + 3]) << 24;
        };
        auto f64 = [&](std::size_t o) {
            std::uint64_t bits = std::uint64_t(u32(o)) | std::uint64_t(u32(o + 4)) << 32;
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        };
        TProblemRecord r;
        r.kind = std::int32_t(u32(0));
        r.param1 = std::int32_t(u32(4));
        r.param2 = std::int32_t(u32(8));
        r.param3 = std::int32_t(u32(12));
        r.real1 = f64(16);
        r.real2 = f64(24);
        r.param4 = std::int16_t(std::uint16_t(data[32] | data[33] << 8));
        return r;
    }
};
