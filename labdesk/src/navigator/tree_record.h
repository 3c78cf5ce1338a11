// TTreeRecord: one 32-byte record of the topic tree file, and the kinds and visibilities of the
// places it makes.
#pragma once

#include <cstddef>
#include <cstdint>

enum TNodeKind : std::int32_t {
    nkSection = 0,
    nkSimulation = 1,
    nkMovie = 2,
    nkSound = 3,
    nkProblem = 4,
    nkExplanation = 5,
    nkLink = 6,
};

enum TNodeVisibility : std::int16_t {
    nvShown = 0,   // listed and expandable
    nvHidden = 1,  // listed only when the navigator shows all
    nvClosed = 2,  // listed, but neither marked nor expandable unless the navigator shows all
};

struct TTreeRecord {
    static constexpr std::size_t kSize = 32;

    std::int32_t kind = 0;
    std::int32_t id = 0;
    std::int32_t parentId = 0;
    std::int32_t visibility = 0;  // low 16 bits
    std::int32_t iconId = 0;      // 0: the kind's default picture; else low 16 bits
    std::int32_t nameId = 0;      // 0: the kind's default name; else low 16 bits
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;

    // The record in the 32 little-endian bytes at `data`.
    static TTreeRecord FromBytes(const std::uint8_t* data) {
        auto at = [data](std::size_t offset) {
            return std::int32_t(std::uint32_t(data[offset]) | std::uint32_t(data[offset + 1]) << 8 |
                                std::uint32_t(data[offset + 2]) << 16 |
                                std::uint32_t(data[offset + 3]) << 24);
        };
        TTreeRecord r;
        r.kind = at(0);
        r.id = at(4);
        r.parentId = at(8);
        r.visibility = at(12);
        r.iconId = at(16);
        r.nameId = at(20);
        r.param1 = at(24);
        r.param2 = at(28);
        return r;
    }
};
