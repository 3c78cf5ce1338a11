// The data list and the block reader of data files.
#include "data_files_list.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "hostlink/environment.h"
#include "platform/paths.h"
#include "win/windows.h"

namespace {

using TReader = std::function<bool(std::uint64_t pos, std::uint8_t* out, std::size_t n)>;

// Loads fixed-size records of key and file name into the associative list, and finds numbered
// blocks inside the files they name. Both the file reader and the memory reader are wrapped as a
// TReader, so FindBlock holds the only copy of the block format. Names are checked twice: SafeName
// judges the text when a record is loaded, and ResolveInStart follows links when the file is used.
// Integers are put together byte by byte, lowest first, whatever the machine's own order.
std::int32_t Int32At(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

// The block `id` through a reader of the data file's bytes.
std::optional<TDataFilesList::TBlock> FindBlock(const TReader& read, std::int32_t id) {
    std::uint8_t word[4];
    if (!read(0, word, 4)) {
        return std::nullopt;
    }
    const std::int32_t count = Int32At(word);
    if (count < 1) {
        return std::nullopt;
    }
    // The directory is searched with a 16-bit signed index.
    const std::int32_t searched = std::min<std::int32_t>(count, INT16_MAX);
    std::uint8_t entry[TDataFilesList::kDirectoryEntrySize];
    bool found = false;
    // The index stops below 32767, so the 16-bit counter cannot overflow; entries beyond that are
    // not found. The first entry with the id wins.
    for (std::int16_t i = 0; i < searched; ++i) {
        if (!read(4 + std::uint64_t(i) * TDataFilesList::kDirectoryEntrySize, entry,
                  sizeof entry)) {
            return std::nullopt;
        }
        if (Int32At(entry) == id) {
            found = true;
            break;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // Read as unsigned, so an offset with its top bit set stays a large positive number.
    const std::uint64_t offset = std::uint32_t(Int32At(entry + 4));
    // Only the low 16 bits of the size count: 0x00010005 means 5 bytes.
    const std::size_t size = std::uint32_t(Int32At(entry + 8)) & 0xFFFFu;
    // Offsets start after the whole directory, hence the full count and not the searched one. With
    // 2 entries and offset 10 the block starts at 4 + 24 + 10 = 38.
    const std::uint64_t start =
        4 + std::uint64_t(count) * TDataFilesList::kDirectoryEntrySize + offset;
    TDataFilesList::TBlock block(size);
    // A block of size 0 is found and comes back as an empty vector, which callers can tell from no
    // block at all.
    if (size != 0 && !read(start, block.data(), size)) {
        return std::nullopt;  // the file ends before the declared size
    }
    return block;
}

// The file of a name in the start directory; empty when its links lead out of it.
std::string ResolveInStart(const std::string& name) {
    return platform::ResolvePathInside(TEnvironment::startPath, name);
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

TDataFilesList::TDataFilesList(const char* path) : TAssociationArray(2) {
    std::vector<std::uint8_t> bytes;
    // A null path counts as a file that cannot be opened. The list then stays empty and FileName
    // answers null for every key.
    if (!path || !ReadWholeFile(platform::ResolvePath(platform::TranslatePath(path)), bytes)) {
        ::MessageBox(nullptr, "Can not open data list file", "Error", MB_OK);
        return;
    }
    ParseRecords(bytes.data(), bytes.size());
}

TDataFilesList TDataFilesList::FromBytes(const std::uint8_t* data, std::size_t size) {
    TDataFilesList list;
    list.ParseRecords(data, data ? size : 0);
    return list;
}

void TDataFilesList::ParseRecords(const std::uint8_t* data, std::size_t size) {
    // A trailing partial record is ignored: 300 bytes give the records at 0 and 132, and the last
    // 36 bytes are dropped.
    for (std::size_t at = 0; at + kRecordSize <= size; at += kRecordSize) {
        // A refused name is still added, as an empty string. It therefore hides an earlier record
        // with the same key, and as entry 0 it is what unknown keys fall back to.
        Add(TDataFile{SafeName(reinterpret_cast<const char*>(data + at + 4), kNameSize)},
            Int32At(data + at));
    }
}

std::string TDataFilesList::SafeName(const char* field, std::size_t size) {
    // Without a NUL the search ends at field + size, and the whole field is the name.
    const std::size_t length = std::find(field, field + size, '\0') - field;
    std::string name(field, length);
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() >= 2 && name[1] == ':')) {
        return {};
    }
    // Depth below the start directory after each part. "a/../b" goes 1, 0, 1 and passes;
    // "a/../../b" reaches -1 and is refused, even though a later part would go down again.
    int depth = 0;
    std::size_t begin = 0;
    // The last part sets begin to size + 1, which ends the loop; a trailing separator only adds
    // one empty part.
    while (begin <= name.size()) {
        std::size_t end = name.find_first_of("/\\", begin);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string_view part(name.data() + begin, end - begin);
        if (part == "..") {
            if (--depth < 0) {
                return {};
            }
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        begin = end + 1;
    }
    // Depth 0, as in "." or "a/..", names the start directory itself and not a file in it.
    return depth > 0 ? name : std::string();
}

// An unknown key gives the name of entry 0, through Find. The pointer belongs to the list entry,
// so it is valid only until the list grows or is destroyed.
const char* TDataFilesList::FileName(std::int32_t key) const {
    const TAssoc* found = Find(key);
    if (!found || found->value.fileName.empty()) {
        return nullptr;
    }
    return found->value.fileName.c_str();
}

std::string TDataFilesList::FilePath(std::int32_t key) const {
    const char* name = FileName(key);
    // The resolved path serves only as a test; the result is the plain join, with links left in
    // place.
    return name && !ResolveInStart(name).empty() ? TEnvironment::startPath + name : std::string();
}

std::optional<TDataFilesList::TBlock> TDataFilesList::ReadBlock(std::int32_t key,
                                                                std::int32_t id) const {
    const char* name = FileName(key);
    std::ifstream in;
    const std::string path = name ? ResolveInStart(name) : std::string();
    if (!path.empty()) {
        in.open(path, std::ios::binary);
    }
    if (path.empty() || !in) {
        ::MessageBox(nullptr, "Can not find file with data", "Error", MB_OK);
        return std::nullopt;
    }
    TReader read = [&in](std::uint64_t pos, std::uint8_t* out, std::size_t n) {
        // seekg fails on a stream whose fail bit is set, so the state of an earlier read is
        // cleared first.
        in.clear();
        in.seekg(std::streamoff(pos));
        if (!in) {
            return false;
        }
        in.read(reinterpret_cast<char*>(out), std::streamsize(n));
        return in.gcount() == std::streamsize(n);
    };
    return FindBlock(read, id);
}

std::optional<TDataFilesList::TBlock> TDataFilesList::ParseBlock(const std::uint8_t* data,
                                                                 std::size_t size,
                                                                 std::int32_t id) {
    TReader read = [data, size](std::uint64_t pos, std::uint8_t* out, std::size_t n) {
        // pos is tested before the subtraction, so size - pos cannot wrap. With size 10 and pos 8,
        // a read of 4 is refused because only 2 bytes remain.
        if (!data || pos > size || n > size - pos) {
            return false;
        }
        std::memcpy(out, data + pos, n);
        return true;
    };
    return FindBlock(read, id);
}
