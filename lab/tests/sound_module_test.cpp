// The built sound module read back as the manager reads it: every sound node of the built topic
// tree finds a PCM wave resource in the module its data-list key names.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "mmsystem/mmsystem.h"
#include "win/winresource.h"

namespace {

// Reads the built data list and topic tree straight from their fixed-size records and joins them
// by key, so that each sound node is paired with the file name of its module. BuiltSoundNodes does
// the join, ParseWave turns a locked resource into plain facts, and the first test compares those
// facts with the accepted format. Both tests need the built files in the directory named by
// LAB_OUTPUT_DIR, or in the working directory when it is unset.
constexpr int kSoundType = 2300;

std::string OutputDir() {
    const char* dir = std::getenv("LAB_OUTPUT_DIR");
    return dir ? std::string(dir) + "/" : std::string();
}

// A file that cannot be opened gives an empty vector, so a missing tree shows up later as too few
// nodes.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts a little-endian number together from its highest byte down: 2C 01 00 00 gives 300. There is
// no bounds check, so offset + 3 must lie inside the data; the record loops below see to that.
std::int32_t Int32At(const std::vector<std::uint8_t>& data, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | data[offset + i];
    }
    return static_cast<std::int32_t>(v);
}

struct TSoundNode {
    std::string moduleFile;
    int soundId;
};

// The sound nodes of the built tree with the module files their keys name.
std::vector<TSoundNode> BuiltSoundNodes() {
    const auto list = ReadFile(OutputDir() + "labdesk.dfl");
    std::map<std::int32_t, std::string> files;
    // A record is a 4-byte key and a 128-byte name. An incomplete record at the end is skipped:
    // 300 bytes give two records and leave 36 unread.
    for (std::size_t at = 0; at + 132 <= list.size(); at += 132) {
        const char* name = reinterpret_cast<const char*>(&list[at + 4]);
        // strnlen stops at 128 because a name that fills its field has no terminator. A repeated
        // key takes the later name.
        files[Int32At(list, at)] = std::string(name, strnlen(name, 128));
    }
    const auto tree = ReadFile(OutputDir() + "labdesk.hrh");
    std::vector<TSoundNode> nodes;
    for (std::size_t at = 0; at + 32 <= tree.size(); at += 32) {
        if (Int32At(tree, at) == 3) {
            // A key absent from the list yields an empty name instead of dropping the node, so the
            // test still visits it.
            nodes.push_back({files[Int32At(tree, at + 24)], Int32At(tree, at + 28)});
        }
    }
    return nodes;
}

struct TWaveFacts {
    bool parsed = false;
    WORD tag = 0, channels = 0, bits = 0;
    DWORD rate = 0, bytesPerSecond = 0;
    LONG dataSize = 0;
};

// Parses a wave image in memory the way the wave player does.
TWaveFacts ParseWave(const void* data, DWORD size) {
    TWaveFacts facts;
    MMIOINFO info{};
    // The memory file reads the caller's bytes in place, so they must stay valid until mmioClose.
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = static_cast<HPSTR>(const_cast<void*>(data));
    info.cchBuffer = static_cast<LONG>(size);
    HMMIO file = mmioOpen(nullptr, &info, MMIO_READ);
    if (!file) {
        return facts;
    }
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    std::uint8_t format[16] = {};
    // The RIFF chunk comes first because it is the parent that bounds both later searches.
    if (mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) == 0 &&
        mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) == 0 &&
        mmioRead(file, reinterpret_cast<HPSTR>(format), 16) == 16) {
        std::memcpy(&facts.tag, format, 2);
        std::memcpy(&facts.channels, format + 2, 2);
        std::memcpy(&facts.rate, format + 4, 4);
        std::memcpy(&facts.bytesPerSecond, format + 8, 4);
        std::memcpy(&facts.bits, format + 14, 2);
        // Leaves the format chunk at its end, so the search for the data chunk starts at a chunk
        // header even if the format is longer than the 16 bytes read.
        mmioAscend(file, &chunk, 0);
        MMCKINFO dataChunk{};
        dataChunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
        if (mmioDescend(file, &dataChunk, &riff, MMIO_FINDCHUNK) == 0) {
            facts.dataSize = static_cast<LONG>(dataChunk.cksize);
            facts.parsed = true;
        }
    }
    mmioClose(file, 0);
    return facts;
}

TEST(SoundModule, EverySoundNodeFindsAPcmWaveInItsModule) {
    const auto nodes = BuiltSoundNodes();
    ASSERT_GE(nodes.size(), 2u) << "the built tree has too few sound nodes";
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.moduleFile + " #" + std::to_string(node.soundId));
        HINSTANCE module = LoadLibrary((OutputDir() + node.moduleFile).c_str());
        // Values below 32 are LoadLibrary's error codes, not handles.
        ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
        HRSRC res =
            FindResource(module, MAKEINTRESOURCE(node.soundId), MAKEINTRESOURCE(kSoundType));
        ASSERT_NE(res, nullptr);
        HGLOBAL loaded = LoadResource(module, res);
        const void* bytes = LockResource(loaded);
        ASSERT_NE(bytes, nullptr);
        const TWaveFacts facts = ParseWave(bytes, SizeofResource(module, res));
        ASSERT_TRUE(facts.parsed);
        EXPECT_EQ(facts.tag, 1);
        EXPECT_EQ(facts.channels, 1);
        EXPECT_TRUE(facts.rate == 11025 || facts.rate == 22050) << facts.rate;
        EXPECT_TRUE(facts.bits == 8 || facts.bits == 16) << facts.bits;
        // Holds for one channel only, as checked above: 22050 * 16 / 8 = 44100.
        EXPECT_EQ(facts.bytesPerSecond, facts.rate * facts.bits / 8);
        // Long enough to be heard once the player has skipped its first 4 bytes.
        EXPECT_GT((facts.dataSize - 4) * 1000 / LONG(facts.bytesPerSecond), 30);
        FreeResource(loaded);
        FreeLibrary(module);
    }
}

TEST(SoundModule, HoldsNoSoundUnderAnUnusedId) {
    const auto nodes = BuiltSoundNodes();
    // Stops the test before front() would be called on an empty vector.
    ASSERT_FALSE(nodes.empty());
    HINSTANCE module = LoadLibrary((OutputDir() + nodes.front().moduleFile).c_str());
    ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(999), MAKEINTRESOURCE(kSoundType)), nullptr);
    FreeLibrary(module);
}

}  // namespace
